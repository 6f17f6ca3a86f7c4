// param_add_sub: the sum of the design's four specialisations over operands and controls with
// metavalues and 'L'/'H'; the operand extension, the bypass and the borrow on the test unit; the
// register path, add_reg and the copies; full_precision_width and the parameter check's reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core_model_bench.h"
#include "fixture_units.h"
#include "layout/tamrelcorelib_a_1103054423_3212880686.h"

using namespace core_test;
namespace add_sub = nelto::cores::param_add_sub;

namespace {

constexpr const char* kCounter1 = "tamrelcorelib_a_1941026106_3212880686";
constexpr const char* kCounter2 = "tamrelcorelib_a_2514406809_3212880686";
constexpr const char* kAddSub1 = "tamrelcorelib_a_2846414582_3212880686";
constexpr const char* kAddSub2 = "tamrelcorelib_a_1103054423_3212880686";

// One case: a unit, its inputs (port=value), the expected sum_int.
struct SumCase {
    const char* name;
    const char* unit;
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* sum;
};
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

const SumCase kSums[] = {
    // Counters: a + b + c_in, unsigned.
    {"counter1 carry absorbed", kCounter1, {{"a", "111"}, {"b", "000"}, {"c_in", "1"}}, "000"},
    {"counter1 add", kCounter1, {{"a", "011"}, {"b", "001"}, {"c_in", "0"}}, "100"},
    {"counter1 carry H is 1", kCounter1, {{"a", "011"}, {"b", "000"}, {"c_in", "H"}}, "100"},
    {"counter1 carry L is 0", kCounter1, {{"a", "011"}, {"b", "000"}, {"c_in", "L"}}, "011"},
    {"counter1 carry X", kCounter1, {{"a", "011"}, {"b", "000"}, {"c_in", "X"}}, "XXX"},
    {"counter1 a with U", kCounter1, {{"a", "0U1"}, {"b", "000"}, {"c_in", "0"}}, "XXX"},
    {"counter1 b with Z", kCounter1, {{"a", "011"}, {"b", "Z00"}, {"c_in", "0"}}, "XXX"},
    {"counter1 b with dash", kCounter1, {{"a", "011"}, {"b", "00-"}, {"c_in", "0"}}, "XXX"},
    {"counter1 a with W", kCounter1, {{"a", "W11"}, {"b", "000"}, {"c_in", "0"}}, "XXX"},
    {"counter1 a with H", kCounter1, {{"a", "0H1"}, {"b", "001"}, {"c_in", "0"}}, "100"},
    {"counter2 wraps", kCounter2, {{"a", "1111111111111111"}, {"b", "0000000000000000"}, {"c_in", "1"}},
     "0000000000000000"},
    {"counter2 add", kCounter2, {{"a", "0000000011111111"}, {"b", "0000000000000001"}, {"c_in", "0"}},
     "0000000100000000"},
    // Stand-alone: a + b while add = '1', a - b while add = '0', signed.
    {"adder1 add", kAddSub1, {{"a", "0000000000000101"}, {"b", "0000000000000011"}, {"add", "1"}},
     "0000000000001000"},
    {"adder1 subtract", kAddSub1, {{"a", "0000000000000011"}, {"b", "0000000000000101"}, {"add", "0"}},
     "1111111111111110"},
    {"adder1 most negative minus one", kAddSub1,
     {{"a", "1000000000000000"}, {"b", "0000000000000001"}, {"add", "0"}}, "0111111111111111"},
    {"adder1 add X", kAddSub1, {{"a", "0000000000000011"}, {"b", "0000000000000101"}, {"add", "X"}},
     "XXXXXXXXXXXXXXXX"},
    {"adder1 add U", kAddSub1, {{"a", "0000000000000011"}, {"b", "0000000000000101"}, {"add", "U"}},
     "XXXXXXXXXXXXXXXX"},
    {"adder1 b with X", kAddSub1, {{"a", "0000000000000011"}, {"b", "000000000000010X"}, {"add", "1"}},
     "XXXXXXXXXXXXXXXX"},
    {"adder2 add", kAddSub2, {{"a", "1111111111111111"}, {"b", "1111111111111111"}, {"add", "1"}},
     "1111111111111110"},
    {"adder2 subtract", kAddSub2, {{"a", "0111111111111111"}, {"b", "1111111111111111"}, {"add", "0"}},
     "1000000000000000"},
};

class DesignSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(DesignSum, IsTheArithmeticOfTheFoldedTypeAndMode) {
    const SumCase& c = GetParam();
    CoreModelBench b;
    b.elaborate(c.unit);
    for (const auto& [port, value] : c.inputs) b.set(port, value);
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.get("sum_int"), c.sum);
    EXPECT_TRUE(b.reports().empty());
}

