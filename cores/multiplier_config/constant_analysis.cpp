// Measures of a constant coefficient given as a string of '0' and '1', most significant first:
// significant width, trailing zeros, redundant leading digits, zero and power-of-two tests,
// resizing, and the significant width of a BIT vector.
#include <algorithm>

#include "cores/multiplier_config/package_internal.h"

using namespace nelto::cores::multiplier_config::detail;
namespace mc = nelto::cores::multiplier_config;

namespace {

// The constant's characters from its left end (lowest index) to its right end (highest index).
struct constant_string : array_arg {
    uint8_t at_left(int32_t k) const { return at(low() + k); }   // k from 0
    uint8_t at_right(int32_t k) const { return at(high() - k); }  // k from 0
};

constant_string constant_of(const uint8_t* s, const vector_bounds* b) { return {{s, b}}; }

// '0' characters met from the left end before the first '1' (other characters are passed).
int32_t zeros_before_first_one(const constant_string& s) {
    int32_t zeros = 0;
    for (int32_t k = 0; k < s.length(); ++k) {
        const uint8_t c = s.at_left(k);
        if (c == '1') break;
        if (c == '0') ++zeros;
    }
    return zeros;
}

}  // namespace

extern "C" {

// constant_significant_width
int32_t tamrelcorelib_p_1705937335_sub_3637982422_2248822682(char*, const uint8_t* s, const vector_bounds* s_bounds,
                                                             int32_t type) {
    const constant_string c = constant_of(s, s_bounds);
    int32_t w = c.length();
    if (is_unsigned(type)) {
        w -= zeros_before_first_one(c);
    } else {
        // Leading zeros and all but one of a run of leading ones carry no value.
        for (int32_t k = 0; k < c.length(); ++k) {
            const uint8_t ch = c.at_left(k);
            if (ch == '1') {
                if (k == c.length() - 1 || c.at_left(k + 1) == '0') break;
                --w;
            } else if (ch == '0') {
                --w;
            }
        }
    }
    return std::max(w, 1);
}

// constant_width_or
int32_t tamrelcorelib_p_1705937335_sub_1393104086_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t width,
                                                             int32_t type, uint8_t flag) {
    return mc::select_if(image, width, mc::constant_significant_width(image, s, s_bounds, type), !flag);
}

// constant_trailing_zeros
int32_t tamrelcorelib_p_1705937335_sub_85253754_2248822682(char* image, const uint8_t* s,
                                                           const vector_bounds* s_bounds, int32_t enable) {
    const codes k{image};
    const constant_string c = constant_of(s, s_bounds);
    if (k.trace_c())
        message(image).text(texts::ctz_head).string(c).text(texts::ctz_sep).integer(enable).report(severity_note);
    int32_t count = 0;
    if (enable != 0) {
        while (count < c.length() && c.at_right(count) == '0') ++count;
        if (count == c.high()) count = 0;  // a constant of only '0' characters
    }
    if (k.trace_c()) report_value(image, texts::ctz_count, count, severity_note);
    return count;
}

// constant_trailing_zeros_kcm
int32_t tamrelcorelib_p_1705937335_sub_3853373344_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t, int32_t kind) {
    const codes k{image};
    const constant_string c = constant_of(s, s_bounds);
    int32_t result = 0;
    if (kind == k.kind_constant() && c.length() > 0) {
        // A run of ones followed by one '0' (or the single character 0) counts none.
        bool ones_then_zero = c.at_right(0) == '0';
        for (int32_t j = 0; ones_then_zero && j < c.length() - 1; ++j) ones_then_zero = c.at_left(j) == '1';
        if (!ones_then_zero)
            while (result < c.length() && c.at_right(result) != '1') ++result;
        if (k.trace_a()) report_value(image, texts::ctzk_result, result, severity_note);
    }
    return result;
}

// constant_redundant_leading
int32_t tamrelcorelib_p_1705937335_sub_690603222_2248822682(char* image, const uint8_t* s,
                                                            const vector_bounds* s_bounds, int32_t type, int32_t kind) {
    const codes k{image};
    if (kind != k.kind_constant()) return 0;
    const constant_string c = constant_of(s, s_bounds);
    const int32_t z = zeros_before_first_one(c);
    int32_t result = z;
    if (!is_unsigned(type)) {
        if (z > 0) {
            result = z - 1;  // one sign digit stays
        } else {
            // Characters other than '1' before the first '1' that is followed by '0'.
            result = 0;
            for (int32_t j = 0; j < c.length(); ++j) {
                const uint8_t ch = c.at_left(j);
                if (ch == '1' && j + 1 < c.length() && c.at_left(j + 1) == '0') break;
                if (ch != '1') ++result;
            }
        }
    }
    if (k.trace_a()) message(image).text(texts::crl_head).integer(result).text(texts::crl_tail).report(severity_note);
    return result;
}

