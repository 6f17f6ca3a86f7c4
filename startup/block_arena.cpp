#include "startup/block_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace nelto::startup {

namespace {

constexpr std::size_t npos = ~std::size_t(0);

// Size classes: 16 to 256 bytes in steps of 16, then four steps per doubling up to 4 KB.
constexpr int kFineClasses = 16;

int class_of(std::size_t bytes) {
    if (bytes <= 256) return bytes == 0 ? 0 : int((bytes - 1) >> 4);
    const int power = std::bit_width(bytes - 1) - 1;  // bytes lies in (2^power, 2^(power + 1)]
    const int step = int(((bytes - 1) >> (power - 2)) & 3);
    return kFineClasses + (power - 8) * 4 + step;
}

std::size_t size_of(int size_class) {
    if (size_class < kFineClasses) return std::size_t(size_class + 1) << 4;
    const int power = 8 + (size_class - kFineClasses) / 4;
    const int step = (size_class - kFineClasses) % 4;
    return (std::size_t(1) << power) + (std::size_t(step + 1) << (power - 2));
}

// A thread's run of pages for one size class holds at least four blocks.
std::size_t pages_of(int size_class) {
    return std::max<std::size_t>(4, (4 * size_of(size_class) + BlockArena::kPage - 1) / BlockArena::kPage);
}

std::size_t blocks_per_run(int size_class) { return pages_of(size_class) * BlockArena::kPage / size_of(size_class); }

void*& next_of(void* block) { return *static_cast<void**>(block); }

static_assert(BlockCache::kClasses == kFineClasses + 4 * 4);

}  // namespace

