// Values for the support-package and lookup-table tests: std_logic vectors written as text,
// and the support package's image ready for direct calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/package_images.h"
#include "startup/package_images.h"
#include "engine/qni.h"
#include "primitives/registrations_a.h"
#include "support/logic_values.h"
#include "support/model_bench.h"

namespace support_test {

using test_values::char_text;
using test_values::logic_char;
using test_values::logic_code;
using test_values::logic_text;
using test_values::same_bounds;
using test_values::Slv;

// A string argument indexed (1 to n).
struct Str {
    std::string text;
    vector_bounds bounds;
    explicit Str(std::string_view t) : text(t), bounds{1, int32_t(t.size()), 1, int32_t(t.size())} {}
    const uint8_t* p() const { return reinterpret_cast<const uint8_t*>(text.data()); }
    const vector_bounds* b() const { return &bounds; }
};

// A test bench with the support package registered and every package image fetched, for
// calling the package's subprograms directly.
struct SupportBench {
    nelto::testbench::ModelBench bench;
    char* image = nullptr;

    SupportBench() {
        bench.register_unit(&dolmin_p_0947159679_init);
        bench.register_unit(&dolmin_p_3222816464_init);
        nelto_fetch_package_images();
        image = DOLMIN_P_3222816464;
    }
};

}  // namespace support_test
