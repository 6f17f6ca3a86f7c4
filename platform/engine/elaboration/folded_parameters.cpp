#include "platform/engine/elaboration/folded_parameters.h"

#include <cstring>

#include "engine/tables.h"
#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

namespace {

bool foldable(const Type& t) {
    return t.kind == Type::Kind::scalar &&
           (t.scalar == ScalarKind::integer || t.scalar == ScalarKind::boolean || t.scalar == ScalarKind::enumeration);
}

// The value as the code folds it: an integer, or a boolean's or an enumeration's position.
int32_t folded_value_of(const Value& v, const Type& type) {
    if (type.scalar == ScalarKind::integer) {
        int32_t n = 0;
        if (v.bytes.size() >= sizeof n) std::memcpy(&n, v.bytes.data(), sizeof n);
        return n;
    }
    return v.bytes.empty() ? 0 : v.bytes[0];
}

std::string text_of(const Type& t, int32_t value) {
    if (t.scalar == ScalarKind::boolean) return value ? "true" : "false";
    if (t.scalar == ScalarKind::enumeration && value >= 0 && size_t(value) < t.literals.size())
        return t.literals[size_t(value)];
    return std::to_string(value);
}

// The line of the parent's data file that gives the child instance `decl` its parameter `name`:
// the elaboration call whose result it is, else the association, else the instance.
int line_giving(const UnitData& parent, const InstanceDecl& decl, const std::string& name) {
    for (const ElabCall& call : parent.elaboration)
        if (call.result.kind == CallTarget::Kind::child_parameter && call.result.instance == decl.name &&
            call.result.name == name)
            return call.line;
    for (const ParamAssoc& assoc : decl.parameters)
        if (assoc.name == name) return assoc.line;
    return decl.line;
}

void check_list(const qni_table_header* header, const UnitData& unit, const std::map<std::string, Value>& given,
                const UnitData* parent, const InstanceDecl* decl) {
    if (!header || !header->folded) return;
    for (uint32_t k = 0; k < header->folded_count; ++k) {
        const qni_folded_parameter& folded = header->folded[k];
        const std::string name = folded.name ? folded.name : "";
        const ObjectDecl* formal = nullptr;
        for (const ObjectDecl& p : unit.parameters)
            if (p.name == name) formal = &p;
        if (!formal)
            throw DataFileError(unit.path, 0, name,
                                "the unit's code is compiled for a parameter " + name + " = " +
                                    std::to_string(folded.value) + ", which the data file does not declare");
        const Type& type = *formal->type;
        if (!foldable(type))
            throw DataFileError(unit.path, formal->line, name,
                                "the unit's code is compiled for an integer, boolean or enumeration value of this "
                                "parameter, the data file declares " +
                                    (type.name.empty() ? std::string("another type") : "it of type " + type.name));
        const auto passed = given.find(name);
        const bool own = passed == given.end() || !parent || !decl;
        const UnitData& origin = own ? unit : *parent;
        if (!origin.read_from_file) continue;
        const int32_t value = folded_value_of(passed == given.end() ? formal->value : passed->second, type);
        if (value == folded.value) continue;
        const std::string compiled = name + " = " + text_of(type, folded.value);
        if (own)
            throw DataFileError(unit.path, formal->line, name,
                                "the unit's code is compiled for " + compiled + ", the data file gives " +
                                    text_of(type, value));
        throw DataFileError(parent->path, line_giving(*parent, *decl, name), name,
                            "instance " + decl->name + " of unit " + unit.name + " is given " + name + " = " +
                                text_of(type, value) + " here, its code is compiled for " + compiled);
    }
}

}  // namespace

void check_folded_parameters(const UnitRegistration& reg, const UnitData& unit,
                             const std::map<std::string, Value>& given, const UnitData* parent,
                             const InstanceDecl* decl) {
    if (reg.processes) check_list(qni::table_header_of(reg.processes), unit, given, parent, decl);
    if (reg.subprograms) check_list(qni::table_header_of(reg.subprograms), unit, given, parent, decl);
}

}  // namespace nelto::engine
