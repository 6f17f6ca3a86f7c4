// Values as text: the inverse of parse_value_text, for messages and tests.
#include <cstdio>
#include <cstring>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine {

using namespace data_file_detail;

namespace {

void append_utf8(std::string& out, uint8_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

std::string time_as_text(int64_t ps) {
    static constexpr std::pair<int64_t, const char*> kUnits[] = {
        {1'000'000'000'000, "sec"}, {1'000'000'000, "ms"}, {1'000'000, "us"}, {1'000, "ns"}};
    for (const auto& [factor, unit] : kUnits)
        if (ps != 0 && ps % factor == 0) return std::to_string(ps / factor) + " " + unit;
    return std::to_string(ps) + " ps";
}

void format_scalar(const Type& t, const uint8_t* p, std::string& out) {
    switch (t.scalar) {
        case ScalarKind::std_ulogic: out += *p < kStdUlogicChars.size() ? kStdUlogicChars[*p] : '?'; return;
        case ScalarKind::bit: out += *p ? '1' : '0'; return;
        case ScalarKind::boolean: out += *p ? "true" : "false"; return;
        case ScalarKind::character: append_utf8(out, *p); return;
        case ScalarKind::enumeration: out += *p < t.literals.size() ? t.literals[*p] : std::to_string(*p); return;
        case ScalarKind::integer: out += std::to_string(static_cast<int32_t>(load_le(p, 4))); return;
        case ScalarKind::real: {
            const uint64_t bits = load_le(p, 8);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", v);
            out += buf;
            return;
        }
        case ScalarKind::time: out += time_as_text(static_cast<int64_t>(load_le(p, 8))); return;
    }
}

void format_into(const Type& t, const uint8_t*& p, std::string& out, bool in_list) {
    if (t.kind == Type::Kind::scalar) {
        format_scalar(t, p, out);
        p += t.scalar_size();
        return;
    }
    const int32_t n = t.range.length();
    const bool characters = is_character_array(t);
    if (characters && in_list && (n == 0 || t.element->scalar == ScalarKind::character)) {
        // Strings in a list are quoted so that commas and parentheses in them, and empty
        // vectors, read back.
        out += '"';
        for (int32_t i = 0; i < n; ++i, ++p) {
            if (*p == '"') out += '"';
            format_scalar(*t.element, p, out);
        }
        out += '"';
        return;
    }
    if (!characters) out += '(';
    for (int32_t i = 0; i < n; ++i) {
        if (!characters && i) out += ", ";
        format_into(*t.element, p, out, !characters);
    }
    if (!characters) out += ')';
}

}  // namespace

std::string format_value(const Value& v) {
    if (!v.type || v.type->kind == Type::Kind::file || v.type->kind == Type::Kind::access ||
        v.type->kind == Type::Kind::record || v.type->unconstrained)
        return "(no value)";
    if (v.bytes.size() != v.type->byte_size()) return "(malformed value)";
    std::string out;
    const uint8_t* p = v.bytes.data();
    format_into(*v.type, p, out, false);
    return out;
}

}  // namespace nelto::engine
