// core_utility_package's integer functions: each against its edge list, the INTEGER extremes,
// and the failure reports where a result has no valid value.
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
constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;

class IntegerMath : public ::testing::Test {
public:
    CoreBench c;
    char* image() { return c.utility(); }
    Reports failure(std::size_t offset, int32_t length) {
        return {{severity_failure, std::string(image() + offset, size_t(length))}};
    }
    Reports division_by_zero() { return failure(L::const_division_by_zero, T::division_by_zero); }
    Reports quotient_overflow() { return failure(L::const_quotient_overflow, T::quotient_overflow); }
};

// f(a) over a table; no report.
template <class F>
void expect_table(IntegerMath& t, const char* name, F f, std::initializer_list<std::pair<int32_t, int32_t>> cases) {
    for (const auto& [a, expected] : cases) EXPECT_EQ(f(t.image(), a), expected) << name << "(" << a << ")";
    EXPECT_TRUE(t.c.take_reports().empty()) << name;
}

TEST_F(IntegerMath, BitAndDigitCounts) {
    expect_table(*this, "ceil_log2", cu::ceil_log2,
                 {{kMin, 0}, {-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {1024, 10}, {1025, 11},
                  {1 << 30, 30}, {(1 << 30) + 1, 31}, {kMax, 31}});
    expect_table(*this, "bits_for_value", cu::bits_for_value,
                 {{kMin, 0}, {-7, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {255, 8}, {256, 9}, {kMax, 31}});
    expect_table(*this, "bits_for_count", cu::bits_for_count,
                 {{kMin, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {256, 8}, {257, 9}, {kMax, 31}});
    expect_table(*this, "ceil_quarter", cu::ceil_quarter, {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {-5, 0}, {-4, -1}, {kMax, 536870912}});
    expect_table(*this, "hex_digit_count", cu::hex_digit_count, {{9, 3}, {8, 2}, {0, 0}, {kMin, -536870912}});
}

TEST_F(IntegerMath, DigitsForValue) {
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        {255, 16, 2}, {256, 16, 3}, {9, 10, 1}, {10, 10, 2}, {0, 10, 0}, {-3, 10, 0}, {kMax, 10, 10},
        {kMax, 2, 31}, {kMax, kMax, 2}, {0, 1, 0}};  // n <= 0 needs no base
    for (const auto& [n, base, digits] : cases)
        EXPECT_EQ(cu::digits_for_value(image(), n, base), digits) << n << " base " << base;
    EXPECT_TRUE(c.take_reports().empty());
    for (int32_t base : {1, 0, -3}) {
        EXPECT_EQ(cu::digits_for_value(image(), 5, base), 0) << base;
        EXPECT_EQ(c.take_reports(), failure(L::const_invalid_base, T::invalid_base)) << base;
    }
}

TEST_F(IntegerMath, MinimumMaximumQuotient) {
    EXPECT_EQ(cu::core_min(image(), 3, 3), 3);
    EXPECT_EQ(cu::core_min(image(), kMin, 0), kMin);
    EXPECT_EQ(cu::core_max(image(), -1, 0), 0);
    EXPECT_EQ(cu::core_max(image(), 5, 2), 5);
    const std::tuple<int32_t, int32_t, int32_t> quotients[] = {
        {7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {-7, -2, 3}, {kMin, 1, kMin}, {kMax, -1, -kMax}, {0, 5, 0}};
    for (const auto& [a, b, q] : quotients) EXPECT_EQ(cu::int_quotient(image(), a, b), q) << a << " / " << b;
    EXPECT_TRUE(c.take_reports().empty());
    EXPECT_EQ(cu::int_quotient(image(), 5, 0), 0);
    EXPECT_EQ(c.take_reports(), division_by_zero());
    EXPECT_EQ(cu::int_quotient(image(), kMin, -1), 0);
    EXPECT_EQ(c.take_reports(), quotient_overflow());
}

TEST_F(IntegerMath, RoundedUpQuotients) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
        // a, b, ceil_divide, round_up_to_multiple
        {7, 2, 4, 8},   {8, 2, 4, 8},     {-5, 4, 0, 0},  // -5 / 4 = -1, -5 mod 4 = 3
        {5, -4, 0, 0},  {-8, -4, 2, -8},  {0, 7, 0, 0},
        {10, 4, 3, 12}, {12, 4, 3, 12},   {kMax, 1, kMax, kMax},
        {kMin, 1, kMin, kMin}, {kMax, kMax, 1, kMax},
    };
    for (const auto& [a, b, q, m] : cases) {
        EXPECT_EQ(cu::ceil_divide(image(), a, b), q) << a << " / " << b;
        EXPECT_EQ(cu::round_up_to_multiple(image(), a, b), m) << a << " / " << b;
    }
    EXPECT_TRUE(c.take_reports().empty());

    EXPECT_EQ(cu::ceil_divide(image(), 3, 0), 0);
    EXPECT_EQ(c.take_reports(), division_by_zero());
    EXPECT_EQ(cu::round_up_to_multiple(image(), 3, 0), 0);
    EXPECT_EQ(c.take_reports(), division_by_zero());
    EXPECT_EQ(cu::ceil_divide(image(), kMin, -1), 0);
    EXPECT_EQ(c.take_reports(), quotient_overflow());
    // (2**31 - 1) rounded up to a multiple of 2 is 2**31, beyond INTEGER.
    EXPECT_EQ(cu::ceil_divide(image(), kMax, 2), 1073741824);
    EXPECT_EQ(cu::round_up_to_multiple(image(), kMax, 2), 0);
    EXPECT_EQ(c.take_reports(), failure(L::const_result_overflow, T::result_overflow));
}

TEST_F(IntegerMath, PseudoRandomGenerator) {
    constexpr int32_t m = 19 + 15000;
    EXPECT_EQ(cu::pseudo_random_step(image(), m / 2, m, 2, 19), 72);  // the addend, reduced to 18, then 36, 72
    EXPECT_EQ(cu::pseudo_random_step(image(), 5, 100, 0, 1), 10);      // count 0: one pass
    EXPECT_EQ(cu::pseudo_random_step(image(), 123, 10, -1, 5), 123);   // count below 0: unchanged
    EXPECT_EQ(cu::pseudo_random_step(image(), kMax, kMax, 0, kMax), kMax);  // 3 x (2**31 - 1), reduced: no wrap
    const std::pair<int32_t, int32_t> sequence[] = {{1, 8}, {8, 7}, {7, 18}, {18, 11}, {11, 12}, {0, 0}};
    for (const auto& [x, next] : sequence) EXPECT_EQ(cu::pseudo_random_next(image(), x, 19), next) << x;
    EXPECT_GE(cu::pseudo_random_next(image(), kMax, kMax), 1);  // the modulus b + 15000 leaves INTEGER
    EXPECT_TRUE(c.take_reports().empty());

    const Reports modulus = failure(L::const_invalid_modulus, T::invalid_modulus);
    EXPECT_EQ(cu::pseudo_random_next(image(), 5, 0), 0);
    EXPECT_EQ(c.take_reports(), modulus);
    EXPECT_EQ(cu::pseudo_random_step(image(), 5, -1, 1, 0), 0);
    EXPECT_EQ(c.take_reports(), modulus);
    // A negative seed doubles below INTEGER'LOW: a failure, not a wrap.
    EXPECT_EQ(cu::pseudo_random_step(image(), kMin / 2, 100, 1, 0), 0);
    EXPECT_EQ(c.take_reports(), failure(L::const_random_range, T::random_range));
}

// pseudo_random_step as it is defined, pass by pass; false when the value leaves INTEGER.
bool step_by_definition(int64_t x, int64_t m, int64_t count, int64_t addend, int64_t& result) {
    for (int64_t pass = 0; pass <= count; ++pass) {
        x = x >= m / 2 ? 2 * x + addend : 2 * x;
        while (x > m) x -= m;
        if (x < INT32_MIN) return false;
    }
    result = x;
    return true;
}

TEST_F(IntegerMath, PseudoRandomStepFollowsItsDefinitionForAnyCount) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
        {1, 15019, 0, 19},   {1, 15019, 1, 19},     {1, 15019, 2, 19},     {7509, 15019, 100000, 19},
        {3, 7, 1000, 1},     {0, 7, 1000, 3},       {5, 1, 10, 0},         {12345, 99991, 70000, 77},
        {-3, 100, 20, 5},    {-3, 100, 40, 5},      {1000, 1001, 50, -3000},  // the last two fall below INTEGER
    };
    for (const auto& [x, m, count, addend] : cases) {
        SCOPED_TRACE(std::to_string(x) + " " + std::to_string(m) + " " + std::to_string(count) + " " +
                     std::to_string(addend));
        int64_t expected = 0;
        const bool defined = step_by_definition(x, m, count, addend, expected);
        EXPECT_EQ(cu::pseudo_random_step(image(), x, m, count, addend), defined ? expected : 0);
        EXPECT_EQ(c.take_reports(), defined ? Reports{} : failure(L::const_random_range, T::random_range));
    }
    // 2**31 passes by the definition (worked out once): the repetition of the values ends it early.
    EXPECT_EQ(cu::pseudo_random_step(image(), 1, 1001, kMax, 7), 760);
}

