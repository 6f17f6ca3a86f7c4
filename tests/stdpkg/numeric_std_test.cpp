// numeric_std: RESIZE, TO_UNSIGNED, "+", "-", "mod" and "=" against integer arithmetic and the
// package's treatment of metavalues, null arrays and bad arguments.
#include <gtest/gtest.h>

#include "platform/engine/core/failure.h"
#include "platform/stdpkg/numeric_std.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;
using nelto::engine::RunAborted;

namespace {

using Binary = uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*, const uint8_t*,
                            const vector_bounds*);
using Resize = uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*, int32_t);

std::string binary_op(Binary op, const std::string& l, const std::string& r, vector_bounds* out = nullptr) {
    const Slv lv(l), rv(r, true);
    vector_bounds bounds{};
    const uint8_t* data = op(nullptr, &bounds, lv.p(), lv.b(), rv.p(), rv.b());
    if (out) *out = bounds;
    return logic_text(data, bounds.length);
}

std::string resize(Resize op, const std::string& v, int32_t size, vector_bounds* out = nullptr) {
    const Slv arg(v);
    vector_bounds bounds{};
    const uint8_t* data = op(nullptr, &bounds, arg.p(), arg.b(), size);
    if (out) *out = bounds;
    return logic_text(data, bounds.length);
}

int64_t signed_value(int64_t raw, int width) { return raw >= (int64_t(1) << (width - 1)) ? raw - (int64_t(1) << width) : raw; }

}  // namespace

TEST(NumericStd, Resize) {
    const struct {
        Resize op;
        const char* arg;
        int32_t size;
        const char* expected;
    } cases[] = {
        {ieee_numeric_std_resize_signed, "1010", 6, "111010"},
        {ieee_numeric_std_resize_signed, "0110", 6, "000110"},
        {ieee_numeric_std_resize_signed, "0110", 2, "00"},  // the sign element stays on the left
        {ieee_numeric_std_resize_signed, "1011", 2, "11"},
        {ieee_numeric_std_resize_signed, "1011", 1, "1"},
        {ieee_numeric_std_resize_signed, "U01", 5, "UUU01"},  // values are not converted
        {ieee_numeric_std_resize_signed, "", 3, "000"},
        {ieee_numeric_std_resize_unsigned, "1010", 6, "001010"},
        {ieee_numeric_std_resize_unsigned, "1010", 2, "10"},
        {ieee_numeric_std_resize_unsigned, "HX", 3, "0HX"},
        {ieee_numeric_std_resize_unsigned, "1", 0, ""},
        {ieee_numeric_std_resize_signed, "1", -4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arg) + " to " + std::to_string(c.size));
        vector_bounds out{};
        EXPECT_EQ(resize(c.op, c.arg, c.size, &out), c.expected);
        if (c.size > 0)
            EXPECT_TRUE(same_bounds(out, vector_bounds{c.size - 1, 0, -1, c.size}));
        else
            EXPECT_TRUE(same_bounds(out, vector_bounds{0, 1, -1, 0}));
    }
    // The multiplier's 18-element product resized to 128 elements keeps its value.
    EXPECT_EQ(resize(ieee_numeric_std_resize_signed, binary(-255, 18), 128), binary(-255, 128));
}

TEST(NumericStd, ToUnsigned) {
    ReportCapture reports;
    vector_bounds out{};
    const uint8_t* data = ieee_numeric_std_to_unsigned(nullptr, &out, 5, 4);
    EXPECT_EQ(logic_text(data, out.length), "0101");
    data = ieee_numeric_std_to_unsigned(nullptr, &out, 0x7fffffff, 40);
    EXPECT_EQ(logic_text(data, out.length), binary(0x7fffffff, 40));
    EXPECT_EQ(reports.count(severity_warning), 0);

    data = ieee_numeric_std_to_unsigned(nullptr, &out, 21, 4);
    EXPECT_EQ(logic_text(data, out.length), "0101");
    EXPECT_EQ(reports.count(severity_warning), 1);
    EXPECT_TRUE(reports.mentions("NUMERIC_STD.TO_UNSIGNED: vector truncated"));

    ieee_numeric_std_to_unsigned(nullptr, &out, 3, 0);
    EXPECT_EQ(out.length, 0);
    EXPECT_THROW(ieee_numeric_std_to_unsigned(nullptr, &out, -1, 8), RunAborted);
}

