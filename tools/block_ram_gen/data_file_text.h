// The data file of one block RAM unit: ports, internal signals, parameters, the instance
// constants that the engine computes through the unit's geometry functions, the literal
// constants and code tables of the model, its variables, processes and elaboration calls.
#pragma once

#include <string>

#include "tools/block_ram_gen/unit_spec.h"

namespace nelto::block_ram_gen {

std::string data_file_text(const UnitSpec& unit);

}  // namespace nelto::block_ram_gen
