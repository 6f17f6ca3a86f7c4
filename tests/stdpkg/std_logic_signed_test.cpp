// std_logic_signed: two's complement comparisons with sign extension, and the full product.
#include <gtest/gtest.h>

#include "platform/stdpkg/std_logic_signed.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;

namespace {

int64_t signed_value(const std::string& bits) {
    int64_t v = 0;
    for (char c : bits) v = v * 2 + (c == '1' ? 1 : 0);
    return bits.empty() || bits[0] != '1' ? v : v - (int64_t(1) << bits.size());
}

bool equal(const std::string& l, const std::string& r) {
    const Slv lv(l), rv(r, true);
    return ieee_std_logic_signed_equal_stdv_stdv(nullptr, lv.p(), lv.b(), rv.p(), rv.b()) != 0;
}

std::string product(const std::string& l, const std::string& r, vector_bounds* out) {
    const Slv lv(l), rv(r);
    const uint8_t* data = ieee_std_logic_signed_mult_stdv_stdv(nullptr, out, lv.p(), lv.b(), rv.p(), rv.b());
    return logic_text(data, out->length);
}

}  // namespace

TEST(StdLogicSigned, EqualityAndProductMatchTwosComplementIntegers) {
    for (int lw : {1, 3})
        for (int rw : {2, 4})
            for (int a = 0; a < (1 << lw); ++a)
                for (int b = 0; b < (1 << rw); ++b) {
                    const std::string l = binary(a, lw), r = binary(b, rw);
                    SCOPED_TRACE(l + " " + r);
                    const int64_t x = signed_value(l), y = signed_value(r);
                    EXPECT_EQ(equal(l, r), x == y);
                    const Slv lv(l), rv(r);
                    EXPECT_EQ(ieee_std_logic_signed_not_equal_stdv_stdv(nullptr, lv.p(), lv.b(), rv.p(), rv.b()) != 0,
                              x != y);
                    vector_bounds out{};
                    EXPECT_EQ(product(l, r, &out), binary(x * y, lw + rw));
                    EXPECT_TRUE(same_bounds(out, vector_bounds{lw + rw - 1, 0, -1, lw + rw}));
                }
}

TEST(StdLogicSigned, MultiplierExamples) {
    // Operand A zero-extended (0 & 255), operand B sign-extended (-1 and -128), 18-element product.
    vector_bounds out{};
    EXPECT_EQ(product("011111111", "111111111", &out), binary(-255, 18));
    EXPECT_EQ(product("011111111", "110000000", &out), binary(-32640, 18));
    EXPECT_EQ(product("100000000", "100000000", &out), binary(65536, 18));  // most negative squared
}

TEST(StdLogicSigned, WeakValuesAndMetavalues) {
    const struct {
        const char* l;
        const char* r;
        bool equal;
        int warnings;
    } cases[] = {{"LH", "01", true, 0},  {"H", "11", true, 0},   {"0X", "01", false, 1},
                 {"0X", "U1", true, 2},  {"--", "XX", true, 2},  {"Z", "1", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.l) + " " + c.r);
        ReportCapture reports;
        EXPECT_EQ(equal(c.l, c.r), c.equal);
        EXPECT_EQ(reports.count(severity_warning), c.warnings);
    }
    ReportCapture reports;
    vector_bounds out{};
    EXPECT_EQ(product("0U1", "0101", &out), "XXXXXXX");
    EXPECT_EQ(reports.count(severity_warning), 1);
}
