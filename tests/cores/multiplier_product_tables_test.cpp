// Product tables of constant-coefficient multipliers: the flat vectors, their slices, the
// run-time types they are built on, and the bit-vector helpers.
#include <gtest/gtest.h>

#include "multiplier_test_support.h"
#include "platform/engine/core/engine_state.h"

using namespace mult_test;
using nelto::engine::RunAborted;

namespace {

class ProductTables : public ::testing::Test {
protected:
    MultBench bench;
    char* image() { return bench.image(); }

    std::string table(int32_t n, int32_t ctype, int32_t d, int32_t count, int32_t s, int32_t o,
                      const char* coefficient, int32_t length) {
        const Str c(coefficient);
        vector_bounds out{};
        const uint8_t* v = mc::constant_product_table(image(), &out, n, ctype, d, count, s, o, c.p(), c.b(), length);
        EXPECT_TRUE(core_test::same_bounds(out, vector_bounds{length - 1, 0, -1, length}));
        return bit_text(v, out.length);
    }
    std::string rom(int32_t dtype, int32_t sd, int32_t flag, const char* coefficient, int32_t ctype) {
        const Str c(coefficient);
        vector_bounds out{};
        const uint8_t* v =
            mc::constant_product_rom(image(), &out, 3, 2, dtype, ctype, sd, 77, 4, 5, 0, c.p(), c.b(), flag, 20, 88, 99);
        return bit_text(v, out.length);
    }
};

TEST_F(ProductTables, FlatTablesOfSlicedProducts) {
    struct Case {
        const char* what;
        int32_t ctype, s, o, length;
        const char* coefficient;
        const char* expected;  // element length - 1 first
    };
    const Case cases[] = {
        // Entries 0, 5, 10, 15 of 5 bits each, entry 0 at the low end.
        {"unsigned 5", kUnsigned, 5, 0, 20, "101", "01111010100010100000"},
        // The same digits times -3: 0, -3, -6, -9 in five bits.
        {"signed -3", kSigned, 5, 0, 20, "101", "10111110101110100000"},
        // Bits 1 to 3 of each product.
        {"slice", kUnsigned, 3, 1, 12, "101", "111101010000"},
        // A longer result keeps zeros above the entries.
        {"longer", kUnsigned, 5, 0, 22, "101", "0001111010100010100000"},
    };
    for (const Case& c : cases) EXPECT_EQ(table(3, c.ctype, 2, 4, c.s, c.o, c.coefficient, c.length), c.expected) << c.what;
    EXPECT_TRUE(bench.reports().empty());
}

// Each table builds one subtype of kind 2 and deletes it before returning; the element subtype
// (kind 23) is not one the engine tracks.
TEST_F(ProductTables, RunTimeSubtypesAreDeletedOncePerCall) {
    auto& e = nelto::engine::engine();
    const uint64_t built = e.subtypes_built, deleted = e.subtypes_deleted;
    table(3, kUnsigned, 2, 4, 5, 0, "101", 20);
    EXPECT_EQ(e.subtypes_built - built, 1u);
    EXPECT_EQ(e.subtypes_deleted - deleted, 1u);
    EXPECT_EQ(mc::counter_carry_position(image(), 6, 3), 3);
    EXPECT_EQ(e.subtypes_built - built, 2u);
    EXPECT_EQ(e.subtypes_deleted - deleted, 2u);
    EXPECT_TRUE(e.live_subtypes.empty());
    EXPECT_TRUE(e.memory_stack.empty());
}

TEST_F(ProductTables, SlicesOutsideTheProductOrTheResultEndTheRun) {
    EXPECT_THROW(table(3, kUnsigned, 2, 4, 3, 3, "101", 12), RunAborted);   // bits 3 to 5 of 5-bit products
    EXPECT_THROW(table(3, kUnsigned, 2, 4, 5, 0, "101", 10), RunAborted);   // entry 2 beyond a 10-bit result
    EXPECT_THROW(table(3, kUnsigned, 2, 4, 1 << 30, 0, "101", 20), RunAborted);  // a slice beyond INTEGER
    EXPECT_EQ(bench.take_reports().size(), 3u);
}

TEST_F(ProductTables, RomReadsDigitsAsSignedWhenAsked) {
    const std::string unsigned_table = "01111010100010100000";
    EXPECT_EQ(rom(kUnsigned, 0, 1, "101", kUnsigned), unsigned_table);  // unsigned digits: the table
    EXPECT_EQ(rom(kSigned, 0, 0, "101", kUnsigned), unsigned_table);    // flag 0: the table
    // Digits 0, 1, -2, -1 times 5: 0, 5, -10, -5.
    EXPECT_EQ(rom(kSigned, 0, 1, "101", kUnsigned), "11011101100010100000");
    EXPECT_EQ(rom(kUnsigned, 1, 1, "101", kUnsigned), "11011101100010100000");
}

TEST_F(ProductTables, ConstantStringToBits) {
    struct Case {
        const char* constant;
        int32_t n;
        const char* expected;
    };
    const Case cases[] = {{"101", 5, "00101"}, {"110101", 3, "101"}, {"", 2, "00"}, {"1", 0, ""}};
    for (const Case& c : cases) {
        const Str s(c.constant);
        vector_bounds out{};
        const uint8_t* v = mc::constant_string_to_bits(image(), &out, s.p(), s.b(), c.n);
        EXPECT_EQ(bit_text(v, out.length), c.expected) << c.constant;
        EXPECT_TRUE(core_test::same_bounds(out, vector_bounds{c.n - 1, 0, -1, c.n}));
    }
    // A character other than '0' and '1': a failure naming the whole constant; that bit is 0.
    const Str bad("1X0");
    vector_bounds out{};
    const uint8_t* v = mc::constant_string_to_bits(image(), &out, bad.p(), bad.b(), 3);
    EXPECT_EQ(bit_text(v, 3), "100");
    const auto reports = bench.take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, severity_failure);
    EXPECT_EQ(reports[0].second.size(), 89u + 3u);
    EXPECT_EQ(reports[0].second.substr(89), "1X0");
}

