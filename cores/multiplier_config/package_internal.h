// Shared helpers of the multiplier configuration package's code: its constants in the package
// image, strings with the engine's index checks, record results, and reports built from texts
// and values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cores/common/array_access.h"
#include "cores/multiplier_config/core_utility_calls.h"
#include "cores/multiplier_config/message_texts.h"
#include "cores/multiplier_config/multiplier_config_package.h"
#include "engine/qni.h"
#include "engine/qni_services.h"
#include "layout/tamrelcorelib_p_1705937335.h"

namespace nelto::cores::multiplier_config::detail {

namespace L = layout::tamrelcorelib_p_1705937335;
namespace utility = nelto::cores::multiplier_config::utility;

// ---- package constants -------------------------------------------------------------------

using nelto::cores::int_constant;
using nelto::cores::type_at;
inline bool bool_constant(const char* image, std::size_t offset) { return image[offset] != 0; }

// The package's codes, read from its image.
struct codes {
    const char* image;

    int32_t kind_lut() const { return int_constant(image, L::const_kind_lut); }
    int32_t kind_embedded() const { return int_constant(image, L::const_kind_embedded); }
    int32_t kind_constant() const { return int_constant(image, L::const_kind_constant); }
    int32_t option_embedded_and_luts() const { return int_constant(image, L::const_option_embedded_and_luts); }
    int32_t option_embedded_only() const { return int_constant(image, L::const_option_embedded_only); }
    int32_t code_false() const { return int_constant(image, L::const_code_false); }
    int32_t code_true() const { return int_constant(image, L::const_code_true); }
    int32_t kcm_lut_tables() const { return int_constant(image, L::const_kcm_lut_tables); }
    int32_t kcm_block_tables() const { return int_constant(image, L::const_kcm_block_tables); }
    int32_t kcm_embedded() const { return int_constant(image, L::const_kcm_embedded); }
    int32_t kcm_option_four() const { return int_constant(image, L::const_kcm_option_four); }
    int32_t lut_table_option() const { return int_constant(image, L::const_lut_table_option); }
    int32_t structure_single() const { return int_constant(image, L::const_structure_single); }
    int32_t structure_one_extra() const { return int_constant(image, L::const_structure_one_extra); }
    int32_t structure_two_extra() const { return int_constant(image, L::const_structure_two_extra); }
    int32_t max_latency() const { return int_constant(image, L::const_max_latency); }
    int32_t latency_mask_base() const { return int_constant(image, L::const_latency_mask_base); }
    bool trace_a() const { return bool_constant(image, L::const_trace_switch_a); }
    bool trace_b() const { return bool_constant(image, L::const_trace_switch_b); }
    bool trace_c() const { return bool_constant(image, L::const_trace_switch_c); }
};

// The operand-type codes of the core utility package.
inline bool is_unsigned(int32_t type) { return type == utility::operand_unsigned_code(); }
inline bool is_signed(int32_t type) { return type == utility::operand_signed_code(); }

// The device-family classes that choose the embedded-multiplier structures.
struct family_classes {
    utility::family_name family;

    bool t1() const { return utility::family_class_three_groups(family) == 1; }
    bool b() const { return utility::family_class_by_base(family) > 0; }  // 25-bit port A
    bool g() const { return utility::family_class_two_groups(family) > 0; }
    bool h() const { return utility::family_class_g_alias(family) == 1; }
    bool f() const { return utility::family_class_f(family) == 1; }
};

// The structure code that stands for no structure.
inline constexpr int32_t kNoStructure = 99;

// ---- strings and vectors -----------------------------------------------------------------

// A string or vector argument.
struct array_arg {
    const uint8_t* data;
    const vector_bounds* bounds;

    int32_t length() const { return bounds && bounds->length > 0 ? bounds->length : 0; }
    int32_t low() const { return bounds->direction < 0 ? bounds->right : bounds->left; }
    int32_t high() const { return bounds->direction < 0 ? bounds->left : bounds->right; }
    int32_t position(int32_t index) const {
        return int32_t(int64_t(bounds->direction) * (int64_t(index) - int64_t(bounds->left)));
    }
    // The element with the given index, after the engine's index check.
    uint8_t at(int32_t index) const {
        qni_vhdl_check_range_of_index(bounds->left, bounds->right, bounds->direction, index);
        return data[position(index)];
    }
    // The element `k` places from the left end (0 = leftmost), within the length.
    uint8_t from_left(int32_t k) const { return data[k]; }
};

// Array results and their bounds: the shared helpers, and (1 to n).
using nelto::cores::downto_zero;
using nelto::cores::new_result;
inline vector_bounds one_to(int32_t n) { return nelto::cores::ascending(1, n); }

// A record result: a copy in transient memory.
template <class Record>
Record* record_result(const Record& value) {
    auto* out = static_cast<Record*>(qni_get_transient_memory(sizeof(Record)));
    std::memcpy(out, &value, sizeof(Record));
    return out;
}

// ---- reports -----------------------------------------------------------------------------

// A report built from texts of the package data and values, joined with the engine's
// concatenation into one string and reported with its real length.
class message {
public:
    explicit message(char* image);
    message& text(text_ref t);
    message& integer(int32_t value);
    message& boolean(bool value);
    message& string(const uint8_t* data, const vector_bounds* bounds);
    message& string(array_arg s) { return string(s.data, s.bounds); }
    void report(int32_t severity) const;

private:
    void append(const uint8_t* data, const vector_bounds* bounds);
    char* image_;
    const uint8_t* data_ = nullptr;
    vector_bounds bounds_{1, 0, 1, 0};
};

// One text on its own.
inline void report_text(char* image, text_ref t, int32_t severity) { message(image).text(t).report(severity); }
// A text followed by the image of an integer.
inline void report_value(char* image, text_ref t, int32_t value, int32_t severity) {
    message(image).text(t).integer(value).report(severity);
}

// ---- integer arithmetic with the language's checks -------------------------------------------

// A result worked out in 64 bits, as an INTEGER: one outside INTEGER ends the run with a failure
// report, and the function goes on with 0.
inline int32_t integer_result(char* image, int64_t value) {
    if (value >= INT32_MIN && value <= INT32_MAX) return int32_t(value);
    report_text(image, texts::result_overflow, severity_failure);
    return 0;
}

// a / b truncated toward zero; a division by zero or INTEGER'LOW / -1 ends the run.
inline int32_t divide(int32_t a, int32_t b) { return qni_vhdl_div(a, b); }
// a mod b with the sign of b; b = 0 ends the run.
inline int32_t modulo(int32_t a, int32_t b) { return qni_vhdl_mod(a, b); }
// The same for a 64-bit a (a sum that may leave the 32-bit range before it is reduced).
inline int64_t modulo64(int64_t a, int32_t b) {
    if (b == 0) return qni_vhdl_mod(int32_t(a < INT32_MIN ? INT32_MIN : a > INT32_MAX ? INT32_MAX : a), 0);  // ends the run
    int64_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

}  // namespace nelto::cores::multiplier_config::detail
