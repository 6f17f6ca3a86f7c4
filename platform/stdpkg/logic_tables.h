// The operator and conversion tables of std_logic_1164. The package's data image holds them
// (its data file's [[tables]]); every operation reads them from the image it is given. The
// canonical copy below is what the data file carries, and what an operation uses when it is
// given no std_logic_1164 image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/qni.h"
#include "layout/ieee_p_2592010699.h"

namespace nelto::stdpkg {

constexpr int logic_values = 9;  // 'U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-'

// The tables as one block: rows are the left operand, columns the right one.
struct LogicTableData {
    uint8_t resolution[logic_values][logic_values];
    uint8_t and_table[logic_values][logic_values];
    uint8_t or_table[logic_values][logic_values];
    uint8_t xor_table[logic_values][logic_values];
    uint8_t not_table[logic_values];
    uint8_t to_x01[logic_values];
    uint8_t to_x01z[logic_values];
    uint8_t to_ux01[logic_values];
};

extern const LogicTableData canonical_logic_tables;

// Where the operations find each table: in a package image or in the canonical block.
struct LogicTables {
    const uint8_t (*resolution)[logic_values];
    const uint8_t (*and_table)[logic_values];
    const uint8_t (*or_table)[logic_values];
    const uint8_t (*xor_table)[logic_values];
    const uint8_t* not_table;
    const uint8_t* to_x01;
    const uint8_t* to_x01z;
    const uint8_t* to_ux01;
};

// The tables of a std_logic_1164 package image, at the places its data file gives them.
inline LogicTables image_logic_tables(const char* image) {
    namespace L = layout::ieee_p_2592010699;
    const auto* base = reinterpret_cast<const uint8_t*>(image);
    using Rows = const uint8_t (*)[logic_values];
    return {reinterpret_cast<Rows>(base + L::table_resolution_table),
            reinterpret_cast<Rows>(base + L::table_and_table),
            reinterpret_cast<Rows>(base + L::table_or_table),
            reinterpret_cast<Rows>(base + L::table_xor_table),
            base + L::table_not_table,
            base + L::table_cvt_to_x01,
            base + L::table_cvt_to_x01z,
            base + L::table_cvt_to_ux01};
}

// The tables of the image `image` after a check of its header: a null pointer, or an image that
// is not std_logic_1164's, gives the canonical tables.
[[gnu::cold]] LogicTables checked_logic_tables(const char* image);

// Where the engine records the package image it holds (the engine lives as long as the program,
// so the place never moves); until the first check above, a place that holds no image.
extern char* const* registered_logic_image;

// The tables of the std_logic_1164 package image `image`. The image the engine holds as the
// package's (its header was checked when it was registered) is known by its address; any other
// is checked as above.
inline LogicTables logic_tables_of(const char* image) {
    if (image && image == *registered_logic_image) [[likely]]
        return image_logic_tables(image);
    return checked_logic_tables(image);
}

// Entry `index` of one table, for the scalar operations: the table at `offset` of the image
// `image` when it is the package's (the registered image known by its address, any other after
// the header check), else the canonical one at `canonical`. The common path is a compare and a
// load; the other is a call in tail position, so the common one needs no stack frame.
[[gnu::cold]] uint8_t checked_logic_entry(const char* image, std::size_t offset, const uint8_t* canonical,
                                          int32_t index);

template <std::size_t Offset>
inline uint8_t logic_entry(const char* image, const uint8_t* canonical, int32_t index) {
    if (image && image == *registered_logic_image) [[likely]]
        return reinterpret_cast<const uint8_t*>(image)[Offset + std::size_t(index)];
    return checked_logic_entry(image, Offset, canonical, index);
}

// A stored byte outside 0..8 reads as 'X', so a damaged value never indexes past a table.
inline uint8_t logic_index(uint8_t value) { return value < logic_values ? value : uint8_t(QNI_X); }

// The core operations, on a given table block.
inline uint8_t logic_and(const LogicTables& t, uint8_t l, uint8_t r) { return t.and_table[logic_index(l)][logic_index(r)]; }
inline uint8_t logic_or(const LogicTables& t, uint8_t l, uint8_t r) { return t.or_table[logic_index(l)][logic_index(r)]; }
inline uint8_t logic_xor(const LogicTables& t, uint8_t l, uint8_t r) { return t.xor_table[logic_index(l)][logic_index(r)]; }
inline uint8_t logic_not(const LogicTables& t, uint8_t v) { return t.not_table[logic_index(v)]; }
inline uint8_t logic_to_x01(const LogicTables& t, uint8_t v) { return t.to_x01[logic_index(v)]; }
inline uint8_t logic_resolve(const LogicTables& t, uint8_t l, uint8_t r) {
    return t.resolution[logic_index(l)][logic_index(r)];
}

// Is_X: 'U', 'X', 'Z', 'W' and '-' (and any damaged byte).
inline bool logic_is_x(uint8_t v) {
    return v != QNI_0 && v != QNI_1 && v != QNI_L && v != QNI_H;
}

}  // namespace nelto::stdpkg
