// The counter cores: counting, wrapping and the synchronous clear through the shells, the stacked
// output delays, the body's subprograms (decoders, the direction's add mode, the initial count,
// the string helpers) and check_counter_params' reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core_model_bench.h"
#include "cores/shells/shell_models.h"

using namespace core_test;

namespace {

constexpr const char* kBody1 = "tamrelcorelib_a_1854973088_3212880686";
constexpr const char* kBody2 = "tamrelcorelib_a_1893393360_3212880686";
constexpr const char* kShell1 = "tamrelcorelib_a_0300006129_3212880686";
constexpr const char* kShell2 = "tamrelcorelib_a_2711510433_3212880686";
constexpr const char* kAdder1 = "tamrelcorelib_a_1941026106_3212880686";

TEST(Counter, SixteenBitCounterCountsAndClearsSynchronously) {
    CoreModelBench c;
    c.elaborate(kShell2);
    c.set("sclr", "0");
    for (int edge = 1; edge <= 5; ++edge) c.cycle();
    EXPECT_EQ(c.get("q"), bits(5, 16));
    c.set("sclr", "1");
    c.cycle();
    EXPECT_EQ(c.get("q"), bits(0, 16));
    c.cycle();
    EXPECT_EQ(c.get("q"), bits(0, 16));
    c.set("sclr", "0");
    c.cycle();
    EXPECT_EQ(c.get("q"), bits(1, 16));
    c.set("sclr", "X");  // a clear at 'X': the register merges its load with zero
    c.cycle();
    EXPECT_EQ(c.get("q"), "00000000000000X0");
    EXPECT_TRUE(c.reports().empty());
}

TEST(Counter, OutputChangesAfterTheThreeStackedDelays) {
    CoreModelBench c;
    c.elaborate(kShell1);
    c.set("clk", "0");
    c.bench.run_for(5 * ns);
    c.set("clk", "1");
    c.bench.run_for(2999 * ps);  // register, adder and body: 1 ns each
    EXPECT_EQ(c.get("q"), "000");
    c.bench.run_for(2 * ps);
    EXPECT_EQ(c.get("q"), "001");
}

TEST(Counter, ClockEdgesCloserThanTheDelaysCountFromTheDelayedValue) {
    // The count feeds back through the register's and the adder's delays: two edges 1 ns apart
    // both load 1, so the output only ever shows 1.
    CoreModelBench c;
    c.elaborate(kShell1);
    c.set("clk", "0");
    c.bench.run_for(5 * ns);
    c.set("clk", "1");
    c.bench.run_for(500 * ps);
    c.set("clk", "0");
    c.bench.run_for(500 * ps);
    c.set("clk", "1");
    c.bench.run_for(5 * ns);
    EXPECT_EQ(c.get("q"), "001");
    c.cycle();
    EXPECT_EQ(c.get("q"), "010");
}

// ---- subprograms ----

TEST(CounterBody, Decoders) {
    CoreModelBench c;
    c.elaborate(kBody1);
    char* image = c.bench.image("");
    auto three_way = subprogram<uint8_t (*)(char*, int32_t)>(kBody1, 0);
    auto to_mode = subprogram<int32_t (*)(char*, uint8_t)>(kBody1, 1);
    auto two_way = subprogram<uint8_t (*)(char*, int32_t)>(kBody1, 2);
    const std::string text = read_text(data_file(kBody1));
    // The operand-type codes stand for up, down and pin; the mode codes are add, subtract, pin.
    for (int32_t code : {0, 1, 2}) {
        EXPECT_EQ(three_way(image, code), code);
        EXPECT_EQ(to_mode(image, uint8_t(code)), code);
    }
    EXPECT_EQ(two_way(image, 1), 1);
    EXPECT_EQ(two_way(image, 0), 0);
    c.take_reports();
    EXPECT_EQ(three_way(image, 3), 0);
    EXPECT_EQ(two_way(image, -1), 0);
    const auto reports = c.take_reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], std::make_pair(int(severity_failure), text_constant(text, "three_way_unknown")));
    EXPECT_EQ(reports[1], std::make_pair(int(severity_failure), text_constant(text, "two_way_unknown")));
}

TEST(CounterBody, InitialCountIsTheImageConstantOrZero) {
    CoreModelBench c;
    c.set_value(kBody1, "initial_count", "\"101\"");
    c.elaborate(kShell1);
    vector_bounds b{};
    const uint8_t* v = subprogram<uint8_t* (*)(char*, vector_bounds*)>(kBody1, 3)(c.bench.image("body"), &b);
    EXPECT_EQ(logic_text(v, b.length), "101");
    EXPECT_TRUE(same_bounds(b, vector_bounds{2, 0, -1, 3}));

    CoreModelBench c2;
    c2.elaborate(kShell2);
    v = subprogram<uint8_t* (*)(char*, vector_bounds*)>(kBody2, 3)(c2.bench.image("body"), &b);
    EXPECT_EQ(logic_text(v, b.length), std::string(16, '0'));
}

