// Character, string and logic-value conversions of core_utility_package.
#include <cstring>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

// The character of vector_image and vector_image_n for one element; 0 when none is written.
uint8_t image_character(uint8_t v) {
    switch (v) {
        case QNI_1: return '1';
        case QNI_X: return 'X';
        case QNI_Z: return 'Z';
        case QNI_U: return 'U';
        case QNI_0: return '0';
        default: return 0;  // 'W', 'L', 'H', '-': the character keeps its default
    }
}

// to_upper_string and to_lower_string: (s'low to s'high) with `map` applied to every character.
template <class Map>
uint8_t* map_string(vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds, Map map) {
    const int32_t n = length_of(s_bounds);
    const vector_bounds out_bounds = n > 0 ? ascending(low_of(s_bounds), high_of(s_bounds)) : ascending(1, 0);
    auto* local = static_cast<uint8_t*>(qni_get_memory(n));
    if (n > 0) std::memcpy(local, s, std::size_t(n));  // the copy in storage order
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = out_bounds.left + k;
        set_element(local, &out_bounds, i, map(element(s, s_bounds, i)));
    }
    uint8_t* out = copy_result(result, out_bounds, local);
    qni_put_memory(n, local);
    return out;
}

}  // namespace

extern "C" {

uint8_t tamrelcorelib_p_1837083571_sub_2297878924_2256494746(char*, uint8_t v) {
    switch (v) {
        case QNI_0:
        case QNI_1: return v;
        case QNI_L: return QNI_0;
        case QNI_H: return QNI_1;
        default: return QNI_X;
    }
}

uint8_t tamrelcorelib_p_1837083571_sub_3414309932_2256494746(char*, uint8_t v) {
    switch (v) {
        case QNI_1: return '1';
        case QNI_X: return 'X';
        case QNI_Z: return 'Z';
        case QNI_U: return 'U';
        default: return '0';
    }
}

uint8_t tamrelcorelib_p_1837083571_sub_730425723_2256494746(char*, uint8_t v) { return v == QNI_1 ? 1 : 0; }

uint8_t tamrelcorelib_p_1837083571_sub_3008083026_2256494746(char*, uint8_t c) {
    switch (c) {
        case '1': return QNI_1;
        case 'X':
        case 'x': return QNI_X;
        case 'Z':
        case 'z': return QNI_Z;
        default: return QNI_0;
    }
}

uint8_t tamrelcorelib_p_1837083571_sub_365954485_2256494746(char*, uint8_t b) { return b == 1 ? QNI_1 : QNI_0; }

uint8_t* tamrelcorelib_p_1837083571_sub_704606251_2256494746(char* image, vector_bounds* result, uint8_t b) {
    return b ? copy_result(result, ascending(1, 4), constant(image, L::const_bool_true_text))
             : copy_result(result, ascending(1, 5), constant(image, L::const_bool_false_text));
}

uint8_t* tamrelcorelib_p_1837083571_sub_3166004239_2256494746(char* image, vector_bounds* result, uint8_t v) {
    std::size_t text = L::const_bit_string_other;
    if (v == QNI_0) {
        text = L::const_bit_string_zero;
    } else if (v == QNI_1) {
        text = L::const_bit_string_one;
    } else {
        report_text(image, L::const_bit_string_warning, text_length::bit_string_warning, severity_warning);
    }
    return copy_result(result, ascending(1, 1), constant(image, text));
}

uint8_t tamrelcorelib_p_1837083571_sub_186558302_2256494746(char*, const uint8_t* s1, const vector_bounds* s1_bounds, const uint8_t* s2,
                          const vector_bounds* s2_bounds) {
    if (length_of(s1_bounds) != length_of(s2_bounds)) return 0;
    uint8_t equal = 1;
    if (length_of(s1_bounds) == 0) return equal;
    for (int64_t i = low_of(s1_bounds); i <= high_of(s1_bounds); ++i)
        if (element(s1, s1_bounds, int32_t(i)) != element(s2, s2_bounds, int32_t(i))) equal = 0;
    return equal;
}

uint8_t* tamrelcorelib_p_1837083571_sub_2285246749_2256494746(char*, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds) {
    return map_string(result, s, s_bounds, [](uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 32) : c; });
}

uint8_t* tamrelcorelib_p_1837083571_sub_3351506486_2256494746(char*, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds) {
    return map_string(result, s, s_bounds, [](uint8_t c) { return c >= 'A' && c <= 'Z' ? uint8_t(c + 32) : c; });
}

