// A data file's TOML document as the reader walks it: one compact node per value, all of them
// in a few large blocks, strings pointing into the file's text where they can. Tables keep their
// entries in the order the file writes them.
//
// Most data files are written in a plain form that `read_plain_toml` reads directly: `[[name]]`
// headers, bare keys, strings without escapes, decimal integers, booleans, arrays and one-line
// inline tables, printable ASCII only. Anything else (and anything malformed) is left to the full
// TOML parser, whose tree `tree_of` turns into the same form; so a file outside the plain form
// reads as before, and every syntax error is the full parser's. Both readers keep to the same
// bounds (`check_toml_bounds`): a file that nests too deeply or holds too many values is refused
// with the same message whichever form it is written in.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace nelto::engine::data_file_detail {

struct TomlEntry;

struct TomlNode {
    enum class Kind : uint8_t { string, integer, floating_point, boolean, array, table, date_time };
    Kind kind = Kind::table;
    uint32_t count = 0;  // string: bytes; array: elements; table: entries
    int line = 0;        // where the value begins (a `[[name]]` table: its header)
    union {
        const char* chars;
        int64_t integer_value;
        double real_value;
        bool boolean_value;
        const TomlNode* elements;
        const TomlEntry* entries_begin;
    };

    TomlNode() : chars(nullptr) {}

    bool is_string() const { return kind == Kind::string; }
    bool is_integer() const { return kind == Kind::integer; }
    bool is_floating_point() const { return kind == Kind::floating_point; }
    bool is_boolean() const { return kind == Kind::boolean; }
    bool is_array() const { return kind == Kind::array; }
    bool is_table() const { return kind == Kind::table; }

    std::string_view string() const { return {chars, count}; }
    std::span<const TomlNode> array() const { return {elements, count}; }
    std::span<const TomlEntry> entries() const;
    // A table's value for `key`, nullptr when it has none.
    const TomlNode* get(std::string_view key) const;
};

struct TomlEntry {
    std::string_view key;
    int line = 0;  // of the key
    TomlNode value;
};

inline std::span<const TomlEntry> TomlNode::entries() const { return {entries_begin, count}; }

// The same values of the same kinds on the same lines, keys in the same order.
bool operator==(const TomlNode& a, const TomlNode& b);

// The document: its root table and the blocks that hold every node.
class TomlTree {
public:
    TomlTree() = default;
    TomlTree(TomlTree&&) = default;
    TomlTree& operator=(TomlTree&&) = default;

    const TomlNode& root() const { return root_; }
    TomlNode& root() { return root_; }

    // Storage for `n` objects of T (trivially destructible) that lives as long as the tree.
    template <class T>
    T* allocate(size_t n) {
        return static_cast<T*>(allocate_bytes(n * sizeof(T), alignof(T)));
    }
    // A copy of `text` kept by the tree.
    std::string_view keep(std::string_view text);

private:
    void* allocate_bytes(size_t bytes, size_t align);
    TomlNode root_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    size_t left_ = 0;
};

// Bounds on what a data file's text may hold, whichever reader takes it: the deepest nesting of
// arrays, inline tables and key segments (the full parser recurses that deep), and the most
// values (each key or key segment, array element and table header or header segment: each costs
// a node in either tree, and the full parser's nodes take some 100 to 300 bytes each).
constexpr size_t kMaxNesting = 64;
constexpr size_t kMaxValues = 1'000'000;

// Refuses text that exceeds the bounds above, with the file and the line. Throws DataFileError.
void check_toml_bounds(std::string_view text, const std::string& path);

// The data file's document: read_plain_toml's reading when it takes the text, else
// read_full_toml's. Throws DataFileError.
TomlTree read_toml(std::string_view text, const std::string& path);

// Reads `text` when it is written in the plain form and within the bounds; false (and `tree`
// unusable) otherwise. The tree's strings point into `text`.
bool read_plain_toml(std::string_view text, TomlTree& tree);

// The full parser's reading of `text` once check_toml_bounds passes it, its strings copied.
// Throws DataFileError (a TOML syntax error with the parser's description).
TomlTree read_full_toml(std::string_view text, const std::string& path);

// The full parser's tree in the same form (its strings copied).
TomlTree tree_of(const toml::table& root);

}  // namespace nelto::engine::data_file_detail
