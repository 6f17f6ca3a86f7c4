// The parameter values a unit's code is compiled with (listed in its tables' headers) against
// the values an instance of it is given.
#pragma once

#include <map>
#include <string>

#include "platform/engine/core/engine_state.h"

namespace nelto::engine {

// Throws DataFileError where `unit`, instantiated by `decl` in `parent` (both null for the top),
// is given a value of a folded parameter other than its code's: naming the unit's own data file
// and the parameter's line when the value is its own, or the parent's file and the line of the
// elaboration call or association that gives it. Values from units given as text or as data (the
// test benches' variants) are not compared. A folded parameter that the data file lacks, or that
// is no integer, boolean or enumeration, is refused whatever the origin.
void check_folded_parameters(const UnitRegistration& reg, const UnitData& unit,
                             const std::map<std::string, Value>& given, const UnitData* parent,
                             const InstanceDecl* decl);

}  // namespace nelto::engine
