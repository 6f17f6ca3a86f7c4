// The start-up heap's arena on a region of its own: every block holds what was asked and none
// overlaps another, freed blocks serve again before the region grows (whichever thread freed
// them, with or without a cache, and after the thread that held them ended, shared among the
// threads that go on), a region used up hands out nothing until pages come back, and threads
// allocating and freeing each other's blocks side by side never get a block twice.
#include "startup/block_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace nelto::startup {
namespace {

constexpr std::size_t kRegion = std::size_t(4) << 20;

class Arena : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(arena_.map(kRegion, BlockArena::kPage, false)); }
    void TearDown() override { arena_.unmap(); }

    struct Block {
        void* at;
        std::size_t size;
    };
    // Blocks of each size, each filled with its own byte.
    std::vector<Block> allocate_all(const std::vector<std::size_t>& sizes, int each) { return allocate_all(cache_, sizes, each); }
    std::vector<Block> allocate_all(BlockCache& cache, const std::vector<std::size_t>& sizes, int each) {
        std::vector<Block> blocks;
        for (const std::size_t size : sizes)
            for (int i = 0; i < each; ++i) {
                void* at = arena_.allocate(cache, size);
                EXPECT_NE(at, nullptr) << size;
                if (!at) continue;
                std::memset(at, int(blocks.size() & 0xff), size);
                blocks.push_back({at, size});
            }
        return blocks;
    }
    void release_all(const std::vector<Block>& blocks) {
        for (const Block& b : blocks) arena_.release(cache_, b.at);
    }
    static void expect_apart(std::vector<Block> blocks) {
        std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.at < b.at; });
        for (size_t k = 1; k < blocks.size(); ++k)
            EXPECT_LE(std::uintptr_t(blocks[k - 1].at) + std::max<std::size_t>(blocks[k - 1].size, 1),
                      std::uintptr_t(blocks[k].at));
    }

    BlockArena arena_;
    BlockCache cache_{};
};

const std::vector<std::size_t> kSizes = {0, 1, 8, 16, 17, 100, 256, 257, 1000, 4095, 4096, 4097, 20000, 100000};

TEST_F(Arena, BlocksHoldWhatWasAskedAndNeverOverlap) {
    std::vector<Block> blocks = allocate_all(kSizes, 8);
    for (size_t k = 0; k < blocks.size(); ++k) {
        const auto at = std::uintptr_t(blocks[k].at);
        EXPECT_TRUE(arena_.owns(blocks[k].at));
        EXPECT_EQ(at % (blocks[k].size > 4096 ? BlockArena::kPage : BlockArena::kAlignment), 0u) << blocks[k].size;
        const auto* bytes = static_cast<const unsigned char*>(blocks[k].at);
        EXPECT_TRUE(std::all_of(bytes, bytes + blocks[k].size, [&](unsigned char c) { return c == (k & 0xff); }))
            << blocks[k].size;
    }
    expect_apart(blocks);
    EXPECT_FALSE(arena_.owns(nullptr));
    EXPECT_FALSE(arena_.owns(reinterpret_cast<void*>(arena_.begin() + arena_.size())));
}

TEST_F(Arena, FreedBlocksServeBeforeTheRegionGrows) {
    const std::vector<Block> first = allocate_all(kSizes, 8);
    const std::size_t used = arena_.used();
    release_all(first);
    for (int round = 0; round < 3; ++round) {
        const std::vector<Block> again = allocate_all(kSizes, 8);
        EXPECT_LE(arena_.used(), used) << "round " << round;
        release_all(again);
    }
}

