#include "tools/block_ram_gen/generated_files.h"

#include "tools/block_ram_gen/data_file_text.h"
#include "tools/block_ram_gen/program.h"
#include "tools/block_ram_gen/unit_spec.h"

namespace nelto::block_ram_gen {

namespace {

std::string unit_code_text(const UnitSpec& u) {
    return "// Block RAM unit " + u.unit + ": " + u.note + ".\n" +
           "// Written by tools/block_ram_gen; do not edit.\n"
           "#include \"block_ram/design_unit.h\"\n\n"
           "BLOCK_RAM_DESIGN_UNIT(" + u.unit + ",\n"
           "                      \"" + u.data_file + "\")\n";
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
