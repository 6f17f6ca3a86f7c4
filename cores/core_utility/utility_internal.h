// Shared helpers of core_utility_package's code: its image, its texts and their lengths, and the
// failure reports of the integer helpers.
#pragma once

#include <cstdint>

#include "cores/common/array_access.h"
#include "cores/core_utility/core_utility_package.h"
#include "layout/tamrelcorelib_p_1837083571.h"

namespace nelto::cores::core_utility_detail {

namespace L = layout::tamrelcorelib_p_1837083571;

// The fixed length of every text of the package's data file (a test compares them with the file).
namespace text_length {
inline constexpr int32_t bit_string_warning = 71;
inline constexpr int32_t string_to_bits_error = 47;
inline constexpr int32_t logic_to_bits_error = 47;
inline constexpr int32_t operand_type_warning = 94;
inline constexpr int32_t add_mode_warning = 81;
inline constexpr int32_t select_legacy_warning = 44;
inline constexpr int32_t select_unknown_warning = 42;
inline constexpr int32_t yes_no_warning = 65;
inline constexpr int32_t no_yes_warning = 65;
inline constexpr int32_t no_yes_alt_warning = 61;
inline constexpr int32_t family_code_note = 81;
inline constexpr int32_t family_unknown_note = 28;
inline constexpr int32_t division_by_zero = 45;
inline constexpr int32_t quotient_overflow = 61;
inline constexpr int32_t result_overflow = 59;
inline constexpr int32_t invalid_base = 56;
inline constexpr int32_t invalid_modulus = 66;
inline constexpr int32_t random_range = 68;
inline constexpr int32_t mem_open_failure = 30;
inline constexpr int32_t mem_read_failure = 32;
inline constexpr int32_t mem_write_note = 12;
inline constexpr int32_t mem_write_open_failure = 48;
inline constexpr int32_t mem_size_failure = 100;
inline constexpr int32_t width_failure = 67;
inline constexpr int32_t width_warning = 67;
inline constexpr int32_t character_warning = 91;
}  // namespace text_length

inline void report_text(const char* image, std::size_t offset, int32_t length, int32_t severity) {
    report(text_constant(image, offset, length), severity);
}

inline const qni_type* string_type(const char* image) { return type_at(image, L::type_text_string); }

// A failure report that ends the run (the caller still returns a harmless value).
inline void fail(const char* image, std::size_t offset, int32_t length) {
    report_text(image, offset, length, severity_failure);
}

}  // namespace nelto::cores::core_utility_detail