// Large blocks freed side by side make one free run; one that ends where the region's used part
// ends gives its pages back to it.
TEST_F(Arena, FreedNeighboursJoinAndTheUsedPartShrinks) {
    const std::size_t before = arena_.used();
    void* a = arena_.allocate(cache_, 3 * BlockArena::kPage);
    void* b = arena_.allocate(cache_, 5 * BlockArena::kPage);
    void* c = arena_.allocate(cache_, 2 * BlockArena::kPage);
    ASSERT_EQ(static_cast<char*>(b), static_cast<char*>(a) + 3 * BlockArena::kPage);
    ASSERT_EQ(static_cast<char*>(c), static_cast<char*>(b) + 5 * BlockArena::kPage);
    arena_.release(cache_, b);
    arena_.release(cache_, a);
    EXPECT_EQ(arena_.allocate(cache_, 8 * BlockArena::kPage), a);
    arena_.release(cache_, a);
    arena_.release(cache_, c);
    EXPECT_EQ(arena_.used(), before);
}

TEST_F(Arena, AlignedBlocksKeepTheirAlignment) {
    for (const std::size_t alignment : {1, 2, 4, 8, 16, 32, 64, 256, 4096})
        for (const std::size_t size : {1, 40, 100, 700, 3000, 5000}) {
            void* at = arena_.allocate_aligned(cache_, size, alignment);
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(std::uintptr_t(at) % alignment, 0u) << size << " on " << alignment;
            std::memset(at, 1, size);
            arena_.release(cache_, at);
            void* again = arena_.allocate_aligned(cache_, size, alignment);
            EXPECT_EQ(std::uintptr_t(again) % alignment, 0u) << size << " on " << alignment << ", again";
        }
    EXPECT_EQ(arena_.allocate_aligned(cache_, 64, 2 * BlockArena::kPage), nullptr);
}

TEST_F(Arena, UsedUpRegionHandsOutNothing) {
    std::vector<void*> blocks;
    while (void* at = arena_.allocate(cache_, 64 << 10)) blocks.push_back(at);
    EXPECT_GE(blocks.size(), kRegion / (64 << 10) - 2);
    EXPECT_EQ(arena_.allocate(cache_, 64 << 10), nullptr);
    arena_.release(cache_, blocks.back());
    EXPECT_EQ(arena_.allocate(cache_, 64 << 10), blocks.back());
    for (const std::size_t size : {kRegion + 1, ~std::size_t(0), ~std::size_t(0) - BlockArena::kPage})
        EXPECT_EQ(arena_.allocate(cache_, size), nullptr) << size;
    EXPECT_EQ(arena_.allocate_aligned(cache_, ~std::size_t(0), 64), nullptr);
}

// A run that could not be found is not looked for again until pages come back, but shorter runs
// still are, and small blocks handed back still serve.
TEST_F(Arena, UsedUpRegionServesWhatFitsAndWhatComesBack) {
    constexpr std::size_t kPage = BlockArena::kPage;
    BlockCache other{};
    void* small = arena_.allocate(other, 64);
    std::vector<void*> blocks;
    while (void* at = arena_.allocate(cache_, 2 * kPage)) blocks.push_back(at);
    // Holes of two pages, every other block: nothing of three pages fits.
    for (std::size_t k = 0; k + 1 < blocks.size(); k += 2) arena_.release(cache_, blocks[k]);
    EXPECT_EQ(arena_.allocate(cache_, 3 * kPage), nullptr);
    EXPECT_EQ(arena_.allocate(cache_, 4 * kPage), nullptr);
    void* fits = arena_.allocate(cache_, 2 * kPage);
    EXPECT_NE(fits, nullptr);
    EXPECT_EQ(arena_.allocate(cache_, 3 * kPage), nullptr);
    // A block given back between two holes joins them: six pages.
    arena_.release(cache_, blocks[1]);
    EXPECT_EQ(arena_.allocate(cache_, 4 * kPage), blocks[0]);

    // A thread with no run of small blocks needs four pages, which are not there; a small block
    // freed on another thread serves it.
    EXPECT_EQ(arena_.allocate(cache_, 64), nullptr);
    EXPECT_EQ(arena_.allocate(cache_, 64), nullptr);
    arena_.release_uncached(small);
    EXPECT_EQ(arena_.allocate(cache_, 64), small);
}

