// The clock manager's period measurement and period lock: the lock window, the 1.5x rule of the
// accepted period, the three lock warnings with the blind period after them, and the missed edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/primitives/clock_manager_test_bench.h"

namespace {

using namespace cm_test;

constexpr int64_t P = 20 * ns;        // internal period
constexpr int64_t kTolerance = 300;  // cycle tolerance of the data file

// After reset: three internal periods, then the falling internal edge where the lock is decided.
struct LockBench : ClockManagerBench {
    void periods_then_decide(const std::vector<int64_t>& periods) {
        reset_for(3, P / 2);
        ASSERT_TRUE(to_internal_edge(P / 2));
        internal_periods(periods);
        input_rest(P / 2);
        input_rise();
    }
};

TEST(ClockManagerLockTest, LocksWhenThreePeriodsAgreeWithinTheCycleTolerance) {
    struct Case {
        std::vector<int64_t> periods;  // e0, e1, e2
        bool locks;
        int64_t average;
    };
    const Case cases[] = {
        {{P, P, P}, true, P},
        {{P, P, P + 1}, true, P},  // (3P + 1) / 3 truncates
        {{P, P, P + kTolerance}, true, P + 100},
        {{P, P, P + kTolerance + 1}, false, 0},
        {{P, P, P - kTolerance}, true, P - 100},
        {{P, P, P - kTolerance - 1}, false, 0},
        {{P + kTolerance, P, P}, true, P + 100},
        {{P + kTolerance + 1, P, P}, false, 0},
    };
    for (const auto& c : cases) {
        LockBench bench;
        bench.periods_then_decide(c.periods);
        const std::string label = std::to_string(c.periods[0]) + "," + std::to_string(c.periods[2]);
        EXPECT_EQ(bench.logic_signal("lock_period"), c.locks ? '1' : '0') << label;
        if (c.locks) {
            EXPECT_EQ(bench.time_signal("period"), c.periods[2]) << label;
            EXPECT_EQ(bench.time_signal("period_average"), c.average) << label;
        }
        EXPECT_TRUE(bench.reports().empty());
    }
}

// The first edge after reset only stores its time; a period longer than 1.5 times the accepted
// one is not accepted, but it enters the history.
TEST(ClockManagerLockTest, AcceptedPeriodFollowsTheOneAndAHalfRule) {
    struct Case {
        int64_t second;
        int64_t accepted;
    };
    const Case cases[] = {{P * 3 / 2, P * 3 / 2}, {P * 3 / 2 + 1, P}, {P / 2, P / 2}};
    for (const auto& c : cases) {
        ClockManagerBench bench;
        bench.reset_for(3, P / 2);
        ASSERT_TRUE(bench.to_internal_edge(P / 2));
        EXPECT_EQ(bench.time_signal("period_accepted"), 0);
        bench.internal_periods({P});
        EXPECT_EQ(bench.time_signal("period_accepted"), P);
        bench.internal_periods({c.second});
        EXPECT_EQ(bench.time_signal("period_accepted"), c.accepted) << c.second;
        EXPECT_EQ(bench.period_history(), (std::vector<int64_t>{0, P, c.second}));
    }
}

TEST(ClockManagerLockTest, QuarterAndHalfPeriodTruncate) {
    ClockManagerBench bench;
    bench.lock_at(10002);
    EXPECT_EQ(bench.time_signal("period"), 10002);
    EXPECT_EQ(bench.time_signal("period_quarter"), 2500);
    EXPECT_EQ(bench.time_signal("period_half"), 5000);
}

TEST(ClockManagerLockTest, DelayedReferenceIsMeasuredToo) {
    ClockManagerBench bench;
    bench.lock_at(P);
    bench.internal_periods({P, P, P, P, P, P});
    EXPECT_EQ(bench.time_signal("period_ps_accepted"), P);
}

// While locked, each period is checked at the falling internal edge after it. A warning drops
// the lock, and the lock stays blind, whatever the clock does, until a reset of three input
// edges has been released.
TEST(ClockManagerLockTest, WarningsDropTheLockUntilAFullReset) {
    // Every number in a message is named for what it is: the tolerance, the average or the last
    // period it was checked against, and the measured period.
    struct Case {
        const char* name;
        int64_t period;
        const char* message;
    };
    const Case cases[] = {
        {"stopped", 100'000'020'000,
         "Warning: the clock manager input clock stopped: the last period exceeds 100 ms, it was: 100000020 ns"},
        {"drift", P + 1001,
         "Warning: input period drifted past the period tolerance of 1 ns from the lock average, 20 ns; the measured "
         "period is 21.001 ns"},
        {"jump", P + kTolerance + 1,
         "Warning: input period jumped by more than cycle tolerance of 0.3 ns from the prior period of 20 ns; the "
         "measured period is 20.301 ns"},
    };
    for (const auto& c : cases) {
        ClockManagerBench bench;
        bench.lock_at(P);
        bench.internal_periods({P, P, c.period, P});
        const auto warnings = bench.reports_of(":fx_cm_top:u:");
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_EQ(warnings[0].severity, 1) << c.name;
        EXPECT_EQ(warnings[0].message, c.message);
        EXPECT_EQ(bench.logic_signal("lock_period"), '0') << c.name;

        bench.internal_periods({P, P, P, P, P, P});
        EXPECT_EQ(bench.logic_signal("lock_period"), '0') << c.name << ": blind";
        bench.reset_for(2, P / 2);  // too short: still blind
        bench.to_internal_edge(P / 2);
        bench.internal_periods({P, P, P, P, P});
        EXPECT_EQ(bench.logic_signal("lock_period"), '0') << c.name << ": after a short reset";

        bench.lock_at(P);
        EXPECT_EQ(bench.logic_signal("lock_period"), '1') << c.name << ": after a full reset";
        EXPECT_EQ(bench.reports_of(":fx_cm_top:u:").size(), 2u) << "only the short reset's error was added";
    }
}

// One period longer than twice the average is absorbed: it is replaced by the one before it in
// the history. A second one before a good period is a drift.
TEST(ClockManagerLockTest, OneMissedEdgeIsAbsorbedOnce) {
    const int64_t missed = 2 * P + 500;
    ClockManagerBench once;
    once.lock_at(P);
    once.internal_periods({P, missed, P});
    EXPECT_TRUE(once.reports().empty());
    EXPECT_EQ(once.logic_signal("lock_period"), '1');
    EXPECT_EQ(once.period_history()[1], P) << "the long period was replaced";
    once.internal_periods({P, P, missed, P, P});
    EXPECT_TRUE(once.reports().empty()) << "absorbed again after a good period";

    ClockManagerBench twice;
    twice.lock_at(P);
    twice.internal_periods({P, missed, missed, P});
    ASSERT_EQ(twice.reports().size(), 1u);
    EXPECT_EQ(twice.reports()[0].message.rfind("Warning: input period drifted past the period tolerance", 0), 0u);
    EXPECT_EQ(twice.logic_signal("lock_period"), '0');
}

}  // namespace
