// The plain form of TOML that the generators write, read straight into the compact tree:
//
//   - `[[name]]` headers (one bare key), `key = value` lines, blank lines and `#` comments;
//   - bare keys (letters, digits, `_`, `-`), each at most once per table;
//   - strings "..." and '...' on one line, and """...""" over several, without escapes or
//     quotes inside;
//   - decimal integers without `+`, underscores or leading zeros; `true` and `false`;
//   - arrays (over several lines, with comments and a trailing comma) and inline tables on one
//     line;
//   - printable ASCII, tabs and LF line ends only.
//
// Every such text is TOML and means what the full parser makes of it; any other text, valid or
// not, is refused here (reading stops at the first thing outside the form) and left to the full
// parser. So is text past the bounds of `check_toml_bounds`, whose levels and values are counted
// here as it counts them: it then reports the text.
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/engine/data_files/toml_tree.h"

namespace nelto::engine::data_file_detail {

namespace {

// The level of a `[[name]]` table: the array of tables, then its element.
constexpr size_t kHeaderTableDepth = 2;

constexpr bool is_key_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
constexpr bool is_text_character(char c) { return (c >= 0x20 && c < 0x7f) || c == '\t'; }

// Byte classes, looked up once per byte: a bare key's characters, and the characters a string
// holds as they stand (no quotes, no backslash, nothing outside printable ASCII and tab).
struct ByteClasses {
    bool key[256] = {};
    bool plain_text[256] = {};
    constexpr ByteClasses() {
        for (int c = 0; c < 256; ++c) {
            key[c] = is_key_character(char(c));
            plain_text[c] = is_text_character(char(c)) && c != '"' && c != '\'' && c != '\\';
        }
    }
};
constexpr ByteClasses kBytes;
// What may follow a number or a boolean.
bool ends_value(char c) { return c == ' ' || c == '\t' || c == '\n' || c == ',' || c == ']' || c == '}' || c == '#'; }

// Whether the keys of `entries` are all different.
bool distinct_keys(std::span<const TomlEntry> entries) {
    if (entries.size() <= 16) {
        for (size_t i = 1; i < entries.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (entries[i].key == entries[j].key) return false;
        return true;
    }
    std::vector<std::string_view> keys;
    keys.reserve(entries.size());
    for (const TomlEntry& e : entries) keys.push_back(e.key);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

class PlainReader {
public:
    PlainReader(std::string_view text, TomlTree& tree) : text_(text), tree_(tree) {}

    bool read() {
        while (true) {
            skip_blank();
            if (at_end()) break;
            const char c = peek();
            if (c == '\n') {
                next_line();
                continue;
            }
            if (c == '#') {
                if (!comment()) return false;
                continue;
            }
            if (c == '[' ? !header() : !key_value(current_ == kRoot ? 0 : kHeaderTableDepth)) return false;
            if (!line_end()) return false;
        }
        return finish();
    }

private:
    // The array of tables that `[[name]]` headers build, in the order of its first header.
    struct HeaderArray {
        std::string_view name;
        int line;
        std::vector<TomlNode> tables;
    };

    bool at_end() const { return at_ >= text_.size(); }
    char peek() const { return text_[at_]; }
    void next_line() {
        ++at_;
        ++line_;
    }
    void skip_blank() {
        while (!at_end() && (peek() == ' ' || peek() == '\t')) ++at_;
    }
    bool comment() {
        for (++at_; !at_end() && peek() != '\n'; ++at_)
            if (!is_text_character(peek())) return false;
        return true;
    }
    // Blanks, then a comment or nothing, then the end of the line.
    bool line_end() {
        skip_blank();
        if (!at_end() && peek() == '#' && !comment()) return false;
        if (at_end()) return true;
        if (peek() != '\n') return false;
        next_line();
        return true;
    }
    // Blanks, line ends and comments, as between an array's elements.
    bool skip_blank_lines() {
        while (!at_end()) {
            const char c = peek();
            if (c == ' ' || c == '\t') {
                ++at_;
            } else if (c == '\n') {
                next_line();
            } else if (c == '#') {
                if (!comment()) return false;
            } else {
                break;
            }
        }
        return true;
    }

    std::string_view key() {
        const size_t start = at_;
        while (!at_end() && kBytes.key[static_cast<unsigned char>(peek())]) ++at_;
        return text_.substr(start, at_ - start);
    }

    bool accept(char c) {
        if (at_end() || peek() != c) return false;
        ++at_;
        return true;
    }

    // [[name]]: the tables that follow belong to a new element of the array `name`.
    bool header() {
        const int line = line_;
        if (!one_more_value() || !accept('[') || !accept('[')) return false;
        const std::string_view name = key();
        if (name.empty() || !accept(']') || !accept(']')) return false;
        if (!close_table()) return false;
        const auto [it, fresh] = array_by_name_.emplace(name, arrays_.size());
        if (fresh) arrays_.push_back({name, line, {}});
        if (it->second == kRoot) return false;  // a key of the root's own
        current_ = it->second;
        current_line_ = line;
        return true;
    }

    // The table being filled (the root or the last header's) is complete.
    bool close_table() {
        if (current_ == kRoot) {
            root_.assign(entries_.begin(), entries_.end());
            entries_.clear();
            // The root's keys, known from now on: no header may name one, nor may one stand twice.
            for (const TomlEntry& e : root_)
                if (!array_by_name_.emplace(e.key, kRoot).second) return false;
            return true;
        }
        TomlNode table = finish_table(0);
        table.line = current_line_;
        arrays_[current_].tables.push_back(table);
        return distinct_keys(table.entries());
    }

    // The items of `pending` from `first` on, moved into the tree; `count` is set to how many.
    template <class Item>
    Item* keep(std::vector<Item>& pending, size_t first, uint32_t& count) {
        count = uint32_t(pending.size() - first);
        Item* kept = tree_.allocate<Item>(count);
        std::copy(pending.begin() + ptrdiff_t(first), pending.end(), kept);
        pending.resize(first);
        return kept;
    }

    // A table of the entries from `first` on, moved into the tree.
    TomlNode finish_table(size_t first) {
        TomlNode table;
        table.kind = TomlNode::Kind::table;
        table.entries_begin = keep(entries_, first, table.count);
        return table;
    }

    bool one_more_value() { return ++values_ <= kMaxValues; }

    // `key = value`, added to the entries of the table being read, which lies `depth` levels deep.
    bool key_value(size_t depth, bool in_inline_table = false) {
        ++depth;
        if (depth > kMaxNesting || !one_more_value()) return false;
        TomlEntry entry;
        entry.line = line_;
        entry.key = key();
        if (entry.key.empty()) return false;
        skip_blank();
        if (!accept('=')) return false;
        skip_blank();
        if (!value(entry.value, depth, in_inline_table)) return false;
        entries_.push_back(entry);
        return true;
    }

    // The value of a key or of an array element; `depth` is the level of the key or the array.
    bool value(TomlNode& node, size_t depth, bool in_inline_table) {
        if (at_end()) return false;
        node.line = line_;
        const char c = peek();
        if (c == '"' || c == '\'') return string(node);
        if (c == '[') return array(node, depth + 1, in_inline_table);
        if (c == '{') return inline_table(node, depth + 1);
        if (c == 't' || c == 'f') return boolean(node);
        return integer(node);
    }

    bool string(TomlNode& node) {
        const char quote = peek();
        if (text_.substr(at_, 3) == "\"\"\"") return multi_line_string(node);
        const size_t start = ++at_;
        while (!at_end() && peek() != quote) {
            if (kBytes.plain_text[static_cast<unsigned char>(peek())]) {
                ++at_;
                continue;
            }
            if (peek() != '"' && peek() != '\'') return false;  // the other quote stands as it is
            ++at_;
        }
        if (at_end()) return false;
        // '' followed by a third quote opens a multi-line literal string.
        if (at_ == start && at_ + 1 < text_.size() && text_[at_ + 1] == quote) return false;
        node.kind = TomlNode::Kind::string;
        node.chars = text_.data() + start;
        node.count = uint32_t(at_ - start);
        ++at_;
        return true;
    }

    // """...""" without quotes or backslashes inside; a line end right after the opening
    // quotes is not part of the string.
    bool multi_line_string(TomlNode& node) {
        at_ += 3;
        if (!at_end() && peek() == '\n') next_line();
        const size_t start = at_;
        while (!at_end() && peek() != '"') {
            if (peek() == '\n')
                ++line_;
            else if (!is_text_character(peek()) || peek() == '\\')
                return false;
            ++at_;
        }
        if (text_.substr(at_, 3) != "\"\"\"" || (at_ + 3 < text_.size() && text_[at_ + 3] == '"')) return false;
        node.kind = TomlNode::Kind::string;
        node.chars = text_.data() + start;
        node.count = uint32_t(at_ - start);
        at_ += 3;
        return true;
    }

    bool boolean(TomlNode& node) {
        const std::string_view rest = text_.substr(at_);
        const bool is_true = rest.starts_with("true");
        if (!is_true && !rest.starts_with("false")) return false;
        at_ += is_true ? 4 : 5;
        if (!at_end() && !ends_value(peek())) return false;
        node.kind = TomlNode::Kind::boolean;
        node.boolean_value = is_true;
        return true;
    }

    bool integer(TomlNode& node) {
        const bool negative = accept('-');
        const size_t start = at_;
        uint64_t magnitude = 0;
        const uint64_t limit = negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX};
        while (!at_end() && peek() >= '0' && peek() <= '9') {
            const uint64_t digit = uint64_t(peek() - '0');
            if (magnitude > (limit - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
            ++at_;
        }
        const size_t digits = at_ - start;
        if (digits == 0 || (digits > 1 && text_[start] == '0')) return false;
        if (!at_end() && !ends_value(peek())) return false;
        node.kind = TomlNode::Kind::integer;
        node.integer_value = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
        return true;
    }

    bool array(TomlNode& node, size_t depth, bool in_inline_table) {
        if (depth > kMaxNesting) return false;
        ++at_;
        const size_t first = elements_.size();
        // Inside an inline table everything stays on one line.
        const auto gap = [&] {
            if (!in_inline_table) return skip_blank_lines();
            skip_blank();
            return true;
        };
        while (true) {
            if (!gap()) return false;
            if (accept(']')) break;
            if (!one_more_value()) return false;
            TomlNode element;
            if (!value(element, depth, in_inline_table)) return false;
            elements_.push_back(element);
            if (!gap()) return false;
            if (accept(']')) break;
            if (!accept(',')) return false;
        }
        node.kind = TomlNode::Kind::array;
        node.elements = keep(elements_, first, node.count);
        return true;
    }

    bool inline_table(TomlNode& node, size_t depth) {
        if (depth > kMaxNesting) return false;
        ++at_;
        const size_t first = entries_.size();
        skip_blank();
        if (!accept('}')) {
            while (true) {
                if (!key_value(depth, true)) return false;
                skip_blank();
                if (accept('}')) break;
                if (!accept(',')) return false;
                skip_blank();
            }
        }
        const int line = node.line;
        node = finish_table(first);
        node.line = line;
        return distinct_keys(node.entries());
    }

    // The root: its own keys, then each header array where its first header stands.
    bool finish() {
        if (!close_table()) return false;
        TomlNode& root = tree_.root();
        root.kind = TomlNode::Kind::table;
        root.line = 1;
        root.count = uint32_t(root_.size() + arrays_.size());
        TomlEntry* entries = tree_.allocate<TomlEntry>(root.count);
        std::copy(root_.begin(), root_.end(), entries);
        for (size_t k = 0; k < arrays_.size(); ++k) {
            TomlEntry& e = entries[root_.size() + k];
            e = TomlEntry{};
            e.key = arrays_[k].name;
            e.line = arrays_[k].line;
            e.value.kind = TomlNode::Kind::array;
            e.value.line = arrays_[k].line;
            e.value.count = uint32_t(arrays_[k].tables.size());
            TomlNode* tables = tree_.allocate<TomlNode>(e.value.count);
            std::copy(arrays_[k].tables.begin(), arrays_[k].tables.end(), tables);
            e.value.elements = tables;
        }
        root.entries_begin = entries;
        return true;
    }

    static constexpr size_t kRoot = SIZE_MAX;

    std::string_view text_;
    TomlTree& tree_;
    size_t at_ = 0;
    int line_ = 1;
    std::vector<TomlEntry> entries_;   // of the tables being read, innermost last
    std::vector<TomlNode> elements_;   // of the arrays being read, innermost last
    std::vector<TomlEntry> root_;      // the root's own keys, once the first header comes
    std::vector<HeaderArray> arrays_;  // by first appearance
    std::unordered_map<std::string_view, size_t> array_by_name_;  // and the root's keys (kRoot)
    size_t current_ = kRoot;  // the table being filled: the root or an element of arrays_[current_]
    int current_line_ = 0;
    size_t values_ = 0;  // as check_toml_bounds counts them
};

}  // namespace

bool read_plain_toml(std::string_view text, TomlTree& tree) { return PlainReader(text, tree).read(); }

}  // namespace nelto::engine::data_file_detail
