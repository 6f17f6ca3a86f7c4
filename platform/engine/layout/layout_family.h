// A family of units whose data files differ only in names: every record and value lies at the
// same place with the same shape, so one layout (the reference file's, under its names) serves
// the code of all of them, while each data file keeps its own names for the waveform.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/data_files/unit_data.h"
#include "platform/engine/layout/layout.h"

namespace nelto::engine {

// Throws DataFileError, naming the member's file, the line and the item, where the member lays
// out otherwise than the reference: another count of items, another kind, place or size, or a
// value of another shape (scalar kind, bounds, direction, literals; type names do not count).
void check_same_layout(const UnitData& reference, const Layout& reference_layout, const UnitData& member,
                       const Layout& member_layout);

// The header of a family: the reference's layout as namespace layout::<family>, and for every
// member unit a namespace layout::<unit> that uses it, so each unit still has a layout of its own
// name that its code is compiled against.
std::string family_layout_header_text(const std::string& family, const UnitData& reference, const Layout& layout,
                                      const std::vector<std::string>& member_units);

}  // namespace nelto::engine
