// The wording of the block RAM's texts: parameter-check messages, collision messages, the
// attribute warning and the reader's and geometry check's messages. Every text is checked at
// compile time against the length that the model's code expects (block_ram/text_layout.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "block_ram/text_layout.h"

namespace nelto::block_ram_gen {

template <int N, std::size_t M>
constexpr std::string_view fixed(const char (&text)[M]) {
    static_assert(M - 1 == N, "a text of the block RAM does not have the length that the model expects");
    return {text, M - 1};
}

// The five strings of one parameter check, joined in the order of texts::CheckText.
struct CheckTexts {
    std::string_view header, name, model, expected, legal;
    std::string joined() const;
};

const CheckTexts& check_write_mode_a();
const CheckTexts& check_write_mode_b();
const CheckTexts& check_collision_check();
const CheckTexts& check_collision_handling();
const CheckTexts& check_set_reset_priority_a();
const CheckTexts& check_set_reset_priority_b();

std::string_view geometry_mismatch_text();
std::string_view init_file_open_text();

// The fixed pieces of collision message m (1 to 8), joined in their order.
std::string collision_message_text(int m);
// The five fixed texts of the attribute warning, joined.
std::string attribute_warning_text();

}  // namespace nelto::block_ram_gen