TEST_F(IntegerMath, RandomVectors) {
    struct Case {
        int32_t seed, n;
        const char* expected;  // leftmost element (n - 1) first
    };
    const Case cases[] = {{1, 8, "00011100"}, {0, 8, "00000000"}, {5, 0, ""}, {7, 1, "1"}};
    for (const auto& k : cases) {
        vector_bounds b{};
        const uint8_t* v = cu::random_bit_vector(image(), &b, k.seed, k.n);
        EXPECT_EQ(logic_text(v, b.length), k.expected) << k.seed << " " << k.n;
        EXPECT_TRUE(same_bounds(b, {k.n - 1, 0, -1, k.n}));
    }
    vector_bounds b{};
    const uint8_t* v = cu::random_bits(image(), &b, 1, 8, 19);  // the bits of pseudo_random_next(1, 19) = 8
    EXPECT_EQ(logic_text(v, b.length), "00001000");
    EXPECT_TRUE(same_bounds(b, {7, 0, -1, 8}));
    v = cu::random_bits(image(), &b, 1, 3, 19);
    EXPECT_EQ(logic_text(v, b.length), "000");
}

TEST_F(IntegerMath, IntegersAsBits) {
    struct Case {
        int32_t value, n;
        std::string expected;
    };
    const Case cases[] = {
        {5, 4, "0101"},
        {-1, 4, "1111"},
        {-3, 4, "1101"},
        {18, 4, "0010"},  // high bits dropped
        {-1, 40, std::string(40, '1')},
        {7, 40, std::string(37, '0') + "111"},
        {kMin, 32, "1" + std::string(31, '0')},
        {kMin, 34, "111" + std::string(31, '0')},  // sign-extended
        {kMax, 32, "0" + std::string(31, '1')},
        {0, 0, ""},
    };
    for (const auto& k : cases) {
        vector_bounds b{};
        const uint8_t* v = cu::int_to_bits(image(), &b, k.value, k.n);
        EXPECT_EQ(logic_text(v, b.length), k.expected) << k.value << " " << k.n;
        EXPECT_TRUE(same_bounds(b, {k.n - 1, 0, -1, k.n}));
    }
}

