// libFuzzer target: any input either reads as a unit or fails with a DataFileError, every value
// read prints and reads back unchanged (fuzz/value_round_trip.h), and text that the plain-form
// reader takes reads the same by the full path (the bounds check, then the full TOML parser).
#include <cstdio>
#include <cstdlib>

#include "fuzz/value_round_trip.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/data_files/toml_tree.h"

namespace {

void check_plain_form(std::string_view text) {
    using namespace nelto::engine::data_file_detail;
    TomlTree plain;
    if (!read_plain_toml(text, plain)) return;
    try {
        if (read_full_toml(text, "fuzz.didat").root() == plain.root()) return;
        std::fprintf(stderr, "the plain-form reader reads the text otherwise than the full parser\n");
    } catch (const nelto::engine::DataFileError& e) {
        std::fprintf(stderr, "the plain-form reader took text the full path refuses: %s\n", e.what());
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nelto::engine;
    check_plain_form(std::string_view(reinterpret_cast<const char*>(data), size));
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
