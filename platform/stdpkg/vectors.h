// Array arguments and results of the standard-package operations: an argument arrives as
// (data, bounds); a result is built in transient memory and its bounds written to the record
// the caller supplies.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/qni.h"

namespace nelto::stdpkg {

// An array argument, elements leftmost first. Missing bounds, a negative length or missing
// data with a positive length read as a null array.
struct Vector {
    const uint8_t* data = nullptr;
    int32_t length = 0;

    uint8_t operator[](int32_t position) const { return data[position]; }
};

inline Vector vector_arg(const uint8_t* data, const vector_bounds* bounds) {
    if (!bounds || bounds->length <= 0 || !data) return {data, 0};
    return {data, bounds->length};
}

// (length - 1 downto 0); a null range (-1 downto 0) for length 0.
inline vector_bounds downto_bounds(int32_t length) { return {length - 1, 0, -1, length < 0 ? 0 : length}; }
// (first to first + length - 1).
inline vector_bounds to_bounds(int32_t first, int32_t length) {
    return {first, first + length - 1, 1, length < 0 ? 0 : length};
}

// `length` bytes of transient memory for a result whose bounds are written to `out` (when given).
uint8_t* new_result(vector_bounds* out, const vector_bounds& bounds);

// A report through the engine.
void report(std::string_view text, severity_level severity);

}  // namespace nelto::stdpkg
