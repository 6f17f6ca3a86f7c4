#include "platform/engine/core/time_text.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>

namespace nelto::engine {

namespace {

struct Unit {
    std::string_view name;
    int64_t femtoseconds;
};

constexpr std::array<Unit, 6> kUnits{{
    {"fs", 1},
    {"ps", 1'000},
    {"ns", 1'000'000},
    {"us", 1'000'000'000},
    {"ms", 1'000'000'000'000},
    {"sec", 1'000'000'000'000'000},
}};

constexpr std::string_view kUnitList = "units: fs, ps, ns, us, ms, sec";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) { return c == ' ' || c == '\t'; }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

std::optional<int64_t> fail(std::string* why, std::string_view reason) {
    if (why) *why = std::string(reason);
    return std::nullopt;
}

}  // namespace

std::optional<int64_t> parse_time_text(std::string_view text, std::string* why) {
    size_t pos = 0;
    while (pos < text.size() && is_space(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == '-') return fail(why, "must not be negative");

    // The number: digits, optionally '.' and more digits, kept exact as mantissa / 10^scale.
    // Trailing zeros of the fraction are dropped; more than 15 significant fraction digits
    // are finer than a femtosecond even in seconds, so such a value is never whole ps.
    using Wide = unsigned __int128;
    const Wide kCeiling = Wide(1) << 120;
    Wide mantissa = 0;
    bool too_large = false;
    auto append_digit = [&](char digit) {
        mantissa = mantissa * 10 + unsigned(digit - '0');
        if (mantissa >= kCeiling) too_large = true, mantissa = kCeiling;
    };
    size_t digits_start = pos;
    for (; pos < text.size() && is_digit(text[pos]); ++pos) append_digit(text[pos]);
    if (pos == digits_start) return fail(why, "a number is missing");
    int scale = 0;
    if (pos < text.size() && text[pos] == '.') {
        size_t fraction_start = ++pos;
        while (pos < text.size() && is_digit(text[pos])) ++pos;
        if (pos == fraction_start) return fail(why, "digits must follow the '.'");
        std::string_view fraction = text.substr(fraction_start, pos - fraction_start);
        while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
        if (fraction.size() > 15) return fail(why, "not a whole number of ps");
        for (char digit : fraction) append_digit(digit);
        scale = int(fraction.size());
    }
    while (pos < text.size() && is_space(text[pos])) ++pos;
    size_t unit_start = pos;
    while (pos < text.size() && !is_space(text[pos])) ++pos;
    std::string_view unit_text = text.substr(unit_start, pos - unit_start);
    while (pos < text.size() && is_space(text[pos])) ++pos;
    if (pos != text.size()) return fail(why, kUnitList);

    const Unit* unit = nullptr;
    for (const Unit& u : kUnits) {
        if (equals_ignoring_case(unit_text, u.name)) unit = &u;
    }
    if (!unit) return fail(why, kUnitList);
    if (too_large) return fail(why, "too large");

    // femtoseconds = mantissa * unit / 10^scale, exactly.
    Wide divisor = 1;
    for (int i = 0; i < scale; ++i) divisor *= 10;
    Wide scaled_unit = Wide(unit->femtoseconds);
    // Cancel common factors of ten first so the product stays within 128 bits.
    while (divisor > 1 && scaled_unit % 10 == 0) divisor /= 10, scaled_unit /= 10;
    while (divisor > 1 && mantissa % 10 == 0) divisor /= 10, mantissa /= 10;
    if (divisor > 1) return fail(why, "not a whole number of ps");
    const Wide limit_fs = Wide(std::numeric_limits<int64_t>::max()) * 1000 + 999;
    if (mantissa != 0 && scaled_unit > limit_fs / mantissa) return fail(why, "too large");
    Wide femtoseconds = mantissa * scaled_unit;
    if (femtoseconds % 1000 != 0) return fail(why, "not a whole number of ps");
    Wide picoseconds = femtoseconds / 1000;
    if (picoseconds > Wide(std::numeric_limits<int64_t>::max())) return fail(why, "too large");
    return static_cast<int64_t>(picoseconds);
}

size_t format_time(int64_t ps, char (&out)[kTimeTextSize]) {
    struct PrintUnit {
        const char* name;
        uint64_t picoseconds;
    };
    static constexpr PrintUnit kLargestFirst[] = {
        {"sec", 1'000'000'000'000}, {"ms", 1'000'000'000}, {"us", 1'000'000}, {"ns", 1'000}, {"ps", 1}};
    // The magnitude as unsigned, so that the most negative value has one too.
    const uint64_t magnitude = ps < 0 ? uint64_t(0) - uint64_t(ps) : uint64_t(ps);
    for (const PrintUnit& unit : kLargestFirst) {
        if (magnitude % unit.picoseconds == 0 && (magnitude != 0 || unit.picoseconds == 1)) {
            const int n = std::snprintf(out, sizeof out, "%s%llu%s", ps < 0 ? "-" : "",
                                        static_cast<unsigned long long>(magnitude / unit.picoseconds), unit.name);
            return size_t(n);
        }
    }
    return 0;
}

std::string format_time(int64_t ps) {
    char text[kTimeTextSize];
    return std::string(text, format_time(ps, text));
}

}  // namespace nelto::engine
