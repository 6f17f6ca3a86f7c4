// Small helpers shared by the lab's own units: reaching records of an instance image by
// offset, reading signal values, scheduling zero-delay assignments, arming waits, and the
// standard-package operations the units call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/package_images.h"
#include "engine/qni.h"
#include "layout/ieee_p_2592010699.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "platform/stdpkg/std_logic_unsigned.h"

// The data-file path of a unit of library work, from its two hashes ("h1_h2").
#define NELTO_WORK_DATA_FILE(hashes) "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_" hashes ".didat"

namespace nelto::design {

template <class T>
T& at(char* image, std::size_t offset) {
    return *reinterpret_cast<T*>(image + offset);
}

inline signal_record* signal(char* image, std::size_t offset) { return &at<signal_record>(image, offset); }

// The current value of a signal (read afresh at every use: it changes between calls).
inline const uint8_t* value_of(char* image, std::size_t offset) {
    return static_cast<const uint8_t*>(signal(image, offset)->value);
}
inline uint8_t bit_of(char* image, std::size_t offset) { return value_of(image, offset)[0]; }

// CLK'event and CLK = '1': an event followed by a test for exactly '1'.
inline bool clock_rose(char* image, std::size_t clock) {
    return qni_signal_has_event(signal(image, clock)) && bit_of(image, clock) == QNI_1;
}

inline uint8_t* buffer_of(char* image, std::size_t driver) {
    return static_cast<uint8_t*>(at<driver_record>(image, driver).transaction->value_buffer);
}

// A whole-signal zero-delay assignment to an internal signal.
inline void drive(char* image, std::size_t driver, const void* value, std::size_t bytes) {
    std::memcpy(buffer_of(image, driver), value, bytes);
    qni_driver_first_trans_fast(&at<driver_record>(image, driver));
}
inline void drive_bit(char* image, std::size_t driver, uint8_t value) { drive(image, driver, &value, 1); }

// A whole-port zero-delay assignment.
inline void drive_port(char* image, std::size_t driver, const void* value, std::size_t bytes) {
    std::memcpy(buffer_of(image, driver), value, bytes);
    qni_driver_first_trans_fast_port(&at<driver_record>(image, driver));
}
inline void drive_port_bit(char* image, std::size_t driver, uint8_t value) { drive_port(image, driver, &value, 1); }

// A zero-delay assignment of `count` elements starting at element position `first`.
inline void drive_elements(char* image, std::size_t driver, int32_t first, const void* value, int32_t count) {
    std::memcpy(buffer_of(image, driver), value, std::size_t(count));
    qni_driver_first_trans_delta(&at<driver_record>(image, driver), first, count, 0);
}

inline void arm(char* image, std::size_t wait) { at<wait_entry>(image, wait).armed = 1; }
inline void disarm(char* image, std::size_t wait) { at<wait_entry>(image, wait).armed = 0; }

// A copy process of one bit: port := net at `line` of `source`, then it waits on the net again.
inline void copy_bit(char* image, const char* source, int32_t line, std::size_t net, std::size_t driver,
                     std::size_t wait) {
    qni_set_current_line(line, source);
    drive_port_bit(image, driver, bit_of(image, net));
    arm(image, wait);
}

inline process_record& process_of(char* image, std::size_t offset) { return at<process_record>(image, offset); }

// Bounds of a vector declared (length-1 downto 0) and of a constant indexed 0 to length-1.
constexpr vector_bounds downto(int32_t length) { return {length - 1, 0, -1, length}; }
constexpr vector_bounds upto(int32_t length) { return {0, length - 1, 1, length}; }

// An array result assigned to a target of fixed length must have that length.
inline void check_length(int32_t expected, const vector_bounds& result) {
    if (result.length != expected) qni_size_not_matching(expected, result.length, 0);
}

// ---- std_logic_1164 and std_logic_unsigned, on the package images start-up fetched ----

inline uint8_t logic_and(uint8_t l, uint8_t r) { return ieee_std_logic_1164_and(IEEE_P_2592010699, l, r); }
inline uint8_t logic_or(uint8_t l, uint8_t r) { return ieee_std_logic_1164_or(IEEE_P_2592010699, l, r); }
inline uint8_t logic_not(uint8_t v) { return ieee_std_logic_1164_not(IEEE_P_2592010699, v); }

inline bool rising_edge(char* image, std::size_t offset) {
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal(image, offset), 0, 0) != 0;
}

inline const qni_type* std_logic_vector_type() {
    return reinterpret_cast<const qni_type*>(IEEE_P_2592010699 + layout::ieee_p_2592010699::type_std_logic_vector);
}

// v + 1 (std_logic_unsigned "+" with an integer), checked against the vector's own length.
inline const uint8_t* increment(const uint8_t* v, int32_t length) {
    const vector_bounds b = downto(length);
    vector_bounds result{};
    const uint8_t* sum = ieee_std_logic_unsigned_plus_stdv_int(IEEE_P_3620187407, &result, v, &b, 1);
    check_length(length, result);
    return sum;
}

// `length` elements of '0' in transient memory (an aggregate (others => '0')).
inline const uint8_t* all_zeros(int32_t length) {
    auto* zeros = static_cast<uint8_t*>(qni_get_transient_memory(length));
    std::memset(zeros, QNI_0, std::size_t(length));
    return zeros;
}

// std_logic_unsigned "=" of two vectors: numeric, whatever their bounds.
inline bool unsigned_equal(const uint8_t* l, const vector_bounds& lb, const uint8_t* r, const vector_bounds& rb) {
    return ieee_std_logic_unsigned_equal_stdv_stdv(IEEE_P_3620187407, l, &lb, r, &rb) != 0;
}

}  // namespace nelto::design
