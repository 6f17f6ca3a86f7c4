// The oscillator and start-up block through the engine: the clock from the period parameter
// (halves truncated), the start-up output rising once at 100 ns, and the refusal of a period
// whose half would be 0 ps.
#include <gtest/gtest.h>

#include <string>

#include "engine/tables.h"
#include "primitives/registrations_b.h"
#include "tests/primitives/model_cell_bench.h"

extern "C" {
void dolmin_a_2731667551_2081602106_p_0(char*);
void dolmin_a_2731667551_2081602106_p_1(char*);
void dolmin_a_2731667551_2081602106_p_2(char*);
void dolmin_a_2731667551_2081602106_p_3(char*);
void dolmin_a_2731667551_2081602106_p_4(char*);
}

namespace {

using namespace cell_test;
using nelto::testbench::RunEnd;

constexpr const char* kUnit = "dolmin_a_2731667551_2081602106";
constexpr std::size_t kPeriodFailureLength = 89;

// A top that instantiates the oscillator with the given period.
std::string oscillator_top(const std::string& period) {
    return R"(format = 1
unit = "fx_oscillator_top"
kind = "architecture"
source = "fx_oscillator_top.vhd"

[[signals]]
name = "clk"
type = "std_logic"

[[signals]]
name = "startup"
type = "std_logic"

[[instances]]
name = "u"
unit = "dolmin_a_2731667551_2081602106"
ports = { clk_out = "clk", startup_out = "startup" }
parameters = { period = ")" +
           period + "\" }\n";
}

class Oscillator : public CellBench {
public:
    explicit Oscillator(const std::string& period) {
        options().assert_level = 4;
        register_unit(&dolmin_a_2731667551_2081602106_init);
        add_unit(oscillator_top(period));
        start("fx_oscillator_top");
    }
    // The clock output at time t (t not before now).
    char clock_at(int64_t t) {
        run_for(t - now());
        return value("clk");
    }
};

// The clock output at given times, for periods whose half is truncated to whole picoseconds.
TEST(OscillatorTest, ClockTogglesEveryHalfPeriod) {
    struct Case {
        const char* period;
        int64_t half;
    };
    const Case cases[] = {{"10 ns", 5000}, {"10001 ps", 5000}, {"3 ps", 1}, {"2 ps", 1}, {"1 us", 500000}};
    for (const auto& c : cases) {
        Oscillator osc(c.period);
        EXPECT_EQ(osc.value("clk"), '0') << c.period;
        for (int64_t n = 1; n <= 6; ++n) {
            EXPECT_EQ(osc.clock_at(n * c.half - 1), n % 2 ? '0' : '1') << c.period << " before change " << n;
            EXPECT_EQ(osc.clock_at(n * c.half), n % 2 ? '1' : '0') << c.period << " at change " << n;
            EXPECT_EQ(osc.value("u.clock_state"), osc.value("clk"));
        }
        EXPECT_TRUE(osc.reports().empty()) << c.period;
    }
}

TEST(OscillatorTest, StartupOutputRisesOnceAt100ns) {
    Oscillator osc("10 ns");
    EXPECT_EQ(osc.value("startup"), '0');
    osc.run_for(100 * ns - 1);
    EXPECT_EQ(osc.value("startup"), '0');
    osc.run_for(1);
    EXPECT_EQ(osc.value("startup"), '1');
    osc.run_for(10 * 1000 * ns);
    EXPECT_EQ(osc.value("startup"), '1');
}

// A half period of 0 ps would toggle the clock forever at one time: the failure is reported
// once at time zero, the clock stays put, and the run goes on (the start-up output still rises).
TEST(OscillatorTest, PeriodBelowTwoPicosecondsIsRefused) {
    for (const char* period : {"1 ps", "0 ps", "-10 ps"}) {
        Oscillator osc(period);
        EXPECT_EQ(osc.run_until_quiet(), RunEnd::quiet) << period;
        EXPECT_EQ(osc.value("clk"), '0') << period;
        EXPECT_EQ(osc.value("startup"), '1') << period;
        ASSERT_EQ(osc.reports().size(), 1u) << period;
        const auto& report = osc.reports()[0];
        EXPECT_EQ(report.severity, 3);
        EXPECT_EQ(report.time, 0);
        EXPECT_EQ(report.message.size(), kPeriodFailureLength);
    }
}

// not('U') is 'U': the first toggle causes no event, so the clock never starts.
TEST(OscillatorTest, UnknownInitialClockStateNeverToggles) {
    std::string text = data_file_text(kUnit);
    replace_once(text, "unit = \"dolmin_a_2731667551_2081602106\"", "unit = \"fx_oscillator_u\"");
    replace_once(text, "name = \"clock_state\"\ntype = \"std_ulogic\"\ninitial = \"0\"",
                 "name = \"clock_state\"\ntype = \"std_ulogic\"\ninitial = \"U\"");
    static const auto processes = qni::make_process_table(
        &dolmin_a_2731667551_2081602106_p_0, &dolmin_a_2731667551_2081602106_p_1, &dolmin_a_2731667551_2081602106_p_2,
        &dolmin_a_2731667551_2081602106_p_3, &dolmin_a_2731667551_2081602106_p_4);
    CellBench osc;
    osc.add_unit(text, processes.entries);
    osc.start("fx_oscillator_u");
    EXPECT_EQ(osc.run_until_quiet(), RunEnd::quiet);
    EXPECT_EQ(osc.value("clk_out"), 'U');
    EXPECT_EQ(osc.value("startup_out"), '1');
}

}  // namespace
