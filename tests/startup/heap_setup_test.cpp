// The heap set up for start-up: a region of the program's own, advised for huge pages and nothing
// else advised; the threads that ask take their blocks from it, any thread may free them (and the
// blocks serve again), and what the region cannot hold comes from the C library, aligned as
// asked. Each test needs a process of its own (ctest gives one): the set-up is once per process.
#include "startup/heap_setup.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <memory_resource>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using nelto::startup::heap_region;

// The kernel's transparent huge page size, 0 when it offers none.
std::size_t huge_page_size() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size");
    std::size_t bytes = 0;
    return in >> bytes ? bytes : 0;
}

// The process's mappings: [start, end) and their flags ("rd wr mr mw me ac hg ...").
std::map<std::pair<std::uintptr_t, std::uintptr_t>, std::string> mappings() {
    std::map<std::pair<std::uintptr_t, std::uintptr_t>, std::string> out;
    std::ifstream in("/proc/self/smaps");
    std::string line;
    std::pair<std::uintptr_t, std::uintptr_t> range{};
    while (std::getline(in, line)) {
        if (line.rfind("VmFlags:", 0) == 0) {
            out[range] = line.substr(8) + " ";
            continue;
        }
        unsigned long start = 0, end = 0;
        char dash = 0;
        std::istringstream words(line);
        if (words >> std::hex >> start >> dash >> end && dash == '-') range = {start, end};
    }
    return out;
}

bool in_region(const void* block) {
    const auto region = heap_region();
    return std::uintptr_t(block) - std::uintptr_t(region.begin) < region.size;
}

bool set_up_here() {
    if (heap_region().size != 0) return true;
    nelto::startup::set_up_heap();
    return heap_region().size != 0;
}

// Advice goes to the region the set-up mapped and to nothing else: not another thread's stack,
// not the C library's heaps, whatever the C library's own settings.
TEST(HeapSetUp, AdvisesOnlyTheRegionItMaps) {
    if (heap_region().size != 0) GTEST_SKIP() << "an earlier test in this process set the heap up";
    bool stop = false;
    std::uintptr_t on_stack = 0;
    std::thread waiting([&] {
        volatile char mark = 0;
        on_stack = std::uintptr_t(&mark);
        while (!__atomic_load_n(&stop, __ATOMIC_ACQUIRE)) std::this_thread::yield();
    });
    while (!__atomic_load_n(&on_stack, __ATOMIC_ACQUIRE)) std::this_thread::yield();
    const auto before = mappings();
    if (!set_up_here()) {
        __atomic_store_n(&stop, true, __ATOMIC_RELEASE);
        waiting.join();
        GTEST_SKIP() << "no region here (no transparent huge pages, or a sanitizer's allocator)";
    }
    const auto after = mappings();
    __atomic_store_n(&stop, true, __ATOMIC_RELEASE);
    waiting.join();

    const auto region = heap_region();
    const auto begin = std::uintptr_t(region.begin), end = begin + region.size;
    EXPECT_EQ(begin % huge_page_size(), 0u);
    EXPECT_GE(region.size, std::size_t(32) << 20);
    // The mapping that holds the region (one of the C library's beside it, advised by the C
    // library's own settings, may have joined it).
    auto mapped = after.upper_bound({begin, ~std::uintptr_t(0)});
    ASSERT_NE(mapped, after.begin());
    --mapped;
    EXPECT_TRUE(mapped->first.first <= begin && end <= mapped->first.second) << "the region is mapped whole";
    EXPECT_NE(mapped->second.find(" hg "), std::string::npos) << mapped->second;
    bool stack_seen = false;
    for (const auto& [range, flags] : before) {
        if (range.second <= begin || range.first >= end) {
            const auto now = after.find(range);
            if (now != after.end()) {
                EXPECT_EQ(now->second, flags) << std::hex << range.first << "-" << range.second;
            }
        }
        if (range.first <= on_stack && on_stack < range.second) {
            stack_seen = true;
            EXPECT_EQ(after.at(range).find(" hg "), std::string::npos) << "the other thread's stack";
        }
    }
    EXPECT_TRUE(stack_seen);
}

struct alignas(64) Line {
    char bytes[64];
};

