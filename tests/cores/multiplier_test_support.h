// Shared helpers of the multiplier configuration package's tests: the package image with every
// core package registered, family names, constants and bit vectors written as text, and the
// package's codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core_test_values.h"
#include "cores/multiplier_config/multiplier_config_package.h"
#include "layout/tamrelcorelib_p_1705937335.h"

namespace mult_test {

using core_test::Str;
using test_values::bit_text;
namespace mc = nelto::cores::multiplier_config;
namespace ML = layout::tamrelcorelib_p_1705937335;

// Operand-type codes of the core utility package.
inline constexpr int32_t kSigned = 0;
inline constexpr int32_t kUnsigned = 1;

// The package's codes (its data file).
inline constexpr int32_t kLut = 0, kEmbedded = 1, kConstant = 2;
inline constexpr int32_t kEmbeddedAndLuts = 0, kEmbeddedOnly = 1;
inline constexpr int32_t kLutTables = 1, kBlockTables = 2, kKcmEmbedded = 3, kKcmOptionFour = 4;
inline constexpr int32_t kSingle = 0, kOneExtra = 1, kTwoExtra = 2, kNoStructure = 99;

// Families of the core utility package's table, by the classes that choose the structures.
inline constexpr const char* kFamilyT1 = "kelvar4";      // 18-bit ports, family_class_three_groups 1
inline constexpr const char* kFamilyB = "kelvar6";       // 25-bit port A
inline constexpr const char* kFamilyG = "tarnis3l";      // family_class_two_groups 2
inline constexpr const char* kFamilyH = "corva3e";       // family_class_g 1
inline constexpr const char* kFamilyF = "corva3";        // family_class_f 1
inline constexpr const char* kFamilyNone = "kelvar2";    // no embedded-multiplier class

// A BIT vector argument indexed (n - 1 downto 0).
struct Bits {
    std::vector<uint8_t> data;
    vector_bounds bounds;
    explicit Bits(std::string_view text) : data(test_values::bits(text)) {
        const auto n = int32_t(data.size());
        bounds = {n - 1, 0, -1, n};
    }
    const uint8_t* p() const { return data.data(); }
    const vector_bounds* b() const { return &bounds; }
};

// Reports as (severity, message length) pairs.
using Shapes = std::vector<std::pair<int, size_t>>;

// The core packages registered, the package image, and the reports made through it.
struct MultBench : core_test::CoreBench {
    char* image() { return TAMRELCORELIB_P_1705937335; }
    // Sets a trace switch of the package image (they are off in the data file).
    void trace(std::size_t offset, bool on) { image()[offset] = on ? 1 : 0; }
    // The reports since the last call, as (severity, length) pairs.
    Shapes report_shapes() {
        Shapes out;
        for (const auto& [severity, text] : take_reports()) out.emplace_back(severity, text.size());
        return out;
    }
};

}  // namespace mult_test
