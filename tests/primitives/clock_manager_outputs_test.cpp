// The clock manager's output clocks: their reset behaviour, the freeze without feedback, the
// divided clock for even and odd lengths, the synthesised clock's period and its stop when the
// input clock is lost, and the lock output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/primitives/clock_manager_test_bench.h"

namespace {

using namespace cm_test;

constexpr int64_t P = 20 * ns;
const std::vector<std::string> kAllClocks = {"clk0",  "clk90",    "clk180", "clk270",  "clk2x",
                                             "clk2x180", "clkdv", "clkfx",  "clkfx180", "locked"};

TopOptions recording_all(int64_t feedback_delay = 0, std::string parameters = "") {
    TopOptions o;
    o.parameters = std::move(parameters);
    o.feedback_delay = feedback_delay;
    o.recorded = kAllClocks;
    return o;
}

// Periods and high times of the last `count` full cycles recorded on `signal`.
struct Cycle {
    int64_t period, high;
    bool operator==(const Cycle&) const = default;
};
void PrintTo(const Cycle& c, std::ostream* os) { *os << "{period " << c.period << ", high " << c.high << "}"; }
std::vector<Cycle> last_cycles(const ClockManagerBench& bench, const std::string& signal, size_t count) {
    const auto& changes = bench.changes(signal);
    std::vector<Cycle> cycles;
    for (size_t k = 0; k + 2 < changes.size(); ++k)
        if (changes[k].second == '1' && changes[k + 1].second == '0' && changes[k + 2].second == '1')
            cycles.push_back({changes[k + 2].first - changes[k].first, changes[k + 1].first - changes[k].first});
    if (cycles.size() > count) cycles.erase(cycles.begin(), cycles.end() - count);
    return cycles;
}

TEST(ClockManagerOutputsTest, LockAndSynthesisedClockFromTheInternalPeriod) {
    ClockManagerBench bench(recording_all());
    bench.lock_at(P);
    bench.internal_periods(std::vector<int64_t>(40, P));
    EXPECT_EQ(last_cycles(bench, "clkfx", 3), std::vector<Cycle>(3, {10 * P, 5 * P}));
    EXPECT_EQ(last_cycles(bench, "clkfx180", 2), std::vector<Cycle>(2, {10 * P, 5 * P}));
    EXPECT_EQ(last_cycles(bench, "clk0", 3), std::vector<Cycle>(3, {P, P / 2}));
    EXPECT_EQ(last_cycles(bench, "clk2x", 3), std::vector<Cycle>(3, {P / 2, P / 4}));
    EXPECT_EQ(bench.time_signal("period_fx_half"), 5 * P);
    ASSERT_EQ(bench.changes("locked").size(), 1u);
    EXPECT_EQ(bench.changes("locked")[0].second, '1');
    EXPECT_EQ(bench.changes("locked")[0].first, bench.rising_edges("clkfx")[0])
        << "the first burst starts with the lock";
    EXPECT_TRUE(bench.reports().empty());
}

TEST(ClockManagerOutputsTest, DividedClockForEvenAndOddLengths) {
    struct Case {
        int32_t length;
        Cycle cycle;
    };
    // N half periods of the reference; an odd N keeps the output high a quarter period longer.
    const Case cases[] = {{20, {10 * P, 5 * P}}, {21, {21 * P / 2, 5 * P + P / 4}}, {4, {2 * P, P}}};
    for (const auto& c : cases) {
        folded() = {};
        folded().divided_length = c.length;
        ClockManagerBench bench(recording_all(), true);
        folded() = {};
        bench.lock_at(P);
        bench.internal_periods(std::vector<int64_t>(60, P));
        EXPECT_EQ(last_cycles(bench, "clkdv", 2), std::vector<Cycle>(2, c.cycle)) << "N = " << c.length;
    }
}

// In reset the 180/270-degree, inverted doubled and both synthesised outputs go to '0' at once;
// the others follow their internal clocks, which reset holds at '0', after the output delay (and
// the quarter period for the 90-degree output). Nothing moves while reset is held.
TEST(ClockManagerOutputsTest, ResetValuesOfEveryOutput) {
    constexpr int64_t kFeedback = 3000, kOutputDelay = P - kFeedback;
    ClockManagerBench bench(recording_all(kFeedback));
    bench.lock_at(P);
    bench.internal_periods(std::vector<int64_t>(30, P));
    bench.input_rest(P / 4);  // inside a high phase of the outputs
    bench.set("rst", '1');
    bench.run_for(0);
    for (const char* s : {"clk180", "clk270", "clk2x180", "clkfx", "clkfx180"})
        EXPECT_EQ(bench.value(s), '0') << s << " at once";
    bench.run_for(kOutputDelay + P / 4 + 1);
    const int64_t settled = bench.now();
    for (int k = 0; k < 6; ++k) bench.cycle(P / 2);
    for (const auto& s : kAllClocks) {
        EXPECT_EQ(bench.value(s), '0') << s;
        for (auto [t, v] : bench.changes(s)) EXPECT_LE(t, settled) << s << " changed in reset";
    }
    EXPECT_EQ(bench.get("status"), "00000000");
}

// Without feedback the 1x family, the doubled and the divided outputs never change; the
// synthesised clock still runs.
TEST(ClockManagerOutputsTest, NoFeedbackFreezesTheDeskewedOutputs) {
    ClockManagerBench bench(recording_all(0, R"(clk_feedback = "00")"));
    ASSERT_EQ(bench.reports().size(), 1u) << "the refused feedback value";
    EXPECT_EQ(bench.int_signal("clkfb_mode"), 0);
    bench.lock_at(P);
    bench.internal_periods(std::vector<int64_t>(40, P));
    for (const char* s : {"clk0", "clk90", "clk180", "clk270", "clk2x", "clk2x180", "clkdv"})
        EXPECT_TRUE(bench.changes(s).empty()) << s;
    EXPECT_EQ(last_cycles(bench, "clkfx", 2), std::vector<Cycle>(2, {10 * P, 5 * P}));
    EXPECT_EQ(bench.logic_signal("fb_delay_found"), '0');
    EXPECT_EQ(bench.time_signal("clkout_delay"), 0);
}

// A lost input clock shows in status(1) and stops the synthesised clock at '0' until a reset
// sequence, even when the input clock comes back.
TEST(ClockManagerOutputsTest, LostInputClockStopsTheSynthesisedClock) {
    ClockManagerBench bench(recording_all());
    bench.lock_at(P);
    bench.internal_periods(std::vector<int64_t>(20, P));
    bench.set("clkin", '0');
    bench.run_for(400 * ns);
    EXPECT_EQ(bench.get("status"), "00000110") << "status(1): input clock lost; status(2): deskew lock";
    EXPECT_EQ(bench.value("clkfx"), '0');
    const size_t stopped_changes = bench.changes("clkfx").size();
    bench.to_internal_edge(P / 2);
    bench.internal_periods(std::vector<int64_t>(30, P));
    EXPECT_EQ(bench.changes("clkfx").size(), stopped_changes) << "stays stopped";

    bench.lock_at(P);
    EXPECT_EQ(bench.get("status")[6], '0');
    bench.internal_periods(std::vector<int64_t>(40, P));
    EXPECT_GT(bench.changes("clkfx").size(), stopped_changes) << "runs again after the reset sequence";
    EXPECT_EQ(last_cycles(bench, "clkfx", 2), std::vector<Cycle>(2, {10 * P, 5 * P}));
}

}  // namespace
