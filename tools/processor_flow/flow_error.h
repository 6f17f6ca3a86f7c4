// The error that every step of the processor flow raises on bad input: one message that names
// the file and the item concerned. The programs print it and exit with status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace nelto::processor_flow {

struct FlowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace nelto::processor_flow
