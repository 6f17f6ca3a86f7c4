// Values: read from the data file's TOML values or from text, checked against their type and
// encoded as they lie in an image; and formatted back to text.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine {

using namespace data_file_detail;

namespace {

// Carries the place of a value for error messages. `path` and `item` are references, so the
// strings they name must outlive the Where. `fail` never returns: it throws a DataFileError built
// from the three fields.
struct Where {
    const std::string& path;
    int line;
    const std::string& item;
    [[noreturn]] void fail(const std::string& message) const { throw DataFileError(path, line, item, message); }
};

// ---- encoding ---------------------------------------------------------------------------

void put_le(std::vector<uint8_t>& out, uint64_t bits, int bytes) {
    // Writes the lowest `bytes` bytes of `bits`, least significant first. For example, bits 0x0102
    // with bytes 4 gives 02 01 00 00. `bytes` above 8 would shift by 64 or more.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}
void put_real(std::vector<uint8_t>& out, double v) {
    uint64_t bits;
    // Copies the double's bit pattern into an integer of the same size instead of converting its
    // value, so the image holds the IEEE bits as 8 little-endian bytes.
    std::memcpy(&bits, &v, sizeof bits);
    put_le(out, bits, 8);
}

void put_integer(std::vector<uint8_t>& out, int64_t v, const Type& t, const Where& at) {
    // A range may run downwards (left above right), so its bounds are ordered first. Then 10
    // downto 0 and 0 to 10 both accept 0 through 10.
    const int64_t low = std::min(t.range.left, t.range.right);
    const int64_t high = std::max(t.range.left, t.range.right);
    if (v < low || v > high)
        at.fail("integer " + std::to_string(v) + " is outside " + describe_type(t) + " (" + describe_range(t.range) +
                ")");
    // The element is 4 bytes: the value's low 32 bits in two's complement, so -1 lies as ff ff ff
    // ff.
    put_le(out, static_cast<uint32_t>(static_cast<int32_t>(v)), 4);
}

void put_checked_real(std::vector<uint8_t>& out, double v, const Where& at) {
    // Rejects infinities and NaN, whether they come from a TOML float or from a conversion that
    // overflowed.
    if (!std::isfinite(v)) at.fail("real value out of range");
    put_real(out, v);
}

// ---- characters -------------------------------------------------------------------------

// One character of the 8-bit character set from UTF-8 text at `i`; false when the bytes are
// not UTF-8 or the character lies outside the set.
bool next_character(std::string_view s, size_t& i, uint8_t& c) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Bytes below 0x80 are taken as they are, one byte per character.
    if (b < 0x80) {
        c = b;
        ++i;
        return true;
    }
    // Two-byte sequences with lead byte 0xC2 or 0xC3 are the code points 0x80 to 0xFF. Any other
    // non-ASCII lead byte, a bare continuation byte or a truncated pair fails, and `i` is left
    // unchanged.
    if ((b == 0xc2 || b == 0xc3) && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xc0) == 0x80) {
        // Joins the lead byte's low 2 bits with the continuation's low 6. For example, "é" is C3
        // A9, which gives (3 << 6) | 0x29 = 0xE9.
        c = static_cast<uint8_t>(((b & 0x03) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3f));
        i += 2;
        return true;
    }
    return false;
}

bool is_hex_literal(std::string_view s) {
    // Matches x"..." or X"...". The minimum of three characters admits x"", which yields no
    // elements.
    return s.size() >= 3 && (s[0] == 'x' || s[0] == 'X') && s[1] == '"' && s.back() == '"';
}

std::vector<uint8_t> hex_elements(std::string_view s, ScalarKind kind, const Where& at) {
    const std::string_view digits = s.substr(2, s.size() - 3);
    std::vector<uint8_t> out;
    // A bit element is its position 0 or 1. A std_ulogic element uses the positions of '0' and '1'
    // in kStdUlogicChars, which are 2 and 3.
    const uint8_t zero = kind == ScalarKind::bit ? 0 : 2;  // '0' and '1' of bit or std_ulogic
    for (size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        // An underscore is skipped only between two other characters and never right after another
        // underscore. A leading, trailing or doubled underscore falls through to the failure
        // below.
        if (c == '_' && i > 0 && i + 1 < digits.size() && digits[i - 1] != '_') continue;
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            at.fail("bad hexadecimal literal " + in_quotes(s));
        // Each hex digit becomes four elements, most significant bit first. x"A" gives 1,0,1,0 for
        // bit and 3,2,3,2 for std_ulogic.
        for (int bit = 3; bit >= 0; --bit) out.push_back(static_cast<uint8_t>(zero + ((v >> bit) & 1)));
    }
    return out;
}

