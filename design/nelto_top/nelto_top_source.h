// The source file that the schematic macros and sheets of nelto_top mark their lines against.
#pragma once

#include <cstdint>

#include "engine/qni.h"

namespace nelto::design::nelto_top {

inline constexpr const char* kSource = "nelto_top.vhf";

inline void mark(int32_t line) { qni_set_current_line(line, kSource); }

}  // namespace nelto::design::nelto_top
