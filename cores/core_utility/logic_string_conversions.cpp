// Logic-string to vector conversions of core_utility_package: parameter strings of '0', '1',
// 'X' and 'Z' (or 'U') as std_logic_vector values.
#include <cstring>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

// conv of the logic-string family; false for a character that does not convert.
bool logic_character(uint8_t c, uint8_t& v) {
    switch (c) {
        case '1': v = QNI_1; return true;
        case '0': v = QNI_0; return true;
        case 'X':
        case 'x': v = QNI_X; return true;
        case 'Z':
        case 'z': v = QNI_Z; return true;
        default: return false;
    }
}

uint8_t* logic_string(vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds, int32_t len,
                      uint8_t fill) {
    const int32_t m = length_of(s_bounds);
    if (m < len || m == 0) {
        const vector_bounds out_bounds = ascending(1, len);
        uint8_t* out = new_result(result, out_bounds);
        if (out_bounds.length > 0) std::memset(out, fill, std::size_t(out_bounds.length));
        const int64_t k = int64_t(len) - m;
        for (int32_t step = 0; step < m; ++step) {  // from s'left to s'right
            const int64_t j = int64_t(s_bounds->left) + int64_t(s_bounds->direction) * step;
            uint8_t v;
            if (!logic_character(s[step], v)) continue;
            const int64_t target = k + j;
            const int32_t index = target > INT32_MAX ? INT32_MAX : target < INT32_MIN ? INT32_MIN : int32_t(target);
            set_element(out, &out_bounds, index, v);
        }
        return out;
    }
    uint8_t* out = new_result(result, *s_bounds);
    for (int32_t i = 0; i < m; ++i) {
        uint8_t v = QNI_U;
        logic_character(s[i], v);
        out[i] = v;
    }
    return out;
}

}  // namespace

extern "C" {

uint8_t* tamrelcorelib_p_1837083571_sub_3704211437_2256494746(char*, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                    int32_t len) {
    return logic_string(result, s, s_bounds, len, QNI_1);
}

uint8_t* tamrelcorelib_p_1837083571_sub_228244012_2256494746(char*, vector_bounds* result, const uint8_t* s,
                                              const vector_bounds* s_bounds, int32_t len) {
    return logic_string(result, s, s_bounds, len, QNI_0);
}

uint8_t* tamrelcorelib_p_1837083571_sub_4205620997_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                    int32_t width, uint8_t fill) {
    if (width < 1) report_text(image, L::const_width_failure, text_length::width_failure, severity_failure);
    const int32_t m = length_of(s_bounds);
    const int64_t pad = int64_t(width) - m;
    if (pad < 0) report_text(image, L::const_width_warning, text_length::width_warning, severity_warning);
    const vector_bounds out_bounds = ascending(1, width);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, fill, std::size_t(out_bounds.length));
    if (m == 0) return out;
    const text_value warning = text_constant(image, L::const_character_warning, text_length::character_warning);
    for (int32_t i = 1; i <= out_bounds.length; ++i) {
        if (i <= pad) continue;
        const uint8_t c = s[i - pad - 1];  // t(i - pad), t indexed (1 to m) in s's order
        uint8_t v;
        switch (c) {
            case '1': v = QNI_1; break;
            case '0': v = QNI_0; break;
            case 'X':
            case 'x': v = QNI_X; break;
            case 'U':
            case 'u': v = QNI_U; break;
            default:
                report(concat_char(string_type(image), warning, c), severity_warning);
                continue;
        }
        out[i - 1] = v;
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_112244707_2256494746(char* image, vector_bounds* result, const uint8_t* s,
                                        const vector_bounds* s_bounds, int32_t width) {
    return tamrelcorelib_p_1837083571_sub_4205620997_2256494746(image, result, s, s_bounds, width, QNI_0);
}

}  // extern "C"
