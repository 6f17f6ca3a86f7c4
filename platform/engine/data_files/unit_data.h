// A unit's data file as the engine holds it after loading: declarations in file order, each
// with the line it came from so that later checks can name it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nelto::engine {

// ---- types ------------------------------------------------------------------------------

enum class ScalarKind : uint8_t { std_ulogic, bit, boolean, character, enumeration, integer, real, time };

struct Range {
    int32_t left = 0;
    int32_t right = -1;
    int32_t direction = 1;  // +1 to, -1 downto
    int32_t length() const;
    bool contains(int32_t index) const;
    int32_t position_of(int32_t index) const { return direction * (index - left); }
};

struct Type;

// A field of a record type: its value lies `offset` bytes into the record.
struct RecordField {
    std::string name;
    std::shared_ptr<const Type> type;
    uint32_t offset = 0;
};

// A type: a scalar, an array (possibly of arrays) of a scalar, or a record of such fields.
// `unconstrained` arrays appear only in [[types]] of packages. `name` is the declared or
// built-in name ("std_logic_vector").
struct Type {
    enum class Kind : uint8_t { scalar, array, file, access, record } kind = Kind::scalar;
    ScalarKind scalar = ScalarKind::std_ulogic;  // scalars; for arrays, the leaf scalar
    std::vector<std::string> literals;           // enumerations: literal names in position order
    Range range;                                 // arrays: index range
    bool unconstrained = false;
    std::shared_ptr<const Type> element;  // arrays: element type; access: designated type
    std::string name;
    bool resolved_subtype = false;  // std_logic, std_logic_vector: resolved by the std_logic_1164 function
    std::vector<RecordField> fields;  // records: in declaration order
    uint32_t record_size = 0;         // records: bytes, padding included
    uint32_t record_alignment = 1;    // records: that of the widest scalar of a field

    uint32_t scalar_size() const;     // bytes of one leaf scalar (0 for a record)
    uint32_t scalar_count() const;    // leaf scalars in one value (1 for a scalar, 0 for a record)
    uint32_t byte_size() const { return kind == Kind::record ? record_size : scalar_size() * scalar_count(); }
    bool is_array() const { return kind == Kind::array; }
};
using TypeRef = std::shared_ptr<const Type>;

// ---- values -----------------------------------------------------------------------------

// A value, already encoded as it lies in an image: leaf scalars one after the other, leftmost
// first (std_ulogic as 0..8, integers little-endian 32-bit, reals as doubles, times as ps).
struct Value {
    TypeRef type;
    std::vector<uint8_t> bytes;
};

// ---- declarations -----------------------------------------------------------------------

enum class PortMode : uint8_t { in, out, inout, buffer };

struct ObjectDecl {  // ports, signals, parameters, constants, variables, tables
    std::string name;
    TypeRef type;
    Value value;  // initial or constant value (the type's default where the file gives none)
    PortMode mode = PortMode::in;  // ports only
    bool resolved = false;         // signals and ports: several drivers fold through the resolution function
    bool has_default = false;      // the file gives its value (a port's "initial"), not the type's default
    int line = 0;
};

struct TypeDecl {
    std::string name;
    TypeRef type;
    int number = 0;  // the type's number within the file (1-based, file order)
    int line = 0;
};

// A reference to a signal, a port, or a package signal ("pkg_unit.name"), optionally to a
// contiguous part of it: "a", "a(3)", "a(7 downto 4)".
struct SignalRef {
    std::string package;  // empty: the unit's own port or signal
    std::string name;
    std::optional<Range> slice;
    int line = 0;
};

struct WaitPoint {
    std::vector<SignalRef> sensitivity;
};

struct DriverDecl {
    SignalRef target;  // the target signal; a slice limits the elements the driver drives
    bool port = false; // scheduled with qni_driver_first_trans_fast_port
};

struct ProcessDecl {
    std::string name;
    int line = 0;  // data-file line
    int source_line = 0;
    std::vector<WaitPoint> waits;
    std::vector<DriverDecl> drivers;
};

struct Actual {
    enum class Kind : uint8_t { signal, constant, open } kind = Kind::open;
    SignalRef signal;  // Kind::signal, with an optional slice; a constant is the association's text
};

struct PortAssoc {
    std::string port;
    std::string text;  // the actual as written
    Actual actual;     // resolved against the child's port type once the child is known
    int line = 0;
};

struct ParamAssoc {
    std::string name;
    std::string text;
    // The value as the file wrote it; typed against the child's parameter when elaborated.
    std::variant<std::monostate, int64_t, double, bool, std::string> raw;
    int line = 0;
};

struct InstanceDecl {
    std::string name;
    std::string unit;
    std::vector<PortAssoc> ports;
    std::vector<ParamAssoc> parameters;
    int line = 0;
};

