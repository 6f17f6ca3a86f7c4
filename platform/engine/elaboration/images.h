// Images of instances and packages.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

// A new image for `unit`, the instance `label` in `parent` (none: a top or a package): header,
// parameter values (the given ones over the file's), constants, tables, variables and type
// descriptors. Signal, process, wait and driver records are filled by elaboration.
std::unique_ptr<qni_instance> create_image(const UnitData& unit, const Layout& layout, const qni_instance* parent,
                                           std::string_view label, const std::map<std::string, Value>& parameters);

// Zeroed storage for an image or a driver buffer, 16-byte aligned, kept with the design and
// taken in the order of the calls.
char* design_storage(size_t bytes);

// The value buffer of `driver`, whose target has `count` elements: its own for one element of
// at most 8 bytes, design storage otherwise (the values and 8 bytes to spare).
void* driver_buffer(qni_driver& driver, uint32_t count);

// The image of a package, built on first use (its signals get nets of their own).
qni_instance* package_instance(const std::string& name);

void fill_type_descriptor(qni_type* out, const Type& type, const char* name);
void write_value(char* image, uint32_t offset, const Value& value);

}  // namespace nelto::engine
