// Reading a unit's data file: the header fields, [[types]] and the object declarations; the
// processes, instances and elaboration calls are read by their own parts.
#include <map>
#include <unordered_map>

#include "platform/engine/core/out_of_memory.h"
#include "platform/engine/core/whole_file.h"
#include "platform/engine/data_files/data_file_internal.h"
#include "platform/engine/data_files/prefetch.h"

namespace nelto::engine {

using namespace data_file_detail;

namespace {

struct ObjectSection {
    std::string_view field;  // the array of tables, "ports"
    std::string_view noun;   // "port"
    std::vector<ObjectDecl> UnitData::*list;
    std::string_view value_field;  // "initial" or "value"
    bool value_required;           // constants: the value also gives an unconstrained type its bounds
    bool has_mode;
    bool has_resolved;
    bool records;  // may have a record type (objects that only subprogram calls fill or read)
};

constexpr ObjectSection kObjectSections[] = {
    {"ports", "port", &UnitData::ports, "initial", false, true, true, false},
    {"signals", "signal", &UnitData::signals, "initial", false, false, true, false},
    {"parameters", "parameter", &UnitData::parameters, "value", true, false, false, false},
    {"constants", "constant", &UnitData::constants, "value", true, false, false, true},
    {"variables", "variable", &UnitData::variables, "initial", false, false, false, true},
    {"tables", "table", &UnitData::tables, "value", true, false, false, false},
};

class UnitReader {
public:
    UnitReader(const TomlNode& root, UnitData& unit) : root_(root), unit_(unit) {}

    void read() {
        header();
        types();
        for (const auto& section : kObjectSections) objects(section);
        const NameIndex names(unit_);
        read_processes(root_, unit_, names);
        read_instances(root_, unit_, names);
        read_elaboration(root_, unit_, names);
    }

private:
    const std::string& path() const { return unit_.path; }

    void header() {
        FieldReader f(root_, path());
        const TomlNode& format = f.need("format");
        if (!format.is_integer()) f.fail("format", &format, "'format' must be an integer");
        if (format.integer_value != kDataFormatVersion)
            f.fail("format", &format,
                   "unsupported format version " + std::to_string(format.integer_value) + ", this engine reads " +
                       std::to_string(kDataFormatVersion));
        unit_.format = kDataFormatVersion;
        f.allow_only({"format", "unit", "kind", "source", "entity", "subprograms", "types", "ports", "signals",
                      "parameters", "constants", "variables", "tables", "processes", "instances", "elaborate"});
        unit_.name = identifier(f, "unit", true);
        const std::string kind = *f.string("kind", true);
        if (kind == "architecture")
            unit_.kind = UnitKind::architecture;
        else if (kind == "package")
            unit_.kind = UnitKind::package;
        else
            f.fail("kind", f.find("kind"),
                   "'kind' is " + in_quotes(kind) + ", it must be \"architecture\" or \"package\"");
        unit_.source = *f.string("source", true);
        if (unit_.source.empty()) f.fail("source", f.find("source"), "'source' is empty");
        unit_.entity = f.find("entity") ? identifier(f, "entity", false) : unit_.name;
        unit_.subprogram_count = static_cast<int>(f.integer("subprograms", false, 0, INT32_MAX).value_or(0));
        if (unit_.kind == UnitKind::package)
            for (const std::string_view field : {"ports", "processes", "instances"})
                if (const TomlNode* node = f.find(field))
                    f.fail(field, node, "a package has no " + std::string(field));
    }

    static std::string identifier(const FieldReader& f, std::string_view field, bool required) {
        const std::string text = *f.string(field, required);
        if (!is_identifier(text)) f.fail(field, f.find(field), in_quotes(text) + " is not a valid name");
        return to_lower(text);
    }

    void types() {
        std::map<std::string, int> lines;
        for (const TomlNode* table : table_array(root_, "types", path())) {
            FieldReader f(*table, path());
            const std::string name = f.name();
            f.allow_only({"name", "type"});
            const int line = line_of(f.need("name"));
            if (const auto [it, fresh] = lines.emplace(name, line); !fresh)
                f.fail("name", f.find("name"),
                       "type '" + name + "' is already declared on line " + std::to_string(it->second));
            const std::string text = *f.string("type", true);
            auto type = std::make_shared<Type>(*parse_type(text, unit_.types, path(), line_of(f.need("type")), name));
            type->name = name;
            unit_.types.push_back(TypeDecl{name, type, static_cast<int>(unit_.types.size()) + 1, line});
        }
    }