bool BlockArena::map(std::size_t capacity, std::size_t align, bool huge_pages) {
    if (size_ != 0 || align < kPage || !std::has_single_bit(align)) return false;
    const std::size_t size = (std::max(capacity, kPage) + align - 1) & ~(align - 1);
    // Mapped with room to spare, then trimmed to a start on a multiple of `align`.
    void* raw = mmap(nullptr, size + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (raw == MAP_FAILED) return false;
    const std::uintptr_t at = std::uintptr_t(raw);
    const std::uintptr_t begin = (at + align - 1) & ~(align - 1);
    if (begin > at) munmap(raw, begin - at);
    if (const std::size_t after = at + align - begin; after > 0) munmap(reinterpret_cast<void*>(begin + size), after);
    if (huge_pages) madvise(reinterpret_cast<void*>(begin), size, MADV_HUGEPAGE);
    base_ = begin;
    size_ = size;
    pages_ = size / kPage;
    // The tables take the first pages.
    const std::size_t classes_bytes = (pages_ + 7) & ~std::size_t(7);
    page_class_ = reinterpret_cast<std::uint8_t*>(begin);
    run_pages_ = reinterpret_cast<std::uint32_t*>(begin + classes_bytes);
    first_page_ = (classes_bytes + pages_ * sizeof(std::uint32_t) + kPage - 1) / kPage;
    frontier_.store(std::min(first_page_, pages_), std::memory_order_relaxed);
    return true;
}

void BlockArena::unmap() {
    if (size_ != 0) munmap(reinterpret_cast<void*>(base_), size_);
    base_ = 0;
    size_ = pages_ = first_page_ = 0;
    frontier_.store(0, std::memory_order_relaxed);
    free_runs_ = nullptr;
    smallest_failed_.store(npos, std::memory_order_relaxed);
    for (auto& list : handed_back_) list.store(nullptr, std::memory_order_relaxed);
    page_class_ = nullptr;
    run_pages_ = nullptr;
}

void* BlockArena::allocate(BlockCache& cache, std::size_t bytes) {
    if (bytes > kLargestSmall) return bytes <= size_ ? allocate_large(bytes) : nullptr;
    return allocate_in_class(cache, class_of(bytes));
}

void* BlockArena::allocate_aligned(BlockCache& cache, std::size_t bytes, std::size_t alignment) {
    if (alignment <= kAlignment) return allocate(cache, bytes);
    if (alignment > kPage || bytes > size_) return nullptr;
    // A class's blocks lie a whole number of blocks from the start of their pages: a class
    // whose size is a multiple of the alignment keeps it.
    bytes = (std::max<std::size_t>(bytes, 1) + alignment - 1) & ~(alignment - 1);
    if (bytes > kLargestSmall) return allocate_large(bytes);
    int size_class = class_of(bytes);
    while (size_of(size_class) % alignment != 0) ++size_class;
    return allocate_in_class(cache, size_class);
}

void* BlockArena::allocate_in_class(BlockCache& cache, int size_class) {
    if (void* block = cache.free[size_class]) {
        cache.free[size_class] = *static_cast<void**>(block);
        return block;
    }
    if (cache.next[size_class] != cache.end[size_class]) {
        char* block = cache.next[size_class];
        cache.next[size_class] = block + size_of(size_class);
        return block;
    }
    return allocate_small(cache, size_class);
}

void* BlockArena::allocate_small(BlockCache& cache, int size_class) {
    const std::size_t count = pages_of(size_class);
    std::atomic<void*>& handed_back = handed_back_[size_class];
    if (!handed_back.load(std::memory_order_relaxed) && known_short(count)) return nullptr;
    std::size_t first;
    {
        std::lock_guard lock(pages_mutex_);
        // Blocks handed back come first, a run's worth: the rest serve the next thread that asks.
        if (void* block = handed_back.load(std::memory_order_relaxed)) {
            void* last = block;
            for (std::size_t taken = 1, most = blocks_per_run(size_class); taken < most && next_of(last); ++taken)
                last = next_of(last);
            handed_back.store(std::exchange(next_of(last), nullptr), std::memory_order_relaxed);
            cache.free[size_class] = next_of(block);
            return block;
        }
        first = take_pages(count);
        if (first == npos) return nullptr;
        std::fill_n(page_class_ + first, count, std::uint8_t(size_class));
    }
    const std::size_t size = size_of(size_class);
    char* block = page_address(first);
    cache.next[size_class] = block + size;
    cache.end[size_class] = block + count * kPage / size * size;
    return block;
}

void* BlockArena::allocate_large(std::size_t bytes) {
    const std::size_t count = (bytes + kPage - 1) / kPage;
    if (known_short(count)) return nullptr;
    std::lock_guard lock(pages_mutex_);
    const std::size_t first = take_pages(count);
    if (first == npos) return nullptr;
    page_class_[first + count - 1] = kInUse;
    page_class_[first] = kLargeHead;
    run_pages_[first] = std::uint32_t(count);
    return page_address(first);
}

std::size_t BlockArena::take_pages(std::size_t count) {
    if (known_short(count)) return npos;
    // The first run given back that is long enough; what it has beyond them stays free.
    for (FreeRun* run = free_runs_; run; run = run->next) {
        const std::size_t first = page_of(run);
        const std::size_t length = run_pages_[first];
        if (length < count) continue;
        unlink(first);
        if (length > count) link(first + count, length - count);
        return first;
    }
    const std::size_t first = frontier_.load(std::memory_order_relaxed);
    if (count > pages_ - first) {
        smallest_failed_.store(count, std::memory_order_relaxed);
        return npos;
    }
    frontier_.store(first + count, std::memory_order_relaxed);
    return first;
}

void BlockArena::release(BlockCache& cache, void* block) {
    const std::size_t page = page_of(block);
    const std::uint8_t size_class = page_class_[page];
    if (size_class < BlockCache::kClasses) {
        *static_cast<void**>(block) = cache.free[size_class];
        cache.free[size_class] = block;
        return;
    }
    std::lock_guard lock(pages_mutex_);
    give_back(page, run_pages_[page]);
}

void BlockArena::release_uncached(void* block) {
    const std::size_t page = page_of(block);
    const std::uint8_t size_class = page_class_[page];
    std::lock_guard lock(pages_mutex_);
    if (size_class < BlockCache::kClasses) {
        next_of(block) = handed_back_[size_class].load(std::memory_order_relaxed);
        handed_back_[size_class].store(block, std::memory_order_relaxed);
    } else {
        give_back(page, run_pages_[page]);
    }
}

void BlockArena::give_back(std::size_t first, std::size_t count) {
    smallest_failed_.store(npos, std::memory_order_relaxed);
    if (first > first_page_ && page_class_[first - 1] == kFree) {
        const std::size_t before = run_pages_[first - 1];
        first -= before;
        count += before;
        unlink(first);
    }
    const std::size_t after = first + count;
    if (after == frontier_.load(std::memory_order_relaxed)) {
        frontier_.store(first, std::memory_order_relaxed);
        return;
    }
    if (page_class_[after] == kFree) {
        count += run_pages_[after];
        unlink(after);
    }
    link(first, count);
}

void BlockArena::link(std::size_t first, std::size_t count) {
    page_class_[first] = page_class_[first + count - 1] = kFree;
    run_pages_[first] = run_pages_[first + count - 1] = std::uint32_t(count);
    auto* run = reinterpret_cast<FreeRun*>(page_address(first));
    *run = {nullptr, free_runs_};
    if (free_runs_) free_runs_->previous = run;
    free_runs_ = run;
}

void BlockArena::unlink(std::size_t first) {
    auto* run = reinterpret_cast<FreeRun*>(page_address(first));
    (run->previous ? run->previous->next : free_runs_) = run->next;
    if (run->next) run->next->previous = run->previous;
    page_class_[first] = page_class_[first + run_pages_[first] - 1] = kInUse;
}

void BlockArena::hand_back(BlockCache& cache) {
    for (int size_class = 0; size_class < BlockCache::kClasses; ++size_class) {
        void* list = std::exchange(cache.free[size_class], nullptr);
        const std::size_t size = size_of(size_class);
        for (char* block = cache.next[size_class]; block != cache.end[size_class]; block += size) {
            *reinterpret_cast<void**>(block) = list;
            list = block;
        }
        cache.next[size_class] = cache.end[size_class] = nullptr;
        if (!list) continue;
        void** last = static_cast<void**>(list);
        while (*last) last = static_cast<void**>(*last);
        std::lock_guard lock(pages_mutex_);
        *last = handed_back_[size_class].load(std::memory_order_relaxed);
        handed_back_[size_class].store(list, std::memory_order_relaxed);
    }
}

}  // namespace nelto::startup
