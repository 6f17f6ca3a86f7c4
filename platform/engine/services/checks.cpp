// Range and length checks and the language's integer operations. A failed check ends the run.
#include <cstdint>
#include <string>

#include "engine/qni.h"
#include "platform/engine/core/failure.h"

using nelto::engine::fail_run;

namespace {

std::string range_text(int32_t left, int32_t right, int32_t direction) {
    return std::to_string(left) + (direction < 0 ? " downto " : " to ") + std::to_string(right);
}

bool in_range(int32_t left, int32_t right, int32_t direction, int32_t index) {
    return direction < 0 ? (index <= left && index >= right) : (index >= left && index <= right);
}

bool is_null(int32_t left, int32_t right, int32_t direction) { return direction < 0 ? left < right : left > right; }

// The failures, out of line: the checks pass on every call of a working design.
[[noreturn, gnu::noinline, gnu::cold]] void index_out_of_range(int32_t left, int32_t right, int32_t direction,
                                                               int32_t index) {
    fail_run("index " + std::to_string(index) + " out of range " + range_text(left, right, direction));
}

[[noreturn, gnu::noinline, gnu::cold]] void bad_slice(int32_t left, int32_t right, int32_t direction, int32_t slice_left,
                                                      int32_t slice_right, int32_t slice_direction) {
    if (slice_direction != direction)
        fail_run("slice " + range_text(slice_left, slice_right, slice_direction) + " has the wrong direction for " +
                 range_text(left, right, direction));
    fail_run("slice " + range_text(slice_left, slice_right, slice_direction) + " out of range " +
             range_text(left, right, direction));
}

// "integer overflow in <a> <op> <b>: <value> is outside integer (...)": the operation and the
// value it would have, as the language's own check names them.
[[noreturn, gnu::noinline, gnu::cold]] void integer_overflow(int64_t a, const char* op, int64_t b, int64_t value) {
    fail_run("integer overflow in " + std::to_string(a) + " " + op + " " + std::to_string(b) + ": " +
             std::to_string(value) + " is outside integer (" + std::to_string(INT32_MIN) + " to " +
             std::to_string(INT32_MAX) + ")");
}

// A result of INTEGER arithmetic, computed in 64 bits.
int32_t checked(int32_t a, const char* op, int32_t b, int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) [[unlikely]] integer_overflow(a, op, b, value);
    return int32_t(value);
}

}  // namespace

extern "C" void qni_vhdl_check_range_of_index(int32_t left, int32_t right, int32_t direction, int32_t index) {
    if (!in_range(left, right, direction, index)) [[unlikely]] index_out_of_range(left, right, direction, index);
}

extern "C" void qni_vhdl_check_range_of_slice(int32_t left, int32_t right, int32_t direction, int32_t slice_left,
                                              int32_t slice_right, int32_t slice_direction) {
    if (is_null(slice_left, slice_right, slice_direction)) return;  // a null slice is always in range
    if (slice_direction != direction || !in_range(left, right, direction, slice_left) ||
        !in_range(left, right, direction, slice_right)) [[unlikely]]
        bad_slice(left, right, direction, slice_left, slice_right, slice_direction);
}

extern "C" void qni_size_not_matching(int32_t expected_length, int32_t actual_length, int32_t) {
    fail_run("array length mismatch: expected " + std::to_string(expected_length) + " elements, got " +
             std::to_string(actual_length));
}

extern "C" int32_t qni_vhdl_mod(int32_t a, int32_t b) {
    if (b == 0) fail_run("mod by zero (" + std::to_string(a) + " mod 0)");
    if (b == -1) return 0;  // also covers INTEGER'LOW mod -1, which would trap
    int32_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

extern "C" int32_t qni_vhdl_div(int32_t a, int32_t b) {
    if (b == 0) fail_run("division by zero (" + std::to_string(a) + " / 0)");
    if (a == INT32_MIN && b == -1) integer_overflow(a, "/", b, -int64_t(a));
    return a / b;
}

extern "C" int32_t qni_vhdl_add(int32_t a, int32_t b) { return checked(a, "+", b, int64_t(a) + b); }
extern "C" int32_t qni_vhdl_sub(int32_t a, int32_t b) { return checked(a, "-", b, int64_t(a) - b); }
extern "C" int32_t qni_vhdl_mul(int32_t a, int32_t b) { return checked(a, "*", b, int64_t(a) * b); }

extern "C" int32_t qni_vhdl_pow(int32_t base, int32_t exponent) {
    if (exponent < 0) fail_run("negative exponent " + std::to_string(exponent) + " for an integer power");
    int64_t result = 1;
    for (int32_t i = 0; i < exponent; ++i) {
        result *= base;
        if (result > INT32_MAX || result < INT32_MIN) integer_overflow(base, "**", exponent, result);
        if (result == 0 || result == 1) {
            // 0 and 1 stay put; -1 alternates, handled by the parity of what is left
            break;
        }
    }
    if (base == -1) return (exponent % 2) ? -1 : 1;
    if (base == 0) return exponent == 0 ? 1 : 0;
    return int32_t(result);
}
