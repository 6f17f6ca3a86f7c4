// The heap set up for start-up: reading the data files and elaborating make some 20 MB of small
// blocks, and on a virtual machine a page fault for every 4 KB page they touch costs as much as
// the parsing itself. So the program's blocks (every `new`) come from a region it maps itself
// and asks the kernel to back with huge pages (`startup/block_arena.h`), on the threads that
// ask for it; the rest, and everything once the region is used up, from the C library's
// allocator. The region stays for the run: the design lies in it, and the run's few blocks
// reuse what start-up freed. Where the system offers no transparent huge pages, or a sanitizer
// serves the blocks, nothing changes.
#pragma once

#include <cstddef>

namespace nelto::startup {

// Maps the region, of at least `expected` bytes (what the program expects to hold, when it
// knows: a large generated design), and serves the calling thread's blocks from it. Called
// once, first thing; later calls change nothing.
void set_up_heap(std::size_t expected = 0);

// Serves the calling thread's blocks from the region too (a helper thread that allocates much
// calls it first). Nothing when there is no region.
void set_up_thread_heap();

// The region's start and size: 0 and 0 when there is none.
struct HeapRegion {
    const void* begin;
    std::size_t size;
};
HeapRegion heap_region();

}  // namespace nelto::startup
