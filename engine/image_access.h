// How a model reaches the records of its instance image (signals, drivers, wait entries,
// constants) by the offsets of its generated layout header, reads signal values and makes
// zero-delay assignments through its drivers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/qni.h"

namespace qni {

template <class T>
inline T& at(char* image, std::size_t offset) {
    return *reinterpret_cast<T*>(image + offset);
}

inline signal_record* signal_at(char* image, std::size_t offset) { return &at<signal_record>(image, offset); }

// The current value of a signal, read afresh at every use (it changes between calls).
inline const uint8_t* value_at(char* image, std::size_t signal) {
    return static_cast<const uint8_t*>(signal_at(image, signal)->value);
}
// The current value of a one-byte signal (std_ulogic, bit, boolean).
inline uint8_t logic_at(char* image, std::size_t signal) { return value_at(image, signal)[0]; }

inline driver_record* driver_at(char* image, std::size_t offset) { return &at<driver_record>(image, offset); }

// The value buffer of a driver's next transaction.
inline uint8_t* buffer_of(char* image, std::size_t driver) {
    return static_cast<uint8_t*>(driver_at(image, driver)->transaction->value_buffer);
}

// A process waits again on the signals of wait entry `wait`.
inline void arm(char* image, std::size_t wait) { at<wait_entry>(image, wait).armed = 1; }

// Whole-signal and whole-port assignments with zero delay.
inline void drive(char* image, std::size_t driver, const void* value, std::size_t bytes) {
    std::memcpy(buffer_of(image, driver), value, bytes);
    qni_driver_first_trans_fast(driver_at(image, driver));
}
inline void drive_port(char* image, std::size_t driver, const void* value, std::size_t bytes) {
    std::memcpy(buffer_of(image, driver), value, bytes);
    qni_driver_first_trans_fast_port(driver_at(image, driver));
}

// A one-byte value (std_ulogic, bit, boolean) on a whole signal or port, with zero delay.
inline void drive_one(char* image, std::size_t driver, uint8_t value) { drive(image, driver, &value, 1); }
inline void drive_port_one(char* image, std::size_t driver, uint8_t value) { drive_port(image, driver, &value, 1); }

// `count` one-byte elements from element position `first` on, with zero delay.
inline void drive_elements(char* image, std::size_t driver, int32_t first, const void* value, int32_t count) {
    std::memcpy(buffer_of(image, driver), value, std::size_t(count));
    qni_driver_first_trans_delta(driver_at(image, driver), first, count, 0);
}

}  // namespace qni
