// The image accessors of the primitive models (engine/image_access.h) and the one-element
// port assignment they all make.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/image_access.h"
#include "engine/qni.h"

namespace nelto::primitives {

using qni::arm;
using qni::at;
using qni::buffer_of;
using qni::driver_at;
using qni::logic_at;
using qni::signal_at;
using qni::value_at;

// A zero-delay port transaction of a one-byte value.
inline void drive_port_now(char* image, std::size_t driver, uint8_t value) { qni::drive_port(image, driver, &value, 1); }

// A zero-delay transaction of a one-byte value on an internal signal.
inline void drive_now(char* image, std::size_t driver, uint8_t value) { qni::drive(image, driver, &value, 1); }

}  // namespace nelto::primitives
