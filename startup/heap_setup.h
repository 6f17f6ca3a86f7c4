// The heap set up for start-up: reading the data files and elaborating make some 20 MB of small
// blocks, and on a virtual machine a page fault for every 4 KB page they touch costs as much as
// the parsing itself. So the program's blocks (every `new`) come from a region it maps itself
// and asks the kernel to back with huge pages (`startup/block_arena.h`), on the threads that
// ask for it; the rest, and everything once the region is used up, from the C library's
// allocator. The region stays for the run: the design lies in it, and the run's few blocks
// reuse what start-up freed. It is set up wherever the kernel knows transparent huge pages (it
// gives their size), also where they are switched off (`enabled` set to `never`, or for the
// process): the region then lies on 4 KB pages, and its blocks, cheaper to hand out than the C
// library's, still shorten start-up a little. Where the kernel has no transparent huge pages at
// all, or a sanitizer serves the blocks, nothing changes.
#pragma once

#include <cstddef>

namespace nelto::startup {

// Maps the region, of at least `expected` bytes (what the program expects to hold, when it
// knows: a large generated design), and serves the calling thread's blocks from it. Called
// once, first thing; later calls change nothing.
void set_up_heap(std::size_t expected = 0);

// Serves the calling thread's blocks from the region too (a helper thread that allocates much
// calls it first); when the thread ends, its free blocks go to the threads that go on and the
// region serves it no longer. Nothing when there is no region.
void set_up_thread_heap();

// The region's start and size: 0 and 0 when there is none.
struct HeapRegion {
    const void* begin;
    std::size_t size;
};
HeapRegion heap_region();

}  // namespace nelto::startup
