// primitive_support_package (dolmin_p_3222816464): the conversions and message builders that
// the primitive models and the block RAM share. Every subprogram takes the package's image
// first (DOLMIN_P_3222816464 once start-up has fetched it); procedures take the caller's
// context second (the calling process's process_record, or 0 from a function), which they only
// pass on to the text I/O operations.
//
// Argument conventions: a vector or string is (data, bounds); one declared with fixed bounds is
// data only. A function with an array result fills the caller's bounds record and returns the
// data, built in transient memory. Out scalars are pointers to the caller's variables; inout
// vectors are written in place.
#pragma once

#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"

extern "C" {

// ---- conversions (subprogram table positions 0 to 10) -----------------------------------

// 0 vector_to_natural: v read with its highest index as the most significant bit; only '1'
// counts as one. 32-bit wrapping arithmetic; an empty vector gives 0.
int32_t dolmin_p_3222816464_sub_3182959421_279109243(char* image, const uint8_t* v, const vector_bounds* v_bounds);
// 1 hex4_string_to_vector16: s is string(4 downto 1); the result is (15 downto 0).
uint8_t* dolmin_p_3222816464_sub_2103271057_279109243(char* image, vector_bounds* result, const uint8_t* s);
// 2 hex8_string_to_vector32: s is string(8 downto 1); the result is (31 downto 0).
uint8_t* dolmin_p_3222816464_sub_2103338703_279109243(char* image, vector_bounds* result, const uint8_t* s);
// 3 vector4_to_index: v is (3 downto 0); 0 to 15 for a binary code, 16 otherwise.
int32_t dolmin_p_3222816464_sub_973038639_279109243(char* image, const uint8_t* v);
// 4 vector5_to_index: v is (4 downto 0); 0 to 31 for a binary code, 32 otherwise.
int32_t dolmin_p_3222816464_sub_973039728_279109243(char* image, const uint8_t* v);
// 5 is_binary_vector: true when every element is '0' or '1'.
uint8_t dolmin_p_3222816464_sub_2053111517_279109243(char* image, const uint8_t* v, const vector_bounds* v_bounds);
// 6 vector_to_bit_string: one character per element, highest index leftmost; bounds
// (length downto 1).
uint8_t* dolmin_p_3222816464_sub_3034208508_279109243(char* image, vector_bounds* result, const uint8_t* v,
                                                      const vector_bounds* v_bounds);
// 7 vector_to_hex_string_sized: n lowercase hexadecimal characters, bounds (n downto 1); v must
// be indexed (length - 1 downto 0).
uint8_t* dolmin_p_3222816464_sub_3342225202_279109243(char* image, vector_bounds* result, const uint8_t* v,
                                                      const vector_bounds* v_bounds, int32_t n);
// 8 warn_and_fill_x: warns about an unknown address and sets every element of target to 'X'.
void dolmin_p_3222816464_sub_172108543_279109243(char* image, void* context, const uint8_t* address,
                                                 const vector_bounds* address_bounds, uint8_t* target,
                                                 const vector_bounds* target_bounds);
// 9 word_bit_overlap: the flat bit range that word address_a of width_a and word address_b of
// width_b share. Without overlap only *overlap is written.
void dolmin_p_3222816464_sub_3249963962_279109243(char* image, void* context, int32_t address_a, int32_t address_b,
                                                  int32_t width_a, int32_t width_b, uint8_t* overlap, int32_t* low,
                                                  int32_t* high, int32_t* a_low, int32_t* a_high, int32_t* b_low,
                                                  int32_t* b_high);
// 10 mode_string_x_fill: in the X-filling mode reports and sets target(high downto low) to 'X';
// in the warning mode only reports; any other mode does nothing.
void dolmin_p_3222816464_sub_684226450_279109243(char* image, void* context, const uint8_t* address,
                                                 const vector_bounds* address_bounds, int32_t low, int32_t high,
                                                 const uint8_t* mode, const vector_bounds* mode_bounds,
                                                 const uint8_t* name1, const vector_bounds* name1_bounds,
                                                 const uint8_t* name2, const vector_bounds* name2_bounds,
                                                 const uint8_t* name3, const vector_bounds* name3_bounds,
                                                 uint8_t* target, const vector_bounds* target_bounds);

// ---- message builders (positions 11 to 17) ----------------------------------------------

// 11 report_parameter_value_string: one report of
//   heading, " The parameter ", parameter_name, " of ", unit_name, " instance ", instance_name,
//   " has value: ", value, value_unit, '.', LF, expected_text, expected_values, value_unit,
//   closing_text
// (the fixed texts' wording is the data file's) with the caller's severity.
void dolmin_p_3222816464_sub_3472237771_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    const uint8_t* value, const vector_bounds* value_bounds, const uint8_t* value_unit,
    const vector_bounds* value_unit_bounds, const uint8_t* expected_text, const vector_bounds* expected_text_bounds,
    const uint8_t* expected_values, const vector_bounds* expected_values_bounds, const uint8_t* closing_text,
    const vector_bounds* closing_text_bounds, uint8_t severity);
