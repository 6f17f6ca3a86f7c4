// Integer results of the multiplier configuration package that leave INTEGER: each ends the run
// with the package's failure report and gives 0, never a 32-bit wrap; the largest results that
// fit pass without a report.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "multiplier_test_support.h"

using namespace mult_test;

namespace {

constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
constexpr size_t kOverflowLength = 64;

class IntegerResults : public ::testing::Test {
protected:
    MultBench bench;
    char* image() { return bench.image(); }
    std::string overflow_text() { return std::string(image() + ML::const_result_overflow, kOverflowLength); }
};

TEST_F(IntegerResults, ResultsOutsideIntegerAreReportedNotWrapped) {
    char* p = image();
    const Str t1(kFamilyT1), b(kFamilyB), h(kFamilyH), none("ZZZZZZZZ");
    struct Case {
        const char* what;
        std::function<int32_t()> call;
        int32_t expected;
        Shapes reports;  // before the failure, which every case outside INTEGER ends with
        bool outside;
    };
    const Case cases[] = {
        {"round_up_multiple_int(INT_MAX, 0, 2, 0): 2**31", [&] { return mc::round_up_multiple_int(p, kMax, 0, 2, 0); },
         0, {}, true},
        {"round_up_multiple_int(INT_MAX, 1, 1, 1): INT_MAX + 1",
         [&] { return mc::round_up_multiple_int(p, kMax, 1, 1, 1); }, 0, {}, true},
        {"round_up_multiple_int(INT_MAX - 1, 0, 2, 0)", [&] { return mc::round_up_multiple_int(p, kMax - 1, 0, 2, 0); },
         kMax - 1, {}, false},
        {"memory_depth_round(INT_MAX, LUT tables): 2**31", [&] { return mc::memory_depth_round(p, kMax, kLutTables); },
         0, {}, true},
        {"memory_depth_round(INT_MAX, block tables): 2**31",
         [&] { return mc::memory_depth_round(p, kMax, kBlockTables); }, 0, {}, true},
        {"memory_depth_round(2**30, LUT tables)", [&] { return mc::memory_depth_round(p, 1 << 30, kLutTables); },
         1 << 30, {}, false},
        {"memory_depth_round(INT_MAX - 255, block tables)",
         [&] { return mc::memory_depth_round(p, kMax - 255, kBlockTables); }, kMax - 255, {}, false},
        {"lut_mult_cost(100000, 100000): 5000100000", [&] { return mc::lut_mult_cost(p, 100000, 100000); }, 0, {},
         true},
        {"partial_product_count(0, INT_MAX, 5)", [&] { return mc::partial_product_count(p, 0, kMax, 5); }, 0, {},
         true},
        {"partial_product_count(0, INT_MIN, 0)", [&] { return mc::partial_product_count(p, 0, kMin, 0); }, 0, {},
         true},
        {"partial_product_count(0, 2**30 - 1, 1)", [&] { return mc::partial_product_count(p, 0, (1 << 30) - 1, 1); },
         kMax, {}, false},
        {"stage_count_select(0, 1, INT_MAX)", [&] { return mc::stage_count_select(p, 0, 1, kMax); }, 0, {}, true},
        {"carry_event_count(1, 0, INT_MIN, 1)", [&] { return mc::carry_event_count(p, 1, 0, kMin, 1); }, 0, {}, true},
        {"estimate_resources, LUT multiplier 100000 by 100000",
         [&] {
             return mc::resource_lut_count(p, t1.p(), t1.b(), 100000, kSigned, 100000, kSigned, kLut, 0, 0, 0,
                                           none.p(), none.b());
         },
         0, {}, true},
        {"remainder_lut_cost, a rectangle of INT_MAX - 42 by 10",
         [&] {
             const operand_ports ports{kMax, 10, kSigned, kSigned, 0};
             return mc::remainder_lut_cost(p, b.p(), b.b(), &ports);
         },
         0, {{severity_note, 19}}, true},
        {"embedded_grid_count of two INT_MAX-bit operands",
         [&] {
             const operand_ports ports{kMax, kMax, kSigned, kSigned, 0};
             return mc::embedded_grid_count(p, t1.p(), t1.b(), &ports);
         },
         0, {}, true},
        {"embedded_mult_count of two INT_MAX-bit operands",
         [&] {
             const operand_ports ports{kMax, kMax, kSigned, kSigned, 0};
             return mc::embedded_mult_count(p, h.p(), h.b(), &ports);
         },
         0, {}, true},
        {"automatic_latency of a grid of INT_MAX-bit operands",
         [&] {
             return mc::automatic_latency(p, t1.p(), t1.b(), kMax, kSigned, kMax, kSigned, kEmbedded, kEmbeddedOnly,
                                          0, none.p(), none.b(), 1);
         },
         0, {}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), c.expected) << c.what;
        auto reports = bench.take_reports();
        if (c.outside) {
            const bool reported =
                !reports.empty() && reports.back() == std::pair<int, std::string>{severity_failure, overflow_text()};
            EXPECT_TRUE(reported) << c.what << ": no failure report";
            if (reported) reports.pop_back();
        }
        Shapes before;
        for (const auto& [severity, text] : reports) before.emplace_back(severity, text.size());
        EXPECT_EQ(before, c.reports) << c.what;
    }
}

}  // namespace
