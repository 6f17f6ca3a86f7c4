// The texts of pipeline_stage_package's data file with their fixed lengths (a test compares them
// with the file).
#pragma once

#include "cores/common/config_support.h"
#include "layout/tamrelcorelib_p_1433929353.h"

namespace nelto::cores::pipeline_stage_texts {

namespace L = layout::tamrelcorelib_p_1433929353;

inline constexpr package_text error_prefix{L::const_error_prefix, 23};
inline constexpr package_text warning_prefix{L::const_warning_prefix, 25};
inline constexpr package_text unsupported_family{L::const_unsupported_family, 9};
inline constexpr package_text width_connector{L::const_width_connector, 20};
inline constexpr package_text map_too_many{L::const_map_too_many, 62};
inline constexpr package_text width_overflow{L::const_width_overflow, 59};
inline constexpr package_text count_overflow{L::const_count_overflow, 59};

// The parameter check's texts, by check number (1 to 41).
inline constexpr package_text check[42] = {
    {},
    {L::const_check_01, 68}, {L::const_check_02, 58}, {L::const_check_03, 70}, {L::const_check_04, 50},
    {L::const_check_05, 50}, {L::const_check_06, 61}, {L::const_check_07, 52}, {L::const_check_08, 52},
    {L::const_check_09, 54}, {L::const_check_10, 78}, {L::const_check_11, 50}, {L::const_check_12, 54},
    {L::const_check_13, 52}, {L::const_check_14, 78}, {L::const_check_15, 78}, {L::const_check_16, 89},
    {L::const_check_17, 231}, {L::const_check_18, 142}, {L::const_check_19, 53}, {L::const_check_20, 53},
    {L::const_check_21, 110}, {L::const_check_22, 158}, {L::const_check_23, 89}, {L::const_check_24, 119},
    {L::const_check_25, 111}, {L::const_check_26, 113}, {L::const_check_27, 113}, {L::const_check_28, 76},
    {L::const_check_29, 76}, {L::const_check_30, 110}, {L::const_check_31, 100}, {L::const_check_32, 52},
    {L::const_check_33, 54}, {L::const_check_34, 54}, {L::const_check_35, 63}, {L::const_check_36, 63},
    {L::const_check_37, 52}, {L::const_check_38, 53}, {L::const_check_39, 73}, {L::const_check_40, 81},
    {L::const_check_41, 98}};

}  // namespace nelto::cores::pipeline_stage_texts
