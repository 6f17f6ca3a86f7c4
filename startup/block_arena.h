// A region the program maps itself and hands out in blocks: what start-up builds lies together
// on memory the program owns, so the program may ask the kernel to back it with huge pages.
// Blocks up to 4 KB come from size classes, each thread carving its own runs of pages and
// keeping its own free lists; larger ones are runs of pages, given back for reuse when freed. A
// block may be freed on any thread, also one that keeps no cache. When the region is used up the
// arena hands out nothing more (the caller falls back to the C library's allocator).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace nelto::startup {

// A thread's part of an arena: its free blocks and the pages it is carving, per size class.
// Zero-initialized, nothing to set up; a thread that ends hands its blocks back (hand_back).
struct BlockCache {
    static constexpr int kClasses = 32;
    void* free[kClasses];
    char* next[kClasses];
    char* end[kClasses];
};

class BlockArena {
public:
    // The region is handed out in pages: a run of pages to a thread for one size class, or to
    // a large block.
    static constexpr std::size_t kPage = std::size_t(4) << 10;
    static constexpr std::size_t kLargestSmall = std::size_t(4) << 10;
    // Blocks are aligned to this (a large one to the page).
    static constexpr std::size_t kAlignment = 16;

    constexpr BlockArena() = default;
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // Maps `capacity` bytes (rounded up to `align`, a power of two at least the page size),
    // starting on a multiple of `align`; with `huge_pages`, asks the kernel to back them with
    // huge pages (a hint: refused, nothing changes). False when the mapping fails (the arena
    // then stays empty) or while a region is mapped.
    bool map(std::size_t capacity, std::size_t align, bool huge_pages);
    // Gives the region back, every block with it (also those handed back): a later `map` starts
    // afresh. No thread may be using the arena.
    void unmap();

    bool owns(const void* block) const { return std::uintptr_t(block) - base_ < size_; }
    std::uintptr_t begin() const { return base_; }
    std::size_t size() const { return size_; }
    // The region's bytes up to the furthest page handed out so far.
    std::size_t used() const { return frontier_.load(std::memory_order_relaxed) * kPage; }

    // A block of at least `bytes`, or null when the region is used up (or not mapped). Once a
    // run of some number of pages could not be found, runs as long or longer are not looked for
    // until pages are given back.
    void* allocate(BlockCache& cache, std::size_t bytes);
    // The same, on a multiple of `alignment` (a power of two); null also when that is more
    // than a page.
    void* allocate_aligned(BlockCache& cache, std::size_t bytes, std::size_t alignment);
    // Frees a block this arena handed out, into the cache of the thread that frees it.
    void release(BlockCache& cache, void* block);
    // Frees a block on a thread that keeps no cache (or no longer does): it goes to the threads
    // that allocate next. Takes the lock.
    void release_uncached(void* block);
    // Gives a cache's free blocks and uncarved ones to the threads that allocate next (a
    // thread that ends calls it); the cache is left empty. A thread whose cache is empty takes
    // them a run's worth at a time (what one run of pages of that class holds), so that threads
    // allocating side by side share them.
    void hand_back(BlockCache& cache);

private:
    // Page marks beside the size classes: the first page of a large block; a page in use on
    // which no block starts (a large block's last page, and the ends of a free run taken, until
    // its new owner marks them), which a run given back beside it must not join; the first and
    // last page of a free run.
    static constexpr std::uint8_t kLargeHead = 0xfd, kInUse = 0xfe, kFree = 0xff;
    // The first page of a run given back (its last page is marked too, with its length): runs
    // given back side by side are joined, and one that ends at the frontier moves it back.
    struct FreeRun {
        FreeRun* previous;
        FreeRun* next;
    };

    std::size_t page_of(const void* block) const { return (std::uintptr_t(block) - base_) / kPage; }
    char* page_address(std::size_t page) const { return reinterpret_cast<char*>(base_ + page * kPage); }
    // `count` pages in a row, or npos when the region has none; under the lock.
    std::size_t take_pages(std::size_t count);
    // Whether `count` pages are known not to be had: a run as long failed, none came back since.
    bool known_short(std::size_t count) const { return count >= smallest_failed_.load(std::memory_order_relaxed); }
    void give_back(std::size_t first, std::size_t count);  // under the lock
    void link(std::size_t first, std::size_t count);
    void unlink(std::size_t first);
    void* allocate_in_class(BlockCache& cache, int size_class);
    void* allocate_small(BlockCache& cache, int size_class);
    void* allocate_large(std::size_t bytes);

    std::uintptr_t base_ = 0;
    std::size_t size_ = 0;
    std::size_t pages_ = 0;
    std::size_t first_page_ = 0;  // after the tables
    std::atomic<std::size_t> frontier_{0};  // pages from here on were never handed out
    // Per page, at the region's start: the size class of its blocks (every page of a class's
    // run), or a mark at the first and last page of a large block or a free run; the length
    // of a large block at its first page, of a free run at its first and last.
    std::uint8_t* page_class_ = nullptr;
    std::uint32_t* run_pages_ = nullptr;
    // The lock is for the page runs and the handed-back lists.
    std::mutex pages_mutex_;
    FreeRun* free_runs_ = nullptr;
    // The fewest pages a run could not be found for since pages last came back (written under
    // the lock, read before it too: a stale value only sends one allocation to the C library, or
    // one through the lock).
    std::atomic<std::size_t> smallest_failed_{~std::size_t(0)};
    // Per size class, a list of free blocks handed back (written under the lock; read before it
    // as smallest_failed_ is).
    std::atomic<void*> handed_back_[BlockCache::kClasses] = {};
};

}  // namespace nelto::startup