INSTANTIATE_TEST_SUITE_P(AddSub, DesignSum, ::testing::ValuesIn(kSums),
                         [](const auto& info) { return case_name(info.param.name); });

TEST(AddSub, AddHAndLKeepThePreviousResult) {
    CoreModelBench b;
    b.elaborate(kAddSub2);
    b.set("a", "0000000000000110");
    b.set("b", "0000000000000010");
    b.set("add", "0");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.get("sum_int"), "0000000000000100");
    // The add input reaches add_int a delta cycle after it changes: a changes afterwards.
    for (const char* weak : {"H", "L"}) {
        b.set("add", weak);
        b.bench.run_for(1 * ns);
        b.set("a", weak == std::string("H") ? "0000000000001000" : "0000000000001100");
        b.bench.run_for(1 * ns);
        EXPECT_EQ(b.get("sum_int"), "0000000000000100") << weak;
    }
    b.set("add", "1");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.get("sum_int"), "0000000000001110");  // 12 + 2
}

TEST(AddSub, StandAloneSAndFlagsStayX) {
    CoreModelBench b;
    b.elaborate(kAddSub1);
    b.set("a", "0000000000000110");
    b.set("b", "0000000000000010");
    b.set("add", "1");
    b.set("ce", "1");
    b.cycle();
    EXPECT_EQ(b.get("s"), std::string(16, 'X'));
    for (const char* flag : {"c_out", "b_out", "ovfl", "q_c_out", "q_b_out", "q_ovfl"}) EXPECT_EQ(b.get(flag), "X");
    EXPECT_EQ(b.get("q"), "0000000000001000");
}

TEST(AddSub, RegisteredResultFollowsTheClockEnableAndBothDelays) {
    CoreModelBench b;
    b.elaborate(kAddSub1);
    b.set("a", "0000000000000001");
    b.set("b", "0000000000000001");
    b.set("add", "1");
    b.set("ce", "0");
    b.cycle();
    EXPECT_EQ(b.get("q"), std::string(16, '0'));
    b.set("ce", "1");
    b.set("clk", "0");
    b.bench.run_for(5 * ns);
    b.set("clk", "1");
    b.bench.run_for(1999 * ps);  // the register's and the adder's 1 ns each
    EXPECT_EQ(b.get("q"), std::string(16, '0'));
    b.bench.run_for(2 * ps);
    EXPECT_EQ(b.get("q"), "0000000000000010");
}

TEST(AddSub, CounterShowsTheSumOnSAndItsLowHalfOnTheWideCopy) {
    CoreModelBench b;
    b.elaborate(kCounter1);
    b.set("a", "010");
    b.set("b", "001");
    b.set("c_in", "1");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.get("s"), "100");
    EXPECT_EQ(b.get("sum_wide"), "000100");
    EXPECT_EQ(b.get("reg_d"), "100");
}

TEST(AddSub, SynchronousClearOfTheSecondCounterReachesItsRegister) {
    CoreModelBench b;
    b.elaborate(kCounter2);
    b.set("a", "0000000000000111");
    b.set("b", "0000000000000000");
    b.set("c_in", "1");
    b.cycle();
    EXPECT_EQ(b.get("reg_q"), "0000000000001000");
    b.set("sclr", "1");
    b.cycle();
    EXPECT_EQ(b.get("reg_q"), "0000000000000000");
}

// ---- the test unit: pin-typed operands, bypass, borrow ----

using PinAdd = fixtures::AdderTables<fixtures::adder_shape(2, 2, QNI_0)>;
using PinAddViaAdder = fixtures::AdderTables<fixtures::adder_shape(2, 2, QNI_1)>;
using PinSubtract = fixtures::AdderTables<fixtures::adder_shape(2, 1, QNI_0)>;

