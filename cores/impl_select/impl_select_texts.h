// The report texts of core_impl_select_package's data file with their fixed lengths (a test
// compares them with the file).
#pragma once

#include "cores/common/config_support.h"
#include "layout/tamrelcorelib_p_0914797037.h"

namespace nelto::cores::impl_select_texts {

namespace L = layout::tamrelcorelib_p_0914797037;

// The parameter check's texts, by check number (1 to 7); check 4's is followed by the width.
inline constexpr package_text check[8] = {
    {},
    {L::const_check_1, 54}, {L::const_check_2, 65}, {L::const_check_3, 56}, {L::const_check_4, 60},
    {L::const_check_5, 86}, {L::const_check_6, 125}, {L::const_check_7, 126}};
inline constexpr package_text count_overflow{L::const_count_overflow, 56};

}  // namespace nelto::cores::impl_select_texts
