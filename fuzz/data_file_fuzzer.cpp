// libFuzzer target: any input either reads as a unit or fails with a DataFileError, and every
// value read prints and reads back unchanged (fuzz/value_round_trip.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/value_round_trip.h"
#include "platform/engine/data_files/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nelto::engine;
    try {
        const UnitData unit = parse_unit(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.didat");
        if (const std::string fault = nelto::fuzz::round_trip_fault(unit); !fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            std::abort();
        }
    } catch (const DataFileError&) {
    }
    return 0;
}
