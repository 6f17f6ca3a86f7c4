// Port geometry of the dual-port block RAM: the thirteen width tables that the engine calls at
// elaboration (as subprograms of every unit) and, from the same tables, the geometry that one
// specialisation folds into its code.
#pragma once

#include <cstdint>

namespace nelto::block_ram {

// A width that is not one of 1, 2, 4, 9, 18, 36 (or 72 where a table lists it) takes the last row.
constexpr int32_t data_bits_for_width(int32_t w) {
    switch (w) {
        case 2: return 2;
        case 4: return 4;
        case 9: return 8;
        case 18: return 16;
        case 36: return 32;
        default: return 1;
    }
}
constexpr int32_t file_word_bits_for_width(int32_t w) {
    switch (w) {
        case 1: case 2: case 4: return 4;
        case 9: return 12;
        case 18: return 20;
        case 36: return 36;
        case 72: return 72;
        default: return 1;
    }
}
constexpr int32_t parity_bits_for_width(int32_t w) {
    switch (w) {
        case 9: return 1;
        case 18: return 2;
        case 36: return 4;
        default: return 0;
    }
}
constexpr int32_t write_enable_bits_for_width(int32_t w) {
    switch (w) {
        case 9: case 18: case 36: return 4;
        case 72: return 8;
        default: return 1;
    }
}
constexpr int32_t parity_bits_for_width_wide(int32_t w) {
    switch (w) {
        case 1: case 2: case 4: return 0;
        case 9: return 1;
        case 18: return 2;
        case 36: return 4;
        default: return 8;
    }
}
constexpr int32_t depth_for_width(int32_t w) {
    switch (w) {
        case 2: return 8192;
        case 4: return 4096;
        case 9: return 2048;
        case 18: return 1024;
        case 36: return 512;
        default: return 16384;
    }
}
constexpr int32_t parity_depth_for_width(int32_t w) {
    switch (w) {
        case 18: return 1024;
        case 36: return 512;
        default: return 2048;
    }
}
constexpr int32_t address_low_bit_for_width(int32_t w) {
    switch (w) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 9: return 3;
        case 18: return 4;
        case 36: return 5;
        default: return 10;
    }
}

// 10 stands for "no lane selection". The result depends on the wide width alone, and only
// for a wide width wider than the narrow one.
constexpr int32_t lane_high_bit_for_wide(int32_t wide) {
    switch (wide) {
        case 2: return 0;
        case 4: return 1;
        case 9: return 2;
        case 18: return 3;
        case 36: return 4;
        case 72: return 5;
        default: return 10;
    }
}
constexpr int32_t width_rank(int32_t w) {
    switch (w) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 9: return 3;
        case 18: return 4;
        case 36: return 5;
        case 72: return 6;
        default: return -1;
    }
}
constexpr int32_t lane_select_for(int32_t narrow, int32_t wide) {
    return width_rank(wide) > width_rank(narrow) ? lane_high_bit_for_wide(wide) : 10;
}
constexpr int32_t lane_select_high_bit(int32_t narrow, int32_t wide) {
    return (narrow == 1 || narrow == 2 || narrow == 4) ? lane_select_for(narrow, wide) : 10;
}
constexpr int32_t lane_select_high_bit_9(int32_t narrow, int32_t wide) {
    return narrow == 9 ? lane_select_for(narrow, wide) : 10;
}
constexpr int32_t lane_select_high_bit_18(int32_t narrow, int32_t wide) {
    return narrow == 18 ? lane_select_for(narrow, wide) : 10;
}
constexpr int32_t lane_select_high_bit_36(int32_t narrow, int32_t wide) {
    return narrow == 36 ? lane_select_for(narrow, wide) : 10;
}
constexpr int32_t max_of_two(int32_t a, int32_t b) { return a >= b ? a : b; }

constexpr bool is_port_width(int32_t w) {
    return w == 1 || w == 2 || w == 4 || w == 9 || w == 18 || w == 36;
}

constexpr int32_t log2_of(int32_t v) {
    int32_t n = 0;
    while (v > 1) v >>= 1, ++n;
    return n;
}

// Everything that one specialisation folds into its code: both port widths and what follows
// from them. Instance constants of the data file are checked against these values once.
template <int32_t WidthA, int32_t WidthB>
struct Geometry {
    static_assert(is_port_width(WidthA) && is_port_width(WidthB), "port widths are 1, 2, 4, 9, 18 or 36");
    static constexpr int32_t width_a = WidthA;
    static constexpr int32_t width_b = WidthB;
    static constexpr int32_t wider = max_of_two(WidthA, WidthB);
    static constexpr int32_t data_bits_a = data_bits_for_width(WidthA);
    static constexpr int32_t data_bits_b = data_bits_for_width(WidthB);
    static constexpr int32_t word_bits = data_bits_for_width(wider);          // data elements of a memory word
    static constexpr int32_t parity_word_bits = parity_bits_for_width(wider);  // parity elements of a word
    static constexpr int32_t depth = depth_for_width(wider);
    static constexpr int32_t parity_depth = parity_depth_for_width(wider);
    static constexpr int32_t file_word_bits = file_word_bits_for_width(wider);
    static constexpr int32_t contents_word_bits = word_bits + parity_word_bits;
    static constexpr int32_t address_low_bit_a = address_low_bit_for_width(WidthA);
    static constexpr int32_t address_low_bit_b = address_low_bit_for_width(WidthB);
    static constexpr int32_t lane_high_a = lane_select_high_bit(WidthA, wider);
    static constexpr int32_t lane_high_b = lane_select_high_bit(WidthB, wider);
    static constexpr int32_t lane_high_9_a = lane_select_high_bit_9(WidthA, wider);
    static constexpr int32_t lane_high_9_b = lane_select_high_bit_9(WidthB, wider);
    static constexpr int32_t lane_high_18_a = lane_select_high_bit_18(WidthA, wider);
    static constexpr int32_t lane_high_18_b = lane_select_high_bit_18(WidthB, wider);
    // The lowest address element that selects a memory word: two addresses that agree from
    // element 13 down to it address the same word.
    static constexpr int32_t word_address_low_bit = log2_of(word_bits);
    // Port data elements that reach the output stage, and parity elements per port.
    static constexpr int32_t parity_bits_a = parity_bits_for_width(WidthA);
    static constexpr int32_t parity_bits_b = parity_bits_for_width(WidthB);

    static_assert(file_word_bits % 4 == 0, "file words are whole hexadecimal digits");
    static_assert(depth * word_bits == 16384, "16,384 data elements");
    static_assert(parity_word_bits == 0 || parity_depth * parity_word_bits == 2048, "2,048 parity elements");
};

// Both ports 2 bits wide: the geometry of all sixteen units of the design.
using DesignGeometry = Geometry<2, 2>;

}  // namespace nelto::block_ram
