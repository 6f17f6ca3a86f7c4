// Reading a unit's data file (TOML, see docs/data-files.md) into UnitData, and the type and
// value grammar shared with the rest of the engine (test-bench values, port-map constants).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

constexpr int kDataFormatVersion = 1;
// The largest data file the engine reads.
constexpr uint64_t kMaxDataFileBytes = uint64_t{64} << 20;

// Parses one data file's text. `path` names the file in messages. Throws DataFileError.
UnitData parse_unit(std::string_view text, const std::string& path);

// Reads and parses `file`; messages name it `display_path`. A file that is missing, unreadable,
// not a regular file (a directory, a FIFO, a device) or larger than kMaxDataFileBytes is a
// DataFileError with line 0 that also names `file`. A file read ahead (prefetch.h) is taken from
// there, with the error its reading raised.
UnitData load_unit(const std::filesystem::path& file, const std::string& display_path);

// A type written as text, e.g. "std_logic_vector(7 downto 0)" or "array(0 to 3) of integer".
// `declared` are the unit's own [[types]] (may be empty); a name is looked up there first, then
// among the built-in types. May return an unconstrained array, a file or an access type: the
// caller decides whether that kind is allowed where the type is used.
TypeRef parse_type(std::string_view text, const std::vector<TypeDecl>& declared, const std::string& path, int line,
                   const std::string& item);

// A built-in type by name ("std_logic", "integer", "string", ...); nullptr if unknown.
TypeRef builtin_type(std::string_view name);

// Whether an object of type `b` can take a value of type `a`, as an assignment can: scalars of
// one kind (enumerations with the same literals; integer subtypes whatever their ranges), arrays
// of such elements with as many elements when both are constrained, records with the same fields.
bool same_base_type(const Type& a, const Type& b);

// Where a value of `type` (its bytes as they lie in an image) is not a value of the type's
// subtype, as an assignment checks it: the first integer outside its range or one-byte scalar
// past its last position, as "-1 is outside natural (0 to 2147483647)" or "its value
// at (3), position 12, is outside std_ulogic (positions 0 to 8)" (".width" for a field); empty
// when there is none.
std::string value_outside_subtype(const Type& type, const uint8_t* bytes);

// The type's leftmost value in every element (std_ulogic 'U', integer INTEGER'LEFT, ...).
Value default_value(const TypeRef& type);

// A value from text as a user writes it: "1", "'1'", "0101", "\"0101\"", "x\"0F\"", "10 ns",
// "42", "1.5", "true", "idle", "(1, 2, 3)". An unconstrained array type takes its bounds from the
// value; the returned Value then carries the constrained type. Throws DataFileError.
Value parse_value_text(std::string_view text, const TypeRef& type, const std::string& path, int line,
                       const std::string& item);

// A value as text, for messages and tests; parse_value_text reads it back.
std::string format_value(const Value& v);

}  // namespace nelto::engine
