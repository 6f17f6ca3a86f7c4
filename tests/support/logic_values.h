// std_logic values written as text in the tests ("UX01ZWLH-"), BIT vectors written as "0110",
// vector arguments built from such text, and strings taken back from element bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/qni.h"

namespace test_values {

// std_ulogic codes from their characters, and back.
inline uint8_t logic_code(char c) { return uint8_t(std::string_view("UX01ZWLH-").find(c)); }
inline char logic_char(uint8_t v) { return v < 9 ? "UX01ZWLH-"[v] : '?'; }

inline std::string logic_text(const uint8_t* data, int32_t length) {
    std::string out;
    for (int32_t i = 0; i < length; ++i) out += logic_char(data[i]);
    return out;
}

// BIT vectors ("0110", leftmost first) as bytes 0 and 1, and back.
inline std::vector<uint8_t> bits(std::string_view text) {
    std::vector<uint8_t> out;
    for (char c : text) out.push_back(c == '1' ? 1 : 0);
    return out;
}
inline std::string bit_text(const uint8_t* data, int32_t length) {
    std::string out;
    for (int32_t i = 0; i < length; ++i) out += data[i] ? '1' : '0';
    return out;
}

// A vector argument: the elements of `text` leftmost first, with bounds (n - 1 downto 0) or,
// when `ascending`, (0 to n - 1).
struct Slv {
    std::vector<uint8_t> data;
    vector_bounds bounds;

    explicit Slv(std::string_view text, bool ascending = false) {
        for (char c : text) data.push_back(logic_code(c));
        const auto n = int32_t(data.size());
        bounds = ascending ? vector_bounds{0, n - 1, 1, n} : vector_bounds{n - 1, 0, -1, n};
    }
    const uint8_t* p() const { return data.data(); }
    uint8_t* p() { return data.data(); }
    const vector_bounds* b() const { return &bounds; }
    std::string text() const { return logic_text(data.data(), int32_t(data.size())); }
};

// The characters of `length` bytes (none for a null or negative length).
inline std::string char_text(const uint8_t* data, int32_t length) {
    return length > 0 ? std::string(reinterpret_cast<const char*>(data), size_t(length)) : std::string();
}

inline bool same_bounds(const vector_bounds& a, const vector_bounds& b) {
    return a.left == b.left && a.right == b.right && a.direction == b.direction && a.length == b.length;
}

}  // namespace test_values
