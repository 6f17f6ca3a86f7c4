// The collision report, the attribute warning and the hexadecimal text of an address.
#pragma once

#include "block_ram/model.h"
#include "block_ram/text_layout.h"

namespace nelto::block_ram {

namespace messages {

// A message built with the standard text I/O WRITE operations (justified right, field 0) in a
// line of its own, then reported; end() must be called on every way out.
class Line {
public:
    // The context goes to every WRITE call. line_ starts as a null access and collects the text
    // until report() is called.
    explicit Line(void* context) : context_(context) {}
    void text(const uint8_t* data, const vector_bounds& bounds) {
        std_textio_write7(STD_TEXTIO, context_, &line_, data, &bounds, 0, 0);
    }
    // Gives a plain text the bounds a STRING of that length has: 1 to length, ascending.
    void text(const uint8_t* data, int32_t length) { text(data, text_bounds(length)); }
    void character(uint8_t c) { std_textio_write4(STD_TEXTIO, context_, &line_, c, 0, 0); }
    void time(int64_t ps) { std_textio_write8(STD_TEXTIO, context_, &line_, ps, 0, 0, 1000); }
    // Hands the whole accumulated line to the engine's report at the given severity, then releases
    // the line's text. end() is still needed afterwards for the access itself.
    void report(int32_t severity) {
        const access_value* v = qni_access_variable_all(&line_);
        qni_report(reinterpret_cast<const char*>(v->data), v->bounds->length, severity);
        qni_access_variable_deallocate(&line_);
    }
    // Must run on each return path, whether or not anything was reported, so that the line's
    // access object is released.
    void end() { qni_access_variable_delete(&line_); }

private:
    void* context_;
    access_object line_{nullptr};
};

// The hexadecimal alphabet of the address texts: pattern k of a set stands for digit k.
inline constexpr char kDigits[] = "0123456789abcdef";

}  // namespace messages

// Renders a vector as `digits` hexadecimal characters, four elements per character from its low
// end. The text goes into transient memory, and its bounds (digits downto 1) go to `result`.
// Characters fill from the right: elements 3 downto 0 become text index 1, the last byte. Example:
// a 16-element address (15 downto 0) with digits 4 gives whole 4 and rest 0, and elements 15
// downto 12 land in work[0]. A nibble that matches no pattern leaves its character NUL.
template <class G, class L>
uint8_t* Model<G, L>::vector_to_hex_string_x(char* image, vector_bounds* result, const uint8_t* value,
                                             const vector_bounds* value_bounds, int32_t digits) {
    // Scratch text of `digits` bytes, handed back with qni_put_memory once its contents are copied
    // out.
    auto* work = static_cast<uint8_t*>(qni_get_memory(digits));
    if (digits > 0) std::memset(work, 0, size_t(digits));  // the default of CHARACTER: NUL
    uint8_t nibble[4];
    std::memcpy(nibble, bytes_at(image, L::const_hex_nibble_initial), 4);
    // The nibble is read as (3 downto 0), and each 4-element pattern of a table as (0 to 3).
    const vector_bounds nibble_bounds = downto(3, 0), pattern_bounds{0, 3, 1, 4};
    // The digit of the nibble: 'x' unless all four elements are '0', '1', 'L' or 'H'; else the
    // first pattern equal to it; no character when none is.
    auto store = [&](int32_t at_position, std::size_t patterns) {
        uint8_t known = nibble[position(4, 0)];
        for (int32_t j = 1; j < 4; ++j) known = ieee_std_logic_1164_xor(IEEE_P_2592010699, known, nibble[position(4, j)]);
        char c = 0;
        if (known == k0 || known == k1) {
            for (int32_t k = 0; k < 16 && !c; ++k)
                if (signed_equal(nibble, nibble_bounds, bytes_at(image, patterns) + 4 * k, pattern_bounds))
                    c = messages::kDigits[k];
        } else {
            c = 'x';
        }
        // Position p counts from the right and goes to work[digits - p], but only once 1 <= p <=
        // digits is checked. A position beyond digits is reported and nothing is stored.
        if (c && index_ok(digits, 1, -1, at_position)) work[digits - at_position] = uint8_t(c);
    };
    const vector_bounds& v = *value_bounds;
    // whole is the number of full nibbles (length / 4 by an unsigned shift), and rest is the
    // leftover top elements. Example: length 6 gives whole 1 and rest 2.
    const int32_t whole = int32_t(uint32_t(v.length) >> 2), rest = qni_vhdl_mod(v.length, 4);
    int32_t next = 1;
    // next advances with i, so a partial nibble takes the position after the last full one. A
    // failed slice check breaks with next still at the failed nibble.
    for (int32_t i = 1; i <= whole; ++i, ++next) {
        const int32_t e = 4 * (i - 1);
        if (!slice_ok(v.left, v.right, v.direction, e + 3, e, -1)) break;
        // Element e + 3 of a descending vector with left bound v.left sits v.left - (e + 3) bytes
        // in, so the four bytes copied are elements e + 3 downto e.
        std::memcpy(nibble, value + (v.left - (e + 3)), 4);
        store(next, L::table_hex_patterns);
    }
    if (rest != 0) {
        // The partial nibble starts from the top fill constant, and only its low rest elements are
        // replaced. Example: rest 2 copies elements length - 1 and length - 2 into nibble elements
        // 1 and 0 (bytes 2 and 3), and the top-pattern table picks the digit.
        std::memcpy(nibble, bytes_at(image, L::const_hex_top_fill), 4);
        if (slice_ok(v.left, v.right, v.direction, v.length - 1, v.length - rest, -1) &&
            slice_ok(3, 0, -1, rest - 1, 0, -1)) {
            std::memcpy(nibble + position(4, rest - 1), value + (v.left - (v.length - 1)), size_t(rest));
            store(next, L::table_hex_top_patterns);
        }
    }
    // The caller receives transient memory and frees nothing. The scratch text is returned to the
    // engine right after the copy.
    auto* text = static_cast<uint8_t*>(qni_get_transient_memory(digits));
    if (digits > 0) std::memcpy(text, work, size_t(digits));
    *result = {digits, 1, -1, digits};
    qni_put_memory(digits, work);
    return text;
}

// Reports a write collision between ports A and B, but only when the collision check parameter
// equals one of two accepted texts. The write enables choose the armed flag that applies (both
// ports writing, A only, B only), and with that flag not at '1' nothing happens. Then the select
// counters, write modes, handling parameter and collision case choose one of eight messages or
// none. The chosen flag drops to '0' whether or not a message went out.
template <class G, class L>
void Model<G, L>::report_collision(char* image, void* context, const uint8_t* collision_case,
                                   uint8_t write_enable_a, uint8_t write_enable_b, const uint8_t* address_a,
                                   const uint8_t* address_b, uint8_t* armed_1, uint8_t* armed_2, uint8_t* armed_3,
                                   int32_t* select_3, int32_t* select_2, int32_t* select_1) {
    namespace T = texts;
    messages::Line line(context);
    const Text check = parameter_text(image, L::param_collision_check, L::type_collision_check_type);
    if (!same_text(check, text_at(image, L::const_report_check_text_short, T::report_check_short_length)) &&
        !same_text(check, text_at(image, L::const_report_check_text_long, T::report_check_long_length))) {
        line.end();
        return;
    }
    // Hexadecimal digits of a 16-element address: 16 / 4, plus one for a remainder, which here
    // gives 4.
    const int32_t digits_a = qni_vhdl_mod(16, 4) == 0 ? 16 / 4 : 16 / 4 + 1;
    const int32_t digits_b = digits_a;

    uint8_t* armed = nullptr;
    int kind = 0;
    // Kind 1 is both ports writing, kind 2 A alone and kind 3 B alone. Each kind also needs its
    // own armed flag at '1'.
    if (write_enable_a == k1 && write_enable_b == k1 && *armed_1 == k1) kind = 1, armed = armed_1;
    else if (write_enable_a == k1 && write_enable_b == k0 && *armed_2 == k1) kind = 2, armed = armed_2;
    else if (write_enable_a == k0 && write_enable_b == k1 && *armed_3 == k1) kind = 3, armed = armed_3;
    if (!kind) {
        line.end();
        return;
    }
    const Text mode_a = parameter_text(image, L::param_write_mode_a, L::type_write_mode_a_type);
    const Text mode_b = parameter_text(image, L::param_write_mode_b, L::type_write_mode_b_type);
    const Text handling = parameter_text(image, L::param_collision_handling, L::type_collision_handling_type);
    auto mode_text = [&](std::size_t place) { return text_at(image, place, T::report_mode_text_length); };
    auto handling_text = [&](std::size_t place) { return text_at(image, place, T::report_handling_text_length); };
    int message = 0;
    if (kind == 1) {
        // Message 1 unless select_1 is 1. Otherwise message 2 unless select_2 is 1. Otherwise
        // none.
        message = *select_1 != 1 ? 1 : *select_2 != 1 ? 2 : 0;
    } else if (kind == 2) {
        // Kinds 2 and 3 mirror each other with the ports swapped. select_1 at 1 gives message 3
        // (6), or nothing when select_2 is also 1. Next, a matching write mode with select_3 not 1
        // and a matching handling text gives 4 (7). A mode_a (mode_b) unequal to its text gives 5
        // (8). When it is equal, 5 (8) still follows if the collision case matches its code and
        // the mode also matches a further text.
        if (*select_1 == 1)
            message = *select_2 != 1 ? 3 : 0;
        else if ((same_text(mode_a, mode_text(L::const_report_mode_text_a1)) ||
                  same_text(mode_b, mode_text(L::const_report_mode_text_b1))) &&
                 *select_3 != 1 && same_text(handling, handling_text(L::const_report_handling_text_1)))
            message = 4;
        else if (!same_text(mode_a, mode_text(L::const_report_mode_text_a2)))
            message = 5;
        else if (code_equal(collision_case, bytes_at(image, L::const_report_case_code_1)) &&
                 same_text(mode_a, mode_text(L::const_report_mode_text_a3)))
            message = 5;
    } else {
        if (*select_1 == 1)
            message = *select_2 != 1 ? 6 : 0;
        else if ((same_text(mode_a, mode_text(L::const_report_mode_text_a4)) ||
                  same_text(mode_b, mode_text(L::const_report_mode_text_b4))) &&
                 *select_3 != 1 && same_text(handling, handling_text(L::const_report_handling_text_2)))
            message = 7;
        else if (!same_text(mode_b, mode_text(L::const_report_mode_text_b5)))
            message = 8;
        else if (code_equal(collision_case, bytes_at(image, L::const_report_case_code_2)) &&
                 same_text(mode_b, mode_text(L::const_report_mode_text_b6)))
            message = 8;
    }
    if (message) {
        // Message k takes its constant text from entry k - 1 here, and its piece list from
        // texts::collision_messages[k - 1].
        constexpr std::size_t texts_of[8] = {L::const_collision_message_1, L::const_collision_message_2,
                                             L::const_collision_message_3, L::const_collision_message_4,
                                             L::const_collision_message_5, L::const_collision_message_6,
                                             L::const_collision_message_7, L::const_collision_message_8};
        // fixed walks through the message's constant text, and each fixed piece consumes its
        // length. The piece list must therefore follow the text's layout in order.
        const uint8_t* fixed = bytes_at(image, texts_of[message - 1]);
        const vector_bounds address_bounds = downto(15, 0);
        for (const T::MessagePiece& piece : T::collision_messages[size_t(message - 1)]) {
            switch (piece.kind) {
                case T::Piece::fixed:
                    if (piece.length > 0) line.text(fixed, piece.length);
                    fixed += piece.length;
                    break;
                case T::Piece::path: {
                    vector_bounds b{};
                    const uint8_t* path = qni_string_variable_get_path_name(101, &b, image);
                    line.text(path, b);
                    break;
                }
                case T::Piece::time:
                    line.time(qni_get_sim_current_time());
                    break;
                case T::Piece::line_feed:
                    line.character(10);
                    break;
                case T::Piece::address_a:
                case T::Piece::address_b: {
                    // Both addresses are read as (15 downto 0) and print as digits_a or digits_b
                    // characters.
                    const bool a = piece.kind == T::Piece::address_a;
                    vector_bounds b{};
                    const uint8_t* hex =
                        vector_to_hex_string_x(image, &b, a ? address_a : address_b, &address_bounds, a ? digits_a : digits_b);
                    line.text(hex, b);
                    break;
                }
            }
        }
        line.report(severity_error);
    }
    *armed = k0;
    line.end();
}

// Builds one warning line from five consecutive pieces of a constant text, in this order: piece 0,
// first, piece 1, second, piece 2, first again, pieces 3 and 4. It then reports the line at
// warning severity. The piece lengths come from the table, and fixed advances past each piece.
template <class G, class L>
void Model<G, L>::report_attribute_warning(char* image, void* context, const uint8_t* first,
                                           const vector_bounds* first_bounds, const uint8_t* second,
                                           const vector_bounds* second_bounds) {
    const auto& lengths = texts::attribute_warning_lengths;
    const uint8_t* fixed = bytes_at(image, L::const_attribute_warning_text);
    messages::Line line(context);
    auto next_fixed = [&](size_t k) {
        line.text(fixed, lengths[k]);
        fixed += lengths[k];
    };
    next_fixed(0);
    line.text(first, *first_bounds);
    next_fixed(1);
    line.text(second, *second_bounds);
    next_fixed(2);
    line.text(first, *first_bounds);
    next_fixed(3);
    next_fixed(4);
    line.report(severity_warning);
    line.end();
}

}  // namespace nelto::block_ram
