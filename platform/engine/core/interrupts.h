// SIGINT and SIGTERM during a run: the first one asks the run to stop at the end of the current
// time step (so the waveform stays whole); a second one ends the program at once, as usual.
#pragma once

namespace nelto::engine {

// Installs the handlers; restore_interrupts puts the previous ones back.
void catch_interrupts();
void restore_interrupts();

// The signal that asked the run to stop, 0 while none did.
int interrupt_signal();
// Forgets a caught signal (test benches start afresh).
void clear_interrupt();

// "SIGINT", "SIGTERM".
const char* signal_name(int signal);

}  // namespace nelto::engine
