// The language's rules for associating a port with an actual, by the port's mode.
#pragma once

#include <string>

#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

const char* mode_name(PortMode mode);

// Where a formal port of mode `formal` is associated with a port of the enclosing unit: empty
// when that port's mode `actual` allows it, else the modes that would. An in port reads its
// actual (a port of mode in, inout or buffer), an out port drives it (out or inout); inout and
// buffer ports take only ports of their own mode. A signal may be the actual of any port.
std::string modes_allowed_for(PortMode formal, PortMode actual);

}  // namespace nelto::engine
