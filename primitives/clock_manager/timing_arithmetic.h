// The clock manager's arithmetic on times and counts, as pure functions. Time intervals are
// 64-bit picoseconds throughout; real factors go through IEEE doubles and truncate toward zero.
// A division or mod by zero goes to the engine, which ends the run with a failure report.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/qni.h"

namespace nelto::primitives::clock_manager {

inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
inline constexpr int64_t kTimeMax = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kTimeMin = std::numeric_limits<int64_t>::min();

// trunc(x) as a time, saturated at the ends of the time range.
inline int64_t truncate_to_time(double x) {
    if (!(x < 9223372036854775808.0)) return kTimeMax;
    if (!(x > -9223372036854775808.0)) return kTimeMin;
    return static_cast<int64_t>(x);
}

// a * b, saturated.
inline int64_t multiply_saturated(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? kTimeMin : kTimeMax;
    return r;
}

// a mod b with the sign of b, as the language defines it. Values that fit 32 bits go through the
// engine's own mod, and so does b = 0, which the engine refuses with a failure.
inline int64_t time_mod(int64_t a, int64_t b) {
    const auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (b == 0 || (fits(a) && fits(b))) return qni_vhdl_mod(fits(a) ? int32_t(a) : 0, int32_t(b));
    if (b == -1) return 0;
    int64_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

// a / b truncated toward zero; b = 0 goes to the engine's failure.
inline int64_t time_divide(int64_t a, int64_t b) {
    if (b == 0) return qni_vhdl_mod(0, 0);
    if (b == -1) return a == kTimeMin ? kTimeMax : -a;
    return a / b;
}

// A time shown as a 32-bit integer signal: saturated where it does not fit.
inline int32_t time_as_integer(int64_t t) {
    if (t > INT32_MAX) return INT32_MAX;
    if (t < INT32_MIN) return INT32_MIN;
    return int32_t(t);
}

// Bound of the variable phase-shift step counter for the period `period` (ps), doubled first when
// `doubling` is 1: 0 up to 3000 ps, then 15 steps per ns up to 16667 ps, then 10 steps per ns.
// Kept one below the integer maximum so that the counter can still go one past it.
inline int32_t phase_step_bound(int64_t period, int32_t doubling) {
    const int64_t x = doubling == 1 ? multiply_saturated(period, 2) : period;
    int64_t bound = 0;
    if (x <= 3000) bound = 0;
    else if (x <= 16667) bound = (x - 3000) * 15 / 1000;
    else bound = multiply_saturated(x - 3000, 10) / 1000;
    return bound > kInt32Max - 1 ? kInt32Max - 1 : int32_t(bound);
}

// One edge of the divided clock: the counter k before the edge and the length N in half periods
// give the next counter and what happens to the output.
enum class DividedEdge { high_now, low_after_quarter, low_now };
struct DividedStep {
    int32_t next_count;
    DividedEdge output;
};
inline DividedStep divided_clock_step(int32_t k, int32_t length, int32_t quarter_mode) {
    DividedStep step{};
    step.next_count = int64_t(k) < int64_t(length) - 1 ? k + 1 : 0;
    if (k < length / 2) step.output = DividedEdge::high_now;
    else if (length > 0 && length % 2 != 0 && quarter_mode == 0) step.output = DividedEdge::low_after_quarter;
    else step.output = DividedEdge::low_now;
    return step;
}

// The variable phase shift crosses a whole-period boundary going down: from `before` to `after`,
// with the period `t`.
inline bool phase_crossing(int64_t before, int64_t after, int64_t t) {
    return (before > 0 && after <= 0) || (before >= t && after < t) ||
           (before >= multiply_saturated(t, 2) && after < multiply_saturated(t, 2)) ||
           (before >= multiply_saturated(t, 3) && after < multiply_saturated(t, 3));
}

}  // namespace nelto::primitives::clock_manager