// A long instance list held as data (a generated netlist of many cells) instead of one
// declaration per instance: instances of one kind share a template declaration (unit, formals,
// parameter names) and each instance keeps only its label, its line, the text of each port's
// actual (a signal reference, "q" or "bus(3 downto 0)") and of each parameter's value (as the
// content of a data file's string), in one string pool. Elaboration fills them in one at a time
// and checks them as it checks declared instances, naming the instance's line in every fault;
// the labels are the builder's to keep distinct.
class InstanceTable {
public:
    // Adds a kind; returns its number. Its ports' actuals are signals, its parameters strings.
    uint32_t add_kind(InstanceDecl kind);
    // Adds an instance of `kind`: its label, then the actual of each port and the value text of
    // each parameter, in the template's order.
    void add(uint32_t kind, int line, std::span<const std::string_view> texts);
    void reserve(size_t instances, size_t text_bytes);

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    uint32_t kind_of(size_t k) const { return entries_[k].kind; }
    const InstanceDecl& kind(uint32_t number) const { return kinds_[number]; }
    size_t kind_count() const { return kinds_.size(); }
    // Writes instance `k` into `out`, which holds a copy of its kind's template (kept between
    // calls, so that filling allocates nothing once its strings are long enough).
    // `path` names the unit's file in the fault of an actual that is not a signal reference.
    void fill(size_t k, InstanceDecl& out, const std::string& path) const;
    // Instance `k` as a declaration of its own.
    InstanceDecl at(size_t k, const std::string& path) const;
    // Drops every kind and instance and gives their storage back (assigning an empty table
    // may keep the string pool's allocation).
    void release();
    // The bytes its arrays and string pool take (not counting the templates' own strings).
    size_t held_bytes() const;

private:
    struct Entry {
        uint32_t kind;
        int line;
        uint32_t first_text;  // index in text_ends_ of the end of its label
    };
    std::vector<InstanceDecl> kinds_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> text_ends_;  // end of each text in text_
    std::string text_;
    std::string_view text(uint32_t index) const;
};

// ---- elaboration calls ------------------------------------------------------------------

// An argument of an elaboration call.
struct CallArg {
    enum class Kind : uint8_t {
        integer,    // 32-bit
        enum_byte,  // one byte
        real,
        time,
        vector,     // a string or vector literal: passes (data, bounds)
        parameter,  // a parameter of the instance: scalars by value, arrays as (data, bounds)
        constant,   // an image constant or variable (by value or (data, bounds)); `address` passes its address
        result,     // the result of an earlier call of this unit, by its name
        image,      // the image of a package (`name`) or the instance's own image (empty name)
    } kind = Kind::integer;
    int64_t integer = 0;
    double real = 0;
    Value literal;  // Kind::vector
    std::string name;
    bool address = false;
    TypeRef type;  // the type of what is passed: the literal, parameter, constant or earlier result
    int line = 0;  // the argument's line in the data file
};

struct CallTarget {
    enum class Kind : uint8_t { none, constant, child_parameter } kind = Kind::none;
    std::string name;      // constant or variable of the image, or the child's parameter
    std::string instance;  // child_parameter: the child instance's label
};

struct ElabCall {
    std::string name;       // names the result for later calls
    std::string package;    // empty: the unit's own subprogram table; else a package unit
    int position = 0;       // index in that table (0-based)
    std::string signature;  // e.g. "i(p,i,i)"; see the data-file documentation
    std::vector<CallArg> args;
    CallTarget result;
    TypeRef result_type;
    int line = 0;
    // How faults and the compiled layouts name the call: its result's name, else its target's,
    // else its signature.
    const std::string& label() const {
        if (!name.empty()) return name;
        if (result.kind != CallTarget::Kind::none) return result.name;
        return signature;
    }
};

// ---- the unit ---------------------------------------------------------------------------

enum class UnitKind : uint8_t { architecture, package };

struct UnitData {
    std::string path;  // the file it was read from (for messages)
    bool read_from_file = false;  // false for a unit given as text or as data (test benches)
    int format = 0;
    std::string name;  // unit name, e.g. work_a_2609954029_3212880686
    UnitKind kind = UnitKind::architecture;
    std::string source;  // source file name, for reports
    std::string entity;  // design-unit name used in instance paths of a top

    std::vector<ObjectDecl> ports;
    std::vector<ObjectDecl> signals;
    std::vector<ObjectDecl> parameters;
    std::vector<ObjectDecl> constants;
    std::vector<ObjectDecl> variables;
    std::vector<TypeDecl> types;
    std::vector<ObjectDecl> tables;
    std::vector<ProcessDecl> processes;
    int subprogram_count = 0;
    std::vector<InstanceDecl> instances;
    InstanceTable instance_table;  // further instances, elaborated after `instances`, in order
    std::vector<ElabCall> elaboration;
};

}  // namespace nelto::engine
