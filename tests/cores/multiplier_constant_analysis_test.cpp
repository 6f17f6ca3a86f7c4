// Measures of a constant coefficient: significant width, trailing zeros, redundant leading
// digits, zero and power-of-two tests, resizing, the low run of ones, and the significant width
// of a BIT vector.
#include <gtest/gtest.h>

#include "multiplier_test_support.h"

using namespace mult_test;
using nelto::engine::RunAborted;

namespace {

class ConstantAnalysis : public ::testing::Test {
protected:
    MultBench bench;
    char* image() { return bench.image(); }
};

TEST_F(ConstantAnalysis, WidthsZerosAndLeadingDigits) {
    struct Case {
        const char* constant;
        int32_t type;
        int32_t significant, trailing, trailing_kcm, leading;
        bool power_of_two;
    };
    const Case cases[] = {
        {"000101", kUnsigned, 3, 0, 0, 3, false},
        {"001000", kUnsigned, 4, 3, 3, 2, true},
        {"000101", kSigned, 3, 0, 0, 2, false},
        {"1110", kSigned, 2, 1, 0, 0, false},  // negative
        {"1110", kUnsigned, 4, 1, 0, 0, false},
        {"0111", kSigned, 1, 0, 0, 0, false},
        {"0110", kUnsigned, 3, 1, 1, 1, false},
        {"1100", kUnsigned, 4, 2, 2, 0, false},
        {"0000", kUnsigned, 1, 0, 4, 4, false},  // all '0': no trailing zeros counted
        {"0", kUnsigned, 1, 0, 0, 1, false},
        {"1", kUnsigned, 1, 0, 0, 0, true},
        {"0X1", kUnsigned, 2, 0, 0, 1, false},   // other characters are passed over
        {"X10", kSigned, 3, 1, 1, 1, true},
    };
    char* p = image();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.constant) + (c.type == kSigned ? " signed" : " unsigned"));
        const Str s(c.constant);
        EXPECT_EQ(mc::constant_significant_width(p, s.p(), s.b(), c.type), c.significant);
        EXPECT_EQ(mc::constant_width_or(p, s.p(), s.b(), 17, c.type, 0), c.significant);
        EXPECT_EQ(mc::constant_width_or(p, s.p(), s.b(), 17, c.type, 1), 17);
        EXPECT_EQ(mc::constant_trailing_zeros(p, s.p(), s.b(), 1), c.trailing);
        EXPECT_EQ(mc::constant_trailing_zeros(p, s.p(), s.b(), 0), 0);
        EXPECT_EQ(mc::constant_trailing_zeros_kcm(p, s.p(), s.b(), c.type, kConstant), c.trailing_kcm);
        EXPECT_EQ(mc::constant_trailing_zeros_kcm(p, s.p(), s.b(), c.type, kLut), 0);
        EXPECT_EQ(mc::constant_redundant_leading(p, s.p(), s.b(), c.type, kConstant), c.leading);
        EXPECT_EQ(mc::constant_redundant_leading(p, s.p(), s.b(), c.type, kEmbedded), 0);
        EXPECT_EQ(mc::constant_is_power_of_two(p, s.p(), s.b(), c.type, kConstant) != 0, c.power_of_two);
    }
    // A constant indexed downward is read from its lowest index: here 0, 0, 1, 0.
    const Str down("0100", vector_bounds{4, 1, -1, 4});
    EXPECT_EQ(mc::constant_significant_width(p, down.p(), down.b(), kUnsigned), 2);
    EXPECT_TRUE(bench.reports().empty());
}

TEST_F(ConstantAnalysis, ZeroConstantWarnsOnce) {
    struct Case {
        const char* constant;
        int32_t n;
        bool zero;
    };
    const Case cases[] = {{"0000", 4, true}, {"0010", 4, false}, {"0001", 3, true}, {"0000", 0, false},
                          {"1000", 0, false}};
    for (const Case& c : cases) {
        const Str s(c.constant);
        EXPECT_EQ(mc::constant_is_zero(image(), s.p(), s.b(), c.n) != 0, c.zero) << c.constant << " " << c.n;
        const Shapes warning{{severity_warning, 59}};
        EXPECT_EQ(bench.report_shapes(), c.zero ? warning : Shapes{}) << c.constant;
    }
    const Str short_one("00");
    EXPECT_THROW(mc::constant_is_zero(image(), short_one.p(), short_one.b(), 3), RunAborted);
}

TEST_F(ConstantAnalysis, ResizeKeepsTheRightEndAndExtends) {
    struct Case {
        const char* constant;
        int32_t type, n;
        const char* expected;
    };
    const Case cases[] = {{"101", kUnsigned, 5, "00101"}, {"101", kSigned, 5, "11101"},
                          {"011", kSigned, 5, "00011"},   {"101", kUnsigned, 2, "01"},
                          {"101", kSigned, 3, "101"},     {"101", kSigned, 0, ""}};
    for (const Case& c : cases) {
        const Str s(c.constant);
        vector_bounds out{};
        const uint8_t* r = mc::constant_resize_string(image(), &out, s.p(), s.b(), 99, c.type, c.n);
        EXPECT_EQ(core_test::chars(r, out.length), c.expected) << c.constant << " to " << c.n;
        EXPECT_TRUE(core_test::same_bounds(out, vector_bounds{1, c.n, 1, c.n}));
    }
}