// constant_is_power_of_two
uint8_t tamrelcorelib_p_1705937335_sub_3993785689_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t type,
                                                             int32_t kind) {
    const codes k{image};
    const constant_string c = constant_of(s, s_bounds);
    if (c.length() > 0 && c.at_left(0) == '1' && is_signed(type)) return 0;  // negative
    const int32_t lead = mc::constant_redundant_leading(image, s, s_bounds, type, kind);
    const int32_t trailing = mc::constant_trailing_zeros(image, s, s_bounds, kind == k.kind_constant() ? 1 : 0);
    return c.length() - lead - trailing == 1 ? 1 : 0;
}

// constant_is_zero
uint8_t tamrelcorelib_p_1705937335_sub_4196349065_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t n) {
    const constant_string c = constant_of(s, s_bounds);
    bool any_one = false;
    for (int32_t i = 1; i <= n; ++i) any_one = any_one || c.at(i) == '1';
    const bool zero = !any_one && n >= 1;
    if (zero) report_text(image, texts::ciz_zero, severity_warning);
    return zero ? 1 : 0;
}

// constant_resize_string
uint8_t* tamrelcorelib_p_1705937335_sub_3245111602_2248822682(char* image, vector_bounds* result, const uint8_t* s,
                                                              const vector_bounds* s_bounds, int32_t, int32_t type,
                                                              int32_t n) {
    const codes k{image};
    const constant_string c = constant_of(s, s_bounds);
    const int32_t length = std::max(n, 0);
    uint8_t* out = new_result(result, one_to(length));
    for (int32_t i = 1; i <= length; ++i) {
        const int64_t index = int64_t(i) + c.high() - n;
        out[i - 1] = index > 0 ? c.at(int32_t(index)) : (is_signed(type) ? c.at(1) : uint8_t('0'));
    }
    if (k.trace_c()) message(image).text(texts::crs_result).string(out, result).report(severity_note);
    return out;
}

// constant_low_one_run: the run of a last '1' and the '0' characters before it, up to limit.
int32_t tamrelcorelib_p_1705937335_sub_73038057_2248822682(char* image, int32_t, const uint8_t* s,
                                                           const vector_bounds* s_bounds, int32_t use, int32_t limit,
                                                           int32_t signed_type, int32_t opt1, int32_t option,
                                                           int32_t cap, int32_t opt2, int32_t e, int32_t opt3,
                                                           uint8_t cap_flag) {
    const codes k{image};
    const constant_string c = constant_of(s, s_bounds);
    int32_t count = 0;
    const bool applies = c.length() > 0 && c.high() > 1 && use != 0 && option == k.lut_table_option() && opt1 == 0 &&
                         ((e > 0 && opt2 == 0) || (e == 0 && opt3 == 0));
    if (applies && c.at_right(0) == '1') {
        // Moving left, one more for each '0' while count is below limit; past the left end the
        // count still grows up to limit.
        int32_t zeros = 0;
        while (zeros + 1 < c.length() && c.at_right(zeros + 1) == '0') ++zeros;
        const bool reached_left_end = zeros + 1 == c.length();
        const int64_t room = std::max<int64_t>(int64_t(limit) - 1, 0);
        count = reached_left_end ? int32_t(1 + room) : int32_t(1 + std::min<int64_t>(zeros, room));
    }
    if (cap_flag && is_signed(signed_type) && cap < count) count = cap;
    return count;
}

// bit_vector_significant_width
int32_t tamrelcorelib_p_1705937335_sub_1080664821_2248822682(char* image, const uint8_t* v,
                                                             const vector_bounds* v_bounds, int32_t type,
                                                             uint8_t positive) {
    const array_arg vector{v, v_bounds};
    const int32_t length = vector.length();
    // Character i + 1 is element i; a local taken for the run-time length, defaulted to the
    // first character.
    auto* chars = static_cast<uint8_t*>(qni_get_memory(length));
    std::memset(chars, 0, std::size_t(length));
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t element = vector.at(i);
        if (element == 1) chars[i] = '1';
        else if (element == 0) chars[i] = '0';
        else report_text(image, texts::bvsw_bad, severity_failure);
    }
    int32_t w = length;
    if (is_unsigned(type)) {
        for (int32_t j = length - 1; j >= 0 && chars[j] != '1'; --j)
            if (chars[j] == '0') --w;
    } else {
        const uint8_t top = positive ? '0' : '1';
        const uint8_t below = positive ? '1' : '0';
        for (int32_t j = length - 1; j >= 1 && !(chars[j] == top && chars[j - 1] == below); --j) --w;
    }
    qni_put_memory(length, chars);
    if (w < 1) return 1;
    if (w == 1 && !is_unsigned(type)) return 2;
    return w;
}

}  // extern "C"
