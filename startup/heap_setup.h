// The heap set up for start-up: reading the data files and elaborating make some 20 MB of small
// blocks, and on a virtual machine a page fault for every 4 KB page they touch costs as much as
// the parsing itself.
#pragma once

#include <cstddef>

namespace nelto::startup {

// Grows the heap in large steps and asks the kernel to back it with huge pages (where the
// system offers them; elsewhere nothing changes). `expected`: the bytes the program expects to
// hold, when it knows (a large generated design); the first step is that large, so all of it
// lies on huge pages. Pages never touched cost nothing.
void set_up_heap(std::size_t expected = 0);

// Asks the kernel to back the calling thread's own heap with huge pages, as set_up_heap (called
// first, on the main thread) does for the main thread's: a helper thread that allocates much
// calls it first. Only where the system offers it; elsewhere nothing changes.
void set_up_thread_heap();

}  // namespace nelto::startup