TEST(CounterBody, StringAndValueHelpers) {
    CoreModelBench c;
    c.elaborate(kBody1);
    char* image = c.bench.image("");
    using Strings = uint8_t (*)(char*, const uint8_t*, const vector_bounds*, const uint8_t*, const vector_bounds*);
    auto equal_ic = subprogram<Strings>(kBody1, 9);
    auto all_zero = subprogram<uint8_t (*)(char*, const uint8_t*, const vector_bounds*)>(kBody1, 11);
    auto lower = subprogram<uint8_t (*)(char*, uint8_t)>(kBody1, 8);
    auto name_match = subprogram<uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*,
                                              const uint8_t*, const vector_bounds*, int32_t)>(kBody1, 10);
    auto limit_equal = subprogram<uint8_t (*)(char*, int32_t, const uint8_t*, const vector_bounds*)>(kBody1, 4);

    struct Pair {
        const char *s, *t;
        bool equal;
    };
    for (const Pair& p : {Pair{"ABC", "abc", true}, Pair{"AB", "ABC", false}, Pair{"", "", true},
                          Pair{"a1_Z", "A1_z", true}, Pair{"abd", "ABC", false}}) {
        const Str s(p.s), t(p.t);
        EXPECT_EQ(equal_ic(image, s.p(), s.b(), t.p(), t.b()), p.equal) << p.s << " " << p.t;
    }
    for (const auto& [text, zero] : {std::pair{"000", true}, std::pair{"", true}, std::pair{"010", false}}) {
        const Str s(text);
        EXPECT_EQ(all_zero(image, s.p(), s.b()), zero) << text;
    }
    EXPECT_EQ(lower(image, 'Q'), 'q');
    EXPECT_EQ(lower(image, '['), '[');
    EXPECT_EQ(subprogram<uint8_t (*)(char*)>(kBody1, 6)(image), 1);
    EXPECT_EQ(subprogram<uint8_t (*)(char*)>(kBody1, 7)(image), 0);

    // The image's two values (1 then 0): the first for an exact match with flag 1.
    vector_bounds b{};
    const Str abc("abc"), ABC("ABC");
    EXPECT_EQ(logic_text(name_match(image, &b, abc.p(), abc.b(), abc.p(), abc.b(), 1), 1), "1");
    EXPECT_TRUE(same_bounds(b, vector_bounds{1, 1, 1, 1}));
    EXPECT_EQ(logic_text(name_match(image, &b, abc.p(), abc.b(), ABC.p(), ABC.b(), 1), 1), "0");
    EXPECT_EQ(logic_text(name_match(image, &b, abc.p(), abc.b(), abc.p(), abc.b(), 0), 1), "0");

    const Slv ones("111"), other("110");
    EXPECT_EQ(limit_equal(image, 1, ones.p(), ones.b()), 1);
    EXPECT_EQ(limit_equal(image, 1, other.p(), other.b()), 0);
    EXPECT_EQ(limit_equal(image, 0, ones.p(), ones.b()), 0);
    EXPECT_TRUE(c.reports().empty());
}

TEST(CounterBody, ADirectionOutsideItsThreeValuesEndsTheRun) {
    CoreModelBench c;
    c.elaborate(kBody1);
    auto to_mode = subprogram<int32_t (*)(char*, uint8_t)>(kBody1, 1);
    EXPECT_THROW(to_mode(c.bench.image(""), 3), nelto::engine::RunAborted);
}

TEST(CounterShell, NotZeroOrOne) {
    CoreModelBench c;
    c.elaborate(kShell1);
    auto f = subprogram<uint8_t (*)(char*, int32_t)>(kShell1, 0);
    EXPECT_EQ(f(c.bench.image(""), 0), 0);
    EXPECT_EQ(f(c.bench.image(""), 1), 0);
    EXPECT_EQ(f(c.bench.image(""), 2), 1);
    EXPECT_EQ(f(c.bench.image(""), -1), 1);
}

TEST(Counter, TheDirectionReachesTheAdderAsItsAddMode) {
    // Counting down makes the adder subtract, and its check then refuses the carry input the
    // counter uses: the elaboration call's result is the adder's c_add_mode.
    CoreModelBench c;
    c.set_value(kBody1, "c_count_mode", "1");
    c.elaborate(kShell1);
    const auto reports = c.take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second, text_constant(read_text(data_file(kAdder1)), "check_37"));
    EXPECT_EQ(c.bench.reports()[0].path, ":counter_shell:body:adder:");
}

// ---- check_counter_params ----

