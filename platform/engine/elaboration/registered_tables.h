// What a unit registered beside its data file: its process and subprogram tables, checked
// against the data file, and the subprogram an elaboration call reaches.
#pragma once

#include <string>

#include "platform/engine/core/engine_state.h"

namespace nelto::engine {

// The registered tables must have as many entries as the data file has processes and declares
// subprograms. Throws DataFileError naming the data file.
void check_registered_tables(const UnitRegistration& reg, const UnitData& unit);

// The entry `call.position` of the subprogram table of `owner` (the calling unit itself, or a
// package), when the call's signature fits the entry's registered C signature. Throws
// DataFileError naming the calling unit's file and the call's line otherwise.
qni_subprogram registered_subprogram(const UnitData& caller, const ElabCall& call, const UnitRegistration& owner);

// The C signature a data-file signature calls: "a(p,o,a)" -> "p(p,o,p,o)" (see engine/tables.h).
std::string c_signature_of(const std::string& signature);

}  // namespace nelto::engine
