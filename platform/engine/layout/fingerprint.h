// The layouts that a program's units were compiled against, and the check that a data file
// read at run time still lays out that way.
//
// didat_layout writes, for the data files a program is built with, a source file that holds
// each unit's layout as text (one line per record and value: kind, name, place, size and the
// shape of its type; and the type of each result an elaboration call's callee builds in memory)
// and registers it when the program starts (nelto_compiled_layouts in
// cmake/NeltoLayout.cmake). The engine compares every data file it loads with the compiled
// layout of its unit; the first item that differs is a data-file error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/data_files/unit_data.h"
#include "platform/engine/layout/layout.h"

namespace nelto::engine {

struct CompiledLayout {
    const char* unit;
    uint64_t fingerprint;  // layout_fingerprint of that data file
    const char* text;      // layout_text of the data file the unit's code was compiled with
};

// The layout as text: "unit <kind>", then one line per item in image order,
// "<kind> <name> <offset> <size> <shape>" (ports are "port", the other signals "signal"; the
// shape is layout_shape's, "none" for records without a type), then what the callees of the
// unit's elaboration calls build or read in memory as the data file lays it out, keyed by the
// callee (its table, the unit's own name for its own, and position), sorted and each line once:
// "result <table> <position> <size> <shape of result_type>" for an array or record result, and
// "argument <table> <position> <argument> <size> <shape of its innermost element>" for an
// argument passed without bounds (`d`) or by address (`p`, but an image), and "elements <table>
// <position> <argument> <size of one element> <shape of its innermost element>" for an array
// passed with its bounds (`a`).
std::string layout_text(const UnitData& unit, const Layout& layout);
// A hash of layout_text, computed without building the text: what start-up compares.
uint64_t layout_fingerprint(const UnitData& unit, const Layout& layout);

// Makes `layouts` (which must outlive the program) the compiled layouts of their units.
// `complete`: they are the layouts of all the program's data files, so a unit read from a data
// file without one is refused too; they check the units read from data files (a unit given as
// text under one of their names is a test bench's own). Otherwise they check their units however
// given. Returns true (for static initialisation).
bool register_compiled_layouts(const CompiledLayout* layouts, std::size_t count, bool complete);

// Throws DataFileError (the file, the line and the item) where `unit` lays out otherwise than
// the compiled layout of its name; also, when the compiled layouts are complete and `unit` was
// read from a data file, where it has none. Units without a compiled layout pass otherwise.
// `fingerprint`: layout_fingerprint(unit, layout), when it is known already.
void check_compiled_layout(const UnitData& unit, const Layout& layout, bool read_from_file,
                           std::optional<uint64_t> fingerprint = std::nullopt);

// The source file that registers the layouts of `units` (didat_layout --compiled-layouts).
std::string compiled_layouts_source(const std::vector<std::pair<const UnitData*, const Layout*>>& units);

}  // namespace nelto::engine
