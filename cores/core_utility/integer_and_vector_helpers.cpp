// Integer and vector helpers of core_utility_package: rounded-up quotients, bit and digit
// counts, integers as bit vectors and digit strings, binary text as hexadecimal, and decimal
// images. The counting loops run in 64 bits, so they end for every INTEGER argument.
#include <climits>
#include <cstring>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

// The language's mod: the result has the sign of the divisor (b /= 0).
int64_t vhdl_mod(int64_t a, int64_t b) {
    const int64_t r = a % b;
    return r != 0 && ((r < 0) != (b < 0)) ? r + b : r;
}

// a / b rounded up as ceil_divide computes it; false after a failure report.
bool rounded_up_quotient(char* image, int32_t a, int32_t b, int64_t& q) {
    if (b == 0) {
        fail(image, L::const_division_by_zero, text_length::division_by_zero);
        return false;
    }
    if (a == INT32_MIN && b == -1) {
        fail(image, L::const_quotient_overflow, text_length::quotient_overflow);
        return false;
    }
    q = int64_t(a) / b;
    if (vhdl_mod(a, b) != 0) ++q;
    return true;
}

int32_t quarter_rounded_up(int32_t n) { return n / 4 + (vhdl_mod(n, 4) != 0 ? 1 : 0); }

uint8_t* decimal_image(char* image, vector_bounds* result, int32_t value) {
    const text_value text = integer_image(type_at(image, L::type_int_type), value);
    return copy_result(result, text.bounds, text.data);
}

}  // namespace

