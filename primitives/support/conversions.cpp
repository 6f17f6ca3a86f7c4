// The support package's conversions: vectors to integers, indices and binary or hexadecimal
// strings, hexadecimal strings to vectors, and the overlap of two memory words.
#include <bit>
#include <cstring>

#include "engine/qni_services.h"
#include "primitives/support/primitive_support_package.h"
#include "primitives/support/support_internal.h"

using namespace nelto::primitives::support_detail;

namespace {

constexpr int32_t kNibble = 4;

// The digit (0 to 15) whose pattern equals the four bytes at `nibble`, or -1.
int32_t matching_digit(const uint8_t* patterns, const uint8_t* nibble) {
    for (int32_t d = 0; d < 16; ++d)
        if (qni_mem_cmp(nibble, patterns + d * kNibble, kNibble)) return d;
    return -1;
}

uint8_t digit_character(int32_t d) { return uint8_t(d < 10 ? '0' + d : 'a' + (d - 10)); }

// The digit value of a hexadecimal character (either case), or -1.
int32_t hex_digit_value(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// hex8_string_to_vector32 and hex4_string_to_vector16: `digits` characters of s, indexed
// (digits downto 1), into a vector (4 * digits - 1 downto 0) whose leftmost character gives
// the most significant nibble.
uint8_t* hex_string_to_vector(char* image, vector_bounds* result, const uint8_t* s, int32_t digits,
                              std::size_t patterns_offset, std::size_t replacement_offset, std::size_t warning_offset,
                              std::size_t vector_type_offset) {
    const int32_t width = digits * kNibble;
    const vector_bounds s_bounds{digits, 1, -1, digits};
    const vector_bounds v_bounds{width - 1, 0, -1, width};
    uint8_t local[32];
    qni_type_set_default_value(type_at(image, vector_type_offset), local, &v_bounds);
    for (int32_t i = 1; i <= digits; ++i) {
        check_index(&s_bounds, i);
        const uint8_t c = s[position_of(&s_bounds, i)];
        const int32_t d = hex_digit_value(c);
        const uint8_t* nibble;
        if (d >= 0) {
            nibble = constant(image, patterns_offset) + d * kNibble;
        } else {
            const text_value warning = text_constant(image, warning_offset, 36);
            vector_bounds text_bounds;
            auto* text = static_cast<const char*>(qni_base_array_concat(
                nullptr, &text_bounds, type_at(image, L::type_text_string), 'a', warning.data, &warning.bounds, 'c',
                int32_t(c), 'e'));
            qni_report(text, 37, severity_warning);
            nibble = constant(image, replacement_offset);
        }
        qni_vhdl_check_range_of_slice(v_bounds.left, v_bounds.right, -1, kNibble * i - 1, kNibble * i - 4, -1);
        std::memcpy(local + position_of(&v_bounds, kNibble * i - 1), nibble, kNibble);
    }
    auto* out = static_cast<uint8_t*>(qni_get_transient_memory(width));
    std::memcpy(out, local, std::size_t(width));
    *result = v_bounds;
    return out;
}

// Which of eight elements are exactly '1', as one byte: the first element gives the highest bit.
static_assert(std::endian::native == std::endian::little);
uint32_t ones_of_eight(const uint8_t* eight) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu, ones = 0x0101010101010101u;
    uint64_t x;
    std::memcpy(&x, eight, sizeof x);  // the first element in the lowest byte
    x ^= ones * QNI_1;                                     // a byte is zero where the element is '1'
    const uint64_t zero = ~(((x & low7) + low7) | x | low7);  // bit 7 set exactly in the zero bytes
    return uint32_t((((zero >> 7) * 0x8040201008040201u) >> 56) & 0xFF);
}

// vector_to_natural over indices that do not all lie in the range: each checked before it is
// read (the engine's check fails the run at the first outside it). Apart, so that the common
// path needs no registers kept across calls.
[[gnu::noinline, gnu::cold]] int32_t checked_vector_to_natural(const uint8_t* v, const vector_bounds* v_bounds,
                                                               int32_t top) {
    uint32_t result = 0;
    for (int32_t k = 0; k < v_bounds->length; ++k) {
        const int32_t index = int32_t(int64_t(top) - k);
        check_index(v_bounds, index);
        result = result * 2u + (v[position_of(v_bounds, index)] == QNI_1 ? 1u : 0u);
    }
    return int32_t(result);
}

int32_t vector_to_index(const uint8_t* v, const uint8_t* choices, int32_t width, int32_t count) {
    for (int32_t k = 0; k < count; ++k)
        if (qni_mem_cmp(v, choices + k * width, width)) return k;
    return count;
}

}  // namespace

