// The clock manager's sub-blocks, each as the top of a test bench: the input divider, the
// period-limit checks, the clock-loss detector, and the clock input buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/primitives/clock_manager_test_bench.h"

namespace {

using namespace cm_test;

struct SubBlockBench : ModelBench {
    SubBlockBench(void (*init)(), const char* unit) {
        register_unit(&dolmin_p_3222816464_init);
        register_unit(init);
        elaborate(unit);
        run_for(0);
    }
    char value(std::string_view s) const { return get(s).at(0); }
    void set(std::string_view s, char v) { ModelBench::set(s, std::string(1, v)); }
    int64_t time_of(std::string_view s) const {
        int64_t v;
        std::memcpy(&v, raw(s), 8);
        return v;
    }
};

// ---- input divider ----------------------------------------------------------------------

struct DividerBench : SubBlockBench {
    DividerBench() : SubBlockBench(&dolmin_a_0850834979_2152628908_init, "dolmin_a_0850834979_2152628908") {}
    // A rising input edge and the high phase; returns the output during the high phase.
    char rise() {
        set("clkin", '1');
        run_for(2 * ns);
        return value("clkout");
    }
    char fall() {
        set("clkin", '0');
        run_for(3 * ns);
        return value("clkout");
    }
};

// After reset the output restarts at the first rising edge of the selected clock that follows
// a low phase of it and the fall of the reset history; a reset of fewer than three input edges
// never raises the history, so the output stays dead.
TEST(ClockInputDividerTest, OutputRestartsCleanlyAfterReset) {
    struct Case {
        int select;
        int reset_edges;
        int first_high;  // input edge (counted from the first) with the output high; 0: none
    };
    const Case cases[] = {{1, 3, 5}, {1, 4, 5}, {1, 5, 7}, {0, 3, 5}, {0, 4, 6}, {1, 2, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        DividerBench bench;
        bench.ModelBench::set("divide_select", std::to_string(c.select));
        bench.set("rst", '1');
        bench.run_for(1 * ns);
        if (c.reset_edges == 0) bench.set("rst", '0');
        bench.run_for(1 * ns);
        int first_high = 0;
        for (int edge = 1; edge <= 12; ++edge) {
            if (bench.rise() == '1' && first_high == 0) first_high = edge;
            bench.fall();
            if (edge == c.reset_edges) bench.set("rst", '0');
        }
        EXPECT_EQ(first_high, c.first_high) << "select " << c.select << ", " << c.reset_edges << " reset edges";
    }
}

TEST(ClockInputDividerTest, SelectedClockIsHalfTheInputOrTheInputItself) {
    for (int select : {1, 0}) {
        DividerBench bench;
        bench.ModelBench::set("divide_select", std::to_string(select));
        std::string seen;
        for (int edge = 0; edge < 4; ++edge) {
            seen += bench.rise();
            seen += bench.fall();
        }
        EXPECT_EQ(seen, select == 1 ? "11001100" : "10101010") << "select " << select;
    }
}

TEST(ClockInputDividerTest, ShortResetKeepsTheOutputDeadUntilAFullReset) {
    DividerBench bench;
    bench.set("rst", '1');
    bench.rise();
    bench.fall();
    bench.rise();
    bench.fall();
    bench.set("rst", '0');
    for (int edge = 0; edge < 6; ++edge) {
        EXPECT_EQ(bench.rise(), '0');
        bench.fall();
    }
    bench.set("rst", '1');
    for (int edge = 0; edge < 3; ++edge) {
        bench.rise();
        bench.fall();
    }
    bench.set("rst", '0');
    std::string seen;
    for (int edge = 0; edge < 6; ++edge) seen += bench.rise(), bench.fall();
    EXPECT_NE(seen.find('1'), std::string::npos) << seen;
}

// ---- period-limit check -------------------------------------------------------------------

TEST(ClockPeriodLimitCheckTest, WarnsAboveOneMicrosecondWhileTheGateIsZero) {
    struct Unit {
        void (*init)();
        const char* name;
        const char* clock_word;
    };
    const Unit units[] = {{&dolmin_a_0714155612_2768510774_init, "dolmin_a_0714155612_2768510774", "input"},
                          {&dolmin_a_0018426790_2768510774_init, "dolmin_a_0018426790_2768510774", "synth"}};
    struct Case {
        int64_t period;
        char gate;
        size_t warnings;
    };
    const Case cases[] = {{1'000'000, '0', 0}, {1'000'001, '0', 2}, {2'000'000, '1', 0}, {2'000'000, 'L', 0}};
    for (const auto& u : units) {
        for (const auto& c : cases) {
            SubBlockBench bench(u.init, u.name);
            bench.set("gate", c.gate);
            bench.run_for(1 * ns);
            for (int edge = 0; edge < 3; ++edge) {
                bench.set("clock", '1');
                bench.run_for(c.period / 2);
                bench.set("clock", '0');
                bench.run_for(c.period - c.period / 2);
            }
            ASSERT_EQ(bench.reports().size(), c.warnings) << u.name << " " << c.period << " gate " << c.gate;
            if (c.warnings) {
                const auto& r = bench.reports()[0];
                EXPECT_EQ(r.severity, 1);
                EXPECT_EQ(r.time, 1'001'001);
                EXPECT_EQ(r.message, std::string("Warning: the measured period is: 1000.001 ns on the ") +
                                         u.clock_word +
                                         " clock of a clock manager, above the longest period 1000 ns allowed; the "
                                         "time: 1001.001 ns.\n");
            }
        }
    }
}

// ---- clock-loss detector ----------------------------------------------------------------

struct LossBench : SubBlockBench {
    static constexpr int64_t P = 20 * ns;
    explicit LossBench(bool enable = true)
        : SubBlockBench(&dolmin_a_1297477671_0429821216_init, "dolmin_a_1297477671_0429821216") {
        ModelBench::set("enable", enable ? "true" : "false");
        run_for(1 * ns);
    }
    void cycles(int n, int64_t period = P) {
        for (int k = 0; k < n; ++k) {
            set("clock", '1');
            run_for(period / 2);
            set("clock", '0');
            run_for(period - period / 2);
        }
    }
};

TEST(ClockLossDetectorTest, LearnsLimitsAndWatchdogFromTheRisingPeriod) {
    LossBench bench;
    bench.cycles(1);
    EXPECT_EQ(bench.time_of("rising_period"), 0) << "the first edge only stores its time";
    bench.cycles(4);
    EXPECT_EQ(bench.time_of("rising_period"), LossBench::P);
    EXPECT_EQ(bench.time_of("falling_period"), LossBench::P);
    EXPECT_EQ(bench.time_of("rising_limit"), 30000);
    EXPECT_EQ(bench.time_of("falling_limit"), 30000);
    EXPECT_EQ(bench.time_of("watchdog_delay"), 18200) << "trunc(trunc(9.1 x 20000) / 10)";
    EXPECT_EQ(bench.value("lost"), '0');
    bench.cycles(2, 31000);  // an interval beyond 1.5 periods: learned again
    EXPECT_EQ(bench.time_of("rising_period"), 0);
    bench.cycles(1, 31000);
    EXPECT_EQ(bench.time_of("rising_period"), 31000);
    bench.set("rst", '1');
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.time_of("rising_period"), 0);
    EXPECT_EQ(bench.time_of("falling_period"), 0);
}

// A clock that stops raises the watchdog of its last edge 1 ps plus the watchdog delay after
// that edge; with enable false the watchdogs and the output stay quiet.
TEST(ClockLossDetectorTest, WatchdogRaisesLostWhenTheNextEdgeDoesNotCome) {
    struct Case {
        char stop_level;
        bool enable;
        const char* flag;
    };
    const Case cases[] = {{'1', true, "rising_lost"}, {'0', true, "falling_lost"}, {'1', false, "rising_lost"},
                          {'0', false, "falling_lost"}};
    for (const auto& c : cases) {
        LossBench bench(c.enable);
        bench.cycles(5);  // ends half a period after the last falling edge
        int64_t last_edge = bench.now() - LossBench::P / 2;
        if (c.stop_level == '1') {
            bench.set("clock", '1');
            bench.run_for(0);
            last_edge = bench.now();
        }
        bench.run_for(last_edge + 18200 - bench.now());
        EXPECT_EQ(bench.value(c.flag), '0') << c.flag;
        EXPECT_EQ(bench.value("lost"), '0');
        bench.run_for(1);
        EXPECT_EQ(bench.value(c.flag), c.enable ? '1' : '0') << c.flag << " at the edge + 1 ps + 18200 ps";
        EXPECT_EQ(bench.value("lost"), c.enable ? '1' : '0') << c.flag;
        bench.cycles(3);
        EXPECT_EQ(bench.value("lost"), '0') << "cleared 1 ps after the next edges";
    }
}

}  // namespace
