// core_utility_package's vector tests, constant vectors, code decoders (every code and an unknown
// one), vector conversions with metavalues, and the first half's family tests.
#include <gtest/gtest.h>

#include "core_test_values.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/core_utility/utility_internal.h"

using namespace core_test;
namespace cu = nelto::cores::core_utility;
namespace T = nelto::cores::core_utility_detail::text_length;
namespace L = layout::tamrelcorelib_p_1837083571;
using nelto::engine::RunAborted;

namespace {

using Reports = std::vector<std::pair<int, std::string>>;

class VectorsAndDecoders : public ::testing::Test {
protected:
    CoreBench c;
    char* image() { return c.utility(); }
    std::pair<int, std::string> report(int severity, std::size_t offset, int32_t length) {
        return {severity, std::string(image() + offset, size_t(length))};
    }
};

TEST_F(VectorsAndDecoders, XAndZeroTests) {
    const char* const values = "UX01ZWLH-";
    for (int v = 0; v < 9; ++v) {
        const Slv one(std::string(1, values[v]));
        EXPECT_EQ(cu::has_x_bit(image(), one.p(), one.b()), std::string("UXZW-").find(values[v]) != std::string::npos)
            << values[v];
        EXPECT_EQ(cu::has_zero_bit(image(), one.p(), one.b()), values[v] == '0' || values[v] == 'L') << values[v];
    }
    const Slv none(""), ones("1H1"), mixed("1H0X");
    EXPECT_FALSE(cu::has_x_bit(image(), none.p(), none.b()));
    EXPECT_FALSE(cu::has_zero_bit(image(), none.p(), none.b()));
    EXPECT_FALSE(cu::has_x_bit(image(), ones.p(), ones.b()));
    EXPECT_FALSE(cu::has_zero_bit(image(), ones.p(), ones.b()));
    EXPECT_TRUE(cu::has_x_bit(image(), mixed.p(), mixed.b()));
    EXPECT_TRUE(cu::has_zero_bit(image(), mixed.p(), mixed.b()));
}

TEST_F(VectorsAndDecoders, ControlCombinationAndLutInputs) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t> cases[] = {
        {1, 1, 0, 0, 0, 1, 2}, {1, 1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 1},
        {0, 1, 0, 0, 0, 1, 1}, {0, 0, 0, 1, 0, 0, 0}, {1, 1, 5, 0, -1, 0, 1}};
    for (const auto& [a, b, x, e1, e2, e3, code] : cases)
        EXPECT_EQ(cu::control_combination_code(image(), a, b, x, e1, e2, e3), code) << a << b << x << e1 << e2 << e3;
    const int32_t inputs[11] = {4, 4, 4, 4, 6, 4, 6, 6, 6, 4, 4};
    for (uint8_t code = 0; code <= 10; ++code) EXPECT_EQ(cu::lut_inputs_for_family(image(), code), inputs[code]) << int(code);
}

TEST_F(VectorsAndDecoders, InitialValueSelection) {
    const Slv va("1010"), vb("0110"), short_one("101");
    struct Case {
        int32_t f[6];
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, "1010"}, {{1, 0, 0, 0, 0, 0}, "0000"}, {{0, 1, 0, 0, 0, 0}, "1111"},
        {{0, 0, 1, 0, 0, 0}, "1010"}, {{0, 0, 0, 1, 0, 0}, "0000"}, {{0, 0, 0, 0, 1, 0}, "1111"},
        {{0, 0, 0, 0, 0, 1}, "0110"}, {{0, 1, 1, 0, 0, 0}, "1111"},  // the first non-zero flag wins
        {{0, 0, 0, -3, 0, 1}, "0000"},
    };
    for (const auto& k : cases) {
        vector_bounds b{};
        const uint8_t* v = cu::select_init_vector(image(), &b, k.f[0], k.f[1], k.f[2], k.f[3], k.f[4], k.f[5], va.p(),
                                                  va.b(), vb.p(), vb.b(), 4);
        EXPECT_EQ(logic_text(v, b.length), k.expected);
        EXPECT_TRUE(same_bounds(b, {4, 1, -1, 4}));
    }
    // A vector of another length than the width is a size failure when it is chosen, never a
    // read past its end; an unchosen one does not matter.
    vector_bounds b{};
    EXPECT_THROW(cu::select_init_vector(image(), &b, 0, 0, 0, 0, 0, 0, short_one.p(), short_one.b(), vb.p(), vb.b(), 4),
                 RunAborted);
    EXPECT_THROW(cu::select_init_vector(image(), &b, 0, 0, 0, 0, 0, 1, va.p(), va.b(), short_one.p(), short_one.b(), 4),
                 RunAborted);
    const uint8_t* v =
        cu::select_init_vector(image(), &b, 0, 0, 1, 0, 0, 0, va.p(), va.b(), short_one.p(), short_one.b(), 4);
    EXPECT_EQ(logic_text(v, b.length), "1010");
}

