// The IEEE 1164 operators on std_ulogic as the primitive models call them: through the
// std_logic_1164 package and its tables.
#pragma once

#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"
#include "platform/stdpkg/std_logic_1164.h"

namespace nelto::primitives {

// The std_ulogic values as bytes, for expressions that mix them with values read from images.
constexpr uint8_t logic_x = QNI_X;

inline uint8_t logic_and(uint8_t a, uint8_t b) { return ieee_std_logic_1164_and(IEEE_P_2592010699, a, b); }
inline uint8_t logic_or(uint8_t a, uint8_t b) { return ieee_std_logic_1164_or(IEEE_P_2592010699, a, b); }
inline uint8_t logic_xor(uint8_t a, uint8_t b) { return ieee_std_logic_1164_xor(IEEE_P_2592010699, a, b); }
inline uint8_t logic_not(uint8_t a) { return ieee_std_logic_1164_not(IEEE_P_2592010699, a); }
inline uint8_t to_x01(uint8_t a) { return ieee_std_logic_1164_to_x01(IEEE_P_2592010699, a); }

}  // namespace nelto::primitives
