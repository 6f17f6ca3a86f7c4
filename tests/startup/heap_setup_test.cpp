// A helper thread's heap set up for start-up: its blocks come from beyond the huge page that
// already holds the heap's own records on small pages, and they are ordinary blocks.
#include "startup/heap_setup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
constexpr std::uintptr_t kArenaRegion = std::uintptr_t(64) << 20;

TEST(ThreadHeap, BlocksStartBeyondTheHeapsFirstHugePage) {
    nelto::startup::set_up_heap();
    std::vector<std::uintptr_t> first_blocks;
    std::thread([&] {
        nelto::startup::set_up_thread_heap();
        for (const std::size_t size : {std::size_t(24), std::size_t(1000), std::size_t(100000)}) {
            std::vector<void*> blocks;
            for (int i = 0; i < 8; ++i) {
                blocks.push_back(std::malloc(size));
                std::memset(blocks.back(), 0x5a, size);
            }
            first_blocks.push_back(std::uintptr_t(blocks.front()));
            for (void* b : blocks) std::free(b);
        }
    }).join();
    // A fresh thread's heap starts a region of its own, its records in the region's first huge page.
    for (const std::uintptr_t at : first_blocks) EXPECT_GE(at % kArenaRegion, kHugePage) << std::hex << at;
}
#endif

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
