// Simulation time as text: the option parser's input and every printed time stamp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nelto::engine {

// Parses a physical time such as "10ns", "10 ns", "1.5us", "2ms" or "1sec" into picoseconds.
// Units (case-insensitive): fs, ps, ns, us, ms, sec; a unit is required. The value must be
// non-negative, a whole number of picoseconds and fit in 64 bits. On failure returns nullopt
// and, when `why` is given, stores a short reason there (e.g. "units: fs, ps, ns, us, ms, sec").
std::optional<int64_t> parse_time_text(std::string_view text, std::string* why = nullptr);

// Formats picoseconds compactly with the largest unit that represents the value exactly:
// 20000 -> "20ns", 1500 -> "1500ps", 0 -> "0ps", -3000000 -> "-3us". Units: ps, ns, us, ms, sec.
std::string format_time(int64_t ps);
// The same into `out`, without allocating (for the message of memory running out); returns the
// length.
constexpr size_t kTimeTextSize = 24;
size_t format_time(int64_t ps, char (&out)[kTimeTextSize]);

}  // namespace nelto::engine