// The elements of a one-dimensional std_ulogic, bit or character array written as a string.
std::vector<uint8_t> character_elements(std::string_view s, ScalarKind kind, const Where& at) {
    // Hex literals apply only to bit and std_ulogic. For characters, x"..." is taken as its own
    // characters.
    if (kind != ScalarKind::character && is_hex_literal(s)) return hex_elements(s, kind, at);
    std::vector<uint8_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (kind == ScalarKind::std_ulogic) {
            // A std_ulogic element is the index of its character in kStdUlogicChars, matched
            // exactly as written.
            const size_t p = kStdUlogicChars.find(c);
            if (p == std::string_view::npos)
                at.fail("bad std_ulogic value " + in_quotes(s.substr(i, 1)) + " in " + in_quotes(s) +
                        " (one of U X 0 1 Z W L H -)");
            out.push_back(static_cast<uint8_t>(p));
            ++i;
        } else if (kind == ScalarKind::bit) {
            if (c != '0' && c != '1') at.fail("bad bit value " + in_quotes(s.substr(i, 1)) + " in " + in_quotes(s));
            out.push_back(static_cast<uint8_t>(c - '0'));
            ++i;
        } else {
            uint8_t code;
            // next_character advances `i` itself, by one byte or by two.
            if (!next_character(s, i, code)) at.fail("character outside the 8-bit character set in " + in_quotes(s));
            out.push_back(code);
        }
    }
    return out;
}

// A character literal 'c' (its inner text) or the text itself.
std::string_view unquote_character(std::string_view s) {
    // Strips quotes only when at least one character lies between them. Text of more than one
    // inner character is rejected later by put_single_character.
    if (s.size() >= 3 && s.front() == '\'' && s.back() == '\'') return s.substr(1, s.size() - 2);
    return s;
}

void put_single_character(std::vector<uint8_t>& out, std::string_view s, const Type& t, const Where& at) {
    const auto elements = character_elements(s, t.scalar, at);
    // Exactly one element must result. A hex literal is refused even for a single element, because
    // a hex digit stands for four elements.
    if (elements.size() != 1 || is_hex_literal(s))
        at.fail("expected one character for " + describe_type(t) + " but found " + in_quotes(s));
    out.push_back(elements[0]);
}

void put_enumeration(std::vector<uint8_t>& out, std::string_view s, const Type& t, const Where& at) {
    const bool character_literal = s.size() >= 3 && s.front() == '\'' && s.back() == '\'';
    // Character literals keep their case and are compared as written. Identifiers are lowered
    // before comparison.
    const std::string wanted = character_literal ? std::string(s) : to_lower(s);
    const std::string bare_character = "'" + std::string(s) + "'";
    for (size_t i = 0; i < t.literals.size(); ++i) {
        const std::string& lit = t.literals[i];
        // A lone unquoted character also matches the literal written with quotes. For literals
        // {"idle", "'x'"}, the text IDLE gives 0, and both x and 'x' give 1. The element is one
        // byte holding the literal's index.
        if (lit == wanted || (!character_literal && s.size() == 1 && lit == bare_character)) {
            out.push_back(static_cast<uint8_t>(i));
            return;
        }
    }
    at.fail(in_quotes(s) + " is not a literal of " + describe_type(t));
}

