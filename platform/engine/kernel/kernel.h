// The simulation cycle: initialisation pass, delta cycles, time advance.
#pragma once

#include <cstdint>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

enum class RunEnd {
    reached_time,  // the next activity lies after the limit (time now equals the limit)
    quiet,         // nothing is scheduled any more
    stopped,       // a report at the assertion level, a failed check or the delta limit
    halted,        // SIGINT, SIGTERM or a failed output: the run ended with the time step at `now`
};

// Calls every process once, in elaboration order, with no event.
void kernel_initialise();

// Runs every simulation cycle up to and including time `until`.
RunEnd kernel_run(int64_t until);

// Called when the time step at `now` is complete and time is about to move on (recording).
void set_time_step_observer(void (*observer)());

}  // namespace nelto::engine
