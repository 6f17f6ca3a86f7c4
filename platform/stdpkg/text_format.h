// The texts that std.textio's WRITE procedures and the 'IMAGE service produce.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nelto::stdpkg {

// INTEGER'IMAGE: decimal, '-' before a negative value.
std::string integer_text(int32_t value);
// WRITE of a REAL: `digits` 0 gives REAL'IMAGE, the shortest decimal literal that reads back as
// the same value ("3.5", "1.0", "1.0e+20"); more gives that many decimals in fixed notation.
std::string real_text(double value, int32_t digits);
// WRITE of a TIME as a multiple of `unit` (picoseconds): "5 ns", "5.5 ns", "-1 us". Nothing
// when `unit` is not one of the units of TIME at picosecond resolution.
std::optional<std::string> time_text(int64_t value, int64_t unit);
// The FIELD and JUSTIFIED rule of WRITE: blanks on the left (right-justified, 0) or on the
// right (left-justified, 1) up to `field` characters; a longer text is not cut.
std::string justify(std::string text, uint8_t justified, int32_t field);

}  // namespace nelto::stdpkg