// The threads that ask take their blocks from the region (aligned as asked); a block freed on
// any thread, or left free by a thread that ended, serves again; what the region cannot hold,
// and every block of a thread that did not ask, comes from the C library.
TEST(HeapSetUp, ServesTheThreadsThatAskAndTakesBlocksBackFromAny) {
    if (!set_up_here()) GTEST_SKIP() << "no region here (no transparent huge pages, or a sanitizer's allocator)";
    auto small = std::make_unique<std::uint64_t>(7);
    auto line = std::make_unique<Line>();
    EXPECT_TRUE(in_region(small.get()));
    EXPECT_TRUE(in_region(line.get()));
    EXPECT_EQ(std::uintptr_t(line.get()) % alignof(Line), 0u);

    std::unique_ptr<std::string> asked, not_asked;
    std::thread([&] {
        nelto::startup::set_up_thread_heap();
        asked = std::make_unique<std::string>(300, 'a');
    }).join();
    std::thread([&] { not_asked = std::make_unique<std::string>(300, 'b'); }).join();
    EXPECT_TRUE(in_region(asked->data()));
    EXPECT_FALSE(in_region(not_asked->data()));
    const void* freed = asked->data();
    asked.reset();
    auto again = std::make_unique<std::string>(300, 'c');
    EXPECT_EQ(static_cast<const void*>(again->data()), freed);

    // A thread that ends hands its free blocks to the threads that go on.
    std::vector<void*> freed_there;
    std::thread([&] {
        nelto::startup::set_up_thread_heap();
        for (int i = 0; i < 8; ++i) freed_there.push_back(::operator new(3000));
        for (void* block : freed_there) ::operator delete(block);
    }).join();
    bool came_back = false;
    std::vector<std::unique_ptr<char[]>> taken;
    for (int i = 0; i < 2000 && !came_back; ++i) {
        taken.push_back(std::make_unique<char[]>(3000));
        came_back = std::find(freed_there.begin(), freed_there.end(), taken.back().get()) != freed_there.end();
    }
    EXPECT_TRUE(came_back);

    std::vector<char> larger_than_the_region(heap_region().size + 1, 'd');
    EXPECT_FALSE(in_region(larger_than_the_region.data()));
    EXPECT_EQ(larger_than_the_region.back(), 'd');
}

// Every power of two gives a block, served by the region, by the C library on a thread the region
// does not serve, and by the C library on a thread it serves once the region is full.
TEST(HeapSetUp, EveryAlignmentGivesABlockOnEveryPath) {
    const auto allocate_each = [](const char* path, bool from_region) {
        SCOPED_TRACE(path);
        for (std::size_t alignment = 1; alignment <= 8192; alignment *= 2) {
            // Blocks until one comes from where the path says (with the region full, the free
            // blocks a thread has in it come first).
            std::vector<void*> blocks;
            const auto found = [&] {
                return !blocks.empty() && (in_region(blocks.back()) == from_region || alignment > 4096);
            };
            for (int i = 0; i < 100000 && !found(); ++i) {
                void* at = nullptr;
                EXPECT_NO_THROW(at = ::operator new(40, std::align_val_t(alignment))) << alignment;
                if (!at) break;
                EXPECT_EQ(std::uintptr_t(at) % alignment, 0u) << alignment;
                std::memset(at, 1, 40);
                blocks.push_back(at);
            }
            EXPECT_TRUE(found()) << alignment;
            for (void* at : blocks) ::operator delete(at, std::align_val_t(alignment));
        }
        std::pmr::vector<int> numbers(std::pmr::new_delete_resource());
        EXPECT_NO_THROW(numbers.assign(1000, 7));
        EXPECT_EQ(numbers.size(), 1000u);
    };
    std::thread([&] { allocate_each("a thread the region does not serve", false); }).join();
    if (!set_up_here()) GTEST_SKIP() << "no region here (no transparent huge pages, or a sanitizer's allocator)";
    allocate_each("the region", true);
    std::vector<void*> filling;
    for (const std::size_t size : {std::size_t(1) << 20, std::size_t(64) << 10, std::size_t(8) << 10})
        for (void* at = nullptr; !at || in_region(at);) filling.push_back(at = ::operator new(size));
    allocate_each("the region full", false);
    for (void* at : filling) ::operator delete(at);
    void* again = ::operator new(std::size_t(1) << 20);
    EXPECT_TRUE(in_region(again)) << "pages given back serve again";
    ::operator delete(again);
}

