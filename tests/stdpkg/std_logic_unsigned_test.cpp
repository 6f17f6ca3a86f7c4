// std_logic_unsigned: numeric results against integer arithmetic, and the package's handling of
// metavalues, 'L'/'H' and operands of different lengths.
#include <gtest/gtest.h>

#include "platform/stdpkg/std_logic_unsigned.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;

namespace {

using Arith = uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*, const uint8_t*,
                           const vector_bounds*);
using Compare = uint8_t (*)(char*, const uint8_t*, const vector_bounds*, const uint8_t*, const vector_bounds*);

std::string arith(Arith op, const std::string& l, const std::string& r, vector_bounds* out = nullptr) {
    const Slv lv(l), rv(r);
    vector_bounds bounds{};
    const uint8_t* data = op(nullptr, &bounds, lv.p(), lv.b(), rv.p(), rv.b());
    if (out) *out = bounds;
    return logic_text(data, bounds.length);
}

bool compare(Compare op, const std::string& l, const std::string& r) {
    const Slv lv(l), rv(r, true);
    return op(nullptr, lv.p(), lv.b(), rv.p(), rv.b()) != 0;
}

}  // namespace

TEST(StdLogicUnsigned, VectorArithmeticAndComparisonsMatchIntegers) {
    for (int lw : {3, 4})
        for (int rw : {2, 4})
            for (int a = 0; a < (1 << lw); ++a)
                for (int b = 0; b < (1 << rw); ++b) {
                    const std::string l = binary(a, lw), r = binary(b, rw);
                    SCOPED_TRACE(l + " " + r);
                    const int w = std::max(lw, rw);
                    vector_bounds out{};
                    EXPECT_EQ(arith(ieee_std_logic_unsigned_plus_stdv_stdv, l, r, &out), binary(a + b, w));
                    EXPECT_TRUE(same_bounds(out, vector_bounds{w - 1, 0, -1, w}));
                    EXPECT_EQ(arith(ieee_std_logic_unsigned_minus_stdv_stdv, l, r), binary(a - b, w));
                    EXPECT_EQ(compare(ieee_std_logic_unsigned_equal_stdv_stdv, l, r), a == b);
                    EXPECT_EQ(compare(ieee_std_logic_unsigned_not_equal_stdv_stdv, l, r), a != b);
                    EXPECT_EQ(compare(ieee_std_logic_unsigned_less_stdv_stdv, l, r), a < b);
                    EXPECT_EQ(compare(ieee_std_logic_unsigned_less_equal_stdv_stdv, l, r), a <= b);
                    EXPECT_EQ(compare(ieee_std_logic_unsigned_greater_stdv_stdv, l, r), a > b);
                    EXPECT_EQ(compare(ieee_std_logic_unsigned_greater_equal_stdv_stdv, l, r), a >= b);
                }
}

TEST(StdLogicUnsigned, IntegerOperandsWithinTheOperandRange) {
    for (int a = 0; a < 16; ++a)
        for (int r = -16; r < 16; ++r) {
            const Slv l(binary(a, 4));
            SCOPED_TRACE(binary(a, 4) + " with " + std::to_string(r));
            vector_bounds out{};
            const uint8_t* sum = ieee_std_logic_unsigned_plus_stdv_int(nullptr, &out, l.p(), l.b(), r);
            EXPECT_EQ(logic_text(sum, out.length), binary(a + r, 4));
            EXPECT_EQ(ieee_std_logic_unsigned_less_stdv_int(nullptr, l.p(), l.b(), r) != 0, a < r);
            EXPECT_EQ(ieee_std_logic_unsigned_greater_stdv_int(nullptr, l.p(), l.b(), r) != 0, a > r);
        }
}

