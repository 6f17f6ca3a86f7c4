#include "startup/heap_setup.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/engine/core/sanitizer.h"
#include "startup/block_arena.h"

namespace nelto::startup {

namespace {

// What start-up builds for the program's design fits with room to spare; pages never touched
// cost nothing but address space.
constexpr std::size_t kDefaultRegion = std::size_t(32) << 20;

constinit BlockArena arena;
constinit thread_local BlockCache cache{};
constinit thread_local bool served = false;

// The size of a transparent huge page as the kernel gives it, 0 when it knows none (the size is
// given also while they are switched off).
std::size_t huge_page_size() {
    const int fd = ::open("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[32];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return 0;
    text[n] = '\0';
    const unsigned long long bytes = std::strtoull(text, nullptr, 10);
    return bytes >= BlockArena::kPage && (bytes & (bytes - 1)) == 0 ? std::size_t(bytes) : 0;
}

}  // namespace

void set_up_heap(std::size_t expected) {
#ifdef NELTO_SANITIZER_ALLOCATES
    constexpr bool kSanitizerAllocates = true;
#else
    constexpr bool kSanitizerAllocates = false;
#endif
    if (kSanitizerAllocates || arena.size() != 0) return;
    const std::size_t page = huge_page_size();
    if (page == 0 || !arena.map(std::max(expected, kDefaultRegion), page, true)) return;
    served = true;
}

void set_up_thread_heap() {
    if (arena.size() == 0) return;
    served = true;
    // When the thread ends, its free blocks go to the threads that go on (a key's destructor: a
    // thread_local one would have the C library allocate, on this thread, its own heap). From
    // then on the region no longer serves the thread: the blocks it frees after that (in other
    // keys' destructors) go to the arena.
    static pthread_key_t ending;
    static const bool keyed = pthread_key_create(&ending, [](void*) {
                                  served = false;
                                  arena.hand_back(cache);
                              }) == 0;
    if (keyed) pthread_setspecific(ending, &cache);
}

HeapRegion heap_region() { return {reinterpret_cast<const void*>(arena.begin()), arena.size()}; }

}  // namespace nelto::startup

#ifndef NELTO_SANITIZER_ALLOCATES
// The program's allocation functions: a block from the region on a thread it serves, from the C
// library otherwise; the usual loop through the new-handler when neither has one. A block of the
// region freed on a thread it does not serve goes back to the arena, to serve again.
namespace {

using nelto::startup::arena;
using nelto::startup::cache;
using nelto::startup::served;

void* allocate(std::size_t bytes) {
    for (;;) {
        if (served)
            if (void* block = arena.allocate(cache, bytes)) return block;
        if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocate_aligned(std::size_t bytes, std::align_val_t alignment) {
    for (;;) {
        if (served)
            if (void* block = arena.allocate_aligned(cache, bytes, std::size_t(alignment))) return block;
        // posix_memalign takes no alignment below a pointer's.
        void* block = nullptr;
        if (posix_memalign(&block, std::max(std::size_t(alignment), sizeof(void*)), bytes == 0 ? 1 : bytes) == 0)
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void release(void* block) noexcept {
    if (!arena.owns(block)) std::free(block);
    else if (served) arena.release(cache, block);
    else arena.release_uncached(block);
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, std::align_val_t alignment) { return allocate_aligned(bytes, alignment); }
void* operator new[](std::size_t bytes, std::align_val_t alignment) { return allocate_aligned(bytes, alignment); }

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocate_aligned(bytes, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(bytes, alignment, tag);
}

void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
#endif