TEST_F(ConstantAnalysis, LowOneRun) {
    // value, use, limit, signed_type, opt1, option, cap, opt2, e, opt3, cap_flag
    struct Case {
        const char* what;
        const char* constant;
        int32_t use, limit, signed_type, opt1, option, cap, opt2, e, opt3;
        bool cap_flag;
        int32_t expected;
    };
    const Case cases[] = {
        {"a 1 and four 0s", "0100001", 1, 10, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 5},
        {"up to the limit", "0100001", 1, 3, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 3},
        {"past the left end up to the limit", "0001", 1, 10, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 10},
        {"past the left end, small limit", "0001", 1, 2, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 2},
        {"last digit 0", "0010", 1, 10, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 0},
        {"not used", "0100001", 0, 10, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 0},
        {"block tables", "0100001", 1, 10, kUnsigned, 0, kBlockTables, 0, 0, 1, 0, false, 0},
        {"opt1", "0100001", 1, 10, kUnsigned, 1, kLutTables, 0, 0, 1, 0, false, 0},
        {"e > 0 needs opt2 = 0", "0100001", 1, 10, kUnsigned, 0, kLutTables, 0, 1, 1, 0, false, 0},
        {"e = 0 needs opt3 = 0", "0100001", 1, 10, kUnsigned, 0, kLutTables, 0, 0, 0, 1, false, 0},
        {"e = 0, opt3 = 0", "0100001", 1, 10, kUnsigned, 0, kLutTables, 0, 1, 0, 0, false, 5},
        {"one digit", "1", 1, 10, kUnsigned, 0, kLutTables, 0, 0, 1, 0, false, 0},
        {"capped when signed", "0100001", 1, 10, kSigned, 0, kLutTables, 2, 0, 1, 0, true, 2},
        {"no cap when unsigned", "0100001", 1, 10, kUnsigned, 0, kLutTables, 2, 0, 1, 0, true, 5},
    };
    for (const Case& c : cases) {
        const Str s(c.constant);
        EXPECT_EQ(mc::constant_low_one_run(image(), 12345, s.p(), s.b(), c.use, c.limit, c.signed_type, c.opt1,
                                           c.option, c.cap, c.opt2, c.e, c.opt3, c.cap_flag ? 1 : 0),
                  c.expected)
            << c.what;
    }
}

TEST_F(ConstantAnalysis, BitVectorSignificantWidth) {
    struct Case {
        const char* bits;  // leftmost (highest index) first
        int32_t type;
        bool positive;
        int32_t expected;
    };
    const Case cases[] = {
        {"000101", kUnsigned, false, 3}, {"0000", kUnsigned, false, 1}, {"1000", kUnsigned, false, 4},
        {"000101", kSigned, true, 4},    {"111011", kSigned, false, 4}, {"0001", kSigned, true, 2},
        {"0000", kSigned, true, 2},      {"1", kSigned, false, 2},      {"", kUnsigned, false, 1},
    };
    for (const Case& c : cases) {
        const Bits v(c.bits);
        EXPECT_EQ(mc::bit_vector_significant_width(image(), v.p(), v.b(), c.type, c.positive), c.expected)
            << c.bits << " " << c.type << " " << c.positive;
    }
    EXPECT_TRUE(bench.reports().empty());
    Bits bad("0101");
    bad.data[0] = 5;
    mc::bit_vector_significant_width(image(), bad.p(), bad.b(), kUnsigned, false);
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_failure, 56}}));
    // The vector must be indexed from 0.
    const Bits v("01");
    const vector_bounds from_one{2, 1, -1, 2};
    EXPECT_THROW(mc::bit_vector_significant_width(image(), v.p(), &from_one, kUnsigned, false), RunAborted);
}

TEST_F(ConstantAnalysis, TraceNotesWhenSwitchedOn) {
    const Str s("001000");
    bench.trace(ML::const_trace_switch_c, true);
    EXPECT_EQ(mc::constant_trailing_zeros(image(), s.p(), s.b(), 1), 3);
    // 24-character text, the constant, a separator, the enable; then 26 characters and the count.
    EXPECT_EQ(bench.report_shapes(),
              (Shapes{{severity_note, 24 + 6 + 1 + 1}, {severity_note, 26 + 1}}));
    vector_bounds out{};
    mc::constant_resize_string(image(), &out, s.p(), s.b(), 0, kUnsigned, 8);
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_note, 28 + 8}}));
    bench.trace(ML::const_trace_switch_c, false);
    bench.trace(ML::const_trace_switch_a, true);
    EXPECT_EQ(mc::constant_redundant_leading(image(), s.p(), s.b(), kUnsigned, kConstant), 2);
    EXPECT_EQ(mc::constant_trailing_zeros_kcm(image(), s.p(), s.b(), kUnsigned, kConstant), 3);
    EXPECT_EQ(bench.report_shapes(),
              (Shapes{{severity_note, 9 + 1 + 22}, {severity_note, 15 + 1}}));
}

}  // namespace