// Once unmapped, nothing of the old region is handed out: the next region starts empty, every
// block in a page it has handed out.
TEST_F(Arena, MappedAgainHandsOutOnlyTheNewRegion) {
    BlockCache ended{};
    for (const Block& b : allocate_all(ended, kSizes, 8)) arena_.release(ended, b.at);
    arena_.hand_back(ended);
    arena_.release_uncached(arena_.allocate(cache_, 64));
    while (arena_.allocate(cache_, 2 * BlockArena::kPage)) {
    }
    arena_.unmap();
    cache_ = {};
    ASSERT_TRUE(arena_.map(kRegion, BlockArena::kPage, false));
    std::vector<Block> blocks;
    for (const std::size_t size : kSizes) {
        void* at = arena_.allocate(cache_, size);
        ASSERT_NE(at, nullptr) << size;
        EXPECT_TRUE(arena_.owns(at)) << size;
        EXPECT_LT(std::uintptr_t(at) - arena_.begin(), arena_.used()) << size;
        blocks.push_back({at, size});
    }
    expect_apart(blocks);
    EXPECT_FALSE(arena_.map(kRegion, BlockArena::kPage, false)) << "mapped already";
}

// Blocks freed on another thread serve the thread that freed them; a thread's free blocks,
// handed back when it ends, serve the threads that go on.
TEST_F(Arena, BlocksFreedOnOneThreadServeAnother) {
    std::vector<Block> made;
    std::thread([&] {
        BlockCache own{};
        made = allocate_all(own, kSizes, 8);  // freed below, on the test's thread
        std::vector<void*> kept;
        for (int i = 0; i < 500; ++i) kept.push_back(arena_.allocate(own, 48));
        for (void* at : kept) arena_.release(own, at);
        arena_.hand_back(own);
    }).join();
    const std::size_t used = arena_.used();
    release_all(made);
    release_all(allocate_all(kSizes, 8));
    for (int i = 0; i < 500; ++i) ASSERT_NE(arena_.allocate(cache_, 48), nullptr);
    EXPECT_EQ(arena_.used(), used);
}

// Threads that start together, each taking many blocks and freeing them, then ending: the blocks
// handed back are shared among the next ones, so the region stops growing after the first.
TEST_F(Arena, GenerationsOfThreadsStayFlat) {
    constexpr int kEach = 3000;
    std::size_t used_after_first = 0;
    for (int generation = 0; generation < 10; ++generation) {
        BlockCache first{}, second{};
        std::vector<void*> taken;
        for (int i = 0; i < kEach; ++i) {
            for (BlockCache* cache : {&first, &second}) {
                void* at = arena_.allocate(*cache, 48);
                ASSERT_NE(at, nullptr) << "generation " << generation;
                taken.push_back(at);
            }
        }
        for (std::size_t k = 0; k < taken.size(); ++k) arena_.release(k % 2 ? second : first, taken[k]);
        arena_.hand_back(first);
        arena_.hand_back(second);
        if (generation == 0) used_after_first = arena_.used();
        EXPECT_LE(arena_.used(), used_after_first) << "generation " << generation;
    }
}

// Blocks freed on threads that keep no cache serve again, small and large, round after round.
TEST_F(Arena, BlocksFreedWithoutACacheServeAgain) {
    std::size_t used_after_first = 0;
    for (int round = 0; round < 10; ++round) {
        const std::vector<Block> blocks = allocate_all(kSizes, 8);
        std::thread([&] {
            for (const Block& b : blocks) arena_.release_uncached(b.at);
        }).join();
        if (round == 0) used_after_first = arena_.used();
        EXPECT_LE(arena_.used(), used_after_first) << "round " << round;
    }
}