TEST_F(IntegerMath, DigitStrings) {
    struct Case {
        int32_t value, n;
        const char* expected;
    };
    const Case hex[] = {{171, 8, "AB"}, {-5, 8, "00"}, {255, 8, "FF"}, {0x1234, 16, "1234"},
                        {kMax, 32, "7FFFFFFF"}, {kMin, 32, "00000000"}, {300, 8, "FF"}, {9, 0, ""}};
    for (const auto& k : hex) {
        vector_bounds b{};
        const uint8_t* t = cu::int_to_hex_string(image(), &b, k.value, k.n);
        EXPECT_EQ(chars(t, b.length), k.expected) << k.value << " " << k.n;
        EXPECT_TRUE(same_bounds(b, {1, k.n / 4, 1, k.n / 4}));
    }
    vector_bounds b{};
    EXPECT_THROW(cu::int_to_hex_string(image(), &b, 5, 6), RunAborted);  // one digit more than 6 / 4
    c.take_reports();  // the failed index check

    const std::tuple<int32_t, int32_t, int32_t, const char*> digits[] = {
        {42, 5, 10, "00042"}, {0, 3, 10, "000"}, {-4, 3, 10, "000"}, {255, 2, 16, "FF"}, {7, 3, 2, "111"},
        {kMax, 10, 10, "2147483647"}, {5, 0, 10, ""}};
    for (const auto& [value, len, base, expected] : digits) {
        const uint8_t* t = cu::int_to_digit_string(image(), &b, value, len, base);
        EXPECT_EQ(chars(t, b.length), expected) << value << " " << len << " " << base;
        EXPECT_TRUE(same_bounds(b, {1, len, 1, len}));
    }
    EXPECT_TRUE(c.take_reports().empty());
    EXPECT_THROW(cu::int_to_digit_string(image(), &b, 256, 2, 16), RunAborted);  // a first digit of 16
    c.take_reports();
    const uint8_t* t = cu::int_to_digit_string(image(), &b, 5, 3, 1);
    EXPECT_EQ(chars(t, b.length), "000");
    EXPECT_EQ(c.take_reports(), failure(L::const_invalid_base, T::invalid_base));
}

