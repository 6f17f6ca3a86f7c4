// core_utility_package's logic-string conversions: short strings right-aligned over the fill,
// long ones with their own bounds, and the width conversion with its reports.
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

class LogicStrings : public ::testing::Test {
protected:
    CoreBench c;
    char* image() { return c.utility(); }
    std::string text(std::size_t offset, int32_t length) { return std::string(image() + offset, size_t(length)); }
};

TEST_F(LogicStrings, LogicStringToVector) {
    struct Case {
        Str s;
        int32_t len;
        const char* with_one;   // fill '1'
        const char* with_zero;  // fill '0'
        vector_bounds bounds;
    };
    const Case cases[] = {
        {Str("10"), 4, "1110", "0010", {1, 4, 1, 4}},
        {Str(""), 3, "111", "000", {1, 3, 1, 3}},
        {Str("1Xz"), 2, "1XZ", "1XZ", {1, 3, 1, 3}},       // longer: not cut, its own bounds
        {Str("1?0"), 5, "11110", "00100", {1, 5, 1, 5}},   // short: the fill stays
        {Str("1?0"), 2, "1U0", "1U0", {1, 3, 1, 3}},       // long: 'U' stays
        {Str("x0", {2, 1, -1, 2}), 5, "1110X", "0000X", {1, 5, 1, 5}},  // descending: lands reversed at k + j
        {Str("10", {3, 2, -1, 2}), 2, "10", "10", {3, 2, -1, 2}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.s.text + " " + std::to_string(k.len));
        vector_bounds b{};
        const uint8_t* v = cu::logic_string_to_vector(image(), &b, k.s.p(), k.s.b(), k.len);
        EXPECT_EQ(logic_text(v, b.length), k.with_one);
        EXPECT_TRUE(same_bounds(b, k.bounds));
        v = cu::logic_string_to_vector_zero_fill(image(), &b, k.s.p(), k.s.b(), k.len);
        EXPECT_EQ(logic_text(v, b.length), k.with_zero);
        EXPECT_TRUE(same_bounds(b, k.bounds));
    }
    EXPECT_TRUE(c.take_reports().empty());
    // A short string indexed beyond len puts a character past the result: the index check.
    const Str high("1", {7, 7, 1, 1});
    vector_bounds b{};
    EXPECT_THROW(cu::logic_string_to_vector(image(), &b, high.p(), high.b(), 3), RunAborted);
}

TEST_F(LogicStrings, StringToVectorWidth) {
    const std::string too_long = text(L::const_width_warning, T::width_warning);
    const auto bad = [&](char ch) {
        return std::make_pair(int(severity_warning), text(L::const_character_warning, T::character_warning) + ch);
    };
    struct Case {
        Str s;
        int32_t width;
        char fill;
        const char* expected;
        Reports reports;
    };
    const Case cases[] = {
        {Str("10"), 4, 'X', "XX10", {}},
        {Str("11001"), 3, '0', "001", {{severity_warning, too_long}}},  // the last three characters
        {Str("1Z"), 2, '0', "10", {bad('Z')}},
        {Str("u1"), 3, '0', "0U1", {}},
        {Str("xX"), 2, '1', "XX", {}},
        {Str(""), 2, 'W', "WW", {}},
        {Str("H-"), 3, '1', "111", {bad('H'), bad('-')}},
        {Str("01", {2, 1, -1, 2}), 2, '0', "01", {}},  // left-to-right order, whatever the bounds
        {Str("1Z0"), 2, '0', "00", {{severity_warning, too_long}, bad('Z')}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.s.text + " " + std::to_string(k.width));
        vector_bounds b{};
        const uint8_t* v = cu::string_to_vector_width(image(), &b, k.s.p(), k.s.b(), k.width, logic_code(k.fill));
        EXPECT_EQ(logic_text(v, b.length), k.expected);
        EXPECT_TRUE(same_bounds(b, {1, k.width, 1, k.width}));
        EXPECT_EQ(c.take_reports(), k.reports);
    }
}

TEST_F(LogicStrings, WidthBelowOneIsAFailure) {
    const Str empty(""), one("1");
    vector_bounds b{};
    cu::string_to_vector_width(image(), &b, empty.p(), empty.b(), 0, QNI_0);
    EXPECT_EQ(b.length, 0);
    const Reports failure{{severity_failure, text(L::const_width_failure, T::width_failure)}};
    EXPECT_EQ(c.take_reports(), failure);
    cu::string_to_vector_width(image(), &b, one.p(), one.b(), 0, QNI_0);
    EXPECT_EQ(c.take_reports(),
              Reports({failure[0], {severity_warning, text(L::const_width_warning, T::width_warning)}}));
}

TEST_F(LogicStrings, ZeroFill) {
    const Str s("u1");
    vector_bounds b{};
    const uint8_t* v = cu::string_to_vector_zero_fill(image(), &b, s.p(), s.b(), 3);
    EXPECT_EQ(logic_text(v, b.length), "0U1");
    EXPECT_TRUE(same_bounds(b, {1, 3, 1, 3}));
}

}  // namespace
