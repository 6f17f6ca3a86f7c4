// core_utility_package's character, string and logic conversions: every logic value and its
// metavalues through the mappings, strings with their own bounds, and the reports.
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

class TextConversions : public ::testing::Test {
protected:
    CoreBench c;
    char* image() { return c.utility(); }
    std::string text(std::size_t offset, int32_t length) { return std::string(image() + offset, size_t(length)); }
};

TEST_F(TextConversions, LogicValuesThroughEveryMapping) {
    // For each std_ulogic value (U X 0 1 Z W L H -): to_x01_code, logic_to_char, logic_to_bit.
    const char* const x01 = "XX01XX01X";
    const char* const chars = "UX01Z0000";
    const char* const bits = "000100000";
    for (uint8_t v = 0; v < 9; ++v) {
        SCOPED_TRACE(logic_char(v));
        EXPECT_EQ(logic_char(cu::to_x01_code(image(), v)), x01[v]);
        EXPECT_EQ(char(cu::logic_to_char(image(), v)), chars[v]);
        EXPECT_EQ(cu::logic_to_bit(image(), v), bits[v] - '0');
    }
    EXPECT_EQ(cu::bit_to_logic(image(), 1), QNI_1);
    EXPECT_EQ(cu::bit_to_logic(image(), 0), QNI_0);
}

TEST_F(TextConversions, CharactersToLogic) {
    const std::pair<char, char> cases[] = {{'1', '1'}, {'0', '0'}, {'X', 'X'}, {'x', 'X'}, {'Z', 'Z'}, {'z', 'Z'},
                                           {'U', '0'}, {'H', '0'}, {'h', '0'}, {'L', '0'}, {'-', '0'}, {' ', '0'}};
    for (const auto& [c, v] : cases) EXPECT_EQ(logic_char(cu::char_to_logic(image(), uint8_t(c))), v) << c;
}

TEST_F(TextConversions, BooleanImagesAndOneCharacterStrings) {
    vector_bounds b{};
    const uint8_t* t = cu::bool_image(image(), &b, 1);
    EXPECT_EQ(chars(t, b.length), "true");
    EXPECT_TRUE(same_bounds(b, {1, 4, 1, 4}));
    t = cu::bool_image(image(), &b, 0);
    EXPECT_EQ(chars(t, b.length), "false");
    EXPECT_TRUE(same_bounds(b, {1, 5, 1, 5}));

    for (uint8_t v = 0; v < 9; ++v) {
        SCOPED_TRACE(logic_char(v));
        t = cu::logic_bit_string(image(), &b, v);
        ASSERT_TRUE(same_bounds(b, {1, 1, 1, 1}));
        const bool plain = v == QNI_0 || v == QNI_1;
        EXPECT_EQ(chars(t, 1), plain ? std::string(1, logic_char(v)) : "X");
        const Reports warning{{severity_warning, text(L::const_bit_string_warning, T::bit_string_warning)}};
        EXPECT_EQ(c.take_reports(), plain ? Reports{} : warning);
    }
}

TEST_F(TextConversions, StringsEqual) {
    struct Case {
        Str a, b;
        bool equal;
    };
    const Case cases[] = {
        {Str("abc"), Str("abc"), true},
        {Str("abc"), Str("abd"), false},
        {Str("abc"), Str("abcd"), false},  // lengths differ
        {Str(""), Str(""), true},
        {Str("ab", {2, 1, -1, 2}), Str("ba", {1, 2, 1, 2}), true},  // index for index: a(1) = b(1)
    };
    for (const auto& k : cases)
        EXPECT_EQ(cu::strings_equal(image(), k.a.p(), k.a.b(), k.b.p(), k.b.b()), k.equal)
            << k.a.text << " " << k.b.text;
    // The second string must cover the first's indices.
    const Str a("abc"), shifted("abc", {2, 4, 1, 3});
    EXPECT_THROW(cu::strings_equal(image(), a.p(), a.b(), shifted.p(), shifted.b()), RunAborted);
}

TEST_F(TextConversions, CaseMappingKeepsTheIndicesAscending) {
    const Str down("aBc1\xE9", {5, 1, -1, 5});  // a byte above 127 is not a letter here
    vector_bounds b{};
    const uint8_t* up = cu::to_upper_string(image(), &b, down.p(), down.b());
    EXPECT_TRUE(same_bounds(b, {1, 5, 1, 5}));
    // Element i of the result is the upper case of the argument's element i: reversed storage.
    EXPECT_EQ(chars(up, b.length), "\xE9" "1CBA");
    const Str mixed("MiXeD-9 z");
    const uint8_t* low = cu::to_lower_string(image(), &b, mixed.p(), mixed.b());
    EXPECT_EQ(chars(low, b.length), "mixed-9 z");
    const Str empty("");
    cu::to_upper_string(image(), &b, empty.p(), empty.b());
    EXPECT_EQ(b.length, 0);
}

TEST_F(TextConversions, EqualIgnoringCase) {
    const Str a("Abc"), b("aBC"), longer("aBCd"), other("abd");
    EXPECT_TRUE(cu::equal_ignore_case(image(), a.p(), a.b(), b.p(), b.b()));
    EXPECT_FALSE(cu::equal_ignore_case(image(), a.p(), a.b(), other.p(), other.b()));
    EXPECT_TRUE(cu::equal_length_ignore_case(image(), a.p(), a.b(), b.p(), b.b()));
    EXPECT_FALSE(cu::equal_length_ignore_case(image(), a.p(), a.b(), longer.p(), longer.b()));
    // Both upper-case forms start at their argument's low bound: other low bounds do not meet.
    const Str shifted("ABC", {2, 4, 1, 3});
    EXPECT_THROW(cu::equal_ignore_case(image(), a.p(), a.b(), shifted.p(), shifted.b()), RunAborted);
}

