// Elaboration of the design from the top unit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

// Builds the instance tree, nets, drivers and wait entries from the registered top unit.
// Throws DataFileError for faults in the data files; RunAborted when an elaboration call fails.
void elaborate_design();

// The effective value of a driven net element from its sources (resolved when there are several).
uint64_t resolve_element(uint32_t element);

// Adds driver slot `slot` to the sources of net element `element`.
void add_source(uint32_t element, uint32_t slot);

// A driver as messages name it: "process -> :top:signal".
std::string driver_name(const qni_driver& driver);

}  // namespace nelto::engine
