// The report text of family_constant_package's data file with its fixed length (a test compares
// it with the file).
#pragma once

#include "cores/common/config_support.h"
#include "layout/tamrelcorelib_p_3381355550.h"

namespace nelto::cores::family_constant_texts {

inline constexpr package_text strict_limit_error{layout::tamrelcorelib_p_3381355550::const_strict_limit_error, 82};

}  // namespace nelto::cores::family_constant_texts