TEST_F(TextConversions, NthCharacterPosition) {
    const Str s("a,b,c"), comma(","), other("x,");
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        // count, n, position
        {5, 1, 2}, {5, 2, 4}, {5, 3, 0}, {3, 2, 0}, {0, 1, 0}, {5, 0, 0}};
    for (const auto& [count, n, position] : cases)
        EXPECT_EQ(cu::nth_char_position(image(), s.p(), s.b(), count, comma.p(), comma.b(), n), position)
            << count << " " << n;
    // Only c(1) is looked for; a count beyond the string fails the index check.
    EXPECT_EQ(cu::nth_char_position(image(), s.p(), s.b(), 5, other.p(), other.b(), 1), 0);
    EXPECT_THROW(cu::nth_char_position(image(), s.p(), s.b(), 6, comma.p(), comma.b(), 1), RunAborted);
}

TEST_F(TextConversions, HexStringToVector) {
    struct Case {
        const char* s;
        int32_t width;
        const char* expected;  // leftmost element first
    };
    const Case cases[] = {
        {"1F", 8, "00011111"}, {"1F", 6, "011111"},   {"G", 4, "XXXX"},       {"", 4, "0000"},
        {"a", 4, "1010"},      {"7", 4, "0111"},      {"1", 8, "00000001"},   {"fF", 8, "11111111"},
        {"12345", 8, "01000101"},  // characters beyond the width are dropped
        {"0g1", 12, "0000XXXX0001"}, {"F", 0, ""},
    };
    for (const auto& k : cases) {
        const Str s(k.s);
        vector_bounds b{};
        const uint8_t* v = cu::hex_string_to_vector(image(), &b, s.p(), s.b(), k.width);
        EXPECT_EQ(logic_text(v, b.length), k.expected) << k.s << " " << k.width;
        EXPECT_TRUE(same_bounds(b, {k.width - 1, 0, -1, k.width > 0 ? k.width : 0}));
    }
}

TEST_F(TextConversions, VectorImages) {
    // vector_image_n: v(n - 1) first; 'W', 'L', 'H', '-' leave the first character (NUL).
    const Slv v("1H0X");
    vector_bounds b{};
    const uint8_t* t = cu::vector_image_n(image(), &b, v.p(), v.b(), 4);
    EXPECT_EQ(chars(t, b.length), std::string("1\0" "0X", 4));
    EXPECT_TRUE(same_bounds(b, {1, 4, 1, 4}));
    t = cu::vector_image_n(image(), &b, v.p(), v.b(), 2);
    EXPECT_EQ(chars(t, b.length), "0X");
    EXPECT_THROW(cu::vector_image_n(image(), &b, v.p(), v.b(), 5), RunAborted);  // v has no element 4

    const Slv all("UX01ZWLH-");
    t = cu::vector_image(image(), &b, all.p(), all.b());
    EXPECT_EQ(chars(t, b.length), std::string("UX01Z\0\0\0\0", 9));
    const Slv up("10Z", {0, 2, 1, 3});  // ascending: the leftmost element first as well
    t = cu::vector_image(image(), &b, up.p(), up.b());
    EXPECT_EQ(chars(t, b.length), "10Z");
    const Slv none("");
    cu::vector_image(image(), &b, none.p(), none.b());
    EXPECT_TRUE(same_bounds(b, {1, 0, 1, 0}));
}

TEST_F(TextConversions, StringsToBitsAndLogic) {
    const Str s("10x1Z ", {7, 2, -1, 6});
    vector_bounds b{};
    const uint8_t* bits = cu::string_to_bits(image(), &b, s.p(), s.b());
    EXPECT_TRUE(same_bounds(b, *s.b()));  // the string's own bounds
    EXPECT_EQ(std::vector<uint8_t>(bits, bits + 6), std::vector<uint8_t>({1, 0, 0, 1, 0, 0}));
    const Reports error(3, {severity_error, text(L::const_string_to_bits_error, T::string_to_bits_error)});
    EXPECT_EQ(c.take_reports(), error);  // one for each of 'x', 'Z' and ' '

    const uint8_t* v = cu::string_to_logic_vector(image(), &b, s.p(), s.b());
    EXPECT_TRUE(same_bounds(b, *s.b()));
    EXPECT_EQ(logic_text(v, b.length), "10X1ZU");
    const Str lower("zxH-");
    v = cu::string_to_logic_vector(image(), &b, lower.p(), lower.b());
    EXPECT_EQ(logic_text(v, b.length), "ZXUU");
    EXPECT_TRUE(c.take_reports().empty());
}

TEST_F(TextConversions, RightJustify) {
    struct Case {
        const char* s;
        int32_t n;
        Str pad;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 5, Str("-"), "--abc"},
        {"abcdef", 4, Str("-"), "cdef"},
        {"abc", 3, Str("-"), "abc"},
        {"", 3, Str("*"), "***"},
        {"abc", 0, Str("-"), ""},
        {"ab", 4, Str("xy"), "yyab"},               // the pad's element at pad'right
        {"ab", 4, Str("xy", {2, 1, -1, 2}), "yyab"},  // pad'right of a descending pad: index 1
    };
    for (const auto& k : cases) {
        const Str s(k.s);
        vector_bounds b{};
        const uint8_t* t = cu::right_justify_string(image(), &b, s.p(), s.b(), k.n, k.pad.p(), k.pad.b());
        EXPECT_EQ(chars(t, b.length), k.expected) << k.s << " " << k.n;
        EXPECT_TRUE(same_bounds(b, {1, k.n, 1, k.n}));
    }
}

}  // namespace
