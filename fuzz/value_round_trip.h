// The data-file reader's round-trip property, shared by the data-file fuzzer and the regression
// test that reads its findings: every value read prints with format_value as text that
// parse_value_text reads back unchanged. A string that begins and ends with a quote prints as it
// stands and reads back as a string literal, so it is left out. A record has no text form (its
// value is written as a TOML array only, and no command line or port map gives one): each of its
// fields must read back instead.
#pragma once

#include <string>

#include "platform/engine/data_files/data_file.h"

namespace nelto::fuzz {

namespace round_trip_detail {

inline bool prints_as_literal(const engine::Type& t, const std::string& text) {
    const bool string = t.is_array() && t.element && t.element->kind == engine::Type::Kind::scalar &&
                        t.element->scalar == engine::ScalarKind::character;
    return string && text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// Why `value` (named `what`, of the object `decl`) does not read back; empty when it does.
inline std::string value_fault(const engine::Value& value, const engine::ObjectDecl& decl, const std::string& what) {
    if (value.type->kind == engine::Type::Kind::record) {
        for (const engine::RecordField& field : value.type->fields) {
            const auto first = value.bytes.begin() + field.offset;
            const engine::Value part{field.type, {first, first + field.type->byte_size()}};
            if (std::string fault = value_fault(part, decl, what + "." + field.name); !fault.empty()) return fault;
        }
        return "";
    }
    const std::string text = engine::format_value(value);
    if (prints_as_literal(*value.type, text)) return "";
    try {
        const engine::Value again = engine::parse_value_text(text, value.type, "round-trip", decl.line, decl.name);
        if (again.bytes == value.bytes) return "";
        return "'" + what + "': " + text + " reads back as " + engine::format_value(again);
    } catch (const engine::DataFileError& e) {
        return "'" + what + "': " + text + " does not read back: " + e.what();
    }
}

}  // namespace round_trip_detail

// The first value of `unit` that does not read back, as a message; empty when all do.
inline std::string round_trip_fault(const engine::UnitData& unit) {
    for (const auto* list :
         {&unit.ports, &unit.signals, &unit.parameters, &unit.constants, &unit.variables, &unit.tables})
        for (const engine::ObjectDecl& decl : *list)
            if (std::string fault = round_trip_detail::value_fault(decl.value, decl, decl.name); !fault.empty())
                return fault;
    return "";
}

}  // namespace nelto::fuzz
