// What the core models' processes share: the image accessors and zero-delay assignments of
// engine/image_access.h, an inertial assignment with a delay, and the std_logic_1164 operations
// on the standard-logic package image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/image_access.h"
#include "engine/package_images.h"
#include "engine/qni.h"
#include "platform/stdpkg/std_logic_1164.h"

namespace nelto::cores::models {

using qni::arm;
using qni::at;
using qni::buffer_of;
using qni::drive;
using qni::drive_elements;
using qni::drive_one;
using qni::drive_port;
using qni::drive_port_one;
using qni::driver_at;
using qni::logic_at;
using qni::signal_at;
using qni::value_at;

inline bool has_event(char* image, std::size_t offset) { return qni_signal_has_event(signal_at(image, offset)) != 0; }
inline uint8_t last_logic_at(char* image, std::size_t offset) {
    return static_cast<const uint8_t*>(qni_signal_last_value(signal_at(image, offset)))[0];
}

inline int64_t time_at(char* image, std::size_t offset) {
    int64_t t;
    std::memcpy(&t, image + offset, sizeof t);
    return t;
}

// The whole signal after `delay`, inertial: pulses shorter than the delay are rejected.
inline void drive_inertial(char* image, std::size_t driver, const uint8_t* value, int32_t count, int64_t delay) {
    std::memcpy(buffer_of(image, driver), value, std::size_t(count));
    qni_driver_first_trans_delta(driver_at(image, driver), 0, count, delay);
    qni_driver_intertial_reject(driver_at(image, driver), delay, delay);
}

// An array result assigned to a target of fixed length must have that length.
inline void check_length(int32_t expected, const vector_bounds& result) {
    if (result.length != expected) qni_size_not_matching(expected, result.length, 0);
}

inline constexpr vector_bounds downto(int32_t length) { return {length - 1, 0, -1, length}; }

// `count` elements of `value` in transient memory.
inline uint8_t* filled(int32_t count, uint8_t value) {
    auto* out = static_cast<uint8_t*>(qni_get_transient_memory(count));
    std::memset(out, value, std::size_t(count));
    return out;
}

// ---- std_logic_1164 on the package image start-up fetched ----

inline uint8_t logic_or(uint8_t l, uint8_t r) { return ieee_std_logic_1164_or(IEEE_P_2592010699, l, r); }
inline uint8_t logic_and(uint8_t l, uint8_t r) { return ieee_std_logic_1164_and(IEEE_P_2592010699, l, r); }
inline uint8_t logic_not(uint8_t v) { return ieee_std_logic_1164_not(IEEE_P_2592010699, v); }
inline bool is_x(uint8_t v) { return ieee_std_logic_1164_is_x(IEEE_P_2592010699, v) != 0; }
inline bool is_x(const uint8_t* v, int32_t count) {
    const vector_bounds b = downto(count);
    return ieee_std_logic_1164_is_x_slv(IEEE_P_2592010699, v, &b) != 0;
}
inline bool rising_edge(char* image, std::size_t clock) {
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal_at(image, clock), 0, 0) != 0;
}

// The vector operators of std_logic_1164 on two `count`-element operands; the result lies in
// transient memory.
using VectorOperator = uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*, const uint8_t*,
                                    const vector_bounds*);
inline const uint8_t* vector_op(VectorOperator op, const uint8_t* l, const uint8_t* r, int32_t count) {
    const vector_bounds b = downto(count);
    vector_bounds result{};
    const uint8_t* out = op(IEEE_P_2592010699, &result, l, &b, r, &b);
    check_length(count, result);
    return out;
}
inline const uint8_t* vector_and(const uint8_t* l, const uint8_t* r, int32_t n) {
    return vector_op(&ieee_std_logic_1164_and_slv, l, r, n);
}
inline const uint8_t* vector_or(const uint8_t* l, const uint8_t* r, int32_t n) {
    return vector_op(&ieee_std_logic_1164_or_slv, l, r, n);
}
inline const uint8_t* vector_xor(const uint8_t* l, const uint8_t* r, int32_t n) {
    return vector_op(&ieee_std_logic_1164_xor_slv, l, r, n);
}
inline const uint8_t* vector_not(const uint8_t* v, int32_t count) {
    const vector_bounds b = downto(count);
    vector_bounds result{};
    const uint8_t* out = ieee_std_logic_1164_not_slv(IEEE_P_2592010699, &result, v, &b);
    check_length(count, result);
    return out;
}

// A text of the instance image, reported with its fixed length.
inline void report_text(char* image, std::size_t offset, int32_t length, int32_t severity) {
    qni_report(image + offset, length, severity);
}

}  // namespace nelto::cores::models
