// Small helpers of the primitive models for reaching records and values in an image by their
// layout offsets, and for the two ways a model schedules a one-element output.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/qni.h"

namespace nelto::primitives {

template <class T>
inline T* at(char* image, std::size_t offset) {
    return reinterpret_cast<T*>(image + offset);
}

// The current value of a one-byte signal (std_ulogic, bit, boolean).
inline uint8_t signal_value(char* image, std::size_t signal) {
    return *static_cast<const uint8_t*>(at<signal_record>(image, signal)->value);
}

// A zero-delay port transaction of a one-byte value.
inline void drive_port_now(char* image, std::size_t driver, uint8_t value) {
    driver_record* d = at<driver_record>(image, driver);
    *static_cast<uint8_t*>(d->transaction->value_buffer) = value;
    qni_driver_first_trans_fast_port(d);
}

// A sensitivity-list process waits again.
inline void arm(char* image, std::size_t wait) { at<wait_entry>(image, wait)->armed = 1; }

}  // namespace nelto::primitives
