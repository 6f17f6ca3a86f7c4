// The lookup tables' merge of table entries on unknown inputs, written once for every family.
// Each family has its own copies of the functions (named after its code unit) that call these.
//
// Vectors are passed as a pointer to their leftmost element with fixed bounds: d(3 downto 0) or
// d(7 downto 0), s(1 downto 0) or s(2 downto 0); so d(k) lies at d[width - 1 - k].
#pragma once

#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"
#include "layout/ieee_p_2592010699.h"
#include "primitives/support/logic_ops.h"
#include "primitives/support/primitive_support_package.h"

namespace nelto::primitives::lut {

inline bool is_01(uint8_t v) { return v == QNI_0 || v == QNI_1; }

// The known test: the xor of all `n` values at `v` (leftmost first) is '0' or '1', that is every
// value is '0', '1', 'L' or 'H'.
inline bool all_known(const uint8_t* v, int n) {
    uint8_t folded = v[0];
    for (int k = 1; k < n; ++k) folded = logic_xor(folded, v[k]);
    return is_01(folded);
}

// The entry of d(width - 1 downto 0) that the known select s (descending, `select_width`
// elements) addresses; only '1' counts as one.
inline uint8_t select_entry(const uint8_t* d, int32_t width, const uint8_t* s, int32_t select_width) {
    const vector_bounds s_bounds{select_width - 1, 0, -1, select_width};
    const int32_t index = support::vector_to_natural(s, &s_bounds);
    qni_vhdl_check_range_of_index(width - 1, 0, -1, index);
    return d[width - 1 - index];
}

// The last two merge steps of a 4-to-1 selection with an unknown select, on the entries
// d3 .. d0 and the select elements s1, s0: the selects are compared with the exact values '0'
// and '1', the entries as std_ulogic values.
inline uint8_t merge_by_select(uint8_t d3, uint8_t d2, uint8_t d1, uint8_t d0, uint8_t s1, uint8_t s0) {
    if (s1 == QNI_0 && d0 == d1) return d0;
    if (s1 == QNI_1 && d2 == d3) return d2;
    if (s0 == QNI_0) return d0 == d2 ? d0 : logic_x;
    if (s0 == QNI_1) return d1 == d3 ? d1 : logic_x;
    return QNI_X;
}

// lut_mux4_x (and lut_mux4_x_inner): d(s) for a known select; otherwise the common value of
// the entries that the select could address, or 'X'.
inline uint8_t mux4_x(const uint8_t* d, const uint8_t* s) {
    const uint8_t d3 = d[0], d2 = d[1], d1 = d[2], d0 = d[3];
    const uint8_t s1 = s[0], s0 = s[1];
    if (is_01(logic_xor(s1, s0))) return select_entry(d, 4, s, 2);
    // All four at one level ('0' and 'L' agree here; no unknown agrees with anything).
    if (logic_xor(d0, d1) == QNI_0 && logic_xor(d2, d3) == QNI_0 && logic_xor(d0, d2) == QNI_0) return d0;
    return merge_by_select(d3, d2, d1, d0, s1, s0);
}

using mux4_function = uint8_t (*)(char* image, const uint8_t* d, const uint8_t* s);

// std_logic_vectors made of the elements given, with the engine's concatenation.
inline const qni_type* logic_vector_type() {
    return reinterpret_cast<const qni_type*>(IEEE_P_2592010699 + layout::ieee_p_2592010699::type_std_logic_vector);
}
inline const uint8_t* logic_vector(uint8_t e1, uint8_t e0) {
    vector_bounds bounds;
    return static_cast<const uint8_t*>(
        qni_base_array_concat(nullptr, &bounds, logic_vector_type(), 'c', int32_t(e1), 'c', int32_t(e0), 'e'));
}
inline const uint8_t* logic_vector(uint8_t e3, uint8_t e2, uint8_t e1, uint8_t e0) {
    vector_bounds bounds;
    return static_cast<const uint8_t*>(qni_base_array_concat(nullptr, &bounds, logic_vector_type(), 'c', int32_t(e3),
                                                             'c', int32_t(e2), 'c', int32_t(e1), 'c', int32_t(e0),
                                                             'e'));
}
// e[0] leftmost.
inline const uint8_t* logic_vector(const uint8_t (&e)[8]) {
    vector_bounds bounds;
    return static_cast<const uint8_t*>(qni_base_array_concat(
        nullptr, &bounds, logic_vector_type(), 'c', int32_t(e[0]), 'c', int32_t(e[1]), 'c', int32_t(e[2]), 'c',
        int32_t(e[3]), 'c', int32_t(e[4]), 'c', int32_t(e[5]), 'c', int32_t(e[6]), 'c', int32_t(e[7]), 'e'));
}

// lut_mux8_x: d(s) for a known select; otherwise the two halves merged with `inner` (the
// family's lut_mux4_x_inner) over s(1 downto 0), then merged again over s(2).
inline uint8_t mux8_x(char* image, const uint8_t* d, const uint8_t* s, mux4_function inner) {
    if (is_01(logic_xor(logic_xor(s[0], s[1]), s[2]))) return select_entry(d, 8, s, 3);
    const uint8_t hi = inner(image, d, s + 1);
    const uint8_t lo = inner(image, d + 4, s + 1);
    const uint8_t* data = logic_vector(QNI_0, QNI_0, hi, lo);
    const uint8_t* select = logic_vector(QNI_0, s[0]);
    return inner(image, data, select);
}

}  // namespace nelto::primitives::lut
