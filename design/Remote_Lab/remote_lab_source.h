// The source file that the units of the remote-laboratory interface mark their lines against.
#pragma once

#include <cstdint>

#include "engine/qni.h"

namespace nelto::design::remote_lab {

inline constexpr const char* kSource = "Remote_Lab.vhd";

inline void mark(int32_t line) { qni_set_current_line(line, kSource); }

}  // namespace nelto::design::remote_lab
