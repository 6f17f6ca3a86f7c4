// The simulator's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nelto::engine {

struct RunOptions {
    int64_t stop_time = 1'000'000;  // ps (1 us)
    bool stop_time_given = false;
    uint32_t stop_delta = 5000;     // delta cycles allowed at one simulation time
    int assert_level = 3;           // severity that stops the run: 0 note, 1 warning, 2 error, 3 failure, 4 none
    std::string vcd_path;           // empty: no waveform recording
    std::vector<std::string> wave_include;  // globs over hierarchical names; empty = everything
    bool stats = false;
    std::string data_root;          // empty: the working directory, then the executable's directory
    bool help = false, version = false;
    std::string message;            // the help or version text to print when help/version is set
};

// Parses argv[1..argc-1]. Options take "--opt=value" or "--opt value"; a repeated option
// keeps its last value, except --wave-include, which accumulates. --help and --version
// win over other options (their values are then not checked).
// Throws UsageError (platform/engine/core/diagnostics.h) with one line naming the fault,
// e.g. "unknown option '--foo'".
RunOptions parse_command_line(int argc, char** argv);

}  // namespace nelto::engine