TEST(StdLogicUnsigned, IntegerComparedAtOneBitMoreThanTheVector) {
    // The package converts the integer to L'length + 1 bits: 20 becomes -12 against 4 bits.
    const Slv l("1111");
    EXPECT_FALSE(ieee_std_logic_unsigned_less_stdv_int(nullptr, l.p(), l.b(), 20));
    EXPECT_TRUE(ieee_std_logic_unsigned_greater_stdv_int(nullptr, l.p(), l.b(), 20));
    // The counters of the lab: CNT < 8 on four elements, CNT > 3 on three.
    const Slv seven("0111"), eight("1000"), three("011"), four("100");
    EXPECT_TRUE(ieee_std_logic_unsigned_less_stdv_int(nullptr, seven.p(), seven.b(), 8));
    EXPECT_FALSE(ieee_std_logic_unsigned_less_stdv_int(nullptr, eight.p(), eight.b(), 8));
    EXPECT_FALSE(ieee_std_logic_unsigned_greater_stdv_int(nullptr, three.p(), three.b(), 3));
    EXPECT_TRUE(ieee_std_logic_unsigned_greater_stdv_int(nullptr, four.p(), four.b(), 3));
}

TEST(StdLogicUnsigned, WeakValuesReadAsBitsAndMetavaluesAsAllX) {
    const struct {
        const char* l;
        const char* r;
        const char* sum;
        bool equal, less, greater;
        int warnings;
    } cases[] = {
        {"LH", "01", "10", true, false, false, 0},
        {"HHHH", "1", "0000", false, false, true, 0},
        {"01X1", "0000", "XXXX", false, false, false, 1},
        {"0U", "Z1", "XX", true, false, false, 2},  // two 'X' operands compare equal
        {"-", "1", "X", false, false, false, 1},
        {"W0", "W0", "XX", true, false, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.l) + " " + c.r);
        ReportCapture reports;
        EXPECT_EQ(arith(ieee_std_logic_unsigned_plus_stdv_stdv, c.l, c.r), c.sum);
        EXPECT_EQ(reports.count(severity_warning), c.warnings);
        if (c.warnings) {
            EXPECT_TRUE(reports.mentions("in an arithmetic operand, the result will be 'X'(es)"));
        }
        EXPECT_EQ(compare(ieee_std_logic_unsigned_equal_stdv_stdv, c.l, c.r), c.equal);
        EXPECT_EQ(compare(ieee_std_logic_unsigned_not_equal_stdv_stdv, c.l, c.r), !c.equal);
        EXPECT_EQ(compare(ieee_std_logic_unsigned_less_stdv_stdv, c.l, c.r), c.less);
        EXPECT_EQ(compare(ieee_std_logic_unsigned_greater_stdv_stdv, c.l, c.r), c.greater);
    }
}

TEST(StdLogicUnsigned, MetavalueWithAnIntegerGivesAllXAndFalse) {
    ReportCapture reports;
    const Slv l("0X1");
    vector_bounds out{};
    const uint8_t* sum = ieee_std_logic_unsigned_plus_stdv_int(nullptr, &out, l.p(), l.b(), 1);
    EXPECT_EQ(logic_text(sum, out.length), "XXX");
    EXPECT_FALSE(ieee_std_logic_unsigned_less_stdv_int(nullptr, l.p(), l.b(), 7));
    EXPECT_FALSE(ieee_std_logic_unsigned_greater_stdv_int(nullptr, l.p(), l.b(), 0));
    EXPECT_GE(reports.count(severity_warning), 3);
    EXPECT_EQ(reports.count(severity_error) + reports.count(severity_failure), 0);
}

TEST(StdLogicUnsigned, NullOperands) {
    EXPECT_EQ(arith(ieee_std_logic_unsigned_plus_stdv_stdv, "", ""), "");
    EXPECT_EQ(arith(ieee_std_logic_unsigned_plus_stdv_stdv, "", "101"), "101");
    EXPECT_TRUE(compare(ieee_std_logic_unsigned_equal_stdv_stdv, "", ""));
    EXPECT_TRUE(compare(ieee_std_logic_unsigned_equal_stdv_stdv, "", "000"));
    vector_bounds out{};
    ieee_std_logic_unsigned_plus_stdv_int(nullptr, &out, nullptr, nullptr, 5);
    EXPECT_EQ(out.length, 0);
}
