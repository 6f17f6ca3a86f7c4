// Small helpers shared by the lab's own units: the image accessors and assignments of
// engine/image_access.h, copy processes, and the standard-package operations the units call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/image_access.h"
#include "engine/package_images.h"
#include "engine/qni.h"
#include "layout/ieee_p_2592010699.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "platform/stdpkg/std_logic_unsigned.h"

// The data-file path of a unit of library work, from its two hashes ("h1_h2").
#define NELTO_WORK_DATA_FILE(hashes) "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_" hashes ".didat"

namespace nelto::design {

using qni::arm;
using qni::at;
using qni::buffer_of;
using qni::drive;
using qni::drive_elements;
using qni::drive_one;
using qni::drive_port;
using qni::drive_port_one;
using qni::logic_at;
using qni::signal_at;
using qni::value_at;

// CLK'event and CLK = '1': an event followed by a test for exactly '1'.
inline bool clock_rose(char* image, std::size_t clock) {
    return qni_signal_has_event(signal_at(image, clock)) && logic_at(image, clock) == QNI_1;
}

inline void disarm(char* image, std::size_t wait) { at<wait_entry>(image, wait).armed = 0; }

// A copy process of one bit: port := net at `line` of `source`, then it waits on the net again.
inline void copy_bit(char* image, const char* source, int32_t line, std::size_t net, std::size_t driver,
                     std::size_t wait) {
    qni_set_current_line(line, source);
    drive_port_one(image, driver, logic_at(image, net));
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
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal_at(image, offset), 0, 0) != 0;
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
