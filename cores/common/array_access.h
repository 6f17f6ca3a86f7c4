// Helpers shared by the IP-core packages: array indexing with the engine's checks, results in
// transient memory, package texts, reports and decimal images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/qni.h"
#include "engine/qni_services.h"

namespace nelto::cores {

inline const uint8_t* constant(const char* image, std::size_t offset) {
    return reinterpret_cast<const uint8_t*>(image + offset);
}

inline int32_t int_constant(const char* image, std::size_t offset) {
    int32_t v;
    std::memcpy(&v, image + offset, sizeof v);
    return v;
}

inline const qni_type* type_at(const char* image, std::size_t offset) {
    return reinterpret_cast<const qni_type*>(image + offset);
}

// Element position of `index` in an array with bounds `b`.
inline int32_t position_of(const vector_bounds* b, int32_t index) {
    return int32_t(int64_t(b->direction) * (int64_t(index) - int64_t(b->left)));
}

inline int32_t length_of(const vector_bounds* b) { return b && b->length > 0 ? b->length : 0; }

// The lowest and highest index of a non-null range, whatever its direction.
inline int32_t low_of(const vector_bounds* b) { return b->direction < 0 ? b->right : b->left; }
inline int32_t high_of(const vector_bounds* b) { return b->direction < 0 ? b->left : b->right; }

inline void check_index(const vector_bounds* b, int32_t index) {
    qni_vhdl_check_range_of_index(b->left, b->right, b->direction, index);
}

// v(index), after the engine's index check.
inline uint8_t element(const uint8_t* v, const vector_bounds* b, int32_t index) {
    check_index(b, index);
    return v[position_of(b, index)];
}

inline void set_element(uint8_t* v, const vector_bounds* b, int32_t index, uint8_t value) {
    check_index(b, index);
    v[position_of(b, index)] = value;
}

inline vector_bounds ascending(int32_t left, int32_t right) {
    return {left, right, 1, right >= left ? int32_t(int64_t(right) - left + 1) : 0};
}

inline vector_bounds descending(int32_t left, int32_t right) {
    return {left, right, -1, left >= right ? int32_t(int64_t(left) - right + 1) : 0};
}

// (n - 1 downto 0): n elements, null for n <= 0 (INTEGER'LOW downto 0 for n = INTEGER'LOW,
// whose n - 1 is no INTEGER).
inline vector_bounds downto_zero(int32_t n) { return descending(n == INT32_MIN ? n : n - 1, 0); }

// An array result: `n` bytes of transient memory, the bounds written to the caller's record.
inline uint8_t* new_result(vector_bounds* result, const vector_bounds& bounds) {
    *result = bounds;
    return static_cast<uint8_t*>(qni_get_transient_memory(length_of(&bounds)));
}

inline uint8_t* copy_result(vector_bounds* result, const vector_bounds& bounds, const uint8_t* data) {
    uint8_t* out = new_result(result, bounds);
    if (length_of(&bounds) > 0) std::memcpy(out, data, std::size_t(length_of(&bounds)));
    return out;
}

// A string: data and bounds.
struct text_value {
    const uint8_t* data;
    vector_bounds bounds;
};

inline text_value text_constant(const char* image, std::size_t offset, int32_t length) {
    return {constant(image, offset), ascending(1, length)};
}

inline void report(const text_value& text, int32_t severity) {
    qni_report(reinterpret_cast<const char*>(text.data), text.bounds.length, severity);
}

// left & right as a string of `string_type`.
inline text_value concat(const qni_type* string_type, const text_value& left, const text_value& right) {
    text_value out{};
    out.data = static_cast<const uint8_t*>(qni_base_array_concat(nullptr, &out.bounds, string_type, 'a', left.data,
                                                                 &left.bounds, 'a', right.data, &right.bounds, 'e'));
    return out;
}

// text & c.
inline text_value concat_char(const qni_type* string_type, const text_value& left, uint8_t c) {
    text_value out{};
    out.data = static_cast<const uint8_t*>(
        qni_base_array_concat(nullptr, &out.bounds, string_type, 'a', left.data, &left.bounds, 'c', int32_t(c), 'e'));
    return out;
}

// The decimal image of an INTEGER, through the engine.
inline text_value integer_image(const qni_type* integer_type, int32_t value) {
    text_value out{};
    out.data = qni_string_variable_get_image(&out.bounds, integer_type, qni_int_to_mem(value));
    return out;
}

}  // namespace nelto::cores