struct FixtureBench : CoreBench {
    template <class Tables>
    explicit FixtureBench(Tables) {
        bench.add_unit(read_text("tests/fixtures/cores/fixture_register.didat"),
                       fixtures::kRegisterProcesses.entries, fixtures::kRegisterSubprograms.entries);
        bench.add_unit(read_text("tests/fixtures/cores/fixture_add_sub.didat"), Tables::processes.entries,
                       Tables::subprograms.entries);
        bench.elaborate("fixture_add_sub");
    }
    std::string after(std::vector<std::pair<const char*, const char*>> inputs) {
        for (const auto& [port, value] : inputs) bench.set(port, value);
        bench.run_for(1 * ns);
        return bench.get("sum_int");
    }
};

TEST(AddSubFixture, ElaboratesWithoutReports) {
    FixtureBench f{PinAdd{}};
    EXPECT_TRUE(f.reports().empty());
}

TEST(AddSubFixture, SignSelectAtXMakesTheSumXAndOtherValuesKeepTheExtension) {
    FixtureBench f{PinAdd{}};
    EXPECT_EQ(f.after({{"a", "0011"}, {"b", "0001"}, {"add", "1"}, {"c_in", "0"}, {"a_signed", "1"}}), "0100");
    EXPECT_EQ(f.after({{"a_signed", "0"}}), "0100");
    EXPECT_EQ(f.after({{"a_signed", "X"}}), "XXXX");
    EXPECT_EQ(f.after({{"a_signed", "H"}}), "XXXX");  // keeps the 'X' extension elements
    EXPECT_EQ(f.after({{"a_signed", "L"}}), "XXXX");
    EXPECT_EQ(f.after({{"a_signed", "0"}}), "0100");
    EXPECT_EQ(f.after({{"b_signed", "W"}}), "0100");  // keeps the '0' extension elements
    EXPECT_EQ(f.after({{"b_signed", "X"}}), "XXXX");
    EXPECT_EQ(f.after({{"b_signed", "-"}}), "XXXX");
    EXPECT_EQ(f.after({{"b_signed", "1"}}), "0100");
}

TEST(AddSubFixture, PinModeSubtractBorrowsThroughBIn) {
    FixtureBench f{PinAdd{}};
    EXPECT_EQ(f.after({{"a", "0110"}, {"b", "0010"}, {"add", "0"}, {"c_in", "0"}, {"b_in", "1"}}), "0100");
    EXPECT_EQ(f.after({{"b_in", "0"}}), "0011");  // a - (b + 1)
    EXPECT_EQ(f.after({{"b_in", "L"}}), "0011");  // not 'L' is 'H', a carry of one
    EXPECT_EQ(f.after({{"b_in", "X"}}), "XXXX");
}

TEST(AddSubFixture, SubtractModeBorrowsOnlyWhileBInIsNotOne) {
    FixtureBench f{PinSubtract{}};
    EXPECT_EQ(f.after({{"a", "0110"}, {"b", "0010"}, {"c_in", "0"}, {"b_in", "1"}}), "0100");
    EXPECT_EQ(f.after({{"b_in", "0"}}), "0011");
    EXPECT_EQ(f.after({{"b_in", "H"}}), "0100");  // not 'H' is 'L': no borrow
    EXPECT_EQ(f.after({{"b_in", "1"}, {"c_in", "1"}}), "0100");  // a carry only counts when adding
}

TEST(AddSubFixture, BypassWithoutTheAdderPassesBAndClearsTheFlags) {
    FixtureBench f{PinAdd{}};
    EXPECT_EQ(f.after({{"a", "0110"}, {"b", "1010"}, {"add", "1"}, {"c_in", "1"}, {"bypass", "1"}}), "1010");
    EXPECT_EQ(f.bench.get("reg_d"), "1010");  // the register loads b
    for (const char* flag : {"c_out_int", "b_out_int", "ovfl_int"}) EXPECT_EQ(f.bench.get(flag), "0");
    EXPECT_EQ(f.after({{"b", "10X0"}}), "10X0");
    for (const char* flag : {"c_out_int", "b_out_int", "ovfl_int"}) EXPECT_EQ(f.bench.get(flag), "X");
}