uint8_t tamrelcorelib_p_1837083571_sub_3071278699_2256494746(char* image, const uint8_t* s1, const vector_bounds* s1_bounds, const uint8_t* s2,
                              const vector_bounds* s2_bounds) {
    vector_bounds u1_bounds, u2_bounds;
    const uint8_t* u1 = tamrelcorelib_p_1837083571_sub_2285246749_2256494746(image, &u1_bounds, s1, s1_bounds);
    const uint8_t* u2 = tamrelcorelib_p_1837083571_sub_2285246749_2256494746(image, &u2_bounds, s2, s2_bounds);
    return tamrelcorelib_p_1837083571_sub_186558302_2256494746(image, u1, &u1_bounds, u2, &u2_bounds);
}

uint8_t tamrelcorelib_p_1837083571_sub_388824244_2256494746(char* image, const uint8_t* s1, const vector_bounds* s1_bounds,
                                     const uint8_t* s2, const vector_bounds* s2_bounds) {
    if (length_of(s1_bounds) != length_of(s2_bounds)) return 0;
    return tamrelcorelib_p_1837083571_sub_3071278699_2256494746(image, s1, s1_bounds, s2, s2_bounds);
}

int32_t tamrelcorelib_p_1837083571_sub_2104749380_2256494746(char*, const uint8_t* s, const vector_bounds* s_bounds, int32_t count,
                              const uint8_t* c, const vector_bounds* c_bounds, int32_t n) {
    int32_t occurrences = 0;
    int32_t position = 0;
    for (int64_t i = 1; i <= count; ++i) {
        if (element(s, s_bounds, int32_t(i)) == element(c, c_bounds, 1)) {
            ++occurrences;
            if (occurrences == n) position = int32_t(i);
        }
    }
    return position;
}

uint8_t* tamrelcorelib_p_1837083571_sub_4196267580_2256494746(char*, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                  int32_t width) {
    const vector_bounds out_bounds = downto_zero(width);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, QNI_0, std::size_t(out_bounds.length));
    const int32_t n = length_of(s_bounds);
    int64_t k = 0;
    for (int32_t step = 0; step < n; ++step) {  // from s'right toward s'left
        const uint8_t c = s[n - 1 - step];
        int32_t digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        for (int32_t j = 0; j < 4; ++j) {
            const int64_t index = 4 * k + j;
            if (index >= width) continue;
            const uint8_t bit = digit < 0 ? QNI_X : ((digit >> j) & 1) ? QNI_1 : QNI_0;
            set_element(out, &out_bounds, int32_t(index), bit);
        }
        ++k;
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_2546873429_2256494746(char*, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds,
                            int32_t n) {
    const vector_bounds out_bounds = ascending(1, n);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, 0, std::size_t(out_bounds.length));
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t c = image_character(element(v, v_bounds, i));
        if (c) set_element(out, &out_bounds, n - i, c);
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_1257981052_2256494746(char*, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds) {
    const int32_t n = length_of(v_bounds);
    uint8_t* out = new_result(result, ascending(1, n));
    for (int32_t i = 0; i < n; ++i) out[i] = image_character(v[i]);  // storage order is left to right
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_3525914509_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds) {
    const int32_t n = length_of(s_bounds);
    uint8_t* out = new_result(result, *s_bounds);
    for (int32_t i = 0; i < n; ++i) {
        if (s[i] == '1') {
            out[i] = 1;
        } else {
            if (s[i] != '0')
                report_text(image, L::const_string_to_bits_error, text_length::string_to_bits_error, severity_error);
            out[i] = 0;
        }
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_3629790205_2256494746(char*, vector_bounds* result, const uint8_t* s,
                                    const vector_bounds* s_bounds) {
    const int32_t n = length_of(s_bounds);
    uint8_t* out = new_result(result, *s_bounds);
    for (int32_t i = 0; i < n; ++i) {
        switch (s[i]) {
            case '1': out[i] = QNI_1; break;
            case '0': out[i] = QNI_0; break;
            case 'X':
            case 'x': out[i] = QNI_X; break;
            case 'Z':
            case 'z': out[i] = QNI_Z; break;
            default: out[i] = QNI_U;
        }
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_3136346310_2256494746(char*, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                  int32_t n, const uint8_t* pad, const vector_bounds* pad_bounds) {
    const int32_t length = length_of(s_bounds);
    const vector_bounds out_bounds = ascending(1, n);
    uint8_t* out = new_result(result, out_bounds);
    const uint8_t fill = element(pad, pad_bounds, pad_bounds->right);
    if (out_bounds.length > 0) std::memset(out, fill, std::size_t(out_bounds.length));
    if (out_bounds.length >= length) {
        if (length > 0) std::memcpy(out + (out_bounds.length - length), s, std::size_t(length));
    } else if (out_bounds.length > 0) {
        std::memcpy(out, s + (length - out_bounds.length), std::size_t(out_bounds.length));
    }
    return out;
}

}  // extern "C"
