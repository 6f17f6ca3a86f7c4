// Writes the image-layout header of a unit from its data file, with the engine's own layout
// code, so that model code and engine agree on every offset.
//   didat_layout <unit.didat> <output.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/layout/layout.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: didat_layout <unit.didat> <output.h>\n");
        return 2;
    }
    using namespace nelto::engine;
    try {
        UnitData unit = load_unit(argv[1], argv[1]);
        std::string text = layout_header_text(unit, compute_layout(unit));
        // Leave an unchanged header alone so that dependents are not rebuilt.
        std::ifstream old(argv[2]);
        std::stringstream current;
        current << old.rdbuf();
        if (old && current.str() == text) return 0;
        std::ofstream out(argv[2], std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "didat_layout: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const DataFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