extern "C" {

int32_t tamrelcorelib_p_1837083571_sub_3270315956_2256494746(char* image, int32_t a, int32_t b) {
    int64_t q = 0;
    if (!rounded_up_quotient(image, a, b, q)) return 0;
    const int64_t r = q * b;
    if (r < INT32_MIN || r > INT32_MAX) {
        fail(image, L::const_result_overflow, text_length::result_overflow);
        return 0;
    }
    return int32_t(r);
}

int32_t tamrelcorelib_p_1837083571_sub_3624077504_2256494746(char* image, int32_t a, int32_t b) {
    int64_t q = 0;
    if (!rounded_up_quotient(image, a, b, q)) return 0;
    return int32_t(q);  // |q| <= |a| + 1 and q = INT_MAX + 1 needs a > INT_MAX
}

int32_t tamrelcorelib_p_1837083571_sub_3017657431_2256494746(char*, int32_t n) { return quarter_rounded_up(n); }

int32_t tamrelcorelib_p_1837083571_sub_1407021940_2256494746(char*, int32_t n) { return quarter_rounded_up(n); }

uint8_t* tamrelcorelib_p_1837083571_sub_1345013719_2256494746(char* image, vector_bounds* result, int32_t value, int32_t n) {
    const vector_bounds out_bounds = downto_zero(n);
    auto* v = static_cast<uint8_t*>(qni_get_transient_memory(out_bounds.length));
    if (out_bounds.length > 0) std::memset(v, QNI_U, std::size_t(out_bounds.length));
    // 32-bit negation: -2147483648 stays -2147483648, as the bits of the sign extension need.
    int32_t m = value < 0 ? int32_t(0u - uint32_t(value)) : value;
    for (int32_t i = 0; i < n; ++i) {
        set_element(v, &out_bounds, i, vhdl_mod(m, 2) != 0 ? QNI_1 : QNI_0);
        m /= 2;
    }
    if (value < 0) return tamrelcorelib_p_1837083571_sub_2815735931_2256494746(image, result, v, &out_bounds);
    *result = out_bounds;
    return v;
}

uint8_t* tamrelcorelib_p_1837083571_sub_428227011_2256494746(char* image, vector_bounds* result, int32_t seed, int32_t n, int32_t modulus) {
    const vector_bounds out_bounds = downto_zero(n);
    uint8_t* out = new_result(result, out_bounds);
    const int32_t s = tamrelcorelib_p_1837083571_sub_3667058897_2256494746(image, seed, modulus);
    vector_bounds bits_bounds;
    const uint8_t* bits = tamrelcorelib_p_1837083571_sub_1345013719_2256494746(image, &bits_bounds, s, n);
    if (out_bounds.length > 0) std::memcpy(out, bits, std::size_t(out_bounds.length));
    return out;
}

int32_t tamrelcorelib_p_1837083571_sub_3796867299_2256494746(char*, int32_t n) {
    int32_t k = 0;
    for (int64_t power = 1; !(n <= power - 1 || n <= 0); power *= 2) ++k;
    return k;
}

int32_t tamrelcorelib_p_1837083571_sub_1475163889_2256494746(char*, int32_t n) {
    int32_t k = 0;
    for (int64_t power = 1; !(n <= power || n <= 1); power *= 2) ++k;
    return k;
}

int32_t tamrelcorelib_p_1837083571_sub_2921368353_2256494746(char* image, int32_t n, int32_t base) {
    if (n <= 0) return 0;
    if (base < 2) {
        fail(image, L::const_invalid_base, text_length::invalid_base);
        return 0;
    }
    // power stays below 2**31 before each multiplication, so it never leaves 64 bits.
    int32_t k = 0;
    for (int64_t power = 1; n > power - 1; power *= base) ++k;
    return k;
}

uint8_t* tamrelcorelib_p_1837083571_sub_3034950036_2256494746(char* image, vector_bounds* result, int32_t value, int32_t n) {
    const int32_t digits = n / 4;
    const vector_bounds out_bounds = ascending(1, digits);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, 0, std::size_t(out_bounds.length));
    const text_value digit_text = text_constant(image, L::const_hex_digits, 16);
    int64_t v = value;
    int32_t acc = 0;
    int32_t pos = 1;
    for (int64_t i = int64_t(n) - 1; i >= 0; --i) {
        const int64_t power = i < 63 ? int64_t(1) << i : INT64_MAX;
        if (v >= power) {
            v -= power;
            acc += 1 << vhdl_mod(i, 4);
        }
        if (vhdl_mod(i, 4) == 0) {
            set_element(out, &out_bounds, pos, element(digit_text.data, &digit_text.bounds, acc + 1));
            acc = 0;
            ++pos;
        }
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_2909099924_2256494746(char* image, vector_bounds* result, int32_t value, int32_t len, int32_t base) {
    const vector_bounds out_bounds = ascending(1, len);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, '0', std::size_t(out_bounds.length));
    int32_t digits = tamrelcorelib_p_1837083571_sub_2921368353_2256494746(image, value, base);
    if (value <= 0 || base < 2) return out;
    if (len < digits) digits = len;
    if (digits <= 0) return out;  // no digit to write (a negative len)
    const text_value digit_text = text_constant(image, L::const_base_digits, 16);
    int64_t v = value;
    int32_t pos = len - digits + 1;
    for (int32_t j = digits - 1; j >= 0; --j) {
        int64_t power = 1;
        for (int32_t p = 0; p < j && power <= INT32_MAX; ++p) power *= base;
        const int64_t q = v / power;
        v -= q * power;
        // A first digit above base - 1 (len too short) fails the index check here.
        const int32_t index = q + 1 > INT32_MAX ? INT32_MAX : int32_t(q + 1);
        set_element(out, &out_bounds, pos, element(digit_text.data, &digit_text.bounds, index));
        ++pos;
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_2957687103_2256494746(char* image, vector_bounds* result, const uint8_t* bits,
                                const vector_bounds* bits_bounds) {
    if (length_of(bits_bounds) == 0) return new_result(result, ascending(1, 0));
    const int32_t h = high_of(bits_bounds);
    // The text takes the argument's first h characters: a high bound beyond its length fails the
    // index check of its first missing character (before a text of h characters is made).
    if (h > length_of(bits_bounds))
        check_index(bits_bounds, int32_t(int64_t(bits_bounds->left) + int64_t(bits_bounds->direction) * length_of(bits_bounds)));
    const int32_t digits = tamrelcorelib_p_1837083571_sub_1407021940_2256494746(image, h);
    const int32_t width = 4 * digits;
    const vector_bounds p_bounds = ascending(1, width);
    auto* p = static_cast<uint8_t*>(qni_get_memory(width));
    for (int32_t i = 1; i <= width; ++i) {
        uint8_t c = '0';
        if (i > width - h) {
            // Position i - (4d - h) counted from the argument's left end.
            const int64_t offset = int64_t(i) - (width - h) - 1;
            const int32_t index = int32_t(int64_t(bits_bounds->left) + bits_bounds->direction * offset);
            c = element(bits, bits_bounds, index);
        }
        set_element(p, &p_bounds, i, c);
    }
    const vector_bounds out_bounds = ascending(1, digits);
    uint8_t* out = new_result(result, out_bounds);
    for (int32_t i = 1; i <= digits; ++i) {
        const uint8_t* group = p + 4 * (i - 1);
        int32_t k = 0;
        while (k < 15 && !qni_mem_cmp(group, constant(image, L::const_hex_groups) + 4 * k, 4)) ++k;
        out[i - 1] = uint8_t(k <= 9 ? '0' + k : 'a' + (k - 10));  // none equal: k = 15, 'f'
    }
    qni_put_memory(width, p);
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_2158339368_2256494746(char* image, vector_bounds* result, int32_t value) {
    return decimal_image(image, result, value);
}

uint8_t* tamrelcorelib_p_1837083571_sub_1614437076_2256494746(char* image, vector_bounds* result, int32_t value) {
    return decimal_image(image, result, value);
}

}  // extern "C"
