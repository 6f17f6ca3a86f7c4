// Writes image-layout headers from data files, with the engine's own layout code, so that model
// code and engine agree on every offset.
//   didat_layout <unit.didat> <output.h>
//       the layout of one unit, namespace layout::<unit>
//   didat_layout --family <name> <output.h> <reference.didat> <unit.didat>...
//       one layout for a family of units whose data files differ only in names: the reference's
//       layout as namespace layout::<name>, checked against every other file, and a namespace
//       layout::<unit> using it for each unit. A file that lies otherwise stops the build.
//   didat_layout --compiled-layouts <output.cpp> <unit.didat | @list>...
//       the source that compiles the layouts of a program's data files into it (a @list file
//       names one data file per line), so that the engine can refuse a data file whose layout
//       is not the one the unit's code was compiled against.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/fingerprint.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/layout/layout_family.h"

namespace {

using namespace nelto::engine;

// Writes `text` to `path` unless the file holds it already (dependents are then not rebuilt).
int write_if_changed(const char* path, const std::string& text) {
    std::ifstream old(path);
    std::stringstream current;
    current << old.rdbuf();
    if (old && current.str() == text) return 0;
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "didat_layout: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

int unit_header(const char* didat, const char* output) {
    const UnitData unit = load_unit(didat, didat);
    return write_if_changed(output, layout_header_text(unit, compute_layout(unit)));
}

int family_header(const char* family, const char* output, const std::vector<const char*>& files) {
    const UnitData reference = load_unit(files[0], files[0]);
    const Layout layout = compute_layout(reference);
    std::vector<std::string> units{reference.name};
    for (std::size_t k = 1; k < files.size(); ++k) {
        const UnitData member = load_unit(files[k], files[k]);
        check_same_layout(reference, layout, member, compute_layout(member));
        units.push_back(member.name);
    }
    return write_if_changed(output, family_layout_header_text(family, reference, layout, units));
}

int compiled_layouts(const char* output, const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (argument.empty() || argument[0] != '@') {
            files.push_back(argument);
            continue;
        }
        std::ifstream list(argument.substr(1));
        if (!list) {
            std::fprintf(stderr, "didat_layout: cannot read %s\n", argument.c_str() + 1);
            return 1;
        }
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) files.push_back(line);
    }
    std::vector<UnitData> units;
    std::vector<Layout> layouts;
    units.reserve(files.size());
    layouts.reserve(files.size());
    for (const std::string& file : files) {
        units.push_back(load_unit(file, file));
        layouts.push_back(compute_layout(units.back()));
    }
    std::vector<std::pair<const UnitData*, const Layout*>> pairs;
    for (std::size_t k = 0; k < units.size(); ++k) pairs.emplace_back(&units[k], &layouts[k]);
    return write_if_changed(output, compiled_layouts_source(pairs));
}

}  // namespace

int main(int argc, char** argv) {
    const bool family = argc >= 5 && std::strcmp(argv[1], "--family") == 0;
    const bool compiled = argc >= 3 && std::strcmp(argv[1], "--compiled-layouts") == 0;
    if (!family && !compiled && argc != 3) {
        std::fprintf(stderr,
                     "usage: didat_layout <unit.didat> <output.h>\n"
                     "       didat_layout --family <name> <output.h> <reference.didat> <unit.didat>...\n"
                     "       didat_layout --compiled-layouts <output.cpp> <unit.didat | @list>...\n");
        return 2;
    }
    try {
        if (compiled) return compiled_layouts(argv[2], std::vector<std::string>(argv + 3, argv + argc));
        if (!family) return unit_header(argv[1], argv[2]);
        return family_header(argv[2], argv[3], std::vector<const char*>(argv + 4, argv + argc));
    } catch (const DataFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
