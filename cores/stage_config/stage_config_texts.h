// The report texts of core_stage_config_package's data file with their fixed lengths (a test
// compares them with the file).
#pragma once

#include "cores/common/config_support.h"
#include "layout/tamrelcorelib_p_2147798235.h"

namespace nelto::cores::stage_config_texts {

namespace L = layout::tamrelcorelib_p_2147798235;

// The parameter check's texts, by check number (1 to 13).
inline constexpr package_text check[14] = {
    {},
    {L::const_check_01, 53}, {L::const_check_02, 58}, {L::const_check_03, 55}, {L::const_check_04, 52},
    {L::const_check_05, 52}, {L::const_check_06, 61}, {L::const_check_07, 70}, {L::const_check_08, 72},
    {L::const_check_09, 63}, {L::const_check_10, 76}, {L::const_check_11, 82}, {L::const_check_12, 114},
    {L::const_check_13, 79}};
inline constexpr package_text map_too_many{L::const_map_too_many, 65};
inline constexpr package_text pair_warning{L::const_pair_warning, 101};
// The estimate's notes, one per count c0 .. c3, each followed by the count.
inline constexpr package_text count_note[4] = {
    {L::const_note_c0, 38}, {L::const_note_c1, 40}, {L::const_note_c2, 36}, {L::const_note_c3, 35}};
inline constexpr package_text count_overflow{L::const_count_overflow, 57};

}  // namespace nelto::cores::stage_config_texts
