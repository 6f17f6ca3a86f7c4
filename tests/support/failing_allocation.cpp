// Memory that runs out on purpose, for the tests of how a run ends when it does: a library loaded
// with LD_PRELOAD into a program whose allocations go through the C library's allocator. Once
// the file NELTO_FAIL_ARM_PATH names has been opened (the waveform, say; a directory, ending in
// '/', for the first file opened in it: the first data file read), allocations are counted, on
// every thread, and the NELTO_FAIL_ALLOCATION-th and every one after it fail, as when memory is
// gone for good. With NELTO_FAIL_COUNT_TO=FILE the count reached is written to FILE when the program
// exits normally, so that a test knows how many points there are to fail at.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using MallocFn = void* (*)(size_t);
using CallocFn = void* (*)(size_t, size_t);
using ReallocFn = void* (*)(void*, size_t);
using FreeFn = void (*)(void*);
using PosixMemalignFn = int (*)(void**, size_t, size_t);
using AlignedAllocFn = void* (*)(size_t, size_t);
using OpenFn = int (*)(const char*, int, ...);

MallocFn real_malloc;
CallocFn real_calloc;
ReallocFn real_realloc;
FreeFn real_free;
PosixMemalignFn real_posix_memalign;
AlignedAllocFn real_aligned_alloc;
AlignedAllocFn real_memalign;
OpenFn real_open;

// What the loader's own look-ups allocate before the real functions are known.
alignas(16) char bootstrap[16384];
std::atomic<size_t> bootstrap_used{0};

bool in_bootstrap(const void* p) { return p >= bootstrap && p < bootstrap + sizeof bootstrap; }

void* bootstrap_allocate(size_t bytes) {
    bytes = (bytes + 15) & ~size_t(15);
    const size_t at = bootstrap_used.fetch_add(bytes);
    return at + bytes <= sizeof bootstrap ? bootstrap + at : nullptr;
}

std::atomic<bool> resolving{false};

void resolve() {
    if (real_malloc || resolving.exchange(true)) return;
    real_calloc = reinterpret_cast<CallocFn>(dlsym(RTLD_NEXT, "calloc"));
    real_realloc = reinterpret_cast<ReallocFn>(dlsym(RTLD_NEXT, "realloc"));
    real_free = reinterpret_cast<FreeFn>(dlsym(RTLD_NEXT, "free"));
    real_posix_memalign = reinterpret_cast<PosixMemalignFn>(dlsym(RTLD_NEXT, "posix_memalign"));
    real_aligned_alloc = reinterpret_cast<AlignedAllocFn>(dlsym(RTLD_NEXT, "aligned_alloc"));
    real_memalign = reinterpret_cast<AlignedAllocFn>(dlsym(RTLD_NEXT, "memalign"));
    real_open = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, "open"));
    real_malloc = reinterpret_cast<MallocFn>(dlsym(RTLD_NEXT, "malloc"));
}

std::atomic<bool> armed{false};
std::atomic<unsigned long> counted{0};

// True when this allocation is to fail.
bool fails() {
    if (!armed.load(std::memory_order_relaxed)) return false;
    const unsigned long number = counted.fetch_add(1) + 1;
    static const unsigned long first_failing = [] {
        const char* text = std::getenv("NELTO_FAIL_ALLOCATION");
        return text ? std::strtoul(text, nullptr, 10) : 0;
    }();
    if (first_failing == 0 || number < first_failing) return false;
    errno = ENOMEM;
    return true;
}

void arm_on(const char* path) {
    const char* trigger = std::getenv("NELTO_FAIL_ARM_PATH");
    if (!path || !trigger || !*trigger) return;
    const bool directory = trigger[std::strlen(trigger) - 1] == '/';
    if (directory ? std::strstr(path, trigger) != nullptr : std::strcmp(path, trigger) == 0) armed.store(true);
}

void write_count() {
    const char* to = std::getenv("NELTO_FAIL_COUNT_TO");
    if (!to || !real_open) return;
    const int fd = real_open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%lu\n", counted.load());
    if (n > 0 && ::write(fd, text, size_t(n)) < 0) {
    }
    ::close(fd);
}

struct AtExit {
    ~AtExit() { write_count(); }
} at_exit;

int open_with(const char* path, int flags, va_list modes) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) mode = mode_t(va_arg(modes, int));
    arm_on(path);
    return real_open(path, flags, mode);
}

}  // namespace

extern "C" {

void* malloc(size_t bytes) {
    resolve();
    if (!real_malloc) return bootstrap_allocate(bytes);
    return fails() ? nullptr : real_malloc(bytes);
}

void* calloc(size_t count, size_t bytes) {
    resolve();
    if (!real_calloc) return bootstrap_allocate(count * bytes);  // zero already
    return fails() ? nullptr : real_calloc(count, bytes);
}

void* realloc(void* block, size_t bytes) {
    resolve();
    if (in_bootstrap(block)) {
        void* moved = malloc(bytes);
        if (moved) std::memcpy(moved, block, bytes);
        return moved;
    }
    return fails() ? nullptr : real_realloc(block, bytes);
}

void free(void* block) {
    if (!block || in_bootstrap(block)) return;
    resolve();
    real_free(block);
}

int posix_memalign(void** out, size_t alignment, size_t bytes) {
    resolve();
    return fails() ? ENOMEM : real_posix_memalign(out, alignment, bytes);
}

void* aligned_alloc(size_t alignment, size_t bytes) {
    resolve();
    return fails() ? nullptr : real_aligned_alloc(alignment, bytes);
}

void* memalign(size_t alignment, size_t bytes) {
    resolve();
    return fails() ? nullptr : real_memalign(alignment, bytes);
}

int open(const char* path, int flags, ...) {
    resolve();
    va_list modes;
    va_start(modes, flags);
    const int fd = open_with(path, flags, modes);
    va_end(modes);
    return fd;
}

// The same function (on 64-bit systems the C library's open64 is its open).
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

}  // extern "C"