// Threads allocating, freeing their own blocks and each other's (through a shared pile), some
// with no cache, and ending while others still hold their blocks, in two waves: every block keeps
// what its owner wrote into it until it is freed, so none was handed out twice.
TEST(ArenaThreads, BlocksStayTheirOwnersAcrossThreads) {
    BlockArena arena;
    ASSERT_TRUE(arena.map(std::size_t(32) << 20, BlockArena::kPage, false));
    struct Stamped {
        unsigned char* at;
        std::size_t size;
        std::uint64_t stamp;
    };
    std::mutex pile_mutex;
    std::vector<Stamped> pile;
    std::atomic<int> refused{0}, spoilt{0};
    const auto fill = [](unsigned char* at, std::size_t size, std::uint64_t stamp) {
        std::memcpy(at, &stamp, sizeof stamp);
        std::memset(at + sizeof stamp, int(stamp & 0xff), size - sizeof stamp);
    };
    const auto intact = [](const Stamped& b) {
        std::uint64_t stamp;
        std::memcpy(&stamp, b.at, sizeof stamp);
        return stamp == b.stamp && std::all_of(b.at + sizeof stamp, b.at + b.size, [&](unsigned char c) {
                   return c == (b.stamp & 0xff);
               });
    };
    const auto check = [&](const Stamped& b) {
        if (!intact(b)) ++spoilt;
    };
    // Thread `id` runs `steps` steps; with `cached` false it frees through the arena alone.
    const auto work = [&](std::uint64_t id, int steps, bool cached) {
        static constexpr std::size_t kSizesHere[] = {8, 24, 48, 100, 256, 600, 2000, 4096, 5000, 12000};
        BlockCache cache{};
        std::vector<Stamped> held;
        std::uint64_t random = id * 0x9e3779b97f4a7c15 + 1;
        const auto next = [&] {
            random ^= random << 13;
            random ^= random >> 7;
            random ^= random << 17;
            return random;
        };
        const auto free_one = [&](const Stamped& b) {
            check(b);
            if (cached) arena.release(cache, b.at);
            else arena.release_uncached(b.at);
        };
        for (int step = 0; step < steps; ++step) {
            const std::uint64_t r = next();
            const std::size_t size = kSizesHere[r % std::size(kSizesHere)];
            void* at = cached && r % 7 == 0 ? arena.allocate_aligned(cache, size, std::size_t(1) << (r >> 8) % 13)
                       : cached            ? arena.allocate(cache, size)
                                           : nullptr;
            if (cached && !at) ++refused;
            if (at) {
                const Stamped b{static_cast<unsigned char*>(at), size, id << 32 | std::uint64_t(step)};
                fill(b.at, b.size, b.stamp);
                held.push_back(b);
            }
            if (held.size() > 40 || (!held.empty() && r % 5 == 0)) {
                const std::size_t k = (r >> 16) % held.size();
                const Stamped b = held[k];
                held[k] = held.back();
                held.pop_back();
                if (r % 3 == 0) {
                    check(b);
                    const std::lock_guard lock(pile_mutex);
                    pile.push_back(b);
                } else {
                    free_one(b);
                }
            }
            if (r % 4 == 0) {
                std::vector<Stamped> others;
                {
                    const std::lock_guard lock(pile_mutex);
                    const std::size_t n = std::min<std::size_t>(pile.size(), 8);
                    others.assign(pile.end() - std::ptrdiff_t(n), pile.end());
                    pile.resize(pile.size() - n);
                }
                for (const Stamped& b : others) free_one(b);
            }
        }
        // What is still held goes to the pile, for threads that go on (or the test) to free.
        {
            const std::lock_guard lock(pile_mutex);
            pile.insert(pile.end(), held.begin(), held.end());
        }
        arena.hand_back(cache);
    };
    for (int wave = 0; wave < 2; ++wave) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t)
            threads.emplace_back(work, std::uint64_t(wave * 8 + t + 1), 1500 * (t % 3 + 1), t != 5);
        for (std::thread& thread : threads) thread.join();
    }
    for (const Stamped& b : pile) {
        check(b);
        arena.release_uncached(b.at);
    }
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(spoilt.load(), 0);
    arena.unmap();
}

}  // namespace
}  // namespace nelto::startup
