#include "tools/block_ram_gen/generated_files.h"

#include "tools/block_ram_gen/data_file_text.h"
#include "tools/block_ram_gen/naming.h"
#include "tools/block_ram_gen/program.h"
#include "tools/block_ram_gen/unit_spec.h"

namespace nelto::block_ram_gen {

namespace {

// The unit's layout traits: each place that the model uses, taken from the unit's layout header
// under the name that the unit's data file gives the object.
std::string layout_traits_text(const UnitSpec& u) {
    const Naming& n = naming(u.names);
    const auto processes = layout_processes();
    std::string text = "// The model's places in this unit's image, under the names of its data file.\n"
                       "namespace {\nnamespace own = layout::" + u.unit + ";\nstruct " + u.unit + "_layout {\n";
    for (const auto& field : layout_fields())
        text += "    static constexpr std::size_t " + field + " = own::" + n.layout_field(field, processes) + ";\n";
    return text + "};\n}  // namespace\n\n";
}

std::string unit_code_text(const UnitSpec& u) {
    std::string text = "// Block RAM unit " + u.unit + ": " + u.note + ".\n" +
                       "// Written by tools/block_ram_gen; do not edit.\n"
                       "#include \"block_ram/unit.h\"\n"
                       "#include \"layout/" + u.unit + ".h\"\n\n";
    const bool own_names = naming(u.names).renames_anything();
    const std::string macro = own_names ? "BLOCK_RAM_UNIT_WITH_LAYOUT" : "BLOCK_RAM_UNIT";
    return text + (own_names ? layout_traits_text(u) : "") + macro + "(" + u.unit + ", " + u.geometry + ",\n" +
           std::string(macro.size() + 1, ' ') + "\"" + u.data_file + "\")\n";
}

std::string registrations_text(const std::vector<UnitSpec>& units) {
    std::string text =
        "// Registration functions of the sixteen block RAM units, with their places in the program's\n"
        "// registration sequence. Written by tools/block_ram_gen; do not edit.\n"
        "#pragma once\n\n"
        "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    for (const auto& u : units)
        text += "void " + u.unit + "_init(void);  // " + std::to_string(u.position) + "\n";
    text += "\n#ifdef __cplusplus\n}\n#endif\n";
    return text;
}

}  // namespace

std::vector<GeneratedFile> generated_files() {
    std::vector<GeneratedFile> files;
    const auto design = design_units();
    const auto program = program_words();
    for (size_t k = 0; k < design.size(); ++k) {
        files.push_back({design[k].data_file, data_file_text(design[k])});
        files.push_back({design[k].code_file, unit_code_text(design[k])});
        files.push_back({test_program_file_name(int(k)), init_file_text(int(k), program)});
    }
    files.push_back({"block_ram/registrations.h", registrations_text(design)});
    for (const auto& u : test_units()) files.push_back({u.data_file, data_file_text(u)});
    files.push_back({"tests/fixtures/block_ram/two.hex", test_init_file_text()});
    return files;
}

}  // namespace nelto::block_ram_gen
