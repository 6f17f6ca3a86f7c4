#include "startup/heap_setup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <iterator>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nelto::startup {

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

// Blocks that fill a heap's first huge page, held for the program's life: the page already
// holds small pages (the heap's own records, earlier blocks), so the heap's later blocks start
// on the next one, which is fresh and advised.
std::atomic<void*> fillers[16] = {};
std::atomic<unsigned> filler_count{0};

void hold(void* block) {
    const unsigned slot = filler_count.fetch_add(1, std::memory_order_relaxed);
    if (slot < std::size(fillers)) fillers[slot].store(block, std::memory_order_relaxed);
    else std::free(block);
}

// A block from `at` (at or before where the heap's next block goes) past the next huge page's
// start: the block after it starts just beyond that.
void fill_to_huge_page(std::uintptr_t at) {
    const std::uintptr_t next = (at + kHugePage - 1) & ~(kHugePage - 1);
    if (next > at) hold(std::malloc(next - at));
}

}  // namespace
#endif

void set_up_heap(std::size_t expected) {
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    constexpr std::size_t kStep = std::size_t(32) << 20;  // the largest block the heap serves
    constexpr std::size_t kLargestPad = std::size_t(1) << 30;
    // Blocks up to the step come from the heap, which grows by the pad beyond what it needs.
    const std::size_t pad = expected > kStep ? std::min(expected, kLargestPad) : kStep;
    if (mallopt(M_MMAP_THRESHOLD, int(kStep)) == 0 || mallopt(M_TOP_PAD, int(pad)) == 0) return;
    // One block makes it grow now; from the block up to the break the heap is fresh.
    void* block = std::malloc(kStep - 4096);
    if (!block) return;
    const std::uintptr_t begin = (std::uintptr_t(block) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = std::uintptr_t(sbrk(0)) & ~(kHugePage - 1);
    // Only a range the growth made (an allocator other than the C library's keeps its blocks
    // elsewhere); the advice is a hint, failure is fine.
    const bool grown = end > begin && end - begin <= kStep + pad;
    if (grown) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    std::free(block);
    if (grown) fill_to_huge_page(std::uintptr_t(block));
#else
    (void)expected;
#endif
}

void set_up_thread_heap() {
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // A thread's first allocation gives it an arena of its own: a region of this size, aligned
    // to it, made beside the shared libraries (above the main heap's break) and grown at once
    // by the heap's pad, so all of the pad can lie on huge pages.
    constexpr std::uintptr_t kArenaRegion = std::uintptr_t(64) << 20;
    void* probe = std::malloc(1);
    if (!probe) return;
    const std::uintptr_t at = std::uintptr_t(probe);
    if (at <= std::uintptr_t(sbrk(0)) ||
        madvise(reinterpret_cast<void*>(at & ~(kArenaRegion - 1)), kArenaRegion, MADV_HUGEPAGE) != 0) {
        std::free(probe);
        return;
    }
    hold(probe);  // freed, it would serve a later small block from the first huge page
    fill_to_huge_page(at);
#endif
}

}  // namespace nelto::startup