TEST_F(VectorsAndDecoders, ConstantVectors) {
    for (int32_t n : {3, 1, 0}) {
        vector_bounds b{};
        const uint8_t* v = cu::x_vector_aggregate(image(), &b, n);
        EXPECT_EQ(logic_text(v, b.length), std::string(size_t(n), 'X'));
        EXPECT_TRUE(same_bounds(b, {n - 1, 0, -1, n}));
        v = cu::x_vector(image(), &b, n);
        EXPECT_EQ(logic_text(v, b.length), std::string(size_t(n), 'X'));
        EXPECT_TRUE(same_bounds(b, {n - 1, 0, -1, n}));
        v = cu::zero_vector(image(), &b, n);
        EXPECT_EQ(logic_text(v, b.length), std::string(size_t(n), '0'));
        EXPECT_TRUE(same_bounds(b, {n - 1, 0, -1, n}));
    }
}

TEST_F(VectorsAndDecoders, DecodersOverEveryCode) {
    using decoder = uint8_t (*)(char*, int32_t);
    struct Case {
        const char* name;
        decoder f;
        std::vector<std::pair<int32_t, uint8_t>> known;  // the data file's codes
        std::size_t unknown_text;
        int32_t unknown_length;
    };
    const Case cases[] = {
        {"decode_operand_type", cu::decode_operand_type, {{0, 0}, {1, 1}, {2, 2}}, L::const_operand_type_warning,
         T::operand_type_warning},
        {"decode_add_mode", cu::decode_add_mode, {{0, 0}, {1, 1}, {2, 2}}, L::const_add_mode_warning,
         T::add_mode_warning},
        {"decode_select_code", cu::decode_select_code, {{0, 0}, {1, 1}}, L::const_select_unknown_warning,
         T::select_unknown_warning},
        {"decode_yes_no_code", cu::decode_yes_no_code, {{1, 1}, {0, 0}}, L::const_yes_no_warning, T::yes_no_warning},
        {"decode_no_yes_code", cu::decode_no_yes_code, {{0, 0}, {1, 1}}, L::const_no_yes_warning, T::no_yes_warning},
        {"decode_no_yes_code_alt", cu::decode_no_yes_code_alt, {{0, 0}, {1, 1}}, L::const_no_yes_alt_warning,
         T::no_yes_alt_warning},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (const auto& [code, result] : k.known) {
            EXPECT_EQ(k.f(image(), code), result) << code;
            EXPECT_TRUE(c.take_reports().empty()) << code;
        }
        for (int32_t unknown : {7, -1, INT32_MIN}) {
            EXPECT_EQ(k.f(image(), unknown), 0) << unknown;
            EXPECT_EQ(c.take_reports(), Reports({report(severity_warning, k.unknown_text, k.unknown_length)}));
        }
    }
    // The select decoder's first code is known but obsolete: a warning of its own, then 0.
    EXPECT_EQ(cu::decode_select_code(image(), 2), 0);
    EXPECT_EQ(c.take_reports(),
              Reports({report(severity_warning, L::const_select_legacy_warning, T::select_legacy_warning)}));
}

TEST_F(VectorsAndDecoders, FamilyNameCode) {
    const auto note = report(severity_note, L::const_family_code_note, T::family_code_note);
    const auto unknown = report(severity_note, L::const_family_unknown_note, T::family_unknown_note);
    const std::pair<const char*, int> cases[] = {
        {"corva", 0},   {"corva3", 1}, {"kelvar2", 2},  {"kelvar4", 3},     {"kelvar5", 4},
        {"tarnis", 5},  {"kelvar6", 6}, {"kelvar7", 7}, {"kelvar7 ", 7},    // blanks are the template's
        {"kelvar7q", 8}, {"KELVAR7", 8}, {"", 8},       {"kelvar7xxxxxx", 8},  // 13 characters
    };
    for (const auto& [family, code] : cases) {
        const Str f(family);
        EXPECT_EQ(cu::family_name_code(image(), f.p(), f.b()), code) << family;
        EXPECT_EQ(c.take_reports(), code == 8 ? Reports({note, unknown}) : Reports({note})) << family;
        EXPECT_EQ(cu::lut_inputs_for_family(image(), uint8_t(code)), code == 4 || code >= 6 ? 6 : 4) << family;
    }
    const Str longer("kelvar7xxxxxxx");               // 14 characters
    const Str shifted("corva", {0, 4, 1, 5});         // not indexed from 1
    EXPECT_THROW(cu::family_name_code(image(), longer.p(), longer.b()), RunAborted);
    EXPECT_THROW(cu::family_name_code(image(), shifted.p(), shifted.b()), RunAborted);
}

