// The clock manager's feedback-delay measurement and output delay (deskew), the step bound of the
// delay line, the variable phase shift's requests, and the failures a bad period leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "primitives/clock_manager/timing_arithmetic.h"
#include "tests/primitives/clock_manager_test_bench.h"

namespace {

using namespace cm_test;
using namespace nelto::primitives::clock_manager;

constexpr int64_t P = 20 * ns;

TEST(ClockManagerArithmeticTest, RealFactorsAndModAsWritten) {
    EXPECT_EQ(truncate_to_time(9.1 * 20000.0), 182000);
    EXPECT_EQ(truncate_to_time(9.1 * 20000.0) / 10, 18200);
    EXPECT_EQ(truncate_to_time(1.5 * 20001.0), 30001);
    EXPECT_EQ(truncate_to_time(0.75 * 10002.0), 7501);
    EXPECT_EQ(truncate_to_time(-2.5), -2);
    EXPECT_EQ(truncate_to_time(1e30), kTimeMax);
    EXPECT_EQ(time_mod(23000, 20000), 3000);
    EXPECT_EQ(time_mod(-3000, 20000), 17000);
    EXPECT_EQ(time_mod(3000, -20000), -17000);
    EXPECT_EQ(time_mod(5'000'000'001, 3'000'000'000), 2'000'000'001);  // beyond 32 bits
    EXPECT_EQ(time_mod(kTimeMin, -1), 0);
}

TEST(ClockManagerArithmeticTest, PhaseStepBound) {
    struct Case {
        int64_t period;
        int32_t doubling;
        int32_t bound;
    };
    const Case cases[] = {{1500, 1, 0},     {3000, 0, 0},     {3000, 1, 45},       {16667, 0, 205},
                          {16667, 1, 303},  {20000, 0, 170},  {20000, 1, 370},     {3001, 0, 0},
                          {3067, 0, 1},     {int64_t(1) << 40, 1, kInt32Max - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(phase_step_bound(c.period, c.doubling), c.bound) << c.period << " doubling " << c.doubling;
}

// The same bounds through the engine: T from the input clock, the doubling flag as decoded (1) or
// changed to 0.
TEST(ClockManagerDeskewTest, StepBoundFollowsTheLockedPeriod) {
    struct Case {
        int64_t period;
        int32_t doubling;
        int32_t bound;
    };
    const Case cases[] = {{3000, 1, 45},   {3000, 0, 0},    {16667, 0, 205},
                          {16667, 1, 303}, {20000, 0, 170}, {20000, 1, 370}};
    for (const auto& c : cases) {
        folded() = {};
        folded().period_doubling = c.doubling;
        ClockManagerBench bench({}, true);
        bench.lock_at(c.period);
        EXPECT_EQ(bench.time_signal("period"), c.period);
        EXPECT_EQ(bench.int_signal("period_int"), c.period);
        EXPECT_EQ(bench.int_signal("ps_step_bound"), c.bound) << c.period << " doubling " << c.doubling;
    }
    folded() = {};
}

// Once the lock is sampled, the time from an output edge to its return on clkfb is measured,
// modulo the period (half of it when the doubled clock is fed back); the outputs are then
// delayed by one period minus that, and the fed-back clock lines up with the reference.
TEST(ClockManagerDeskewTest, FeedbackDelayIsRemovedFromTheOutputs) {
    struct Case {
        int32_t mode;
        int64_t feedback_delay;
        int64_t measured;
    };
    const Case cases[] = {{1, 0, 0}, {1, 3000, 3000}, {1, 23000, 3000}, {2, 13000, 3000}};
    for (const auto& c : cases) {
        folded() = {};
        folded().feedback_mode = c.mode;
        TopOptions top;
        top.feedback_delay = c.feedback_delay;
        top.recorded = {"clkfb"};
        ClockManagerBench bench(top, true);
        bench.lock_at(P);
        const int64_t reference = bench.now();  // an internal rising edge; the others follow every P
        bench.internal_periods(std::vector<int64_t>(12, P));
        const std::string label = std::to_string(c.mode) + "/" + std::to_string(c.feedback_delay);
        EXPECT_EQ(bench.logic_signal("fb_delay_found"), '1') << label;
        EXPECT_EQ(bench.time_signal("fb_delay"), c.measured) << label;
        EXPECT_EQ(bench.time_signal("clkout_delay"), c.measured ? P - c.measured : 0) << label;
        EXPECT_EQ(bench.time_signal("ps_delay"), 2 * P) << label;
        const auto edges = bench.rising_edges("clkfb");
        ASSERT_GE(edges.size(), 4u);
        const int64_t fed_back_period = c.mode == 2 ? P / 2 : P;  // the doubled clock is the one to align
        for (size_t k = edges.size() - 4; k < edges.size(); ++k)
            EXPECT_EQ((edges[k] - reference) % fed_back_period, 0) << label << ": clkfb edge at " << edges[k];
        if (c.mode == 1) {
            EXPECT_EQ(bench.get("status"), "00000100") << label << ": deskew lock in status(2)";
        }
        EXPECT_TRUE(bench.reports().empty()) << label;
    }
    folded() = {};
}

// A period that shrinks below the measured feedback delay makes the output delay negative; the
// output stage hands it to the engine, which ends the run with a failure naming the instance.
TEST(ClockManagerDeskewTest, NegativeOutputDelayEndsTheRun) {
    TopOptions top;
    top.feedback_delay = 19500;
    ClockManagerBench bench(top);
    bench.lock_at(P);
    bench.internal_periods(std::vector<int64_t>(8, P));
    ASSERT_EQ(bench.time_signal("clkout_delay"), 500);
    bench.internal_periods({19800, 19600, 19400, 19400, 19400});
    ASSERT_TRUE(bench.stopped());
    const auto& last = bench.reports().back();
    EXPECT_EQ(last.severity, 3);
    EXPECT_NE(last.message.find("negative delay"), std::string::npos) << last.message;
    EXPECT_EQ(last.path, ":fx_cm_top:u:");
}

// A lock on a tiny period gives an average of 1 ps; with the doubled clock fed back the interval
// is taken modulo half of it, 0: the engine refuses the mod and ends the run.
TEST(ClockManagerDeskewTest, ModByZeroEndsTheRun) {
    folded() = {};
    folded().feedback_mode = 2;
    ClockManagerBench bench({}, true);
    bench.reset_for(3, 2);
    for (int k = 0; k < 40 && !bench.stopped(); ++k) bench.cycle(2);
    folded() = {};
    ASSERT_TRUE(bench.stopped());
    const auto& last = bench.reports().back();
    EXPECT_EQ(last.severity, 3);
    EXPECT_NE(last.message.find("mod by zero"), std::string::npos) << last.message;
}

// Variable phase shift: each step request moves the shift by one step, one request at a time; a
// request while one is pending is refused with a warning; a step beyond the bound sets the
// overflow (status(0)) and still completes with a done pulse.
struct PhaseShiftBench : ClockManagerBench {
    static constexpr int64_t T = 1500;  // bound 0 with the doubling flag
    // Registers the clock manager decoding the variable phase-shift mode.
    static TopOptions variable_mode_top() {
        folded() = {};
        folded().phase_shift_mode = 2;
        TopOptions o;
        o.recorded = {"psdone"};
        return o;
    }
    PhaseShiftBench() : ClockManagerBench(variable_mode_top(), true) {
        folded() = {};
        lock_at(T);
        internal_periods(std::vector<int64_t>(8, T));
    }
    // One phase-shift clock cycle around one internal period.
    void ps_cycle(char enable, char up) {
        set("psen", enable);
        set("psincdec", up);
        set("psclk", '1');
        run_for(0);
        internal_periods({T});
        set("psclk", '0');
        run_for(0);
    }
    // A request, then the phase-shift clock edges that complete it.
    void request(char up) {
        ps_cycle('1', up);
        for (int k = 0; k < 4; ++k) ps_cycle('0', up);
    }
    int64_t shift() const { return time_signal("ps_variable_shift"); }
    char overflow() const { return get("status").back(); }
};

TEST(ClockManagerPhaseShiftTest, StepsMoveTheShiftUntilTheBound) {
    struct Case {
        std::string requests;  // '+' or '-'
        int64_t shift;         // from the locked period
        char overflow;
    };
    const Case cases[] = {
        {"+", 20, '0'}, {"-", -20, '0'}, {"++", 20, '1'}, {"+-", 0, '0'}, {"--", -20, '1'}, {"+--", -20, '0'},
    };
    for (const auto& c : cases) {
        PhaseShiftBench bench;
        ASSERT_EQ(bench.shift(), PhaseShiftBench::T) << "the fixed count of 256 at lock: one period";
        ASSERT_EQ(bench.int_signal("ps_step_bound"), 0);
        for (char r : c.requests) bench.request(r == '+' ? '1' : '0');
        EXPECT_EQ(bench.shift(), PhaseShiftBench::T + c.shift) << c.requests;
        EXPECT_EQ(bench.overflow(), c.overflow) << c.requests;
        EXPECT_EQ(bench.time_signal("ps_delay"), PhaseShiftBench::T + time_mod(bench.shift(), PhaseShiftBench::T));
        EXPECT_EQ(bench.rising_edges("psdone").size(), c.requests.size()) << c.requests;
        EXPECT_TRUE(bench.reports().empty()) << c.requests;
    }
}

TEST(ClockManagerPhaseShiftTest, DonePulseFollowsThreePhaseShiftClockEdges) {
    PhaseShiftBench bench;
    bench.ps_cycle('1', '1');
    EXPECT_EQ(bench.logic_signal("ps_busy"), '1');
    EXPECT_EQ(bench.logic_signal("ps_request_pending"), '1');
    for (int k = 0; k < 2; ++k) bench.ps_cycle('0', '1');
    EXPECT_EQ(bench.value("psdone"), '0');
    bench.ps_cycle('0', '1');
    EXPECT_EQ(bench.value("psdone"), '1');
    bench.ps_cycle('0', '1');
    EXPECT_EQ(bench.value("psdone"), '0');
    EXPECT_EQ(bench.logic_signal("ps_busy"), '0');
    EXPECT_EQ(bench.logic_signal("ps_request_pending"), '0');
}

TEST(ClockManagerPhaseShiftTest, RequestWhilePendingIsRefused) {
    PhaseShiftBench bench;
    bench.ps_cycle('1', '1');
    bench.ps_cycle('1', '1');
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_EQ(bench.reports()[0].severity, 1);
    EXPECT_EQ(bench.reports()[0].message.size(), 75u);
    EXPECT_EQ(bench.shift(), PhaseShiftBench::T + 20) << "only the first step";
}

}  // namespace
