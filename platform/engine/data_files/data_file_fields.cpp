// Text helpers and the checked reading of TOML tables for the data-file reader.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine::data_file_detail {

// Only ASCII 'A' to 'Z' change; every other byte, including those of 0x80 and above, is copied as
// it is, so "Data_7" becomes "data_7".
std::string to_lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');  // the C locale's tolower, inline
    return s;
}

// Only space, tab, newline and carriage return are stripped, from both ends. The result views the
// caller's text, so it lives no longer than that text; text made only of these characters gives an
// empty view.
std::string_view trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// It must start with a letter, must not end with '_' and must hold no "__", and the rest may only
// be ASCII letters, digits and single underscores. "a_b1" passes; "_a", "a_", "a__b", "1a" and ""
// fail.
bool is_identifier(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !letter(text.front()) || text.back() == '_') return false;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            if (text[i - 1] == '_') return false;
        } else if (!letter(c) && !digit(c)) {
            return false;
        }
    }
    return true;
}

// Only the first 60 bytes are shown, with "..." added when the text is longer. Bytes below 0x20
// and 0x7f become \xNN, so a tab shows as \x09, while bytes of 0x80 and above pass unchanged.
std::string in_quotes(std::string_view text) {
    constexpr size_t kShown = 60;
    std::string s = "\"";
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        } else {
            s += static_cast<char>(c);
        }
    }
    if (text.size() > kShown) s += "...";
    return s + "\"";
}

// Only references to `table` and `path` are kept, so both must outlive the reader and every fault
// it throws.
FieldReader::FieldReader(const TomlNode& table, const std::string& path, std::string item)
    : table_(table), path_(path), item_(std::move(item)) {}

// Before name() has set an item, a fault is named after the field itself.
std::string FieldReader::item_for(std::string_view field) const { return item_.empty() ? std::string(field) : item_; }

// The line is that of `at` when one is given; otherwise it is the table's own line, as for a
// missing field.
void FieldReader::fail(std::string_view field, const TomlNode* at, const std::string& message) const {
    throw DataFileError(path_, at ? line_of(*at) : line(), item_for(field), message);
}

int FieldReader::line() const { return std::max(1, line_of(table_)); }

// Of several unknown fields, the first in the order of their names is named.
void FieldReader::allow_only(std::initializer_list<std::string_view> allowed) const {
    // The smallest key wins, not the first entry met, so the same file always names the same
    // field: with "zeta" and "alpha" both unknown, "alpha" is reported.
    const TomlEntry* unknown = nullptr;
    for (const TomlEntry& entry : table_.entries()) {
        if (std::find(allowed.begin(), allowed.end(), entry.key) != allowed.end()) continue;
        if (!unknown || entry.key < unknown->key) unknown = &entry;
    }
    if (unknown)
        throw DataFileError(path_, line_of(*unknown), item_for(unknown->key),
                            "unknown field '" + std::string(unknown->key) + "'");
}

const TomlNode* FieldReader::find(std::string_view field) const { return table_.get(field); }

const TomlNode& FieldReader::need(std::string_view field) const {
    const TomlNode* node = find(field);
    // fail never returns, so `*node` below is never reached with a null pointer.
    if (!node) fail(field, nullptr, "missing field '" + std::string(field) + "'");
    return *node;
}

// With `required` false, an absent field gives nullopt; a field that is present but not a string
// still fails. The value is copied into a new string.
std::optional<std::string> FieldReader::string(std::string_view field, bool required) const {
    const TomlNode* node = required ? &need(field) : find(field);
    if (!node) return std::nullopt;
    if (!node->is_string()) fail(field, node, "'" + std::string(field) + "' must be a string");
    return std::string(node->string());
}

// The view points into the TOML tree, so it stays valid only while that tree lives.
std::string_view FieldReader::text(std::string_view field) const {
    const TomlNode& node = need(field);
    if (!node.is_string()) fail(field, &node, "'" + std::string(field) + "' must be a string");
    return node.string();
}

// Both bounds are inclusive. With min 0 and max 255, a value of 300 fails with "'enum' is 300, it
// must lie in 0 .. 255".
std::optional<int64_t> FieldReader::integer(std::string_view field, bool required, int64_t min, int64_t max) const {
    const TomlNode* node = required ? &need(field) : find(field);
    if (!node) return std::nullopt;
    if (!node->is_integer()) fail(field, node, "'" + std::string(field) + "' must be an integer");
    const int64_t v = node->integer_value;
    if (v < min || v > max)
        fail(field, node,
             "'" + std::string(field) + "' is " + std::to_string(v) + ", it must lie in " + std::to_string(min) +
                 " .. " + std::to_string(max));
    return v;
}

// The field is always optional; callers pick their own default, as value_or(false) does.
std::optional<bool> FieldReader::boolean(std::string_view field) const {
    const TomlNode* node = find(field);
    if (!node) return std::nullopt;
    if (!node->is_boolean()) fail(field, node, "'" + std::string(field) + "' must be true or false");
    return node->boolean_value;
}

// Later faults from this reader name the lower-cased declaration, so name() must run before
// allow_only for an unknown field to be reported under the declaration's name.
std::string FieldReader::name() {
    const std::string_view written = text("name");
    if (!is_identifier(written)) fail("name", find("name"), in_quotes(written) + " is not a valid name");
    item_ = to_lower(written);
    return item_;
}

std::vector<const TomlNode*> table_array(const TomlNode& root, std::string_view field, const std::string& path) {
    std::vector<const TomlNode*> tables;
    const TomlNode* node = root.get(field);
    // An absent field gives no tables; a field that is present but is not an array of tables
    // throws.
    if (!node) return tables;
    const std::string message =
        "'" + std::string(field) + "' must be an array of tables ([[" + std::string(field) + "]])";
    if (!node->is_array()) throw DataFileError(path, line_of(*node), std::string(field), message);
    // The vector keeps pointers to elements inside the tree, so it is valid only while `root`
    // lives.
    tables.reserve(node->count);
    for (const TomlNode& element : node->array()) {
        if (!element.is_table()) throw DataFileError(path, line_of(element), std::string(field), message);
        tables.push_back(&element);
    }
    return tables;
}

// Entries point into the unit's vectors, so those vectors must neither reallocate nor be destroyed
// while the index is used. emplace keeps the first entry for a name, so on a duplicate the earlier
// class in this order (ports first, tables last) wins.
NameIndex::NameIndex(const UnitData& unit) {
    const auto add = [this](const std::vector<ObjectDecl>& decls, ObjectClass cls) {
        for (const auto& d : decls) objects_.emplace(d.name, NamedObject{cls, &d});
    };
    add(unit.ports, ObjectClass::port);
    add(unit.signals, ObjectClass::signal);
    add(unit.parameters, ObjectClass::parameter);
    add(unit.constants, ObjectClass::constant);
    add(unit.variables, ObjectClass::variable);
    add(unit.tables, ObjectClass::table);
}

// An unknown name gives null.
const NamedObject* NameIndex::find(const std::string& name) const {
    const auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : &it->second;
}

}  // namespace nelto::engine::data_file_detail