std::optional<int64_t> parse_integer(std::string_view s) {
    if (!is_integer_text(s)) return std::nullopt;
    // from_chars does not accept a leading '+', so it is dropped after is_integer_text has checked
    // the sign.
    if (s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text beyond the int64 range makes from_chars report an error, so it yields nullopt rather
    // than a wrapped value.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

void put_time(std::vector<uint8_t>& out, std::string_view s, const Where& at) {
    std::string error;
    const auto ps = parse_time(s, error);
    if (!ps) at.fail(error);
    // Picoseconds are stored as 8 bytes of the signed count's two's complement.
    put_le(out, static_cast<uint64_t>(*ps), 8);
}

// ---- from TOML --------------------------------------------------------------------------

std::string describe_node(const TomlNode& n) {
    if (n.is_string()) return "the string " + in_quotes(n.string());
    if (n.is_integer()) return "the integer " + std::to_string(n.integer_value);
    if (n.is_floating_point()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", n.real_value);
        return std::string("the number ") + buf;
    }
    if (n.is_boolean()) return n.boolean_value ? "true" : "false";
    if (n.is_array()) return "an array";
    if (n.is_table()) return "a table";
    // Any node that is none of the kinds above is reported as a date or time.
    return "a date or time";
}

[[noreturn]] void wrong_kind(const TomlNode& n, const Type& t, const std::string& expected, const Where& at) {
    at.fail("expected " + expected + " for " + describe_type(t) + " but found " + describe_node(n));
}

std::string_view need_string(const TomlNode& n, const Type& t, const std::string& expected, const Where& at) {
    if (!n.is_string()) wrong_kind(n, t, expected, at);
    return n.string();
}

// Each scalar kind accepts only its TOML kind, with one exception: a real accepts an integer as
// well. An integer above 2^53 may lose precision in that conversion. Integers reject floats such
// as 3.0.
void scalar_from_toml(const TomlNode& n, const Type& t, std::vector<uint8_t>& out, const Where& at) {
    switch (t.scalar) {
        case ScalarKind::std_ulogic:
        case ScalarKind::bit:
        case ScalarKind::character:
            put_single_character(out, need_string(n, t, "a one-character string", at), t, at);
            return;
        case ScalarKind::boolean:
            if (!n.is_boolean()) wrong_kind(n, t, "true or false", at);
            out.push_back(n.boolean_value ? 1 : 0);
            return;
        case ScalarKind::enumeration: put_enumeration(out, need_string(n, t, "a literal", at), t, at); return;
        case ScalarKind::integer:
            if (!n.is_integer()) wrong_kind(n, t, "an integer", at);
            put_integer(out, n.integer_value, t, at);
            return;
        case ScalarKind::real:
            if (n.is_integer())
                put_checked_real(out, static_cast<double>(n.integer_value), at);
            else if (n.is_floating_point())
                put_checked_real(out, n.real_value, at);
            else
                wrong_kind(n, t, "a number", at);
            return;
        case ScalarKind::time: put_time(out, need_string(n, t, "a time such as \"10 ns\"", at), at); return;
    }
}

void check_count(int64_t found, const Type& t, std::string_view what, const Where& at) {
    // The element count fixed by the array type's constrained range.
    const int64_t wanted = t.range.length();
    if (found != wanted)
        at.fail(std::string(what) + " has " + std::to_string(found) + " elements but " + describe_type(t) + " has " +
                std::to_string(wanted));
}

int64_t count_from_toml(const TomlNode& n, const Type& t, const Where& at) {
    // For character arrays the count is the number of decoded elements, not of bytes. A two-byte
    // UTF-8 character counts once, and x"F" counts four for bit.
    if (is_character_array(t))
        return int64_t(character_elements(need_string(n, t, "a string", at), t.element->scalar, at).size());
    if (!n.is_array()) wrong_kind(n, t, "an array", at);
    return int64_t(n.count);
}

void encode_from_toml(const TomlNode& n, const Type& t, std::vector<uint8_t>& out, const Where& at) {
    if (t.kind == Type::Kind::scalar) return scalar_from_toml(n, t, out, at);
    if (t.kind == Type::Kind::record) {
        // One value per field, in declaration order; padding bytes are 0.
        if (!n.is_array()) wrong_kind(n, t, "an array with one value per field", at);
        const std::span<const TomlNode> values = n.array();
        if (values.size() != t.fields.size())
            at.fail("the record " + describe_type(t) + " has " + std::to_string(t.fields.size()) +
                    " fields but the array has " + std::to_string(values.size()) + " values");
        const size_t base = out.size();
        // The record's bytes are zeroed first, and each field is encoded on its own, then copied
        // to its offset. Padding therefore stays 0 whatever order the fields lie in.
        out.resize(base + t.record_size, 0);
        for (size_t i = 0; i < values.size(); ++i) {
            std::vector<uint8_t> field;
            // Each field's errors are reported at the line of its own TOML value.
            encode_from_toml(values[i], *t.fields[i].type, field, Where{at.path, line_of(values[i]), at.item});
            std::copy(field.begin(), field.end(), out.begin() + ptrdiff_t(base + t.fields[i].offset));
        }
        return;
    }
    // Kinds other than scalar, record and array have no value form.
    if (t.kind != Type::Kind::array) at.fail(describe_type(t) + " has no literal values");
    if (is_character_array(t)) {
        const std::string_view s = need_string(n, t, "a string", at);
        const auto elements = character_elements(s, t.element->scalar, at);
        check_count(int64_t(elements.size()), t, "the value " + in_quotes(s), at);
        out.insert(out.end(), elements.begin(), elements.end());
        return;
    }
    if (!n.is_array()) wrong_kind(n, t, "an array", at);
    const std::span<const TomlNode> elements = n.array();
    check_count(int64_t(elements.size()), t, "the array", at);
    // Elements are appended in order, each at its own TOML line, so an array of arrays lies as one
    // run of its scalars.
    for (const TomlNode& e : elements) encode_from_toml(e, *t.element, out, Where{at.path, line_of(e), at.item});
}

// ---- from text --------------------------------------------------------------------------

// The body of a string literal "..." with doubled quotes undone, or the text itself.
std::string string_body(std::string_view s, const Where& at) {
    // Text without surrounding quotes is returned as it stands.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
    std::string body;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '"') {
            // A quote inside the body must be doubled. "a""b" gives a"b. A lone quote, or a pair
            // that would take the closing quote, fails.
            if (i + 2 >= s.size() || s[i + 1] != '"') at.fail("bad string literal " + in_quotes(s));
            ++i;
        }
        body += s[i];
    }
    return body;
}