extern "C" {

int32_t dolmin_p_3222816464_sub_3182959421_279109243(char*, const uint8_t* v, const vector_bounds* v_bounds) {
    uint32_t result = 0;  // 32-bit two's complement, wrapping
    const int32_t top = v_bounds->length > 0 ? highest_index(v_bounds) : 0;
    if (indices_in_range(v_bounds, v_bounds->length)) {
        // From the highest index down: positions up from the left (downto), eight at a time, or
        // down from the right (to).
        const int32_t n = v_bounds->length;
        int32_t position = position_of(v_bounds, top);
        if (v_bounds->direction < 0) {
            const uint8_t* p = v + position;
            int32_t k = 0;
            for (; k + 8 <= n; k += 8) result = (result << 8) | ones_of_eight(p + k);
            for (; k < n; ++k) result = result * 2u + (p[k] == QNI_1 ? 1u : 0u);
        } else {
            for (int32_t k = 0; k < n; ++k, --position) result = result * 2u + (v[position] == QNI_1 ? 1u : 0u);
        }
        return int32_t(result);
    }
    return checked_vector_to_natural(v, v_bounds, top);
}

uint8_t* dolmin_p_3222816464_sub_2103271057_279109243(char* image, vector_bounds* result, const uint8_t* s) {
    return hex_string_to_vector(image, result, s, 4, L::const_h4_digit_patterns, L::const_h4_replacement_nibble,
                                L::const_h4_warning_text, L::type_vector16);
}

uint8_t* dolmin_p_3222816464_sub_2103338703_279109243(char* image, vector_bounds* result, const uint8_t* s) {
    return hex_string_to_vector(image, result, s, 8, L::const_h8_digit_patterns, L::const_h8_replacement_nibble,
                                L::const_h8_warning_text, L::type_vector32);
}

int32_t dolmin_p_3222816464_sub_973038639_279109243(char* image, const uint8_t* v) {
    return vector_to_index(v, constant(image, L::const_index4_choices), 4, 16);
}

int32_t dolmin_p_3222816464_sub_973039728_279109243(char* image, const uint8_t* v) {
    return vector_to_index(v, constant(image, L::const_index5_choices), 5, 32);
}

uint8_t dolmin_p_3222816464_sub_2053111517_279109243(char*, const uint8_t* v, const vector_bounds* v_bounds) {
    uint8_t binary = 1;
    const int32_t top = v_bounds->length > 0 ? highest_index(v_bounds) : 0;
    for (int32_t k = 0; k < v_bounds->length; ++k) {
        const int32_t index = int32_t(int64_t(top) - k);
        check_index(v_bounds, index);
        const uint8_t e = v[position_of(v_bounds, index)];
        if (e != QNI_0 && e != QNI_1) binary = 0;
    }
    return binary;
}

uint8_t* dolmin_p_3222816464_sub_3034208508_279109243(char*, vector_bounds* result, const uint8_t* v,
                                                      const vector_bounds* v_bounds) {
    const int32_t n = v_bounds->length > 0 ? v_bounds->length : 0;
    const vector_bounds s_bounds{n, 1, -1, n};
    auto* local = static_cast<uint8_t*>(qni_get_memory(n));
    if (n > 0) std::memset(local, 0, std::size_t(n));
    int32_t k = n;
    const int32_t top = n > 0 ? highest_index(v_bounds) : 0;
    for (int32_t j = 0; j < n; ++j) {
        const int32_t index = top - j;
        check_index(v_bounds, index);
        const uint8_t e = v[position_of(v_bounds, index)];
        check_index(&s_bounds, k);
        local[position_of(&s_bounds, k)] = e == QNI_U ? 'U' : e == QNI_0 ? '0' : e == QNI_1 ? '1' : 'X';
        --k;
    }
    auto* out = static_cast<uint8_t*>(qni_get_transient_memory(n));
    if (n > 0) std::memcpy(out, local, std::size_t(n));
    *result = s_bounds;
    qni_put_memory(n, local);
    return out;
}

uint8_t* dolmin_p_3222816464_sub_3342225202_279109243(char* image, vector_bounds* result, const uint8_t* v,
                                                      const vector_bounds* v_bounds, int32_t n) {
    const int32_t size = n > 0 ? n : 0;
    const vector_bounds s_bounds{n, 1, -1, size};
    auto* local = static_cast<uint8_t*>(qni_get_memory(size));
    if (size > 0) std::memset(local, 0, std::size_t(size));
    const int32_t length = v_bounds->length > 0 ? v_bounds->length : 0;
    const int32_t full = length / kNibble;
    const int32_t rest = length % kNibble;
    int32_t p = 1;
    for (int32_t j = 1; j <= full; ++j) {
        qni_vhdl_check_range_of_slice(v_bounds->left, v_bounds->right, v_bounds->direction, kNibble * j - 1,
                                      kNibble * j - 4, -1);
        const int32_t d = matching_digit(constant(image, L::const_hex_digit_patterns),
                                         v + position_of(v_bounds, kNibble * j - 1));
        if (d >= 0) {
            check_index(&s_bounds, p);
            local[position_of(&s_bounds, p)] = digit_character(d);
        }
        ++p;
    }
    if (rest > 0) {
        const vector_bounds nibble_bounds{3, 0, -1, 4};
        uint8_t nibble[kNibble];
        std::memcpy(nibble, constant(image, L::const_hex_pad_nibble), kNibble);
        qni_vhdl_check_range_of_slice(3, 0, -1, rest - 1, 0, -1);
        qni_vhdl_check_range_of_slice(v_bounds->left, v_bounds->right, v_bounds->direction, length - 1, length - rest,
                                      -1);
        std::memcpy(nibble + position_of(&nibble_bounds, rest - 1), v + position_of(v_bounds, length - 1),
                    std::size_t(rest));
        const int32_t d = matching_digit(constant(image, L::const_hex_top_digit_patterns), nibble);
        if (d >= 0) {
            check_index(&s_bounds, p);
            local[position_of(&s_bounds, p)] = digit_character(d);
        }
    }
    auto* out = static_cast<uint8_t*>(qni_get_transient_memory(size));
    if (size > 0) std::memcpy(out, local, std::size_t(size));
    *result = s_bounds;
    qni_put_memory(size, local);
    return out;
}

void dolmin_p_3222816464_sub_3249963962_279109243(char*, void*, int32_t address_a, int32_t address_b, int32_t width_a,
                                                  int32_t width_b, uint8_t* overlap, int32_t* low, int32_t* high,
                                                  int32_t* a_low, int32_t* a_high, int32_t* b_low, int32_t* b_high) {
    // 32-bit signed arithmetic that wraps like the hardware words it describes.
    auto mul = [](int32_t x, int32_t y) { return int32_t(uint32_t(x) * uint32_t(y)); };
    auto add = [](int32_t x, int32_t y) { return int32_t(uint32_t(x) + uint32_t(y)); };
    auto sub = [](int32_t x, int32_t y) { return int32_t(uint32_t(x) - uint32_t(y)); };
    const int32_t start_a = mul(address_a, width_a);
    const int32_t end_a = sub(add(start_a, width_a), 1);
    const int32_t start_b = mul(address_b, width_b);
    const int32_t end_b = sub(add(start_b, width_b), 1);
    if (end_a < start_b || end_b < start_a) {
        *overlap = 0;
        return;
    }
    *overlap = 1;
    if (start_a < start_b) {
        *low = start_b;
        *a_low = sub(start_b, start_a);
        *b_low = 0;
    } else {
        *low = start_a;
        *a_low = 0;
        *b_low = sub(start_a, start_b);
    }
    if (end_a < end_b) {
        *high = end_a;
        *a_high = sub(width_a, 1);
        *b_high = sub(end_a, start_b);
    } else {
        *high = end_b;
        *a_high = sub(end_b, start_a);
        *b_high = sub(width_b, 1);
    }
}

}  // extern "C"
