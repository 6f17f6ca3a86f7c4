// The multiplier configuration package's small integer, selection and conversion functions.
#include <algorithm>

#include "cores/multiplier_config/package_internal.h"

using namespace nelto::cores::multiplier_config::detail;

namespace {

// One character of a BIT element ('0'/'1'), or 0 for any other byte.
uint8_t bit_character(uint8_t element) { return element == 0 ? '0' : element == 1 ? '1' : 0; }

}  // namespace

extern "C" {

// std_logic_is_one
int32_t tamrelcorelib_p_1705937335_sub_843916139_2248822682(char*, uint8_t value) { return value == QNI_1 ? 1 : 0; }

// config_max
int32_t tamrelcorelib_p_1705937335_sub_3910584998_2248822682(char*, int32_t a, int32_t b) { return a > b ? a : b; }

// select_if
int32_t tamrelcorelib_p_1705937335_sub_3140086321_2248822682(char*, int32_t a, int32_t b, uint8_t flag) {
    return flag ? b : a;
}

// select_if_one
int32_t tamrelcorelib_p_1705937335_sub_3682676594_2248822682(char*, int32_t a, int32_t b, int32_t sel) {
    return sel == 1 ? b : a;
}

// select_vector
uint8_t* tamrelcorelib_p_1705937335_sub_2054780029_2248822682(char*, vector_bounds* result, uint8_t flag,
                                                              const uint8_t* first, const vector_bounds* first_bounds,
                                                              const uint8_t* second,
                                                              const vector_bounds* second_bounds) {
    const array_arg chosen = flag ? array_arg{second, second_bounds} : array_arg{first, first_bounds};
    uint8_t* out = new_result(result, *chosen.bounds);
    if (chosen.length() > 0) std::memcpy(out, chosen.data, std::size_t(chosen.length()));
    return out;
}

// greedy_power_count: counts the halving steps d < v that take d off v, until d reaches v or 1.
int32_t tamrelcorelib_p_1705937335_sub_2822262955_2248822682(char*, int32_t value, int32_t start) {
    int32_t count = 0;
    for (int32_t d = start; d > 1; d /= 2) {
        if (d == value) break;
        if (d < value) {
            ++count;
            value -= d;
        }
    }
    return count;
}

// stage_count_select
int32_t tamrelcorelib_p_1705937335_sub_2815394230_2248822682(char* image, int32_t value, int32_t flag, int32_t a) {
    if (flag != 0) return integer_result(image, int64_t(a) + 1);
    return value != 0 ? 1 : 0;
}

// adder_tree_depth3: each level adds every three operands into one and passes the rest on; two
// operands take one final level.
int32_t tamrelcorelib_p_1705937335_sub_2246551439_2248822682(char*, int32_t n) {
    int32_t levels = 0;
    while (n > 1) {
        ++levels;
        const int32_t q = n / 3;
        n = (q == 0 && n == 2) ? 1 : n - 3 * q + q;
    }
    return levels;
}

// partial_product_count
int32_t tamrelcorelib_p_1705937335_sub_1510931106_2248822682(char* image, int32_t a, int32_t b, int32_t x) {
    return integer_result(image, int64_t(x) + 2 * int64_t(b) - (a == b ? 1 : 0));
}

// floor_log2 (the doubling runs in 64 bits, so every 32-bit n ends)
int32_t tamrelcorelib_p_1705937335_sub_731616378_2248822682(char*, int32_t n) {
    int32_t k = 0;
    int64_t p = 1;
    while (p < n) {
        ++k;
        p *= 2;
    }
    return n < p ? k - 1 : k;
}

// mult_ceil_log2
int32_t tamrelcorelib_p_1705937335_sub_1176008710_2248822682(char*, int32_t n) {
    if (n <= 1) return 0;
    int32_t k = 0;
    for (int64_t p = 1; p < n; p *= 2) ++k;
    return k;
}

// mod_or_divisor
int32_t tamrelcorelib_p_1705937335_sub_772724836_2248822682(char*, int32_t a, int32_t flag1, int32_t b,
                                                            int32_t flag2) {
    const int32_t r = modulo(a, b);
    if (r != 0) return r;
    return flag1 != 0 && flag2 != 0 ? 1 : b;
}

// ceil_divide_int
int32_t tamrelcorelib_p_1705937335_sub_535428438_2248822682(char*, int32_t a, int32_t b) {
    const int32_t q = divide(a, b);
    return modulo(a, b) != 0 ? q + 1 : q;
}

// round_up_multiple_int
int32_t tamrelcorelib_p_1705937335_sub_762897604_2248822682(char* image, int32_t a, int32_t flag1, int32_t m,
                                                            int32_t flag2) {
    const int64_t x = int64_t(a) + (flag1 != 0 && flag2 != 0 ? 1 : 0);
    const int64_t r = modulo64(x, m);
    return integer_result(image, r == 0 ? x : x + m - r);
}

// bit_length30
int32_t tamrelcorelib_p_1705937335_sub_3136431662_2248822682(char*, int32_t n) {
    for (int32_t k = 30; k >= 0; --k)
        if (int64_t(n) >= (int64_t(1) << k)) return k + 1;
    return 1;
}

// carry_event_count: a - b for an odd count with b > 0; otherwise the carries into bit positions 1
// to n while a counter steps from 0 to count - 1, that is the sum over j of (count - 1) / 2**j.
int32_t tamrelcorelib_p_1705937335_sub_2925314007_2248822682(char* image, int32_t count, int32_t n, int32_t a,
                                                             int32_t b) {
    if (b > 0 && count % 2 != 0) return integer_result(image, int64_t(a) - b);
    const int64_t last = int64_t(count) - 1;
    int64_t carries = 0;
    for (int32_t j = 1; j <= n && j < 32; ++j) carries += last > 0 ? last >> j : 0;
    return int32_t(carries);
}

// bits_to_char_string
uint8_t* tamrelcorelib_p_1705937335_sub_585480012_2248822682(char* image, vector_bounds* result, const uint8_t* v,
                                                             const vector_bounds* v_bounds, int32_t k) {
    const array_arg vector{v, v_bounds};
    const int32_t length = vector.length();
    uint8_t* out = new_result(result, one_to(length));
    std::memset(out, '0', std::size_t(length));
    for (int32_t i = 0; i < std::min(k, length); ++i) {
        const uint8_t c = bit_character(vector.at(vector.high() - i));
        if (c) out[i] = c;
        else report_text(image, texts::btcs_bad, severity_failure);
    }
    return out;
}

// logic_vector_to_char_string
uint8_t* tamrelcorelib_p_1705937335_sub_1892376116_2248822682(char* image, vector_bounds* result, const uint8_t* v,
                                                              const vector_bounds* v_bounds, int32_t k) {
    static constexpr char kLogicCharacters[] = "UX01ZWLH-";
    const array_arg vector{v, v_bounds};
    const int32_t n = std::max(k, 0);
    uint8_t* out = new_result(result, one_to(n));
    std::memset(out, '0', std::size_t(n));
    for (int32_t i = 0; i < n && i < vector.length(); ++i) {
        const uint8_t value = vector.from_left(i);
        if (value <= QNI_DC) {
            out[i] = uint8_t(kLogicCharacters[value]);
        } else {
            message(image).text(texts::lvcs_head).text(texts::lvcs_value).report(severity_failure);
        }
    }
    return out;
}

}  // extern "C"