// 12 report_parameter_value_integer_pair: the value and the expected value are integers.
void dolmin_p_3222816464_sub_2797092198_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    int32_t value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, int32_t expected_value, const uint8_t* closing_text,
    const vector_bounds* closing_text_bounds, uint8_t severity);
// 13 report_parameter_value_boolean: the value is a boolean byte.
void dolmin_p_3222816464_sub_2926893151_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    uint8_t value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, const uint8_t* expected_values,
    const vector_bounds* expected_values_bounds, const uint8_t* closing_text, const vector_bounds* closing_text_bounds,
    uint8_t severity);
// 14 report_parameter_value_integer: the value is an integer.
void dolmin_p_3222816464_sub_2788155168_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    int32_t value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, const uint8_t* expected_values,
    const vector_bounds* expected_values_bounds, const uint8_t* closing_text, const vector_bounds* closing_text_bounds,
    uint8_t severity);
// 15 report_parameter_value_real: the value is a real.
void dolmin_p_3222816464_sub_2550509707_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    double value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, const uint8_t* expected_values,
    const vector_bounds* expected_values_bounds, const uint8_t* closing_text, const vector_bounds* closing_text_bounds,
    uint8_t severity);
// 16 report_time_address_message: a collision report with the current time; kind 0 writes
// address1 in hexadecimal, kind 1 address2, kind 2 both. Addresses are indexed (length - 1
// downto 0).
void dolmin_p_3222816464_sub_3573479399_279109243(char* image, void* context, const uint8_t* name1,
                                                  const vector_bounds* name1_bounds, const uint8_t* name2,
                                                  const vector_bounds* name2_bounds, const uint8_t* name3,
                                                  const vector_bounds* name3_bounds, uint8_t kind,
                                                  const uint8_t* address1, const vector_bounds* address1_bounds,
                                                  const uint8_t* address2, const vector_bounds* address2_bounds,
                                                  uint8_t severity);
// 17 report_string_value_message: reports (severity error) only when the time resolution is
// coarser than one picosecond, which never holds in this program.
void dolmin_p_3222816464_sub_415948829_279109243(char* image, void* context, const uint8_t* text,
                                                 const vector_bounds* text_bounds);

}  // extern "C"

// Readable names for the callers, through the package image that start-up fetched.
namespace nelto::primitives::support {

inline int32_t vector_to_natural(const uint8_t* v, const vector_bounds* v_bounds) {
    return dolmin_p_3222816464_sub_3182959421_279109243(DOLMIN_P_3222816464, v, v_bounds);
}
inline uint8_t is_binary_vector(const uint8_t* v, const vector_bounds* v_bounds) {
    return dolmin_p_3222816464_sub_2053111517_279109243(DOLMIN_P_3222816464, v, v_bounds);
}
inline int32_t vector4_to_index(const uint8_t* v) {
    return dolmin_p_3222816464_sub_973038639_279109243(DOLMIN_P_3222816464, v);
}
inline int32_t vector5_to_index(const uint8_t* v) {
    return dolmin_p_3222816464_sub_973039728_279109243(DOLMIN_P_3222816464, v);
}
inline uint8_t* vector_to_bit_string(vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds) {
    return dolmin_p_3222816464_sub_3034208508_279109243(DOLMIN_P_3222816464, result, v, v_bounds);
}
inline uint8_t* vector_to_hex_string_sized(vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds,
                                           int32_t n) {
    return dolmin_p_3222816464_sub_3342225202_279109243(DOLMIN_P_3222816464, result, v, v_bounds, n);
}
inline uint8_t* hex8_string_to_vector32(vector_bounds* result, const uint8_t* s) {
    return dolmin_p_3222816464_sub_2103338703_279109243(DOLMIN_P_3222816464, result, s);
}
inline uint8_t* hex4_string_to_vector16(vector_bounds* result, const uint8_t* s) {
    return dolmin_p_3222816464_sub_2103271057_279109243(DOLMIN_P_3222816464, result, s);
}

// A string argument of the message builders: its data and its bounds.
struct text_arg {
    const uint8_t* data;
    const vector_bounds* bounds;
};

// report_parameter_value_string with its nine strings.
inline void report_parameter_value_string(void* context, text_arg heading, text_arg parameter_name,
                                          text_arg unit_name, text_arg instance_name, text_arg value,
                                          text_arg value_unit, text_arg expected_text, text_arg expected_values,
                                          text_arg closing_text, uint8_t severity) {
    dolmin_p_3222816464_sub_3472237771_279109243(
        DOLMIN_P_3222816464, context, heading.data, heading.bounds, parameter_name.data, parameter_name.bounds,
        unit_name.data, unit_name.bounds, instance_name.data, instance_name.bounds, value.data, value.bounds,
        value_unit.data, value_unit.bounds, expected_text.data, expected_text.bounds, expected_values.data,
        expected_values.bounds, closing_text.data, closing_text.bounds, severity);
}

}  // namespace nelto::primitives::support
