#include "startup/heap_setup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <algorithm>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nelto::startup {

void set_up_heap(std::size_t expected) {
#if defined(__linux__) && defined(__GLIBC__)
    constexpr std::size_t kStep = std::size_t(32) << 20;  // the largest block the heap serves
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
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
    if (end > begin && end - begin <= kStep + pad) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    std::free(block);
#endif
}

}  // namespace nelto::startup
