#include "platform/stdpkg/std_logic_textio.h"

#include <algorithm>
#include <string_view>

#include "platform/stdpkg/line.h"
#include "platform/stdpkg/textio_read.h"

using namespace nelto::stdpkg;

namespace {

// The four bits of a hexadecimal digit, or -1.
int hex_value(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void put_digit(uint8_t* value, int32_t digit_index, int bits) {
    for (int b = 0; b < 4; ++b) value[digit_index * 4 + b] = (bits >> (3 - b)) & 1 ? QNI_1 : QNI_0;
}

bool hread(access_object* line, uint8_t* value, int32_t length) {
    if (length <= 0 || length % 4 != 0) return false;
    uint8_t c = ' ';
    do {
        if (!read_character(line, &c, "IEEE.STD_LOGIC_TEXTIO.HREAD")) return false;
    } while (c == ' ' || c == '\r' || c == '\t');
    const int first = hex_value(c);
    if (first < 0) return false;
    // The other digits are one READ of a STRING: taken together, or not at all.
    const size_t more = size_t(length / 4 - 1);
    const std::string_view text = line_text(line);
    if (text.size() < more) return false;
    const std::string_view digits = text.substr(0, more);
    const bool all_hex =
        std::all_of(digits.begin(), digits.end(), [](char d) { return hex_value(uint8_t(d)) >= 0; });
    if (all_hex) {
        put_digit(value, 0, first);
        for (size_t i = 0; i < more; ++i) put_digit(value, int32_t(i + 1), hex_value(uint8_t(digits[i])));
    }
    line_consume(line, more);
    return all_hex;
}

}  // namespace

extern "C" void ieee_std_logic_textio_hread_good(char*, void*, access_object* line, uint8_t* value,
                                                 const vector_bounds* value_bounds, uint8_t* good) {
    const int32_t length = value_bounds && value_bounds->length > 0 && value ? value_bounds->length : 0;
    const bool ok = hread(line, value, length);
    if (!ok && length > 0) std::fill(value, value + length, uint8_t(QNI_0));
    if (good) *good = ok ? 1 : 0;
}
