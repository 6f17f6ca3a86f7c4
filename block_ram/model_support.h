// What every part of the block RAM model uses: places in the instance image, signal values and
// drivers, descending vectors, texts of the data file, range checks and the standard packages'
// comparisons.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/image_access.h"
#include "engine/package_images.h"
#include "engine/qni.h"
#include "engine/qni_services.h"
#include "engine/vhdl_integer.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "platform/stdpkg/std_logic_signed.h"
#include "primitives/support/primitive_support_package.h"

namespace nelto::block_ram {

inline constexpr uint8_t kU = QNI_U, kX = QNI_X, k0 = QNI_0, k1 = QNI_1;

using qni::arm;
using qni::at;
using qni::buffer_of;
using qni::driver_at;
using qni::signal_at;

inline uint8_t* value_of(char* image, std::size_t signal) {
    return static_cast<uint8_t*>(signal_at(image, signal)->value);
}
inline int32_t integer_at(char* image, std::size_t offset) { return at<int32_t>(image, offset); }
inline uint8_t* bytes_at(char* image, std::size_t offset) { return reinterpret_cast<uint8_t*>(image + offset); }

// ---- descending vectors --------------------------------------------------------------------
// A vector (n - 1 downto 0) holds element i at position n - 1 - i; a slice (high downto low)
// starts at position n - 1 - high.
inline constexpr int32_t position(int32_t length, int32_t index) { return length - 1 - index; }

inline vector_bounds downto(int32_t high, int32_t low) { return {high, low, -1, high >= low ? high - low + 1 : 0}; }
inline vector_bounds text_bounds(int32_t length) { return {1, length, 1, length}; }

// ---- range checks --------------------------------------------------------------------------
// The engine's checks end the run when they fail; the model calls them only for a value out of
// range (the check's report names it) and stores nothing when one should return all the same.
inline bool in_range(int32_t left, int32_t right, int32_t direction, int32_t index) {
    return direction < 0 ? (index <= left && index >= right) : (index >= left && index <= right);
}
inline bool index_ok(int32_t left, int32_t right, int32_t direction, int32_t index) {
    if (in_range(left, right, direction, index)) return true;
    qni_vhdl_check_range_of_index(left, right, direction, index);
    return false;
}
inline bool slice_ok(int32_t left, int32_t right, int32_t direction, int32_t slice_left, int32_t slice_right,
                     int32_t slice_direction) {
    const bool null_slice = slice_direction < 0 ? slice_left < slice_right : slice_left > slice_right;
    if (null_slice || (slice_direction == direction && in_range(left, right, direction, slice_left) &&
                       in_range(left, right, direction, slice_right)))
        return true;
    qni_vhdl_check_range_of_slice(left, right, direction, slice_left, slice_right, slice_direction);
    return false;
}
// A word index against (depth - 1 downto 0), a bit slice against (width - 1 downto 0).
inline bool word_ok(int32_t depth, int32_t index) { return index_ok(depth - 1, 0, -1, index); }
inline bool bits_ok(int32_t width, int32_t high, int32_t low) { return slice_ok(width - 1, 0, -1, high, low, -1); }

// ---- texts ---------------------------------------------------------------------------------
struct Text {
    const uint8_t* data;
    int32_t length;
};
// A text constant of the data file whose length the code knows.
inline Text text_at(char* image, std::size_t offset, int32_t length) { return {bytes_at(image, offset), length}; }
// A string parameter: its length is that of its declared type.
inline Text parameter_text(char* image, std::size_t parameter, std::size_t type) {
    return {bytes_at(image, parameter), at<qni_type>(image, type).bounds.length};
}
// Two strings are equal when their lengths are and then every character.
inline bool same_text(Text a, Text b) {
    return a.length == b.length && (a.length == 0 || std::memcmp(a.data, b.data, size_t(a.length)) == 0);
}
inline bool is_blank(uint8_t c) { return c == ' ' || c == '\t' || c == '\r'; }

// ---- the standard packages -------------------------------------------------------------
inline bool rising_edge(char* image, std::size_t signal) {
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal_at(image, signal), 0, 0) != 0;
}

inline bool all_binary(const uint8_t* v, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (v[i] != k0 && v[i] != k1) return false;
    return true;
}
// std_logic_signed "=" of two vectors. Operands of '0' and '1' elements and equal length are
// equal exactly when they match element by element; everything else goes to the package.
inline bool signed_equal(const uint8_t* l, const vector_bounds& lb, const uint8_t* r, const vector_bounds& rb) {
    if (lb.length == rb.length && all_binary(l, lb.length) && all_binary(r, rb.length))
        return lb.length == 0 || std::memcmp(l, r, size_t(lb.length)) == 0;
    return ieee_std_logic_signed_equal_stdv_stdv(IEEE_P_0774719531, l, &lb, r, &rb) != 0;
}
// A 2-element code of the image (1 downto 0) against a 2-element constant (0 to 1).
inline bool code_equal(const uint8_t* code, const uint8_t* constant) {
    const vector_bounds lb = downto(1, 0), rb{0, 1, 1, 2};
    return signed_equal(code, lb, constant, rb);
}

// vector_to_natural of the slice (high downto low) of a 16-element address (15 downto 0).
inline int32_t address_value(const uint8_t* address, int32_t high, int32_t low) {
    const vector_bounds b = downto(high, low);
    return dolmin_p_3222816464_sub_3182959421_279109243(DOLMIN_P_3222816464, address + position(16, high), &b);
}

// ---- drivers -------------------------------------------------------------------------------
// A zero-delay transaction on elements (high downto high - count + 1) of a (n - 1 downto 0)
// signal, taken from `count` elements at `first`. An empty slice (count 0, high -1) places no
// element.
inline void drive_slice(char* image, std::size_t driver, int32_t n, int32_t high, int32_t count, const uint8_t* first) {
    if (count > 0) std::memcpy(buffer_of(image, driver), first, size_t(count));
    qni_driver_first_trans_delta(driver_at(image, driver), position(n, high), count, 0);
}
// The whole signal from `count` elements at `value`, zero delay.
inline void drive_whole(char* image, std::size_t driver, const uint8_t* value, int32_t count) {
    std::memcpy(buffer_of(image, driver), value, size_t(count));
    qni_driver_first_trans_fast(driver_at(image, driver));
}

}  // namespace nelto::block_ram
