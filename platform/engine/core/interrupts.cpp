#include "platform/engine/core/interrupts.h"

#include <csignal>

namespace nelto::engine {

namespace {

volatile std::sig_atomic_t caught = 0;
struct sigaction previous_int, previous_term;
bool installed = false;

extern "C" void on_interrupt(int signal) { caught = signal; }

}  // namespace

void catch_interrupts() {
    struct sigaction action {};
    action.sa_handler = &on_interrupt;
    sigemptyset(&action.sa_mask);
    // A second signal finds the default action again and ends the program; interrupted reads
    // and writes carry on.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, &previous_int);
    sigaction(SIGTERM, &action, &previous_term);
    installed = true;
}

void restore_interrupts() {
    if (!installed) return;
    sigaction(SIGINT, &previous_int, nullptr);
    sigaction(SIGTERM, &previous_term, nullptr);
    installed = false;
}

int interrupt_signal() { return caught; }

void clear_interrupt() { caught = 0; }

const char* signal_name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace nelto::engine
