// libFuzzer target for elaboration: the input is the data file of a unit that a fixed top
// instantiates (fuzz/elaboration_harness.h). Whatever it says, elaboration either builds the
// design or refuses it with a data-file error; a crash, a hang or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/elaboration_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nelto::fuzz::elaborate_under_fixed_top(std::string_view(reinterpret_cast<const char*>(data), size),
                                           NELTO_SOURCE_DIR);
    return 0;
}
