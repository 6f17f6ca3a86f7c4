// Elaboration of the design from the top unit.
#pragma once

#include <cstdint>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

// Builds the instance tree, nets, drivers and wait entries from the registered top unit.
// Throws DataFileError for faults in the data files; RunAborted when an elaboration call fails.
void elaborate_design();

// The effective value of a net element from its sources (resolved when there are several).
uint64_t resolve_element(Net& net, uint32_t element);

// Call after the sources of a net element change.
void refresh_single_source(NetElement& element);

}  // namespace nelto::engine
