// Small accessors shared by the flip-flop, storage and I/O models: every record of an instance
// image is reached by a constant offset from the generated layout headers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/qni.h"

namespace nelto::primitives {

template <class T>
inline T& at(char* image, std::size_t offset) {
    return *reinterpret_cast<T*>(image + offset);
}

inline signal_record* signal_at(char* image, std::size_t offset) { return &at<signal_record>(image, offset); }

// The current value of a one-element signal.
inline uint8_t logic_at(char* image, std::size_t signal) {
    return *static_cast<const uint8_t*>(signal_at(image, signal)->value);
}

// The current value of an array signal, leftmost element first.
inline const uint8_t* values_at(char* image, std::size_t signal) {
    return static_cast<const uint8_t*>(signal_at(image, signal)->value);
}

inline driver_record* driver_at(char* image, std::size_t offset) { return &at<driver_record>(image, offset); }

// The value buffer of a driver's next transaction, looked up anew for every assignment.
inline uint8_t* buffer_of(driver_record* driver) {
    return static_cast<uint8_t*>(driver->transaction->value_buffer);
}

inline void arm(char* image, std::size_t wait) { at<wait_entry>(image, wait).armed = 1; }

// A whole one-element port assignment with zero delay.
inline void drive_port_now(char* image, std::size_t driver, uint8_t value) {
    driver_record* d = driver_at(image, driver);
    *buffer_of(d) = value;
    qni_driver_first_trans_fast_port(d);
}

// A whole one-element signal assignment with zero delay.
inline void drive_now(char* image, std::size_t driver, uint8_t value) {
    driver_record* d = driver_at(image, driver);
    *buffer_of(d) = value;
    qni_driver_first_trans_fast(d);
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
