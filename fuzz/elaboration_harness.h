// A fuzzed unit elaborated under a fixed top: the data-file text of unit `fz_unit` is registered
// with as many no-op processes as it declares and a small subprogram table of its own, next to
// std_logic_1164, numeric_std, a package `fz_pkg` (a signal `gsr`, the same two subprograms) and
// a leaf unit `fz_leaf` it may use (a port of each mode), and the top `fz_top`, which
// instantiates it as `dut` and associates each of its ports that has no `initial` with a signal
// of the port's type, is elaborated. Shared by the elaboration fuzzer and the test that replays
// its regression inputs.
#pragma once

#include <string>
#include <string_view>

namespace nelto::fuzz {

enum class Outcome { elaborated, refused, aborted };

struct Elaboration {
    Outcome outcome = Outcome::refused;
    bool read = false;    // the text read as a unit's data file, and elaboration was tried
    std::string message;  // the refusal's text
};

// Data files are found below `data_root` (the repository, for the standard packages').
Elaboration elaborate_under_fixed_top(std::string_view unit_text, const std::string& data_root);

}  // namespace nelto::fuzz
