// family_constant_package (tamrelcorelib_p_3381355550): integer constants K0 .. K7 of its data
// file, chosen by the class of a device family (STRING, data and bounds). The package's image
// comes first.
#pragma once

#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"

extern "C" {
int32_t tamrelcorelib_p_3381355550_sub_2850468803_897085949(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 0
int32_t tamrelcorelib_p_3381355550_sub_2867246422_897085949(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 1
int32_t tamrelcorelib_p_3381355550_sub_3417306972_897085949(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                                          int32_t flag);  // 2
int32_t tamrelcorelib_p_3381355550_sub_199228546_897085949(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 3
int32_t tamrelcorelib_p_3381355550_sub_4276776611_897085949(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 4
int32_t tamrelcorelib_p_3381355550_sub_3973246494_897085949(char* image, const uint8_t* family,
                                          const vector_bounds* family_bounds);  // 5
// 6: family_operand_limit, or an error report and 0 for the families of the two-group classes.
int32_t tamrelcorelib_p_3381355550_sub_2871887881_897085949(char* image, const uint8_t* family, const vector_bounds* family_bounds);
}

namespace nelto::cores::family_constant {
inline constexpr auto family_value_by_base_a = &tamrelcorelib_p_3381355550_sub_2850468803_897085949;
inline constexpr auto family_value_by_base_b = &tamrelcorelib_p_3381355550_sub_2867246422_897085949;
inline constexpr auto family_value_by_base_and_flag = &tamrelcorelib_p_3381355550_sub_3417306972_897085949;
inline constexpr auto family_value_by_class = &tamrelcorelib_p_3381355550_sub_199228546_897085949;
inline constexpr auto family_operand_limit = &tamrelcorelib_p_3381355550_sub_4276776611_897085949;
inline constexpr auto family_value_by_class_or_base = &tamrelcorelib_p_3381355550_sub_3973246494_897085949;
inline constexpr auto family_operand_limit_strict = &tamrelcorelib_p_3381355550_sub_2871887881_897085949;
}  // namespace nelto::cores::family_constant
