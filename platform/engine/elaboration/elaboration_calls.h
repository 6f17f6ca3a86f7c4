// Subprogram calls that the engine makes while it elaborates (instance constants, initial
// contents, parameter checks), each through a typed invoker for its signature.
#pragma once

#include <map>
#include <string>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

// Runs the [[elaborate]] calls of an instance in file order. Results for child parameters
// are put into `child_parameters[label][parameter]`.
void run_unit_calls(qni_instance& inst, std::map<std::string, std::map<std::string, Value>>& child_parameters);

// True when the engine has an invoker for `signature` (e.g. "i(p,a)").
bool signature_supported(const std::string& signature);

}  // namespace nelto::engine
