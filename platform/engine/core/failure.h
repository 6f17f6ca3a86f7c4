// The engine's failure path: a failed check or a fatal condition ends the run. The models
// carry on after the check calls, so the check must never return; the engine unwinds back
// to the kernel, which ends the run with a failure.
#pragma once

#include <string>

namespace nelto::engine {

// Thrown through model code back to the kernel. Carries nothing: the report was already made.
struct RunAborted {};

// Reports `message` as a failure of the running process (or elaboration call) and ends the run.
[[noreturn]] void fail_run(const std::string& message);

}  // namespace nelto::engine

extern "C" [[noreturn]] void nelto_engine_fail(const char* message);