TEST_F(ProductTables, BitVectorsOfIntegersAndProducts) {
    vector_bounds out{};
    const uint8_t* v = mc::int_to_bit_vector(image(), &out, 5, 4);
    EXPECT_EQ(bit_text(v, out.length), "0101");
    EXPECT_TRUE(core_test::same_bounds(out, vector_bounds{3, 0, -1, 4}));
    v = mc::int_to_bit_vector(image(), &out, 300, 8);
    EXPECT_EQ(bit_text(v, out.length), "00101100");
    EXPECT_THROW(mc::int_to_bit_vector(image(), &out, -1, 8), RunAborted);  // not a NATURAL
    bench.take_reports();

    struct Case {
        const char* x;
        const char* y;
        bool xs, ys;
        const char* expected;
    };
    const Case cases[] = {
        {"11", "11", false, false, "1001"},  // 3 x 3
        {"11", "11", true, false, "1101"},   // -1 x 3
        {"11", "11", true, true, "0001"},    // -1 x -1
        {"101", "1", false, false, "0101"},  // 5 x 1
        {"10", "011", true, false, "11010"}, // -2 x 3
    };
    for (const Case& c : cases) {
        const Bits x(c.x), y(c.y);
        v = mc::bit_vector_product(image(), &out, x.p(), x.b(), y.p(), y.b(), c.xs, c.ys);
        EXPECT_EQ(bit_text(v, out.length), c.expected) << c.x << " x " << c.y;
    }
}

TEST_F(ProductTables, CounterCarryPosition) {
    struct Case {
        int32_t a, b, expected;
    };
    const Case cases[] = {{0, 4, 1}, {1, 4, 1}, {2, 4, 2}, {3, 4, 1}, {6, 3, 3}, {-5, 3, 1}, {2, 1, 2}, {14, 4, 4}};
    for (const Case& c : cases) EXPECT_EQ(mc::counter_carry_position(image(), c.a, c.b), c.expected) << c.a << ", " << c.b;
    EXPECT_THROW(mc::counter_carry_position(image(), 3, 1), RunAborted);  // the count moves past b
}

}  // namespace
