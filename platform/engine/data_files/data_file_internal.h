// Helpers shared by the parts of the data-file reader. Not for use outside the reader.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/data_files/toml_tree.h"

namespace nelto::engine::data_file_detail {

// Largest value of one object, and of all objects of a unit together: a bound on what a
// data file may make the engine allocate.
constexpr uint64_t kMaxValueBytes = uint64_t{16} << 20;
constexpr uint64_t kMaxUnitBytes = uint64_t{256} << 20;

// ---- text -------------------------------------------------------------------------------

std::string to_lower(std::string_view text);
std::string_view trim(std::string_view text);
bool is_identifier(std::string_view text);     // a VHDL basic identifier
std::string in_quotes(std::string_view text);  // for messages: "text" with control bytes escaped

// ---- types ------------------------------------------------------------------------------

// Readable form of a type for messages: "std_logic_vector(7 downto 0)", "integer range 0 to 7".
std::string describe_type(const Type& type);
std::string describe_range(const Range& range);
// The innermost element type of an array (the type itself for a scalar).
const Type& leaf_of(const Type& type);
// A one-dimensional array of std_ulogic, bit or character: its values are written as strings.
bool is_character_array(const Type& type);
// `base` (an unconstrained array) constrained to `range`; the size is checked.
TypeRef constrain(const TypeRef& base, const Range& range, const std::string& path, int line, const std::string& item);
// An unconstrained array type given a value of `count` elements: ascending from the index
// subtype's first value (1 for string, 0 otherwise).
TypeRef constrain_by_count(const TypeRef& base, int64_t count, const std::string& path, int line,
                           const std::string& item);

// ---- values -----------------------------------------------------------------------------

// std_ulogic values in encoding order.
constexpr std::string_view kStdUlogicChars = "UX01ZWLH-";

inline uint64_t load_le(const uint8_t* p, int bytes) {
    uint64_t bits = 0;
    for (int i = 0; i < bytes; ++i) bits |= uint64_t{p[i]} << (8 * i);
    return bits;
}

// "<integer> <unit>" in picoseconds, or nullopt with `error` set.
std::optional<int64_t> parse_time(std::string_view text, std::string& error);
bool is_integer_text(std::string_view text);
bool is_real_text(std::string_view text);  // "1.5", "-2.0e-3", "1e20" (what %.17g prints)
// A value written in the data file, checked against `type` (see docs/data-files.md).
Value value_from_toml(const TomlNode& node, const TypeRef& type, const std::string& path, const std::string& item);

// ---- TOML tables ------------------------------------------------------------------------

inline int line_of(const TomlNode& node) { return node.line; }
inline int line_of(const TomlEntry& entry) { return entry.line; }  // the key's line

// Reads the fields of one TOML table and reports faults with the file, the line and the item:
// the declaration's name once known, else the field concerned.
class FieldReader {
public:
    // `item` names the faults from the start (a table nested in a named declaration).
    FieldReader(const TomlNode& table, const std::string& path, std::string item = {});

    // Fails on any field not in `allowed`.
    void allow_only(std::initializer_list<std::string_view> allowed) const;
    // Reads the required "name" field as an identifier (lower-cased) and makes it the item.
    std::string name();

    const TomlNode* find(std::string_view field) const;
    const TomlNode& need(std::string_view field) const;
    std::optional<std::string> string(std::string_view field, bool required) const;
    // A required string field, as it stands in the document.
    std::string_view text(std::string_view field) const;
    std::optional<int64_t> integer(std::string_view field, bool required, int64_t min, int64_t max) const;
    std::optional<bool> boolean(std::string_view field) const;

    [[noreturn]] void fail(std::string_view field, const TomlNode* at, const std::string& message) const;
    int line() const;
    const std::string& item() const { return item_; }
    const std::string& path() const { return path_; }
    // The item to name for a fault in `field`.
    std::string item_for(std::string_view field) const;

private:
    const TomlNode& table_;
    const std::string& path_;
    std::string item_;
};

// The elements of the array of tables `field` of `root` (none when absent).
std::vector<const TomlNode*> table_array(const TomlNode& root, std::string_view field, const std::string& path);

// ---- the unit's names -------------------------------------------------------------------

enum class ObjectClass : uint8_t { port, signal, parameter, constant, variable, table };

struct NamedObject {
    ObjectClass cls;
    const ObjectDecl* decl;
};

// Ports, signals, parameters, constants, variables and tables of a unit by name.
class NameIndex {
public:
    explicit NameIndex(const UnitData& unit);
    const NamedObject* find(const std::string& name) const;

private:
    std::unordered_map<std::string, NamedObject> objects_;
};

// ---- parts of the reader ----------------------------------------------------------------

// "a", "a(3)", "a(7 downto 4)", "pkg.a"; syntax only (names lower-cased).
SignalRef parse_signal_ref(std::string_view text, const std::string& path, int line, const std::string& item);
// Checks that an own reference names a port or signal and that its slice lies in the signal's
// range in the signal's direction; fills in the direction of a one-element slice. A fault names
// the reference's `context` ("driver", "wait point 2"), or "port 'd'" for context "port" and
// formal "d".
void check_signal_ref(SignalRef& ref, const NameIndex& names, const std::string& path, const std::string& item,
                      std::string_view context, std::string_view formal = {});

void read_processes(const TomlNode& root, UnitData& unit, const NameIndex& names);
void read_instances(const TomlNode& root, UnitData& unit, const NameIndex& names);
void read_elaboration(const TomlNode& root, UnitData& unit, const NameIndex& names);

// Reads and parses a data file from disk, as load_unit does when nothing was prefetched.
UnitData read_data_file(const std::filesystem::path& file, const std::string& display_path);

}  // namespace nelto::engine::data_file_detail
