// Small accessors shared by the flip-flop, storage and I/O models: the image accessors of
// engine/image_access.h and the one-element assignments the models make.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/image_access.h"
#include "engine/qni.h"
#include "primitives/support/image_access.h"

namespace nelto::primitives {

// The value buffer of a driver's next transaction, looked up anew for every assignment.
inline uint8_t* buffer_of(driver_record* driver) {
    return static_cast<uint8_t*>(driver->transaction->value_buffer);
}

// One element at `position` after `delay`, inertial with a rejection limit equal to the delay.
inline void drive_inertial(char* image, std::size_t driver, int32_t position, uint8_t value, int64_t delay) {
    driver_record* d = driver_at(image, driver);
    *buffer_of(d) = value;
    qni_driver_first_trans_delta(d, position, 1, delay);
    qni_driver_intertial_reject(d, delay, delay);
}

// Storage elements of the primitive cells change this long after their clock edge.
inline constexpr int64_t kStorageDelay = 100;

}  // namespace nelto::primitives
