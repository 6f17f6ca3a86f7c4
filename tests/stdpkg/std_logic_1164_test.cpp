// std_logic_1164 against the published semantics: each table is checked, for all nine values,
// against the rule it encodes rather than against a copy of itself.
#include <gtest/gtest.h>

#include "platform/stdpkg/logic_tables.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;

namespace {

constexpr std::string_view all_values = "UX01ZWLH-";

bool low(char c) { return c == '0' || c == 'L'; }
bool high(char c) { return c == '1' || c == 'H'; }

char rule_and(char a, char b) {
    if (low(a) || low(b)) return '0';
    if (a == 'U' || b == 'U') return 'U';
    return high(a) && high(b) ? '1' : 'X';
}
char rule_or(char a, char b) {
    if (high(a) || high(b)) return '1';
    if (a == 'U' || b == 'U') return 'U';
    return low(a) && low(b) ? '0' : 'X';
}
char rule_xor(char a, char b) {
    if (a == 'U' || b == 'U') return 'U';
    if ((low(a) || high(a)) && (low(b) || high(b))) return high(a) != high(b) ? '1' : '0';
    return 'X';
}
// Resolution by drive strength: forcing (0 1 X) over weak (L H W) over high impedance (Z);
// equal strengths that disagree give the unknown of that strength. 'U' wins, '-' gives 'X'.
char rule_resolve(char a, char b) {
    if (a == 'U' || b == 'U') return 'U';
    if (a == '-' || b == '-') return 'X';
    auto strength = [](char c) { return c == 'Z' ? 0 : (c == 'L' || c == 'H' || c == 'W') ? 1 : 2; };
    if (strength(a) != strength(b)) return strength(a) > strength(b) ? a : b;
    if (a == b) return a;
    return strength(a) == 2 ? 'X' : 'W';
}

uint8_t resolve_pair(char*, uint8_t a, uint8_t b) {
    const uint8_t drivers[] = {a, b};
    const vector_bounds bounds{0, 1, 1, 2};
    return ieee_std_logic_1164_resolved(nullptr, drivers, &bounds);
}

}  // namespace

TEST(StdLogic1164, BinaryOperatorsFollowTheirRulesForAllValuePairs) {
    const struct {
        const char* name;
        uint8_t (*op)(char*, uint8_t, uint8_t);
        char (*rule)(char, char);
    } operators[] = {{"and", ieee_std_logic_1164_and, rule_and},
                     {"or", ieee_std_logic_1164_or, rule_or},
                     {"xor", ieee_std_logic_1164_xor, rule_xor},
                     {"resolved", resolve_pair, rule_resolve}};
    for (const auto& o : operators)
        for (char a : all_values)
            for (char b : all_values) {
                SCOPED_TRACE(std::string(o.name) + " '" + a + "' '" + b + "'");
                EXPECT_EQ(logic_char(o.op(nullptr, logic_code(a), logic_code(b))), o.rule(a, b));
            }
}

TEST(StdLogic1164, UnaryOperatorsAndConversionTables) {
    const struct {
        const char* name;
        std::string_view expected;  // result for U X 0 1 Z W L H -
        uint8_t (*op)(char*, uint8_t);
    } cases[] = {{"not", "UX10XX10X", ieee_std_logic_1164_not},
                 {"To_X01", "XX01XX01X", ieee_std_logic_1164_to_x01},
                 {"Is_X", "\1\1\0\0\1\1\0\0\1", ieee_std_logic_1164_is_x}};
    for (const auto& c : cases)
        for (size_t i = 0; i < all_values.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + " '" + all_values[i] + "'");
            const uint8_t got = c.op(nullptr, uint8_t(i));
            if (std::string_view(c.name) == "Is_X")
                EXPECT_EQ(got, uint8_t(c.expected[i]));
            else
                EXPECT_EQ(logic_char(got), c.expected[i]);
        }
    // The table block also carries To_X01Z and To_UX01 for the package's data.
    const auto& t = nelto::stdpkg::canonical_logic_tables;
    EXPECT_EQ(logic_text(t.to_x01z, 9), "XX01ZX01X");
    EXPECT_EQ(logic_text(t.to_ux01, 9), "UX01XX01X");
}

TEST(StdLogic1164, DamagedValueBytesReadAsUnknown) {
    EXPECT_EQ(ieee_std_logic_1164_and(nullptr, 200, QNI_1), QNI_X);
    EXPECT_EQ(ieee_std_logic_1164_and(nullptr, 9, QNI_0), QNI_0);
    EXPECT_EQ(ieee_std_logic_1164_not(nullptr, 255), QNI_X);
    EXPECT_EQ(ieee_std_logic_1164_is_x(nullptr, 77), 1);
}

