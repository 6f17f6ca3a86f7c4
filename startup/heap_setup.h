// The heap set up for start-up: reading the data files and elaborating make some 20 MB of small
// blocks, and on a virtual machine a page fault for every 4 KB page they touch costs as much as
// the parsing itself.
#pragma once

namespace nelto::startup {

// Grows the heap in large steps and asks the kernel to back it with huge pages (where the
// system offers them; elsewhere nothing changes).
void set_up_heap();

}  // namespace nelto::startup
