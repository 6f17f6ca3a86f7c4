// Text of the lines the engine prints while it runs: reports, run statistics, progress.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nelto::engine {

// "note", "warning", "error", "failure" for severities 0..3; "unknown" otherwise.
const char* severity_name(int severity);

// One report line (no line feed), in the style of the open-source VHDL simulators:
//   "sim_top.vhd:42:@20ns+1:(report warning): :sim_top:uut: message text"
//   "@20ns+1:(report warning): :sim_top:uut: message text"   (no source position)
// `kind` is the text inside the parentheses, e.g. "report warning", "assertion error" or
// "failure" for a failure raised by the engine itself. `source` is printed when it is not
// empty, `line` when it is positive. `path` is the instance path, with or without its
// leading and trailing ':'; it is printed as ":a:b:" and left out when empty.
// The texts are taken by their length (they may contain NUL bytes). So that a report
// stays one line, line feeds and carriage returns at the end of the message are dropped
// and every other control character (except tab) is printed as '?'.
std::string format_report(int64_t time_ps, uint64_t delta, std::string_view kind, std::string_view path,
                          std::string_view source, int line, std::string_view message);

struct RunStats {
    uint64_t events = 0;
    uint64_t delta_cycles = 0;
    uint64_t process_calls = 0;
    uint64_t transactions = 0;
    double wall_seconds = 0;
    int64_t end_time_ps = 0;
    uint64_t peak_memory_bytes = 0;  // the process's peak resident memory; 0: not measured
};

// The statistics block printed after a run, one "label: value" line each, ending in a
// line feed. Events per second show "-" when the wall time is not positive; the peak memory
// follows the wall time on its line, when it was measured.
std::string format_stats(const RunStats& stats);

// One line (no line feed) for a terminal progress display:
//   "@1250ns (12%), 2.1 s, 3.4 M events/s"
// The percentage is of the stop time, rounded down and at most 100.
std::string format_progress(int64_t now_ps, int64_t stop_ps, double wall_seconds, uint64_t events);

}  // namespace nelto::engine
