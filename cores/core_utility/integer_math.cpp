// Integer math and the pseudo-random generator of core_utility_package. Arithmetic that could
// leave the INTEGER range is done in 64 bits; what has no valid result ends the run with a
// failure report.
#include <climits>
#include <cstring>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

// while x > m: x := x - m, for m >= 1, without looping.
int64_t reduce_below(int64_t x, int64_t m) { return x > m ? x - ((x - 1) / m) * m : x; }

// One pass of pseudo_random_step; false when the value falls below INTEGER (only a negative
// value can, and it then keeps falling).
struct random_pass {
    int64_t half, m, addend;
    bool operator()(int64_t& value) const {
        value = reduce_below(value >= half ? 2 * value + addend : 2 * value, m);
        return value >= INT32_MIN;
    }
};

// The value after `passes` passes, or false. The values repeat after a while (they stay in
// INTEGER'LOW .. m); for a large count the repetition is found with Brent's cycle search, so
// the work is bounded by twice the passes before the values repeat, whatever the count.
bool after_passes(const random_pass& pass, int64_t x, int64_t passes, int64_t& result) {
    // Find the period: the hare runs ahead, the tortoise waits at powers of two.
    int64_t tortoise = x, hare = x, hare_index = 0, power = 1, period = 0;
    do {
        if (hare_index == passes) {
            result = hare;
            return true;
        }
        if (!pass(hare)) return false;
        ++hare_index;
        ++period;
        if (hare == tortoise) break;
        if (period == power) {
            tortoise = hare;
            power *= 2;
            period = 0;
        }
    } while (true);
    // The first repeating pass: two walkers `period` passes apart meet there.
    int64_t first = 0;
    tortoise = hare = x;
    for (int64_t i = 0; i < period; ++i) pass(hare);
    while (tortoise != hare) {
        pass(tortoise);
        pass(hare);
        ++first;
    }
    for (int64_t i = 0; i < (passes - first) % period; ++i) pass(tortoise);
    result = tortoise;
    return true;
}

}  // namespace

extern "C" {

int32_t tamrelcorelib_p_1837083571_sub_3867259177_2256494746(char*, int32_t n) {
    if (n <= 1) return 0;
    int32_t k = 0;
    int64_t p = 1;
    do {
        ++k;
        p *= 2;
    } while (p < n);
    return k;
}

int32_t tamrelcorelib_p_1837083571_sub_3023903941_2256494746(char*, int32_t a, int32_t b) { return a < b ? a : b; }

int32_t tamrelcorelib_p_1837083571_sub_3192960059_2256494746(char*, int32_t a, int32_t b) { return a > b ? a : b; }

int32_t tamrelcorelib_p_1837083571_sub_1752193782_2256494746(char* image, int32_t a, int32_t b) {
    if (b == 0) {
        fail(image, L::const_division_by_zero, text_length::division_by_zero);
        return 0;
    }
    if (a == INT32_MIN && b == -1) {
        fail(image, L::const_quotient_overflow, text_length::quotient_overflow);
        return 0;
    }
    return a / b;
}

int32_t tamrelcorelib_p_1837083571_sub_181478274_2256494746(char* image, int32_t x, int32_t m, int32_t count, int32_t addend) {
    if (count < 0) return x;
    if (m < 1) {
        fail(image, L::const_invalid_modulus, text_length::invalid_modulus);
        return 0;
    }
    int64_t value = 0;
    if (!after_passes({m / 2, m, addend}, x, int64_t(count) + 1, value)) {
        fail(image, L::const_random_range, text_length::random_range);
        return 0;
    }
    return int32_t(value);
}

int32_t tamrelcorelib_p_1837083571_sub_3667058897_2256494746(char* image, int32_t x, int32_t b) {
    if (b < 1) {
        fail(image, L::const_invalid_modulus, text_length::invalid_modulus);
        return 0;
    }
    // The modulus b + 15000 of the three passes may exceed INTEGER: the same passes in 64 bits.
    const int64_t m = int64_t(b) + 15000;
    const int64_t half = m / 2;
    int64_t y = x;
    for (int pass = 0; pass < 3; ++pass) {
        y = y >= half ? 2 * y + 19 : 2 * y;
        y = reduce_below(y, m);
        if (y < INT32_MIN) {
            fail(image, L::const_random_range, text_length::random_range);
            return 0;
        }
    }
    return int32_t(reduce_below(y, b));
}

uint8_t* tamrelcorelib_p_1837083571_sub_1609471412_2256494746(char* image, vector_bounds* result, int32_t seed, int32_t n) {
    const vector_bounds out_bounds = downto_zero(n);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, QNI_0, std::size_t(out_bounds.length));
    int32_t s = seed;
    for (int32_t i = 0; i < n; ++i) {
        s = tamrelcorelib_p_1837083571_sub_3667058897_2256494746(image, s, 19);
        set_element(out, &out_bounds, i, s > 9 ? QNI_1 : QNI_0);
    }
    return out;
}

}  // extern "C"
