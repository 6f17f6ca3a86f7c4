// The multiplier configuration package's integer, selection and conversion functions.
#include <gtest/gtest.h>

#include <climits>

#include "multiplier_test_support.h"

using namespace mult_test;
using nelto::engine::RunAborted;

namespace {

class MultiplierUtilities : public ::testing::Test {
protected:
    MultBench bench;
    char* image() { return bench.image(); }
};

TEST_F(MultiplierUtilities, IntegerFunctions) {
    struct Case {
        const char* what;
        int32_t got, expected;
    };
    char* p = image();
    const Case cases[] = {
        {"std_logic_is_one('1')", mc::std_logic_is_one(p, QNI_1), 1},
        {"std_logic_is_one('H')", mc::std_logic_is_one(p, QNI_H), 0},
        {"std_logic_is_one('U')", mc::std_logic_is_one(p, QNI_U), 0},
        {"config_max(3, -4)", mc::config_max(p, 3, -4), 3},
        {"select_if(a, b, true)", mc::select_if(p, 5, 9, 1), 9},
        {"select_if(a, b, false)", mc::select_if(p, 5, 9, 0), 5},
        {"select_if_one(a, b, 1)", mc::select_if_one(p, 5, 9, 1), 9},
        {"select_if_one(a, b, 2)", mc::select_if_one(p, 5, 9, 2), 5},
        {"greedy_power_count(10, 8)", mc::greedy_power_count(p, 10, 8), 1},
        {"greedy_power_count(15, 8)", mc::greedy_power_count(p, 15, 8), 3},
        {"greedy_power_count(8, 8)", mc::greedy_power_count(p, 8, 8), 0},
        {"greedy_power_count(5, 1)", mc::greedy_power_count(p, 5, 1), 0},
        {"stage_count_select(0, 1, 4)", mc::stage_count_select(p, 0, 1, 4), 5},
        {"stage_count_select(7, 0, 4)", mc::stage_count_select(p, 7, 0, 4), 1},
        {"stage_count_select(0, 0, 4)", mc::stage_count_select(p, 0, 0, 4), 0},
        {"adder_tree_depth3(1)", mc::adder_tree_depth3(p, 1), 0},
        {"adder_tree_depth3(2)", mc::adder_tree_depth3(p, 2), 1},
        {"adder_tree_depth3(3)", mc::adder_tree_depth3(p, 3), 1},
        {"adder_tree_depth3(4)", mc::adder_tree_depth3(p, 4), 2},
        {"adder_tree_depth3(6)", mc::adder_tree_depth3(p, 6), 2},
        {"adder_tree_depth3(9)", mc::adder_tree_depth3(p, 9), 2},
        {"adder_tree_depth3(10)", mc::adder_tree_depth3(p, 10), 3},
        {"adder_tree_depth3(0)", mc::adder_tree_depth3(p, 0), 0},
        {"partial_product_count(3, 3, 1)", mc::partial_product_count(p, 3, 3, 1), 6},
        {"partial_product_count(4, 3, 0)", mc::partial_product_count(p, 4, 3, 0), 6},
        {"floor_log2(0)", mc::floor_log2(p, 0), -1},
        {"floor_log2(-5)", mc::floor_log2(p, -5), -1},
        {"floor_log2(1)", mc::floor_log2(p, 1), 0},
        {"floor_log2(2)", mc::floor_log2(p, 2), 1},
        {"floor_log2(3)", mc::floor_log2(p, 3), 1},
        {"floor_log2(4)", mc::floor_log2(p, 4), 2},
        {"floor_log2(INT_MAX)", mc::floor_log2(p, INT32_MAX), 30},
        {"mult_ceil_log2(1)", mc::mult_ceil_log2(p, 1), 0},
        {"mult_ceil_log2(-3)", mc::mult_ceil_log2(p, -3), 0},
        {"mult_ceil_log2(3)", mc::mult_ceil_log2(p, 3), 2},
        {"mult_ceil_log2(8)", mc::mult_ceil_log2(p, 8), 3},
        {"mult_ceil_log2(2**30 + 1)", mc::mult_ceil_log2(p, (1 << 30) + 1), 31},
        {"mult_ceil_log2(INT_MAX)", mc::mult_ceil_log2(p, INT32_MAX), 31},
        {"mod_or_divisor(7, 0, 3, 0)", mc::mod_or_divisor(p, 7, 0, 3, 0), 1},
        {"mod_or_divisor(-7, 0, 3, 0)", mc::mod_or_divisor(p, -7, 0, 3, 0), 2},
        {"mod_or_divisor(6, 1, 3, 1)", mc::mod_or_divisor(p, 6, 1, 3, 1), 1},
        {"mod_or_divisor(6, 1, 3, 0)", mc::mod_or_divisor(p, 6, 1, 3, 0), 3},
        {"ceil_divide_int(18, 6)", mc::ceil_divide_int(p, 18, 6), 3},
        {"ceil_divide_int(19, 6)", mc::ceil_divide_int(p, 19, 6), 4},
        {"ceil_divide_int(0, 6)", mc::ceil_divide_int(p, 0, 6), 0},
        {"round_up_multiple_int(13, 0, 6, 0)", mc::round_up_multiple_int(p, 13, 0, 6, 0), 18},
        {"round_up_multiple_int(12, 1, 6, 1)", mc::round_up_multiple_int(p, 12, 1, 6, 1), 18},
        {"round_up_multiple_int(12, 1, 6, 0)", mc::round_up_multiple_int(p, 12, 1, 6, 0), 12},
        {"bit_length30(0)", mc::bit_length30(p, 0), 1},
        {"bit_length30(1)", mc::bit_length30(p, 1), 1},
        {"bit_length30(2)", mc::bit_length30(p, 2), 2},
        {"bit_length30(3)", mc::bit_length30(p, 3), 2},
        {"bit_length30(4)", mc::bit_length30(p, 4), 3},
        {"bit_length30(INT_MAX)", mc::bit_length30(p, INT32_MAX), 31},
        {"carry_event_count(5, 2, 0, 0)", mc::carry_event_count(p, 5, 2, 0, 0), 3},
        {"carry_event_count(5, 2, 9, 4)", mc::carry_event_count(p, 5, 2, 9, 4), 5},
        {"carry_event_count(8, 3, 9, 4)", mc::carry_event_count(p, 8, 3, 9, 4), 3 + 1 + 0},
        {"carry_event_count(0, 3, 0, 0)", mc::carry_event_count(p, 0, 3, 0, 0), 0},
        // 0 .. 2**31 - 2: the sum over j of (2**31 - 2) / 2**j, without stepping the counter.
        {"carry_event_count(INT_MAX, 40, 0, 0)", mc::carry_event_count(p, INT32_MAX, 40, 0, 0), INT32_MAX - 31},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_TRUE(bench.reports().empty());
}

// A division or mod by zero and INTEGER'LOW / -1 end the run with a failure, never a trap.
TEST_F(MultiplierUtilities, DivisionsByZeroEndTheRun) {
    char* p = image();
    EXPECT_THROW(mc::ceil_divide_int(p, 5, 0), RunAborted);
    EXPECT_THROW(mc::ceil_divide_int(p, INT32_MIN, -1), RunAborted);
    EXPECT_THROW(mc::mod_or_divisor(p, 5, 1, 0, 1), RunAborted);
    EXPECT_THROW(mc::round_up_multiple_int(p, 5, 0, 0, 0), RunAborted);
    const auto shapes = bench.take_reports();
    ASSERT_EQ(shapes.size(), 4u);
    for (const auto& [severity, text] : shapes) EXPECT_EQ(severity, severity_failure) << text;
    EXPECT_NE(shapes[0].second.find("division by zero"), std::string::npos);
    EXPECT_NE(shapes[1].second.find("overflow"), std::string::npos);
}

TEST_F(MultiplierUtilities, SelectVectorReturnsACopyWithItsBounds) {
    const core_test::Slv first("0101");
    const core_test::Slv second("1X", vector_bounds{0, 1, 1, 2});
    vector_bounds out{};
    const uint8_t* v = mc::select_vector(image(), &out, 1, first.p(), first.b(), second.p(), second.b());
    EXPECT_EQ(core_test::logic_text(v, out.length), "1X");
    EXPECT_TRUE(core_test::same_bounds(out, *second.b()));
    EXPECT_NE(v, second.p());
    v = mc::select_vector(image(), &out, 0, first.p(), first.b(), second.p(), second.b());
    EXPECT_EQ(core_test::logic_text(v, out.length), "0101");
    EXPECT_TRUE(core_test::same_bounds(out, *first.b()));
}

TEST_F(MultiplierUtilities, BitsToCharString) {
    struct Case {
        const char* bits;
        int32_t k;
        const char* expected;
    };
    const Case cases[] = {{"101", 3, "101"}, {"1101", 2, "1100"}, {"11", 5, "11"}, {"", 3, ""}, {"1", 0, "0"}};
    for (const Case& c : cases) {
        const Bits v(c.bits);
        vector_bounds out{};
        const uint8_t* s = mc::bits_to_char_string(image(), &out, v.p(), v.b(), c.k);
        EXPECT_EQ(core_test::chars(s, out.length), c.expected) << c.bits << " " << c.k;
        EXPECT_TRUE(core_test::same_bounds(out, vector_bounds{1, v.bounds.length, 1, v.bounds.length}));
    }
    // An element that is not a bit: one failure of its real length, and '0' in its place.
    Bits bad("101");
    bad.data[1] = 7;
    vector_bounds out{};
    const uint8_t* s = mc::bits_to_char_string(image(), &out, bad.p(), bad.b(), 3);
    EXPECT_EQ(core_test::chars(s, 3), "101");
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_failure, 65}}));
}

TEST_F(MultiplierUtilities, LogicVectorToCharString) {
    const core_test::Slv v("UX01ZWLH-", vector_bounds{0, 8, 1, 9});
    vector_bounds out{};
    const uint8_t* s = mc::logic_vector_to_char_string(image(), &out, v.p(), v.b(), 12);
    EXPECT_EQ(core_test::chars(s, out.length), "UX01ZWLH-000");
    EXPECT_TRUE(core_test::same_bounds(out, vector_bounds{1, 12, 1, 12}));
    s = mc::logic_vector_to_char_string(image(), &out, v.p(), v.b(), 3);
    EXPECT_EQ(core_test::chars(s, out.length), "UX0");
    // A byte that is no std_logic value: the 55-character text and the package's one-character
    // constant, reported with their real length; the position stays '0'.
    core_test::Slv bad("1U");
    bad.data[1] = 42;
    s = mc::logic_vector_to_char_string(image(), &out, bad.p(), bad.b(), 2);
    EXPECT_EQ(core_test::chars(s, 2), "10");
    const auto reports = bench.take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, severity_failure);
    EXPECT_EQ(reports[0].second.size(), 56u);
    EXPECT_EQ(reports[0].second.back(), '0');
}

}  // namespace