    void objects(const ObjectSection& s) {
        const std::vector<const TomlNode*> tables = table_array(root_, s.field, path());
        (unit_.*s.list).reserve(tables.size());
        names_.reserve(names_.size() + tables.size());
        for (const TomlNode* table : tables) {
            FieldReader f(*table, path());
            ObjectDecl decl;
            decl.name = f.name();
            decl.line = line_of(f.need("name"));
            if (s.has_mode)
                f.allow_only({"name", "mode", "type", "initial", "resolved"});
            else if (s.has_resolved)
                f.allow_only({"name", "type", "initial", "resolved"});
            else
                f.allow_only({"name", "type", s.value_field});
            if (const auto [it, fresh] = names_.emplace(decl.name, decl.line); !fresh)
                f.fail("name", f.find("name"),
                       "'" + decl.name + "' is already declared on line " + std::to_string(it->second));

            const TomlNode& type_node = f.need("type");
            decl.type = type_of(f.text("type"), line_of(type_node), decl.name);
            if (decl.type->kind == Type::Kind::file || decl.type->kind == Type::Kind::access)
                f.fail("type", &type_node, "a " + std::string(s.noun) + " cannot have a file or access type");
            if (decl.type->kind == Type::Kind::record && !s.records)
                f.fail("type", &type_node,
                       "a " + std::string(s.noun) + " cannot have a record type; only constants and variables can");
            if (decl.type->unconstrained && !s.value_required)
                f.fail("type", &type_node,
                       "a " + std::string(s.noun) + " needs a constrained type; " + describe_type(*decl.type) +
                           " has no bounds");

            const TomlNode* value_node = s.value_required ? &f.need(s.value_field) : f.find(s.value_field);
            count_bytes(decl.type->byte_size(), f);
            decl.value =
                value_node ? value_from_toml(*value_node, decl.type, path(), decl.name) : default_value(decl.type);
            decl.has_default = value_node != nullptr;
            if (decl.type->unconstrained) count_bytes(decl.value.bytes.size(), f);
            decl.type = decl.value.type;

            if (s.has_mode) decl.mode = mode(f);
            if (s.has_resolved) {
                decl.resolved = f.boolean("resolved").value_or(decl.type->resolved_subtype);
                const Type& leaf = leaf_of(*decl.type);
                if (decl.resolved && (leaf.kind != Type::Kind::scalar || leaf.scalar != ScalarKind::std_ulogic))
                    f.fail(
                        "resolved", f.find("resolved"),
                        "only std_ulogic signals and arrays of them can be resolved, not " + describe_type(*decl.type));
            }
            (unit_.*s.list).push_back(std::move(decl));
        }
    }

    void count_bytes(uint64_t bytes, const FieldReader& f) {
        total_bytes_ += bytes;
        if (total_bytes_ > kMaxUnitBytes)
            f.fail("name", f.find("name"), "the unit's values exceed " + std::to_string(kMaxUnitBytes) + " bytes");
    }

    static PortMode mode(const FieldReader& f) {
        const std::string text = to_lower(*f.string("mode", true));
        if (text == "in") return PortMode::in;
        if (text == "out") return PortMode::out;
        if (text == "inout") return PortMode::inout;
        if (text == "buffer") return PortMode::buffer;
        f.fail("mode", f.find("mode"), "bad mode " + in_quotes(text) + " (in, out, inout or buffer)");
        return PortMode::in;
    }

    // The type a text names once the unit's own types are read; a text met before is read once.
    TypeRef type_of(std::string_view text, int line, const std::string& item) {
        if (const auto known = types_by_text_.find(text); known != types_by_text_.end()) return known->second;
        TypeRef type = parse_type(text, unit_.types, path(), line, item);
        types_by_text_.emplace(text, type);
        return type;
    }

    const TomlNode& root_;
    UnitData& unit_;
    std::unordered_map<std::string, int> names_;  // objects of all sections: the line of each declaration
    std::unordered_map<std::string_view, TypeRef> types_by_text_;
    uint64_t total_bytes_ = 0;
};

}  // namespace

UnitData parse_unit(std::string_view text, const std::string& path) {
    if (text.size() > kMaxDataFileBytes)
        throw DataFileError(path, 0, "", "the data file has " + std::to_string(text.size()) + " bytes, more than the " +
                                             std::to_string(kMaxDataFileBytes) + " a data file may have");
    const TomlTree tree = read_toml(text, path);
    UnitData unit;
    unit.path = path;
    UnitReader(tree.root(), unit).read();
    return unit;
}

namespace {

// The whole file, read without ever waiting on it or taking more than the bound.
std::string read_bounded(const std::filesystem::path& file, const std::string& display_path) {
    try {
        return read_whole_file(file, kMaxDataFileBytes, "a data file");
    } catch (const FileError& e) {
        const std::string named = file.string() == display_path ? std::string() : " " + file.string();
        throw DataFileError(display_path, 0, "",
                            std::string(e.opening() ? "cannot open" : "cannot read") + " data file" + named + ": " +
                                e.what());
    }
}

}  // namespace

UnitData data_file_detail::read_data_file(const std::filesystem::path& file, const std::string& display_path) {
    Doing doing("while reading", display_path);
    return parse_unit(read_bounded(file, display_path), display_path);
}

UnitData load_unit(const std::filesystem::path& file, const std::string& display_path) {
    if (std::optional<PrefetchedUnit> read = take_prefetched(file.string(), display_path)) return std::move(read->unit);
    return read_data_file(file, display_path);
}

}  // namespace nelto::engine