TEST_F(IntegerMath, BinaryTextAsHexadecimal) {
    struct Case {
        Str bits;
        const char* expected;
    };
    const Case cases[] = {
        {Str("101"), "5"},
        {Str("11111"), "1f"},  // four '1' match none of the fifteen groups
        {Str("1X10"), "f"},
        {Str("0000"), "0"},
        {Str("10100"), "14"},
        {Str("101011001"), "159"},
        {Str(""), ""},
        {Str("10101010", {0, 7, 1, 8}), "55"},  // 'high is 7: seven characters are taken
        {Str("0111", {-2, 1, 1, 4}), "0"},      // 'high 1: one character, and it is '0'
    };
    for (const auto& k : cases) {
        vector_bounds b{};
        const uint8_t* t = cu::bits_to_hex_string(image(), &b, k.bits.p(), k.bits.b());
        EXPECT_EQ(chars(t, b.length), k.expected) << k.bits.text;
        const int32_t n = int32_t(std::string(k.expected).size());
        EXPECT_TRUE(same_bounds(b, {1, n, 1, n})) << k.bits.text;
    }
}

// Lengths of INTEGER'LOW (whose n - 1 is no INTEGER) and other negative lengths give null results.
TEST_F(IntegerMath, NegativeLengthsGiveNullResults) {
    const Str s("1F");
    for (int32_t n : {kMin, -5}) {
        SCOPED_TRACE(n);
        vector_bounds b{1, 1, 1, 1};
        cu::x_vector(image(), &b, n);
        EXPECT_EQ(b.length, 0);
        cu::x_vector_aggregate(image(), &b, n);
        EXPECT_EQ(b.length, 0);
        cu::zero_vector(image(), &b, n);
        EXPECT_EQ(b.length, 0);
        cu::int_to_bits(image(), &b, -7, n);
        EXPECT_EQ(b.length, 0);
        cu::random_bit_vector(image(), &b, 1, n);
        EXPECT_EQ(b.length, 0);
        cu::random_bits(image(), &b, 1, n, 19);
        EXPECT_EQ(b.length, 0);
        cu::hex_string_to_vector(image(), &b, s.p(), s.b(), n);
        EXPECT_EQ(b.length, 0);
        cu::int_to_hex_string(image(), &b, 255, n);
        EXPECT_EQ(b.length, 0);
        cu::int_to_digit_string(image(), &b, 255, n, 10);
        EXPECT_EQ(b.length, 0);
        EXPECT_EQ(b.left, 1);
    }
    EXPECT_TRUE(c.take_reports().empty());
}

TEST_F(IntegerMath, BinaryTextWithAHighBoundBeyondItsLength) {
    const Str short_bits("101", {5, 7, 1, 3});  // 'high 7: seven characters, three given
    vector_bounds b{};
    EXPECT_THROW(cu::bits_to_hex_string(image(), &b, short_bits.p(), short_bits.b()), RunAborted);
    const Str top("1", {kMax, kMax, 1, 1});
    EXPECT_THROW(cu::bits_to_hex_string(image(), &b, top.p(), top.b()), RunAborted);
}

TEST_F(IntegerMath, DecimalImages) {
    const std::pair<int32_t, const char*> cases[] = {{-12, "-12"}, {0, "0"}, {kMin, "-2147483648"}, {kMax, "2147483647"}};
    for (const auto& [value, expected] : cases) {
        for (auto f : {cu::int_image, cu::int_text}) {
            vector_bounds b{};
            const uint8_t* t = f(image(), &b, value);
            EXPECT_EQ(chars(t, b.length), expected);
            EXPECT_EQ(b.left, 1);
            EXPECT_EQ(b.direction, 1);
        }
    }
}

}  // namespace
