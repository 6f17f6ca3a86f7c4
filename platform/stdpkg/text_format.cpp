#include "platform/stdpkg/text_format.h"

#include <cstdio>

namespace nelto::stdpkg {

std::string integer_text(int32_t value) { return std::to_string(value); }

std::string real_text(double value, int32_t digits) {
    if (digits < 0) digits = 0;
    if (digits > 300) digits = 300;  // more decimals than a double carries
    char buffer[512];
    if (digits == 0)
        std::snprintf(buffer, sizeof buffer, "%e", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.*f", int(digits), value);
    return buffer;
}

std::optional<std::string> time_text(int64_t value, int64_t unit) {
    static const struct {
        int64_t ps;
        const char* name;
    } units[] = {{1, "ps"},
                 {1000, "ns"},
                 {1000000, "us"},
                 {1000000000, "ms"},
                 {1000000000000, "sec"},
                 {60000000000000, "min"},
                 {3600000000000000, "hr"}};
    const char* name = nullptr;
    for (const auto& u : units)
        if (u.ps == unit) name = u.name;
    if (!name) return std::nullopt;

    const bool negative = value < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const auto divisor = uint64_t(unit);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / divisor);
    uint64_t remainder = magnitude % divisor;
    if (remainder != 0) {
        // Decimal fraction by long division; units of minutes and hours need not terminate, so
        // it stops after 15 digits. Trailing zeros are dropped.
        std::string fraction;
        for (int digit = 0; digit < 15 && remainder != 0; ++digit) {
            remainder *= 10;  // remainder < divisor <= 3.6e15, so this stays below 2**64
            fraction += char('0' + remainder / divisor);
            remainder %= divisor;
        }
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (!fraction.empty()) text += "." + fraction;
    }
    return text + " " + name;
}

std::string justify(std::string text, uint8_t justified, int32_t field) {
    if (field <= 0 || size_t(field) <= text.size()) return text;
    const std::string blanks(size_t(field) - text.size(), ' ');
    return justified == 1 ? text + blanks : blanks + text;
}

}  // namespace nelto::stdpkg