TEST(NumericStd, AddAndSubtractMatchIntegersModuloTheLongerLength) {
    for (int lw : {2, 3})
        for (int rw : {3, 4})
            for (int a = 0; a < (1 << lw); ++a)
                for (int b = 0; b < (1 << rw); ++b) {
                    const std::string l = binary(a, lw), r = binary(b, rw);
                    SCOPED_TRACE(l + " " + r);
                    const int w = std::max(lw, rw);
                    const int64_t x = signed_value(a, lw), y = signed_value(b, rw);
                    vector_bounds out{};
                    EXPECT_EQ(binary_op(ieee_numeric_std_add_signed, l, r, &out), binary(x + y, w));
                    EXPECT_TRUE(same_bounds(out, vector_bounds{w - 1, 0, -1, w}));
                    EXPECT_EQ(binary_op(ieee_numeric_std_sub_signed, l, r), binary(x - y, w));
                    EXPECT_EQ(binary_op(ieee_numeric_std_sub_unsigned, l, r), binary(a - b, w));
                }
}

TEST(NumericStd, ArithmeticWithMetavaluesOrNullOperands) {
    ReportCapture reports;
    const struct {
        Binary op;
        const char* l;
        const char* r;
        const char* expected;
    } cases[] = {
        {ieee_numeric_std_add_signed, "0H", "L1", "10"},
        {ieee_numeric_std_add_signed, "0X1", "1", "XXX"},
        {ieee_numeric_std_sub_signed, "01", "Z10", "XXX"},
        {ieee_numeric_std_sub_unsigned, "U", "0", "X"},
        {ieee_numeric_std_mod_unsigned, "1101", "1W", "XX"},
        {ieee_numeric_std_add_signed, "", "01", ""},
        {ieee_numeric_std_sub_unsigned, "01", "", ""},
        {ieee_numeric_std_mod_unsigned, "", "01", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.l) + " " + c.r);
        EXPECT_EQ(binary_op(c.op, c.l, c.r), c.expected);
    }
    EXPECT_TRUE(reports.reports.empty());  // the package's arithmetic does not report metavalues
}

TEST(NumericStd, ModOfUnsigned) {
    for (int a = 0; a < 32; ++a)
        for (int b = 1; b < 8; ++b) {
            SCOPED_TRACE(std::to_string(a) + " mod " + std::to_string(b));
            vector_bounds out{};
            EXPECT_EQ(binary_op(ieee_numeric_std_mod_unsigned, binary(a, 5), binary(b, 3), &out), binary(a % b, 3));
            EXPECT_TRUE(same_bounds(out, vector_bounds{2, 0, -1, 3}));
        }
    EXPECT_EQ(binary_op(ieee_numeric_std_mod_unsigned, "1", "00000101"), "00000001");
}

TEST(NumericStd, ModByZeroEndsTheRun) {
    ReportCapture reports;
    EXPECT_THROW(binary_op(ieee_numeric_std_mod_unsigned, "0110", "000"), RunAborted);
    ASSERT_EQ(reports.count(severity_failure), 1);
    EXPECT_TRUE(reports.mentions("by zero"));
}

TEST(NumericStd, EqualityWithANatural) {
    for (int a = 0; a < 16; ++a)
        for (int r = 0; r < 40; ++r) {
            const Slv l(binary(a, 4));
            EXPECT_EQ(ieee_numeric_std_equal_unsigned_natural(nullptr, l.p(), l.b(), r) != 0, a == r)
                << a << " = " << r;
        }
    const struct {
        const char* l;
        int32_t r;
        bool expected;
        const char* warning;
    } cases[] = {{"LHH", 3, true, nullptr},
                 {"0X1", 1, false, "NUMERIC_STD.\"=\": metavalue detected, returning FALSE"},
                 {"", 0, false, "NUMERIC_STD.\"=\": null argument detected, returning FALSE"}};
    for (const auto& c : cases) {
        ReportCapture reports;
        const Slv l(c.l);
        EXPECT_EQ(ieee_numeric_std_equal_unsigned_natural(nullptr, l.p(), l.b(), c.r) != 0, c.expected) << c.l;
        EXPECT_EQ(reports.count(severity_warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(reports.mentions(c.warning));
        }
    }
    const Slv l("0101");
    EXPECT_THROW(ieee_numeric_std_equal_unsigned_natural(nullptr, l.p(), l.b(), -5), RunAborted);
}
