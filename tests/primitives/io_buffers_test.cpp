// The input buffers (the I/O cell's and the clock manager's) and the 3-state output buffer
// through the engine: their nine-valued outputs and their one-time string-parameter checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/dolmin_a_0780662263_2014779070.h"
#include "layout/dolmin_a_1525108159_2393828108.h"
#include "layout/dolmin_a_3341709158_0094846637.h"
#include "platform/engine/core/diagnostics.h"
#include "primitives/clock_manager/registrations.h"
#include "primitives/registrations_b.h"
#include "tests/primitives/model_cell_bench.h"

namespace {

using namespace cell_test;

constexpr const char* kInputBuffer = "dolmin_a_1525108159_2393828108";
constexpr const char* kOutputBuffer = "dolmin_a_3341709158_0094846637";
constexpr const char* kClockInputBuffer = "dolmin_a_0780662263_2014779070";

TEST(InputBufferTest, OutputIsTheInputWithStrengthStripped) {
    const struct {
        const char* unit;
        void (*init)();
    } buffers[] = {{kInputBuffer, &dolmin_a_1525108159_2393828108_init},
                   {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init}};
    for (const auto& b : buffers) {
        CellBench bench({b.init}, b.unit);
        const std::string expected = "XX01XX01X";  // To_X01 of U X 0 1 Z W L H -
        for (size_t k = 0; k < kNineValues.size(); ++k) {
            bench.set("i", kNineValues[k]);
            bench.run_for(0);
            EXPECT_EQ(bench.value("o"), expected[k]) << b.unit << " i=" << kNineValues[k];
        }
        EXPECT_TRUE(bench.reports().empty()) << b.unit;
    }
}

TEST(OutputBufferTest, ThreeStateTableOverNineValues) {
    // One row per value of T (U X 0 1 Z W L H -), one column per value of I.
    const char* rows[] = {"UUUUUUUUU", "XXXXXXXXX", "UX01XX01X", "ZZZZZZZZZ", "XXXXXXXXX",
                          "XXXXXXXXX", "UX01XX01X", "ZZZZZZZZZ", "XXXXXXXXX"};
    CellBench bench({&dolmin_a_3341709158_0094846637_init}, kOutputBuffer);
    for (size_t t = 0; t < kNineValues.size(); ++t) {
        for (size_t i = 0; i < kNineValues.size(); ++i) {
            bench.set("t", kNineValues[t]);
            bench.set("i", kNineValues[i]);
            bench.run_for(0);
            EXPECT_EQ(bench.value("o"), rows[t][i]) << "t=" << kNineValues[t] << " i=" << kNineValues[i];
        }
    }
}

// A top that instantiates one buffer with the given parameter values.
std::string buffer_top(const char* unit, const std::string& parameters, bool three_state) {
    std::string text = R"(format = 1
unit = "fx_buffer_top"
kind = "architecture"
source = "fx_buffer_top.vhd"

[[signals]]
name = "i"
type = "std_logic"
initial = "0"

[[signals]]
name = "t"
type = "std_logic"
initial = "0"

[[signals]]
name = "o"
type = "std_logic"

[[instances]]
name = "u"
unit = ")";
    text += unit;
    text += "\"\nports = { i = \"i\", o = \"o\"";
    if (three_state) text += ", t = \"t\"";
    text += " }\nparameters = { " + parameters + " }\n";
    return text;
}

struct Failure {
    std::size_t text;  // offset of the failure text in the unit's image
    std::size_t length;
};

// Every failing check reports its own text once, at time zero, as a failure, in check order;
// the buffer works on whatever the checks found.
TEST(BufferCheckTest, EachUnacceptedValueIsReportedOnceInOrder) {
    namespace In = layout::dolmin_a_1525108159_2393828108;
    namespace Out = layout::dolmin_a_3341709158_0094846637;
    namespace Clock = layout::dolmin_a_0780662263_2014779070;
    const Failure capacitance{In::const_capacitance_failure, 87};
    const Failure delay_value{In::const_delay_value_failure, 88};
    const Failure delay_choice{In::const_delay_choice_failure, 87};
    const Failure output_capacitance{Out::const_capacitance_failure, 87};
    const Failure clock_capacitance{Clock::const_capacitance_failure, 85};
    const Failure clock_delay_value{Clock::const_delay_value_failure, 88};
    struct Case {
        const char* unit;
        void (*init)();
        std::string parameters;
        std::vector<Failure> failures;
    };
    const Case cases[] = {
        {kInputBuffer, &dolmin_a_1525108159_2393828108_init, "", {}},
        {kInputBuffer, &dolmin_a_1525108159_2393828108_init,
         R"(capacitance = "DONT_CARE", delay_value = "9", delay_choice = "NONE")", {}},
        {kInputBuffer, &dolmin_a_1525108159_2393828108_init,
         R"(capacitance = "dont_care", delay_value = "A", delay_choice = "auto")",
         {capacitance, delay_value, delay_choice}},
        {kInputBuffer, &dolmin_a_1525108159_2393828108_init, R"(delay_value = "-")", {delay_value}},
        {kInputBuffer, &dolmin_a_1525108159_2393828108_init, R"(delay_choice = "AUTo")", {delay_choice}},
        {kInputBuffer, &dolmin_a_1525108159_2393828108_init, R"(capacitance = "DONT_CAR_")", {capacitance}},
        {kOutputBuffer, &dolmin_a_3341709158_0094846637_init, "", {}},
        {kOutputBuffer, &dolmin_a_3341709158_0094846637_init, R"(capacitance = "NORMAL___")", {output_capacitance}},
        {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init, "", {}},
        {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init, R"(delay_value = "9")", {}},
        {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init, R"(capacitance = "dont_care")", {clock_capacitance}},
        {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init, R"(delay_value = "A")", {clock_delay_value}},
        {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init, R"(capacitance = "DONT_CARE", delay_value = "-")",
         {clock_delay_value}},
        {kClockInputBuffer, &dolmin_a_0780662263_2014779070_init, R"(capacitance = "NORMAL___", delay_value = " ")",
         {clock_capacitance, clock_delay_value}},
    };
    for (const auto& c : cases) {
        const bool three_state = std::string_view(c.unit) == kOutputBuffer;
        CellBench bench;
        bench.options().assert_level = 4;  // keep running after the failures
        bench.register_unit(c.init);
        bench.add_unit(buffer_top(c.unit, c.parameters, three_state));
        bench.start("fx_buffer_top");
        for (char v : std::string_view("10H0")) {
            bench.set("i", v);
            bench.run_for(1 * ns);
        }
        EXPECT_EQ(bench.value("o"), '0') << c.parameters;  // the buffer works regardless
        ASSERT_EQ(bench.reports().size(), c.failures.size()) << c.unit << ": " << c.parameters;
        const char* image = bench.image("u");
        for (size_t k = 0; k < c.failures.size(); ++k) {
            const auto& report = bench.reports()[k];
            EXPECT_EQ(report.severity, 3);
            EXPECT_EQ(report.time, 0);
            EXPECT_EQ(report.message.size(), c.failures[k].length);
            EXPECT_EQ(report.message, std::string(image + c.failures[k].text, c.failures[k].length)) << c.parameters;
        }
    }
}

// Each unit is built for its parameter set: a value of another length is refused when the
// design is elaborated, naming the parameter.
TEST(BufferCheckTest, AValueOfAnotherLengthIsRefusedAtElaboration) {
    CellBench bench;
    bench.register_unit(&dolmin_a_1525108159_2393828108_init);
    bench.add_unit(buffer_top(kInputBuffer, R"(capacitance = "LOW")", false));
    try {
        bench.elaborate("fx_buffer_top");
        FAIL() << "elaborated";
    } catch (const nelto::engine::DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("'capacitance'"), std::string::npos) << error.what();
    }
}

}  // namespace