TEST(AddSubFixture, BypassThroughTheAdderAddsTheCarry) {
    FixtureBench f{PinAddViaAdder{}};
    EXPECT_EQ(f.after({{"a", "0110"}, {"b", "1010"}, {"add", "0"}, {"c_in", "1"}, {"bypass", "1"}}), "1011");
    EXPECT_EQ(f.after({{"c_in", "0"}}), "1010");
    EXPECT_EQ(f.after({{"bypass", "X"}}), "XXXX");
}

TEST(AddSubFixture, AddRegisterLoadsWhileTheClockIsHighWithoutAnEdgeTest) {
    FixtureBench f{PinAdd{}};
    f.after({{"add", "1"}, {"ce", "1"}, {"clk", "0"}});
    f.after({{"clk", "1"}});
    EXPECT_EQ(f.bench.get("add_reg"), "1");
    f.after({{"add", "0"}});  // add alone does not wake it
    EXPECT_EQ(f.bench.get("add_reg"), "1");
    f.after({{"ce", "0"}});
    f.after({{"ce", "1"}});  // the clock is still '1' and was '0' before its last event
    EXPECT_EQ(f.bench.get("add_reg"), "0");
}

// ---- subprograms ----

TEST(AddSub, SmallFunctions) {
    CoreModelBench b;
    b.elaborate(kAddSub2);
    auto max_of = subprogram<int32_t (*)(char*, int32_t, int32_t)>(kAddSub2, 0);
    auto below_two = subprogram<int32_t (*)(char*, int32_t, int32_t)>(kAddSub2, 3);
    auto either = subprogram<uint8_t (*)(char*, int32_t, int32_t)>(kAddSub2, 4);
    char* image = b.bench.image("");
    EXPECT_EQ(max_of(image, 3, 7), 7);
    EXPECT_EQ(max_of(image, 7, 3), 7);
    EXPECT_EQ(below_two(image, 9, 1), 9);
    EXPECT_EQ(below_two(image, 9, 2), 0);
    EXPECT_EQ(either(image, 0, 0), 0);
    EXPECT_EQ(either(image, 0, -1), 1);
}

TEST(AddSub, FullPrecisionWidthByTypesAndMode) {
    struct Row {
        uint8_t a, b, mode;
        int32_t width;
    };
    // Positions: signed 0, unsigned 1, pin 2; add 0, subtract 1, pin 2. The folded widths are 16.
    const Row rows[] = {{1, 1, 0, 17}, {1, 1, 1, 17}, {1, 1, 2, 18}, {0, 0, 0, 17}, {0, 0, 2, 17},
                        {0, 1, 0, 18}, {1, 0, 2, 18}, {1, 2, 0, 18}, {2, 0, 0, 17}, {2, 2, 1, 17}};
    CoreModelBench b;
    b.elaborate(kAddSub2);
    char* image = b.bench.image("");
    namespace L = layout::tamrelcorelib_a_1103054423_3212880686;
    auto full = subprogram<int32_t (*)(char*)>(kAddSub2, 1);
    EXPECT_EQ(full(image), 17);  // the design's: signed, pin mode
    for (const Row& r : rows) {
        image[L::const_a_type_decoded] = char(r.a);
        image[L::const_b_type_decoded] = char(r.b);
        image[L::const_add_mode_decoded] = char(r.mode);
        EXPECT_EQ(full(image), r.width) << int(r.a) << int(r.b) << int(r.mode);
    }
}

// ---- check_add_sub_params ----

