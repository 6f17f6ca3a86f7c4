// The image accessors of engine/image_access.h that the primitive models use.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/image_access.h"
#include "engine/qni.h"

namespace nelto::primitives {

using qni::arm;
using qni::at;
using qni::buffer_of;
using qni::drive_one;
using qni::drive_port_one;
using qni::driver_at;
using qni::logic_at;
using qni::signal_at;
using qni::value_at;

}  // namespace nelto::primitives
