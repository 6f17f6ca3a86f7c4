// The design's core groups through their wrappers: elaborated with every elaboration call and no
// report, one run of each, and a wrong parameter value that stops the run before time 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core_model_bench.h"

using namespace core_test;

namespace {

// At time 0 the inputs are 'U': the multiplier's product of such operands warns as the standard
// operation does, and nothing else reports.
TEST(CoreWrappers, ElaborateWithoutReports) {
    for (const char* wrapper : kWrappers) {
        CoreModelBench c;
        c.elaborate(wrapper);
        EXPECT_TRUE(c.reports().empty()) << wrapper << ": " << (c.reports().empty() ? "" : c.reports()[0].message);
        c.bench.run_for(1 * ns);
        for (const auto& report : c.reports()) {
            EXPECT_EQ(report.path, ":multiplier_8x8:core:") << wrapper << ": " << report.message;
            EXPECT_EQ(report.severity, severity_warning) << wrapper << ": " << report.message;
        }
    }
}

TEST(CoreWrappers, ThreeBitCounterCountsRisingEdgesModuloEight) {
    CoreModelBench c;
    c.elaborate("work_a_3875028109_2678374668");
    c.set("clk", "0");
    c.bench.run_for(5 * ns);
    EXPECT_EQ(c.get("q"), "000");
    for (int edge = 1; edge <= 10; ++edge) {
        c.cycle();
        EXPECT_EQ(c.get("q"), bits(uint64_t(edge % 8), 3)) << "after edge " << edge;
    }
}

TEST(CoreWrappers, SixteenBitCounterCountsUntilCleared) {
    CoreModelBench c;
    c.elaborate("work_a_0821072772_0412007069");
    c.set("sclr", "0");
    for (int edge = 1; edge <= 20; ++edge) c.cycle();
    EXPECT_EQ(c.get("q"), bits(20, 16));
    c.set("sclr", "1");
    c.cycle();
    EXPECT_EQ(c.get("q"), bits(0, 16));
}

// The adder/subtractor wrappers: s takes a + b or a - b (16-bit two's complement) at an edge.
void expect_sums(CoreModelBench& c, bool with_enable) {
    struct Row {
        int a, b;
        bool add;
    };
    for (const Row& r : {Row{1000, 234, true}, Row{-5, 7, true}, Row{100, 300, false}, Row{-32768, 1, false},
                         Row{32767, 1, true}}) {
        c.set("a", bits(uint64_t(uint16_t(r.a)), 16));
        c.set("b", bits(uint64_t(uint16_t(r.b)), 16));
        c.set("add", r.add ? "1" : "0");
        c.cycle();
        const uint16_t expected = uint16_t(r.add ? r.a + r.b : r.a - r.b);
        EXPECT_EQ(c.get("s"), bits(expected, 16)) << r.a << (r.add ? " + " : " - ") << r.b;
    }
    if (with_enable) {
        const std::string held = c.get("s");
        c.set("ce", "0");
        c.set("a", bits(1, 16));
        c.cycle();
        EXPECT_EQ(c.get("s"), held);
    }
}

TEST(CoreWrappers, AdderSubtractorWithClockEnable) {
    CoreModelBench c;
    c.elaborate("work_a_3679690379_1135148166");
    c.set("ce", "1");
    expect_sums(c, true);
}

TEST(CoreWrappers, AdderSubtractor) {
    CoreModelBench c;
    c.elaborate("work_a_0395668709_1442358134");
    expect_sums(c, false);
}

TEST(CoreWrappers, AWrongParameterStopsTheRunBeforeTimeZero) {
    CoreModelBench c;
    c.set_value("tamrelcorelib_a_2650720609_3212880686", "c_width", "259");
    qni_register_tops("work_a_0395668709_1442358134");
    char program[] = "nelto_sim";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(qni_run_simulation(1, argv), 1);
    ASSERT_EQ(c.reports().size(), 1u);
    EXPECT_EQ(c.reports()[0].severity, severity_failure);
    EXPECT_EQ(c.reports()[0].path, ":add_sub_16:core:adder:reg:");
    EXPECT_EQ(c.reports()[0].message,
              text_constant(read_text(data_file("tamrelcorelib_a_2650720609_3212880686")), "check_3"));
    EXPECT_EQ(nelto::engine::engine().kernel.stats.process_calls, 0u);
}

}  // namespace
