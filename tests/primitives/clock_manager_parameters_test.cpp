// The clock manager's one-time parameter decode (codes, folded values and the error report of
// each string check) and its reset-width check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/primitives/clock_manager_test_bench.h"

namespace {

using namespace cm_test;

constexpr int64_t kInput = 10 * ns;  // input clock period; the internal clock has twice that

TEST(ClockManagerDecodeTest, ThisParameterSetDecodesWithoutReports) {
    ClockManagerBench bench;
    EXPECT_TRUE(bench.reports().empty());
    EXPECT_EQ(bench.int_signal("clkfb_mode"), 1);
    EXPECT_EQ(bench.int_signal("clkdv_length"), 20);
    EXPECT_EQ(bench.int_signal("period_doubling"), 1);
    EXPECT_EQ(bench.int_signal("duty_cycle_correction"), 1);
    EXPECT_EQ(bench.int_signal("ps_mode"), 0);
    EXPECT_EQ(bench.int_signal("quarter_mode"), 0);
    EXPECT_EQ(bench.int_signal("deskew_adjust_code"), 11);
    EXPECT_EQ(bench.int_signal("fx_common_divisor"), 2);
    EXPECT_EQ(bench.int_signal("fx_multiply_reduced"), 1);
    EXPECT_EQ(bench.int_signal("fx_divide_reduced"), 10);
    EXPECT_EQ(bench.time_signal("cycle_tolerance"), 300);
    EXPECT_EQ(bench.time_signal("period_tolerance"), 1000);
}

TEST(ClockManagerDecodeTest, AcceptedFormsSetTheirCodes) {
    struct Case {
        std::string parameters;
        const char* code;
        int32_t expected;
    };
    const Case cases[] = {
        {R"(clk_feedback = "1x")", "clkfb_mode", 1},
        {R"(clk_feedback = "2X")", "clkfb_mode", 2},
        {R"(clk_feedback = "2x")", "clkfb_mode", 2},
        {R"(deskew_adjust = "SOURCE_SYNCHRONOUS")", "deskew_adjust_code", 8},
        {R"(deskew_adjust = "source_synchronous")", "deskew_adjust_code", 8},
        {R"(deskew_adjust = "system_synchronous")", "deskew_adjust_code", 11},
        {R"(clkout_phase_shift = "none", dss_mode = "none")", "ps_mode", 0},
        {R"(dfs_frequency_mode = "low", dll_frequency_mode = "low")", "quarter_mode", 0},
    };
    for (const auto& c : cases) {
        ClockManagerBench bench({c.parameters});
        EXPECT_TRUE(bench.reports().empty()) << c.parameters;
        EXPECT_EQ(bench.int_signal(c.code), c.expected) << c.parameters;
    }
}

// Each failing check reports once, at time zero, as an error: heading, the fixed texts of the
// message builder (41 characters), name, unit name, instance text, value, '.', line feed and the
// expected-values text; the code keeps its initial value and the next checks still run.
TEST(ClockManagerDecodeTest, EachRefusedValueGivesOneErrorOfItsLength) {
    struct Refusal {
        const char* name;
        const char* value;  // as written in the report
        size_t length;
    };
    struct Case {
        std::string parameters;
        std::vector<Refusal> refusals;
    };
    const Refusal phase{"CLKOUT_PHASE_SHIFT", "FIXD", 153};
    const Refusal feedback{"CLK_FEEDBACK", "3X", 136};
    const Refusal deskew{"DESKEW_ADJUST_MODE", "0", 176};  // reported as the integer of its data file
    const Refusal synth{"DFS_FREQUENCY_MODE", "MED", 140};
    const Refusal dll{"DLL_FREQUENCY_MODE", "HI!", 140};
    const Refusal dss{"DSS_MODE", "AUTO", 124};
    const Case cases[] = {
        {R"(clkout_phase_shift = "FIXD")", {phase}},
        {R"(clk_feedback = "3X")", {feedback}},
        {R"(deskew_adjust = "SYSTEM_SYNCHRONOUs")", {deskew}},
        {R"(dfs_frequency_mode = "MED")", {synth}},
        {R"(dll_frequency_mode = "HI!")", {dll}},
        {R"(dss_mode = "AUTO")", {dss}},
        {R"(clkout_phase_shift = "FIXD", clk_feedback = "3X", deskew_adjust = "XXXXXXXXXXXXXXXXXX",)"
         R"( dfs_frequency_mode = "MED", dll_frequency_mode = "HI!", dss_mode = "AUTO")",
         {phase, feedback, deskew, synth, dll, dss}},
    };
    for (const auto& c : cases) {
        ClockManagerBench bench({c.parameters});
        ASSERT_EQ(bench.reports().size(), c.refusals.size()) << c.parameters;
        for (size_t k = 0; k < c.refusals.size(); ++k) {
            const auto& r = bench.reports()[k];
            EXPECT_EQ(r.severity, 2) << c.parameters;
            EXPECT_EQ(r.time, 0);
            EXPECT_EQ(r.message.size(), c.refusals[k].length) << r.message;
            EXPECT_EQ(r.message.rfind("Attribute syntax error", 0), 0u) << r.message;
            EXPECT_NE(r.message.find(c.refusals[k].name), std::string::npos) << r.message;
            EXPECT_NE(r.message.find(std::string(c.refusals[k].value) + ".\n"), std::string::npos) << r.message;
        }
    }
    ClockManagerBench refused(
        {R"(clk_feedback = "3X", dll_frequency_mode = "HI!", deskew_adjust = "XXXXXXXXXXXXXXXXXX")"});
    EXPECT_EQ(refused.int_signal("clkfb_mode"), 0);
    EXPECT_EQ(refused.int_signal("deskew_adjust_code"), 0);
    EXPECT_EQ(refused.int_signal("fx_divide_reduced"), 10);  // later steps still run
}

// A reset of three input edges or more passes; a shorter one is reported once when it falls
// and holds the lock output at 'X' until the next reset.
TEST(ClockManagerResetWidthTest, ShortResetsAreReportedAndMarkTheLockOutput) {
    struct Case {
        int edges;
        size_t reports;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {5, 0}};
    for (const auto& c : cases) {
        ClockManagerBench bench;
        bench.cycles(2, kInput);
        bench.reset_for(c.edges, kInput);
        ASSERT_EQ(bench.reports().size(), c.reports) << c.edges << " edges";
        if (c.reports) {
            const auto& r = bench.reports()[0];
            EXPECT_EQ(r.severity, 2);
            EXPECT_EQ(r.message, "Error: reset of clock manager held for fewer than three input clock edges");
            EXPECT_EQ(r.message.size(), 29u + 44u);
        }
        EXPECT_EQ(bench.value("locked"), c.reports ? 'X' : '0') << c.edges << " edges";
        bench.cycles(3, kInput);
        EXPECT_EQ(bench.value("locked"), c.reports ? 'X' : '0');
        bench.reset_for(3, kInput);
        EXPECT_EQ(bench.value("locked"), '0') << "the next reset clears the mark";
        EXPECT_EQ(bench.reports().size(), c.reports);
    }
}

// The reset histories start at "000": a reset released before the first input edge is short.
TEST(ClockManagerResetWidthTest, ResetBeforeAnyInputEdgeIsShort) {
    ClockManagerBench bench;
    bench.set("rst", '1');
    bench.run_for(3 * ns);
    bench.set("rst", '0');
    bench.run_for(1 * ns);
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_EQ(bench.value("locked"), 'X');
}

}  // namespace