TEST_F(VectorsAndDecoders, VectorsToIntegers) {
    struct Case {
        Slv v;
        int32_t as_unsigned, as_signed;
    };
    const Case cases[] = {
        {Slv("1H0X"), 12, -12},           // 'H' is 1; negating leaves "1H0X" (no element is '1' below)
        {Slv("1110"), 14, -2},
        {Slv("0111"), 7, 7},
        {Slv("X111"), 7, 7},              // a sign that is neither '1' nor 'H' is positive
        {Slv("H000"), 8, -8},
        {Slv("1"), 1, -1},
        {Slv(""), 0, 0},
        {Slv("1" + std::string(31, '0')), INT32_MIN, INT32_MIN},
        {Slv(std::string(33, '1')), -1, -1},                // 33 elements wrap in 32 bits
        {Slv("0" + std::string(32, '1')), -1, -1},
        {Slv("0011", {0, 3, 1, 4}), 12, -4},              // the highest index is the most significant
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(logic_text(k.v.p(), k.v.bounds.length));
        EXPECT_EQ(cu::unsigned_vector_to_int(image(), k.v.p(), k.v.b()), k.as_unsigned);
        EXPECT_EQ(cu::signed_vector_to_int(image(), k.v.p(), k.v.b()), k.as_signed);
    }
    const Slv above("0101", {4, 1, -1, 4});  // signed conversions need the vector down to 0
    EXPECT_EQ(cu::unsigned_vector_to_int(image(), above.p(), above.b()), 5);
    EXPECT_THROW(cu::signed_vector_to_int(image(), above.p(), above.b()), RunAborted);
}

TEST_F(VectorsAndDecoders, NegateVector) {
    const std::pair<const char*, const char*> cases[] = {
        {"0110", "1010"}, {"0000", "0000"}, {"1000", "1000"}, {"0001", "1111"},
        {"0LH1", "1001"},  // 'L' and 'H' are not '0' and '1' here
        {"X100", "0100"}, {"", ""},
    };
    for (const auto& [v, expected] : cases) {
        const Slv s(v);
        vector_bounds b{};
        const uint8_t* r = cu::negate_vector(image(), &b, s.p(), s.b());
        EXPECT_EQ(logic_text(r, b.length), expected) << v;
        const int32_t n = int32_t(std::string(v).size());
        EXPECT_TRUE(same_bounds(b, {n - 1, 0, -1, n})) << v;
    }
    const Slv above("01", {2, 1, -1, 2});
    vector_bounds b{};
    EXPECT_THROW(cu::negate_vector(image(), &b, above.p(), above.b()), RunAborted);
}

TEST_F(VectorsAndDecoders, BitsAndXMask) {
    const Slv v("10X1UZWLH-", {9, 18, 1, 10});
    vector_bounds b{};
    const uint8_t* bits = cu::logic_vector_to_bits(image(), &b, v.p(), v.b());
    EXPECT_TRUE(same_bounds(b, *v.b()));
    EXPECT_EQ(std::vector<uint8_t>(bits, bits + 10), std::vector<uint8_t>({1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.take_reports(), Reports(7, report(severity_error, L::const_logic_to_bits_error, T::logic_to_bits_error)));
    const uint8_t* mask = cu::x_mask(image(), &b, v.p(), v.b());
    EXPECT_TRUE(same_bounds(b, *v.b()));
    EXPECT_EQ(logic_text(mask, b.length), "0010000000");  // only 'X' itself
}

TEST_F(VectorsAndDecoders, FamilyGroups) {
    using group = uint8_t (*)(char*, const uint8_t*, const vector_bounds*);
    const std::pair<const char*, std::string> rows[] = {
        // group_four, pair_a, pair_a_alias, pair_b
        {"kelvar6", "1000"}, {"kelvar7", "1000"}, {"ostrin7", "1000"}, {"arlow7", "1000"},
        {"zeta", "0110"},    {"kelvar5", "0110"}, {"kelvar4", "0001"}, {"kelvar4f", "0001"},
        {"kelvar7 ", "1000"},  // trailing blanks are the template's
        {"Kelvar7", "0000"},   // exact comparison, no lower-case retry
        {"kelvar7q", "0000"},  // no family tree here
        {"", "0000"},
    };
    const group groups[] = {cu::family_in_group_four, cu::family_in_pair_a, cu::family_in_pair_a_alias,
                            cu::family_in_pair_b};
    for (const auto& [family, expected] : rows) {
        const Str f(family);
        std::string got;
        for (group g : groups) got += g(image(), f.p(), f.b()) ? '1' : '0';
        EXPECT_EQ(got, expected) << family;
    }
    const Str longer(std::string(21, 'k'));
    EXPECT_THROW(cu::family_in_pair_b(image(), longer.p(), longer.b()), RunAborted);
}

}  // namespace
