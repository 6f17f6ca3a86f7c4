// Shared helpers of the support package's code: its constants in the package image, vector
// indexing with the engine's checks, and the texts of reports.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/qni.h"
#include "layout/dolmin_p_3222816464.h"

namespace nelto::primitives::support_detail {

namespace L = layout::dolmin_p_3222816464;

inline const uint8_t* constant(const char* image, std::size_t offset) {
    return reinterpret_cast<const uint8_t*>(image + offset);
}

inline const qni_type* type_at(const char* image, std::size_t offset) {
    return reinterpret_cast<const qni_type*>(image + offset);
}

// Element position of `index` in an array with bounds `b`.
inline int32_t position_of(const vector_bounds* b, int32_t index) {
    return int32_t(int64_t(b->direction) * (int64_t(index) - int64_t(b->left)));
}

// The highest index value of a non-null range, whatever its direction.
inline int32_t highest_index(const vector_bounds* b) { return b->direction < 0 ? b->left : b->right; }

inline void check_index(const vector_bounds* b, int32_t index) {
    qni_vhdl_check_range_of_index(b->left, b->right, b->direction, index);
}

// Whether the `count` indices from the highest of `b` down all lie in `b`, so that a loop over
// them needs no check per index (where they do not, the loop checks each and fails at the same
// one).
inline bool indices_in_range(const vector_bounds* b, int32_t count) {
    const int32_t lowest = b->direction < 0 ? b->right : b->left;
    return count > 0 && int64_t(highest_index(b)) - count + 1 >= lowest;
}

// A string of the package data: its data and its bounds (1 to length).
struct text_value {
    const uint8_t* data;
    vector_bounds bounds;
};

inline text_value text_constant(const char* image, std::size_t offset, int32_t length) {
    return {constant(image, offset), vector_bounds{1, length, 1, length}};
}

// left & right with the engine's concatenation, as a string.
inline text_value concat(const char* image, const uint8_t* left, const vector_bounds* left_bounds,
                         const uint8_t* right, const vector_bounds* right_bounds) {
    text_value out{};
    const qni_type* string_type = type_at(image, L::type_text_string);
    out.data = static_cast<const uint8_t*>(qni_base_array_concat(nullptr, &out.bounds, string_type, 'a', left,
                                                                 left_bounds, 'a', right, right_bounds, 'e'));
    return out;
}

inline text_value concat(const char* image, const text_value& left, const text_value& right) {
    return concat(image, left.data, &left.bounds, right.data, &right.bounds);
}

inline text_value concat(const char* image, const text_value& left, const uint8_t* right,
                         const vector_bounds* right_bounds) {
    return concat(image, left.data, &left.bounds, right, right_bounds);
}

}  // namespace nelto::primitives::support_detail