TEST(StdLogic1164, ResolvedFoldsAllDriversStartingFromZ) {
    const struct {
        std::string_view drivers;
        char expected;
    } cases[] = {{"", 'Z'},   {"H", 'H'},    {"-", '-'},   {"ZZZ", 'Z'},   {"Z1", '1'},
                 {"LH", 'W'}, {"0L", '0'},   {"01", 'X'},  {"ZHH", 'H'},   {"1HU", 'U'},
                 {"L-", 'X'}, {"WZL", 'W'},  {"0Z0", '0'}, {"H0Z1", 'X'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drivers));
        const Slv drivers(c.drivers, true);
        EXPECT_EQ(logic_char(ieee_std_logic_1164_resolved(nullptr, drivers.p(), drivers.b())), c.expected);
    }
}

TEST(StdLogic1164, VectorOperatorsWorkElementByElement) {
    using VectorOp = uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*, const uint8_t*,
                                  const vector_bounds*);
    const struct {
        VectorOp op;
        const char* l;
        const char* r;
        const char* expected;
    } cases[] = {{ieee_std_logic_1164_and_slv, "01LHUX", "111111", "0101UX"},
                 {ieee_std_logic_1164_or_slv, "0101Z", "0011Z", "0111X"},
                 {ieee_std_logic_1164_xor_slv, "01LH-", "1111U", "1010U"},
                 {ieee_std_logic_1164_and_slv, "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.l) + " op " + c.r);
        const Slv l(c.l), r(c.r, true);  // the directions of the operands do not matter
        vector_bounds out{};
        const uint8_t* data = c.op(nullptr, &out, l.p(), l.b(), r.p(), r.b());
        EXPECT_EQ(logic_text(data, out.length), c.expected);
        const auto n = int32_t(std::string_view(c.expected).size());
        EXPECT_TRUE(same_bounds(out, vector_bounds{1, n, 1, n}));
    }
    const Slv v("01UZLH");
    vector_bounds out{};
    const uint8_t* data = ieee_std_logic_1164_not_slv(nullptr, &out, v.p(), v.b());
    EXPECT_EQ(logic_text(data, out.length), "10UX10");
}

TEST(StdLogic1164, VectorOperandsOfDifferentLengthsAreAFailure) {
    ReportCapture reports;
    const Slv l("0101"), r("01");
    vector_bounds out{};
    const uint8_t* data = ieee_std_logic_1164_or_slv(nullptr, &out, l.p(), l.b(), r.p(), r.b());
    EXPECT_EQ(logic_text(data, out.length), "UUUU");
    ASSERT_EQ(reports.count(severity_failure), 1);
    EXPECT_TRUE(reports.mentions("'or' operator are not of the same length"));
}

TEST(StdLogic1164, ConversionsKeepOrderAndGiveDescendingBounds) {
    const Slv s("01LHUXZW-", true);
    vector_bounds out{};
    uint8_t* data = ieee_std_logic_1164_to_bitvector(nullptr, &out, s.p(), s.b(), 0);
    EXPECT_EQ(bit_text(data, out.length), "010100000");
    EXPECT_TRUE(same_bounds(out, vector_bounds{8, 0, -1, 9}));
    data = ieee_std_logic_1164_to_bitvector(nullptr, &out, s.p(), s.b(), 1);
    EXPECT_EQ(bit_text(data, out.length), "010111111");

    data = ieee_std_logic_1164_to_stdlogicvector_suv(nullptr, &out, s.p(), s.b());
    EXPECT_EQ(logic_text(data, out.length), "01LHUXZW-");
    EXPECT_TRUE(same_bounds(out, vector_bounds{8, 0, -1, 9}));

    const auto b = bits("1100");
    const vector_bounds bb{0, 3, 1, 4};
    data = ieee_std_logic_1164_to_stdlogicvector_bv(nullptr, &out, b.data(), &bb);
    EXPECT_EQ(logic_text(data, out.length), "1100");
    EXPECT_TRUE(same_bounds(out, vector_bounds{3, 0, -1, 4}));

    EXPECT_EQ(ieee_std_logic_1164_to_x01_bit(nullptr, 0), QNI_0);
    EXPECT_EQ(ieee_std_logic_1164_to_x01_bit(nullptr, 1), QNI_1);
}

TEST(StdLogic1164, IsXOfAVectorLooksAtEveryElement) {
    const struct {
        const char* v;
        uint8_t expected;
    } cases[] = {{"", 0}, {"01LH", 0}, {"0001Z", 1}, {"-000", 1}, {"0W", 1}, {"U", 1}};
    for (const auto& c : cases) {
        const Slv v(c.v);
        EXPECT_EQ(ieee_std_logic_1164_is_x_slv(nullptr, v.p(), v.b()), c.expected) << c.v;
    }
}
