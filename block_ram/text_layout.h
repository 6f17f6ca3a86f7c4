// Lengths and order of the fixed texts that the block RAM's data file holds. The texts
// themselves are data (each unit's data file); the code knows only how long each piece is and
// where it goes. The data-file generator checks every text against these lengths.
#pragma once

#include <array>
#include <cstdint>

namespace nelto::block_ram::texts {

// Lengths of the legal values of the string parameters, in the order of their codes.
inline constexpr std::array<int32_t, 3> write_mode_lengths{11, 10, 9};  // write-first, read-first, no-change
inline constexpr std::array<int32_t, 4> collision_check_lengths{3, 4, 12, 15};
inline constexpr int32_t collision_handling_length = 8;  // the one device model the model handles
inline constexpr int32_t set_reset_priority_length = 2;
inline constexpr int32_t collision_check_off_length = 4;
inline constexpr int32_t collision_handling_value_length = 8;
inline constexpr int32_t no_init_file_length = 4;
inline constexpr int32_t marker_length = 2;
inline constexpr int32_t address_form_mode_length = 10;
inline constexpr int32_t address_form_handling_length = 8;
inline constexpr int32_t update_mode_text_length = 10;    // update_mode_text_1 .. 4
inline constexpr int32_t update_mode_text_5_length = 11;  // update_mode_text_5
inline constexpr int32_t report_check_short_length = 3;
inline constexpr int32_t report_check_long_length = 12;
inline constexpr int32_t report_mode_text_length = 10;
inline constexpr int32_t report_handling_text_length = 8;

// A parameter-check message: the strings s1, s2, s3, s7, s8 that the support package's
// parameter-value report receives (s4, s6, s9 are empty, s5 is the parameter's value). The
// data file holds the five of one check as one text, in this order.
struct CheckText {
    int32_t header, name, model, expected, legal;
    constexpr int32_t total() const { return header + name + model + expected + legal; }
};
inline constexpr CheckText check_write_mode_a{26, 14, 10, 41, 38};
inline constexpr CheckText check_write_mode_b{26, 14, 10, 41, 38};
inline constexpr CheckText check_collision_check{26, 21, 10, 80, 0};
inline constexpr CheckText check_collision_handling{26, 12, 10, 62, 0};
inline constexpr CheckText check_set_reset_priority_a{26, 22, 10, 46, 0};
inline constexpr CheckText check_set_reset_priority_b{26, 22, 10, 46, 0};

// The geometry check (a failure) and the open failure of the initialisation file (an error,
// followed by the file's name).
inline constexpr int32_t geometry_mismatch_length = 88;
inline constexpr int32_t init_file_open_length = 43;

// A collision message is a sequence of pieces; the fixed ones are texts of the data file,
// one text per message holding its fixed pieces one after the other.
enum class Piece : uint8_t { fixed, path, time, line_feed, address_a, address_b };
struct MessagePiece {
    Piece kind;
    int32_t length;  // fixed pieces only
};
using Message = std::array<MessagePiece, 14>;  // unused tail entries have length 0 and kind fixed

constexpr MessagePiece F(int32_t n) { return {Piece::fixed, n}; }
inline constexpr MessagePiece P{Piece::path, 0};
inline constexpr MessagePiece T{Piece::time, 0};
inline constexpr MessagePiece LF{Piece::line_feed, 0};
inline constexpr MessagePiece HA{Piece::address_a, 0};
inline constexpr MessagePiece HB{Piece::address_b, 0};
inline constexpr MessagePiece END{Piece::fixed, 0};

// Messages 1 and 2: both ports write the lane; 3 to 5: port A writes, port B reads; 6 to 8:
// port A reads, port B writes.
inline constexpr std::array<Message, 8> collision_messages{{
    {F(39), P, F(20), T, F(1), LF, F(95), F(53), HA, F(7), F(31), HB, F(7), F(23)},
    {F(38), P, F(20), T, F(1), LF, F(101), F(53), HA, F(7), F(31), HB, F(7), F(23)},
    {F(38), P, F(20), T, F(1), LF, F(33), HB, F(7), F(64), HA, F(7), F(11), F(118)},
    {F(39), P, F(20), T, F(1), LF, F(33), HB, F(7), F(69), F(118), END, END, END},
    {F(39), P, F(20), T, F(1), LF, F(33), HB, F(7), F(69), F(101), END, END, END},
    {F(38), P, F(20), T, F(1), LF, F(33), HA, F(7), F(64), HB, F(7), F(11), F(118)},
    {F(39), P, F(20), T, F(1), LF, F(33), HA, F(7), F(69), F(118), END, END, END},
    {F(39), P, F(20), T, F(1), LF, F(33), HA, F(7), F(69), F(101), END, END, END},
}};

constexpr int32_t fixed_length(const Message& m) {
    int32_t n = 0;
    for (const auto& p : m)
        if (p.kind == Piece::fixed) n += p.length;
    return n;
}

// The attribute warning: five fixed texts around two strings (first, second, first again).
inline constexpr std::array<int32_t, 5> attribute_warning_lengths{25, 17, 54, 30, 138};
inline constexpr int32_t attribute_warning_length = 25 + 17 + 54 + 30 + 138;

}  // namespace nelto::block_ram::texts
