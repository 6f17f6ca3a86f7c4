#include "platform/stdpkg/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nelto::stdpkg {

std::string integer_text(int32_t value) { return std::to_string(value); }

namespace {

// REAL'IMAGE: the fewest significant digits that read back as the same double, written as a
// decimal literal with at least one digit after the point; exponent form ("1.0e+20", "2.5e-7")
// below 1.0e-4 and from 1.0e+17 on.
std::string real_image(double value) {
    if (!std::isfinite(value)) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    // buffer: [-]d[.ddd]e(+|-)xx
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 17) {
        out += digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0");
        return out + (exponent < 0 ? "e-" : "e+") + std::to_string(exponent < 0 ? -exponent : exponent);
    }
    if (exponent < 0) return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0') + ".0";
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string real_text(double value, int32_t digits) {
    if (digits <= 0) return real_image(value);
    if (digits > 300) digits = 300;  // more decimals than a double carries
    // The largest double has 309 digits before the point: size the text by what it needs.
    const int length = std::snprintf(nullptr, 0, "%.*f", int(digits), value);
    std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", int(digits), value);
    text.pop_back();
    return text;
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
