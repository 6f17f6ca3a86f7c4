#include "platform/engine/elaboration/registered_tables.h"

#include "engine/tables.h"
#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

namespace {

std::string count_of(size_t n, const char* noun) { return std::to_string(n) + " " + noun + (n == 1 ? "" : "s"); }

// The header every registered table carries (tables built with engine/tables.h).
const qni_table_header& header_of(const void* table, const UnitData& unit, const char* kind) {
    const qni_table_header* h = qni::table_header_of(table);
    if (!h)
        throw DataFileError(unit.path, 0, unit.name,
                            std::string("the registered ") + kind +
                                " table carries no header (build it with engine/tables.h)");
    return *h;
}

}  // namespace

void check_registered_tables(const UnitRegistration& reg, const UnitData& unit) {
    const size_t processes = unit.processes.size();
    if (processes > 0 && !reg.processes)
        throw DataFileError(unit.path, 0, unit.name,
                            "the data file lists " + count_of(processes, "process") +
                                " but no process table was registered");
    if (processes == 0 && reg.processes)
        throw DataFileError(unit.path, 0, unit.name, "a process table was registered but the data file lists no process");
    if (reg.processes) {
        const qni_table_header& h = header_of(reg.processes, unit, "process");
        if (h.length != processes)
            throw DataFileError(unit.path, 0, unit.name,
                                "the registered process table has " + std::to_string(h.length) +
                                    " entries, the data file lists " + count_of(processes, "process"));
    }
    const size_t subprograms = size_t(unit.subprogram_count);
    if (subprograms > 0 && !reg.subprograms)
        throw DataFileError(unit.path, 0, unit.name,
                            "the data file declares " + count_of(subprograms, "subprogram") +
                                " but no subprogram table was registered");
    if (subprograms == 0 && reg.subprograms)
        throw DataFileError(unit.path, 0, unit.name,
                            "a subprogram table was registered but the data file declares no subprogram");
    if (reg.subprograms) {
        const qni_table_header& h = header_of(reg.subprograms, unit, "subprogram");
        if (h.length != subprograms)
            throw DataFileError(unit.path, 0, unit.name,
                                "the registered subprogram table has " + std::to_string(h.length) +
                                    " entries, the data file declares " + std::to_string(subprograms));
    }
}

std::string c_signature_of(const std::string& signature) {
    if (signature.size() < 3) return "?";
    std::string c(1, signature[0] == 'a' ? 'p' : signature[0]);
    c += '(';
    bool first = true;
    for (size_t i = 2; i + 1 < signature.size(); i += 2) {
        const char letter = signature[i];
        if (!first) c += ',';
        first = false;
        if (letter == 'a') c += "p,o";
        else if (letter == 'd') c += 'p';
        else c += letter;
    }
    return c + ')';
}

qni_subprogram registered_subprogram(const UnitData& caller, const ElabCall& call, const UnitRegistration& owner) {
    const std::string& item = call.label();
    const std::string table = "the subprogram table of " + owner.name;
    if (!owner.subprograms)
        throw DataFileError(caller.path, call.line, item, "calls " + table + ", but " + owner.name +
                                                              " registered no subprogram table");
    const qni_table_header* h = qni::table_header_of(owner.subprograms);
    if (!h) throw DataFileError(caller.path, call.line, item, table + " carries no header (engine/tables.h)");
    if (call.position < 0 || uint32_t(call.position) >= h->length)
        throw DataFileError(caller.path, call.line, item,
                            "subprogram position " + std::to_string(call.position) + " is not in " + table + " (" +
                                std::to_string(h->length) + " entries)");
    if (!h->signatures)
        throw DataFileError(caller.path, call.line, item,
                            table + " carries no signatures (build it with qni::make_subprogram_table)");
    const std::string wanted = c_signature_of(call.signature);
    const char* registered = h->signatures[call.position];
    if (!registered || wanted != registered)
        throw DataFileError(caller.path, call.line, item,
                            "signature '" + call.signature + "' (C " + wanted + ") does not fit entry " +
                                std::to_string(call.position) + " of " + table + ", a C function " +
                                (registered ? registered : "of unknown signature"));
    return owner.subprograms[call.position];
}

}  // namespace nelto::engine