struct CheckCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> values;  // generic of adder/subtractor 2, value
    std::vector<std::pair<const char*, int>> reports;          // text constants, severity
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const CheckCase kChecks[] = {
    {"a width 259", {{"c_a_width", "259"}}, {{"check_1", 3}, {"check_38", 2}}},
    {"a width 258", {{"c_a_width", "258"}}, {{"check_38", 2}}},
    {"b width 0", {{"c_b_width", "0"}}, {{"check_2", 3}, {"check_4", 3}}},
    {"signed a of one bit", {{"c_a_width", "1"}}, {{"check_3", 3}}},
    {"high bit", {{"c_high_bit", "14"}}, {{"check_5", 3}}},
    {"output width INTEGER'LOW", {{"c_out_width", "-2147483648"}}, {{"check_5", 3}, {"check_38", 2}}},
    {"output width and high bit INTEGER'HIGH", {{"c_out_width", "2147483647"}, {"c_high_bit", "2147483646"}},
     {{"check_39", 3}}},
    {"low bit", {{"c_low_bit", "1"}}, {{"check_6", 3}}},
    {"b constant 2", {{"c_b_constant", "2"}}, {{"check_7", 3}}},
    {"placement 2", {{"c_enable_rlocs", "2"}}, {{"check_9", 1}}},
    {"registered sum 2", {{"c_has_q", "2"}}, {{"check_11", 3}, {"check_33", 1}}},
    {"no output", {{"c_has_q", "0"}}, {{"check_33", 1}}},
    {"b register", {{"c_has_b_reg", "1"}}, {{"check_24", 3}}},
    {"mux usage", {{"c_mux_usage", "1"}}, {{"check_32", 1}}},
    {"saturation", {{"c_has_sat", "1"}}, {{"check_31", 3}}},
    {"pin mode without add", {{"c_has_add", "0"}}, {{"check_34", 3}}},
    {"add mode with add", {{"c_add_mode", "0"}}, {{"check_35", 3}}},
    {"borrow out when adding", {{"c_has_b_out", "1"}}, {{"check_36", 3}, {"check_41", 3}}},
    {"carry in when subtracting", {{"c_add_mode", "1"}, {"c_has_add", "0"}, {"c_has_c_in", "1"}}, {{"check_37", 3}}},
    {"output narrower", {{"c_out_width", "15"}, {"c_high_bit", "14"}}, {{"check_38", 2}}},
    {"output wider than full precision", {{"c_out_width", "18"}, {"c_high_bit", "17"}}, {{"check_39", 3}}},
    {"overflow at full precision", {{"c_has_ovfl", "1"}, {"c_out_width", "17"}, {"c_high_bit", "16"}},
     {{"check_42", 3}}},
    {"overflow with unsigned b", {{"c_b_type", "1"}, {"c_has_ovfl", "1"}},
     {{"check_40", 3}}},
    {"wide constant b", {{"c_b_constant", "1"}, {"b_value_limit", "15"}}, {{"check_45", 1}}},
    {"wide constant b at the limit", {{"c_b_constant", "1"}, {"b_value_limit", "16"}}, {}},
    {"negative limit is unsigned", {{"c_b_constant", "1"}, {"b_value_limit", "-1"}}, {}},
    {"both control groups", {{"c_has_aclr", "1"}, {"c_has_sinit", "1"}}, {{"check_46", 1}}},
    {"latency with s", {{"c_latency", "2"}, {"c_has_s", "1"}}, {{"check_47", 3}}},
    {"latency with ce and bypass", {{"c_latency", "2"}, {"c_has_ce", "1"}, {"c_has_bypass", "1"}},
     {{"check_48", 3}}},
    {"latency with async and sync init", {{"c_latency", "2"}, {"c_has_ainit", "1"}, {"c_has_sinit", "1"}},
     {{"check_46", 1}, {"check_49", 1}, {"check_50", 1}}},
};

class AddSubCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AddSubCheck, ReportsExactlyItsRules) {
    const CheckCase& c = GetParam();
    CoreModelBench b;
    for (const auto& [name, value] : c.values) b.set_value(kAddSub2, name, value);
    b.elaborate(kAddSub2);
    const std::string text = read_text(data_file(kAddSub2));
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [name, severity] : c.reports) {
        const std::string message = std::string(name) == "check_46"
                                        ? text_constant(text, "check_46a") + text_constant(text, "check_46b")
                                        : text_constant(text, name);
        expected.emplace_back(severity, message);
    }
    auto got = b.take_reports();
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(AddSub, AddSubCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return case_name(info.param.name); });

TEST(AddSub, CheckReportsInRuleOrder) {
    CoreModelBench b;
    b.set_value(kAddSub2, "c_a_width", "0");
    b.set_value(kAddSub2, "c_has_sat", "1");
    b.set_value(kAddSub2, "c_mux_usage", "3");
    b.elaborate(kAddSub2);
    const std::string text = read_text(data_file(kAddSub2));
    const auto got = b.take_reports();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].second, text_constant(text, "check_1"));
    EXPECT_EQ(got[1].second, text_constant(text, "check_3"));
    EXPECT_EQ(got[2].second, text_constant(text, "check_31"));
    EXPECT_EQ(got[3].second, text_constant(text, "check_32"));
}

}  // namespace