// The main thread's blocks freed on another thread serve it again, round after round, whether the
// region does not serve that thread or did until it handed its blocks back (glibc runs the keys'
// destructors in the order the keys were made: the test's key, made after the set-up's, frees
// the blocks after the hand-back).
TEST(HeapSetUp, BlocksFreedOnUnservedThreadsServeAgain) {
    if (!set_up_here()) GTEST_SKIP() << "no region here (no transparent huge pages, or a sanitizer's allocator)";
    using Blocks = std::vector<void*>;
    const auto free_all = [](void* blocks) {
        for (void* at : *static_cast<Blocks*>(blocks)) ::operator delete(at);
    };
    struct Freer {
        const char* name;
        std::function<void(Blocks&)> free_elsewhere;
    };
    const Freer freers[] = {
        {"a thread the region does not serve", [&](Blocks& blocks) { std::thread([&] { free_all(&blocks); }).join(); }},
        {"a served thread, after its hand-back",
         [&](Blocks& blocks) {
             std::thread([&] {
                 nelto::startup::set_up_thread_heap();
                 static pthread_key_t key;
                 static const bool keyed = pthread_key_create(&key, free_all) == 0;
                 ASSERT_TRUE(keyed);
                 pthread_setspecific(key, &blocks);
             }).join();
         }},
    };
    constexpr std::size_t kBlocks = 1000;
    for (const std::size_t size : {64, 3000}) {
        for (const auto& [name, free_elsewhere] : freers) {
            SCOPED_TRACE(std::string(name) + ", " + std::to_string(size) + " bytes");
            Blocks seen;
            seen.reserve(10 * kBlocks);
            for (int round = 0; round < 10; ++round) {
                Blocks blocks;
                for (std::size_t k = 0; k < kBlocks; ++k) blocks.push_back(::operator new(size));
                for (void* at : blocks) ASSERT_TRUE(in_region(at));
                seen.insert(seen.end(), blocks.begin(), blocks.end());
                free_elsewhere(blocks);
            }
            std::sort(seen.begin(), seen.end());
            EXPECT_LE(std::unique(seen.begin(), seen.end()) - seen.begin(), std::ptrdiff_t(2 * kBlocks));
        }
    }
}

// Served threads started together, two at a time, each holding many blocks at once, then freeing
// them and ending: the blocks handed back are shared among the next two, so the region stops
// growing.
TEST(HeapSetUp, GenerationsOfThreadsStayFlat) {
    if (!set_up_here()) GTEST_SKIP() << "no region here (no transparent huge pages, or a sanitizer's allocator)";
    constexpr std::size_t kEach = 3000;
    std::vector<void*> seen;
    seen.reserve(2 * 10 * kEach);
    for (int generation = 0; generation < 10; ++generation) {
        std::vector<void*> taken[2];
        for (auto& blocks : taken) blocks.reserve(kEach);
        std::latch holding(2);
        const auto work = [&](std::vector<void*>& blocks) {
            nelto::startup::set_up_thread_heap();
            for (std::size_t k = 0; k < kEach; ++k) blocks.push_back(::operator new(48));
            holding.arrive_and_wait();
            for (void* at : blocks) ::operator delete(at);
        };
        std::thread first(work, std::ref(taken[0])), second(work, std::ref(taken[1]));
        first.join();
        second.join();
        for (const auto& blocks : taken) {
            EXPECT_TRUE(std::all_of(blocks.begin(), blocks.end(), in_region)) << "generation " << generation;
            seen.insert(seen.end(), blocks.begin(), blocks.end());
        }
    }
    std::sort(seen.begin(), seen.end());
    // Two threads' blocks, and a few runs' worth beyond them (a run holds 341 such blocks): what
    // a thread takes beyond its need, and runs carved until the blocks handed back sufficed.
    EXPECT_LE(std::unique(seen.begin(), seen.end()) - seen.begin(), std::ptrdiff_t(2 * kEach + 8 * 341));
}

// Wherever the system offers no such heap, or an allocator of its own serves the blocks, the
// set-up changes nothing a caller sees.
TEST(ThreadHeap, LeavesBlocksUsable) {
    std::thread([] {
        nelto::startup::set_up_thread_heap();
        char* block = static_cast<char*>(std::malloc(4096));
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, 4096);
        EXPECT_EQ(block[4095], 1);
        std::free(block);
    }).join();
}

}  // namespace