struct CheckCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> values;  // generic of counter 1's body (or adder), value
    std::vector<const char*> reports;                         // text constants, in order
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const CheckCase kChecks[] = {
    {"design values", {}, {}},
    {"restrict 2", {{"c_restrict_count", "2"}}, {"check_3", "check_32"}},
    {"limit 110 counting up", {{"c_restrict_count", "1"}, {"c_count_to", "\"110\""}}, {}},
    {"limit all ones", {{"c_restrict_count", "1"}}, {"check_32"}},
    {"limit zero", {{"c_restrict_count", "1"}, {"c_count_to", "\"000\""}}, {"check_23", "check_32"}},
    {"limit not a multiple", {{"c_restrict_count", "1"}, {"c_count_to", "\"101\""}, {"c_count_by", "\"010\""}},
     {"check_24"}},
    {"step zero", {{"c_count_by", "\"000\""}}, {"check_22"}},
    {"down limit not a multiple", {{"c_count_mode", "1"}, {"c_restrict_count", "1"}, {"c_count_to", "\"010\""},
                                   {"c_count_by", "\"010\""}, {"adder.c_has_c_in", "0"}},
     {"check_25"}},
    {"pin direction without the pin", {{"c_count_mode", "2"}, {"adder.c_has_add", "1"}}, {"check_36"}},
    {"pin direction with a limit", {{"c_count_mode", "2"}, {"adder.c_has_add", "1"}, {"c_has_up", "1"},
                                    {"c_restrict_count", "1"}, {"c_count_to", "\"110\""}},
     {"check_20"}},
    {"threshold 1 alone", {{"c_has_thresh1", "1"}}, {"check_39"}},
    {"threshold 1 with a limit", {{"c_has_thresh1", "1"}, {"c_has_q_thresh1", "1"}, {"c_restrict_count", "1"},
                                  {"c_count_to", "\"110\""}},
     {"check_34"}},
    {"threshold 1 with a limit and a step of 2",
     {{"c_has_thresh1", "1"}, {"c_has_q_thresh1", "1"}, {"c_restrict_count", "1"}, {"c_count_to", "\"110\""},
      {"c_count_by", "\"010\""}},
     {"check_34", "check_35"}},
    {"threshold 1 with an asynchronous clear", {{"c_has_thresh1", "1"}, {"c_has_q_thresh1", "1"}, {"c_has_aclr", "1"}},
     {"check_1"}},
    {"init excludes clear", {{"c_has_sinit", "1"}, {"c_has_sclr", "1"}}, {"check_40"}},
    {"sync and async", {{"c_has_sclr", "1"}, {"c_has_aclr", "1"}}, {"check_42"}},
    {"limit with set", {{"c_restrict_count", "1"}, {"c_count_to", "\"110\""}, {"c_has_sset", "1"}}, {"check_33"}},
    {"sync init unreachable", {{"c_restrict_count", "1"}, {"c_count_to", "\"110\""}, {"c_count_by", "\"010\""},
                               {"c_has_sinit", "1"}, {"c_sinit_val", "\"011\""}},
     {"check_26"}},
    {"async init beyond the limit", {{"c_restrict_count", "1"}, {"c_count_to", "\"100\""}, {"c_has_ainit", "1"},
                                     {"c_ainit_val", "\"101\""}},
     {"check_28"}},
    {"initial count unreachable", {{"c_restrict_count", "1"}, {"c_count_to", "\"110\""}, {"c_count_by", "\"010\""},
                                   {"initial_count", "\"001\""}},
     {"check_30"}},
    {"threshold 0 beyond the limit", {{"c_restrict_count", "1"}, {"c_count_to", "\"110\""}, {"c_has_thresh0", "1"}},
     {"check_37"}},
    {"load", {{"c_has_load", "1"}}, {"check_10"}},
    {"load with a limit", {{"c_has_load", "1"}, {"c_restrict_count", "1"}, {"c_count_to", "\"110\""}},
     {"check_10", "check_21"}},
    {"pipeline", {{"c_pipe_stages", "1"}}, {"check_7"}},
    {"carry out", {{"c_has_carry_out", "1"}}, {"check_8"}},
    {"sinit 3", {{"c_has_sinit", "3"}}, {"check_16"}},
};

class CounterCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CounterCheck, ReportsExactlyItsRulesInOrder) {
    CoreModelBench c;
    for (const auto& [name, value] : GetParam().values) {
        if (name.rfind("adder.", 0) == 0) c.set_value(kAdder1, name.substr(6), value);
        else c.set_value(kBody1, name, value);
    }
    c.elaborate(kShell1);
    const std::string text = read_text(data_file(kBody1));
    std::vector<std::pair<int, std::string>> expected;
    for (const char* name : GetParam().reports) {
        const bool warning = std::string(name) == "check_1" || std::string(name) == "check_34" ||
                             std::string(name) == "check_35" || std::string(name) == "check_42";
        expected.emplace_back(warning ? severity_warning : severity_failure, text_constant(text, name));
    }
    EXPECT_EQ(c.take_reports(), expected);
}

INSTANTIATE_TEST_SUITE_P(CounterBody, CounterCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return case_name(info.param.name); });

TEST(CounterBody, TooWideACounterIsNamedWithBothWidths) {
    CoreModelBench c;
    c.set_value(kBody1, "c_width", "300");
    c.elaborate(kShell1);
    const std::string text = read_text(data_file(kBody1));
    const auto reports = c.take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, severity_failure);
    EXPECT_EQ(reports[0].second, text_constant(text, "check_2_width") + "300" + text_constant(text, "check_2_limit") +
                                     "256" + text_constant(text, "check_2_end"));
}

}  // namespace
