// libFuzzer target: any input either reads as a unit or fails with a DataFileError. Values that
// were read must also survive format_value -> parse_value_text unchanged, and text that the
// plain-form reader takes must read the same with the full TOML parser.
#include <cstdio>
#include <cstdlib>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/data_files/toml_tree.h"

namespace {

using namespace nelto::engine;

// A string prints as it stands; when it begins and ends with a quote it reads back as a string
// literal, without them. Every other value prints as text that reads back unchanged.
bool prints_as_literal(const ObjectDecl& decl, const std::string& text) {
    const Type& t = *decl.type;
    const bool string = t.is_array() && t.element && t.element->kind == Type::Kind::scalar &&
                        t.element->scalar == ScalarKind::character;
    return string && text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

void check_round_trip(const ObjectDecl& decl) {
    const std::string text = format_value(decl.value);
    if (prints_as_literal(decl, text)) return;
    try {
        const Value again = parse_value_text(text, decl.type, "round-trip", decl.line, decl.name);
        if (again.bytes == decl.value.bytes) return;
        std::fprintf(stderr, "'%s': %s reads back as %s\n", decl.name.c_str(), text.c_str(),
                     format_value(again).c_str());
    } catch (const DataFileError& e) {
        std::fprintf(stderr, "'%s': %s does not read back: %s\n", decl.name.c_str(), text.c_str(), e.what());
    }
    std::abort();
}

void check_plain_form(std::string_view text) {
    using namespace nelto::engine::data_file_detail;
    TomlTree plain;
    if (!read_plain_toml(text, plain)) return;
    try {
        if (tree_of(toml::parse(text, std::string_view("fuzz.didat"))).root() == plain.root()) return;
        std::fprintf(stderr, "the plain-form reader reads the text otherwise than the full parser\n");
    } catch (const toml::parse_error& e) {
        std::fprintf(stderr, "the plain-form reader took text the full parser refuses: %s\n",
                     std::string(e.description()).c_str());
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check_plain_form(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const UnitData unit = parse_unit(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.didat");
        for (const auto* list :
             {&unit.ports, &unit.signals, &unit.parameters, &unit.constants, &unit.variables, &unit.tables})
            for (const ObjectDecl& decl : *list) check_round_trip(decl);
    } catch (const DataFileError&) {
    }
    return 0;
}