std::vector<uint8_t> character_elements_from_text(std::string_view s, ScalarKind kind, const Where& at) {
    // x"..." is checked before quotes are stripped, since x"..." does not begin with a quote.
    if (kind != ScalarKind::character && is_hex_literal(s)) return hex_elements(s, kind, at);
    return character_elements(string_body(s, at), kind, at);
}

// The element texts of "(a, b, c)"; "()" has none.
std::vector<std::string_view> split_list(std::string_view s, const Type& t, const Where& at) {
    if (s.size() < 2 || s.front() != '(' || s.back() != ')')
        at.fail("expected a list \"(a, b, ...)\" for " + describe_type(t) + " but found " + in_quotes(s));
    const std::string_view inner = s.substr(1, s.size() - 2);
    std::vector<std::string_view> parts;
    // "()" and "( )" have no elements, while "(a,)" gives a second, empty element.
    if (trim(inner).empty()) return parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        // Skips a three-character character literal, so '(' , ',' and ')' inside it neither split
        // the list nor change the depth. The loop's increment then moves past the closing quote.
        if (c == '\'' && i + 2 < inner.size() && inner[i + 2] == '\'') {
            i += 2;
        } else if (c == '"') {
            // Skips a string up to its next quote, so commas and parentheses inside a string do
            // not count. An unclosed string runs to the end of the list.
            for (++i; i < inner.size() && inner[i] != '"'; ++i) {
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A ')' without an earlier '(' fails at once. A '(' that is never closed is caught
            // after the loop.
            if (--depth < 0) at.fail("unbalanced parentheses in " + in_quotes(s));
        } else if (c == ',' && depth == 0) {
            // Only commas at depth 0 split the list, so "((1,2),(3,4))" gives the two parts
            // "(1,2)" and "(3,4)".
            parts.push_back(trim(inner.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (depth != 0) at.fail("unbalanced parentheses in " + in_quotes(s));
    parts.push_back(trim(inner.substr(start)));
    return parts;
}

void scalar_from_text(std::string_view s, const Type& t, std::vector<uint8_t>& out, const Where& at) {
    switch (t.scalar) {
        case ScalarKind::std_ulogic:
        case ScalarKind::bit:
        // Accepts 'c' or a bare c.
        case ScalarKind::character: put_single_character(out, unquote_character(s), t, at); return;
        case ScalarKind::boolean: {
            // true and false are matched without regard to case.
            const std::string lower = to_lower(s);
            if (lower != "true" && lower != "false")
                at.fail("expected true or false for " + describe_type(t) + " but found " + in_quotes(s));
            out.push_back(lower == "true" ? 1 : 0);
            return;
        }
        case ScalarKind::enumeration: put_enumeration(out, s, t, at); return;
        case ScalarKind::integer: {
            const auto v = parse_integer(s);
            if (!v) at.fail("expected an integer for " + describe_type(t) + " but found " + in_quotes(s));
            put_integer(out, *v, t, at);
            return;
        }
        case ScalarKind::real: {
            // The syntax is checked first because from_chars would also accept forms such as "inf"
            // or "nan" and hex floats. Integer text such as "5" is allowed here.
            if (!is_integer_text(s) && !is_real_text(s))
                at.fail("expected a number for " + describe_type(t) + " but found " + in_quotes(s));
            const std::string_view digits = s.front() == '+' ? s.substr(1) : s;
            double v = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            // Out-of-range text such as 1e999 makes from_chars report an error, which is reported
            // here.
            if (ec != std::errc() || end != digits.data() + digits.size()) at.fail("real value out of range");
            put_checked_real(out, v, at);
            return;
        }
        case ScalarKind::time: put_time(out, s, at); return;
    }
}

int64_t count_from_text(std::string_view s, const Type& t, const Where& at) {
    // Counts elements from text so that an unconstrained array can be constrained before encoding.
    if (is_character_array(t)) return int64_t(character_elements_from_text(s, t.element->scalar, at).size());
    return int64_t(split_list(s, t, at).size());
}

// Characters and strings are taken as they stand (a space is a character); any other value
// may have spaces around it.
bool is_character_text(const Type& t) {
    if (t.kind == Type::Kind::scalar) return t.scalar == ScalarKind::character;
    return is_character_array(t) && t.element->scalar == ScalarKind::character;
}

std::string_view value_text(std::string_view s, const Type& t) {
    if (!is_character_text(t)) return trim(s);
    // A one-character text stays as it is, so " " is a space. Longer text is trimmed so that
    // spaces around 'c' are allowed. Character strings are never trimmed.
    if (t.kind == Type::Kind::scalar && s.size() != 1) return trim(s);  // 'c' with spaces around
    return s;
}

void encode_from_text(std::string_view s, const Type& t, std::vector<uint8_t>& out, const Where& at, int depth) {
    s = value_text(s, t);
    if (t.kind == Type::Kind::scalar) return scalar_from_text(s, t, out, at);
    // Records and other non-array kinds have no text form here. The depth bound stops the
    // recursion beyond 64 levels of nested lists.
    if (t.kind != Type::Kind::array || depth > 64) at.fail(describe_type(t) + " has no literal values");
    if (is_character_array(t)) {
        const auto elements = character_elements_from_text(s, t.element->scalar, at);
        check_count(int64_t(elements.size()), t, "the value " + in_quotes(s), at);
        out.insert(out.end(), elements.begin(), elements.end());
        return;
    }
    const auto parts = split_list(s, t, at);
    check_count(int64_t(parts.size()), t, "the value " + in_quotes(s), at);
    // Element texts are encoded in order and reported at the same line, since text values lie on
    // one line.
    for (const auto part : parts) encode_from_text(part, *t.element, out, at, depth + 1);
}

}  // namespace

namespace data_file_detail {

bool is_integer_text(std::string_view s) {
    // Accepts an optional sign and then one or more digits, and nothing else. "", "-" and "+" are
    // false.
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool is_real_text(std::string_view s) {
    const auto digits = [&](size_t& i) {
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i > start;
    };
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    // Digits are required before any '.', so ".5" is false.
    if (!digits(i)) return false;
    bool real = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        // Digits are required after a '.', so "1." is false.
        if (!digits(i)) return false;
        real = true;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        real = true;
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        if (!digits(i)) return false;
    }
    // Text is real only if it has a fraction or an exponent, so "12" is false, while "1.5" and
    // "2e3" are true.
    return real && i == s.size();
}

std::optional<int64_t> parse_time(std::string_view text, std::string& error) {
    const std::string_view s = trim(text);
    const std::string form =
        "bad time " + in_quotes(text) + ": expected \"<integer> <unit>\", unit fs, ps, ns, us, ms or sec";
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    const size_t digits_start = i;
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Once the next digit could overflow, accumulation stops but the digits are still
        // consumed. The overflow is reported only after the unit has been checked.
        if (magnitude > (UINT64_MAX - 9) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + uint64_t(s[i] - '0');
    }
    const size_t digits_end = i;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // At least one digit and at least one space or tab before the unit are required, so "10ns" and
    // "ns" both fail.
    if (digits_end == digits_start || i == digits_end || i == s.size()) {
        error = form;
        return std::nullopt;
    }
    // The unit is the rest of the trimmed text, lowered, and must equal a unit exactly. For
    // example, "10 ns" gives 10 × 1000 = 10000 ps.
    const std::string unit = to_lower(s.substr(i));
    static constexpr std::pair<std::string_view, uint64_t> kUnits[] = {
        {"ps", 1}, {"ns", 1'000}, {"us", 1'000'000}, {"ms", 1'000'000'000}, {"sec", 1'000'000'000'000}};
    uint64_t ps = 0;
    if (unit == "fs") {
        // Femtoseconds must come to whole picoseconds: "2000 fs" gives 2 ps, while "1500 fs"
        // fails.
        if (magnitude % 1000 != 0) {
            error = "bad time " + in_quotes(text) + ": not a whole number of picoseconds";
            return std::nullopt;
        }
        ps = magnitude / 1000;
    } else {
        const auto* u =
            std::find_if(std::begin(kUnits), std::end(kUnits), [&](const auto& e) { return e.first == unit; });
        if (u == std::end(kUnits)) {
            error = "bad time unit " + in_quotes(unit) + " in " + in_quotes(text) + " (fs, ps, ns, us, ms or sec)";
            return std::nullopt;
        }
        // A GCC/Clang builtin that detects the unsigned 64-bit product overflowing.
        if (__builtin_mul_overflow(magnitude, u->second, &ps)) overflow = true;
    }
    // Negative times may reach 2^63, so that INT64_MIN is representable. Positive times stop at
    // INT64_MAX.
    const uint64_t limit = negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX};
    if (overflow || ps > limit) {
        error = "time " + in_quotes(text) + " is out of range";
        return std::nullopt;
    }
    // Negation is done in unsigned arithmetic, so 2^63 wraps to INT64_MIN instead of overflowing a
    // signed value.
    return negative ? static_cast<int64_t>(0 - ps) : static_cast<int64_t>(ps);
}

Value value_from_toml(const TomlNode& node, const TypeRef& type, const std::string& path, const std::string& item) {
    const Where at{path, line_of(node), item};
    TypeRef t = type;
    // An unconstrained type is constrained first by the value's element count, so byte_size is
    // known for the reserve. Encoding then checks the count again.
    if (t->unconstrained) t = constrain_by_count(t, count_from_toml(node, *t, at), path, at.line, item);
    Value v{t, {}};
    v.bytes.reserve(t->byte_size());
    encode_from_toml(node, *t, v.bytes, at);
    return v;
}

}  // namespace data_file_detail

Value parse_value_text(std::string_view text, const TypeRef& type, const std::string& path, int line,
                       const std::string& item) {
    const Where at{path, line, item};
    // A null type fails before any use.
    if (!type) at.fail("no type for the value " + in_quotes(text));
    // The text is trimmed, or left as it is, once by the rule for the type. Counting and encoding
    // then see the same text.
    text = value_text(text, *type);
    TypeRef t = type;
    // Only arrays are constrained by count here. The TOML path checks `unconstrained` alone.
    if (t->kind == Type::Kind::array && t->unconstrained)
        t = constrain_by_count(t, count_from_text(text, *t, at), path, line, item);
    Value v{t, {}};
    v.bytes.reserve(t->byte_size());
    // Encoding starts at nesting depth 0, which the depth limit of encode_from_text counts from.
    encode_from_text(text, *t, v.bytes, at, 0);
    return v;
}

}  // namespace nelto::engine
