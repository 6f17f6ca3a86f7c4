// Resource estimates against hand-computed rows: LUT cost of adder-tree multipliers and of the
// remainders, embedded multipliers by family generation, and constant-coefficient tables.
#include <gtest/gtest.h>

#include "multiplier_test_support.h"

using namespace mult_test;

namespace {

constexpr int32_t U = kUnsigned, S = kSigned;

class Resources : public ::testing::Test {
protected:
    MultBench bench;
    char* image() { return bench.image(); }

    int32_t remainder(const char* family, operand_ports ordered) {
        const Str f(family);
        return mc::remainder_lut_cost(image(), f.p(), f.b(), &ordered);
    }
    int32_t product_width(int32_t n, int32_t t, const char* coefficient, int32_t given, int32_t m, int32_t mt,
                          int32_t g, bool last, bool f) {
        const Str c(coefficient);
        return mc::kcm_product_width(image(), n, t, c.p(), c.b(), given, m, mt, g, last, f);
    }
};

TEST_F(Resources, LutMultiplierCost) {
    struct Case {
        int32_t x, y, cost;
    };
    const Case cases[] = {
        {8, 8, 72},      // h = 4, w = 10: 4 x 10, then 2 x 10 + 1 x 12
        {16, 1, 16},     // one row
        {1, 1, 1},
        {3, 3, 13},      // 1 x 5 + 3 for the odd row, then 1 x 5
        {10, 5, 55},     // 2 x 12 + 5, then 12 + 14
        {5, 10, 55},
        {64, 64, 4256},  // h = 32: the last row of the table
        {66, 66, 2244},  // h = 33: no adder counts
    };
    for (const Case& c : cases) EXPECT_EQ(mc::lut_mult_cost(image(), c.x, c.y), c.cost) << c.x << " x " << c.y;
    bench.trace(ML::const_trace_switch_a, true);
    mc::lut_mult_cost(image(), 8, 8);
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_error, 13 + 1}, {severity_error, 13 + 1}}));
}

TEST_F(Resources, RemainderLutCost) {
    struct Case {
        const char* what;
        const char* family;
        operand_ports ordered;
        int32_t cost;
        Shapes reports;
    };
    const Case cases[] = {
        {"one multiplier, nothing left", kFamilyT1, {18, 18, 0, 0, 0}, 0, {{severity_note, 13}}},
        {"2 by 1 grid, a 5 by 18 rectangle", kFamilyT1, {40, 18, 0, 0, 0}, 87, {{severity_note, 19}}},
        {"2 by 2 grid, two rectangles and their adder", kFamilyT1, {40, 40, 0, 0, 0}, 376, {{severity_note, 20}}},
        {"the same outside the wide families: plus the covered widths", kFamilyH, {40, 40, 0, 0, 0}, 446,
         {{severity_note, 20}}},
        {"25-bit family, a 42 by 2 rectangle", kFamilyB, {42, 20, 0, 0, 0}, 44, {{severity_note, 19}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(remainder(c.family, c.ordered), c.cost) << c.what;
        EXPECT_EQ(bench.report_shapes(), c.reports) << c.what;
    }
}

TEST_F(Resources, TableSizes) {
    char* p = image();
    struct Depth {
        int32_t depth, option, rounded;
    };
    const Depth depths[] = {{16, kBlockTables, 16},  {0, kBlockTables, 16},   {17, kBlockTables, 32},
                            {256, kBlockTables, 256}, {257, kBlockTables, 512}, {300, kBlockTables, 512},
                            {5, kLutTables, 8},       {8, kLutTables, 8},      {9, kLutTables, 16}};
    for (const Depth& d : depths)
        EXPECT_EQ(mc::memory_depth_round(p, d.depth, d.option), d.rounded) << d.depth << " " << d.option;

    const Str six(kFamilyB), four(kFamilyT1);
    EXPECT_EQ(mc::kcm_address_bits(p, six.p(), six.b(), kLutTables), 6);
    EXPECT_EQ(mc::kcm_address_bits(p, four.p(), four.b(), kLutTables), 4);
    EXPECT_EQ(mc::kcm_address_bits(p, four.p(), four.b(), kBlockTables), 9);
    EXPECT_TRUE(bench.reports().empty());
    bench.trace(ML::const_trace_switch_a, true);
    mc::kcm_address_bits(p, six.p(), six.b(), kLutTables);
    mc::kcm_address_bits(p, six.p(), six.b(), kBlockTables);
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_note, 52}}));
}

TEST_F(Resources, MemoryOptionCheck) {
    // family, option, flag_a, flag_b, width, type, pad, up, force
    struct Case {
        const char* what;
        int32_t option, flag_b, width, type, pad;
        bool up;
        int32_t force, result;
        Shapes reports;
    };
    const Case cases[] = {
        {"one table that fills no memory", kBlockTables, 0, 8, U, 0, true, 1, kLutTables, {{severity_failure, 189}}},
        {"three tables", kBlockTables, 0, 20, U, 0, true, 1, kBlockTables, {}},
        {"a single signed table", kBlockTables, 0, 8, S, 0, false, 1, kBlockTables, {}},
        {"not forced", kBlockTables, 0, 8, U, 0, true, 0, kBlockTables, {}},
        {"flag b", kBlockTables, 1, 8, U, 0, true, 1, kBlockTables, {}},
        {"already LUT tables", kLutTables, 0, 8, U, 0, true, 1, kLutTables, {}},
    };
    const Str f(kFamilyT1);
    for (const Case& c : cases) {
        EXPECT_EQ(mc::check_kcm_memory_option(image(), f.p(), f.b(), c.option, 0, c.flag_b, c.width, c.type, c.pad,
                                              c.up, c.force),
                  c.result)
            << c.what;
        EXPECT_EQ(bench.report_shapes(), c.reports) << c.what;
    }
}

TEST_F(Resources, ConstantProductWidths) {
    struct Case {
        const char* what;
        int32_t n, t;
        const char* coefficient;
        int32_t given, m, mt, g;
        bool last, f;
        int32_t width;
    };
    const Case cases[] = {
        {"one unsigned bit 0", 1, U, "0", 1, 8, U, 0, false, false, 1},
        {"one unsigned bit 1, last with g", 1, U, "1", 1, 8, S, 1, true, true, 9},
        {"no constant given, unsigned: all ones", 4, U, "0000", 0, 8, S, 3, false, false, 12},
        {"no constant given, signed: the most negative", 4, S, "0000", 0, 8, U, 0, false, false, 12},
        {"one-bit operand times the all-ones constant", 4, S, "1111", 1, 1, U, 0, false, false, 1},
        {"255 x 5", 4, U, "0101", 1, 8, U, 0, false, false, 11},
        {"last, signed operand: -8 x 5", 4, U, "0101", 1, 4, S, 0, true, true, 7},
        {"last, one-bit signed operand: the package's -2", 4, U, "0101", 1, 1, S, 0, true, true, 5},
        {"last with g, unsigned constant: one bit more", 4, U, "0101", 1, 4, S, 1, true, true, 8},
        {"last with g, signed constant", 4, S, "0101", 1, 4, S, 1, true, true, 8},
        {"given 0 and f false: the operand counts as unsigned", 4, U, "0000", 0, 4, S, 1, true, false, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(product_width(c.n, c.t, c.coefficient, c.given, c.m, c.mt, c.g, c.last, c.f), c.width) << c.what;
    EXPECT_TRUE(bench.reports().empty());
    bench.trace(ML::const_trace_switch_c, true);
    product_width(4, U, "0101", 1, 8, U, 0, false, false);
    // Entry: 19 characters, n, then each further argument after a separator; the result
    // variable's first value (INTEGER'LEFT); the result.
    const size_t entry = 19 + 1 + (1 + 1) + (1 + 4) + (1 + 1) + (1 + 1) + (1 + 1) + (1 + 1) + (1 + 5) + (1 + 5);
    EXPECT_EQ(bench.report_shapes(),
              (Shapes{{severity_note, entry}, {severity_note, 15 + 11}, {severity_note, 29 + 2}}));
}

TEST_F(Resources, Estimates) {
    struct Case {
        const char* what;
        const char* family;
        int32_t a_width, a_type, b_width, b_type, kind, option, kcm;
        const char* coefficient;
        mult_resources expected;
        Shapes reports;
    };
    const char* const z = "ZZZZ";
    const Case cases[] = {
        {"LUT multiplier", kFamilyT1, 8, S, 8, S, kLut, 0, 0, z, {72, 0, 0, 0}, {}},
        {"embedded only, 18-bit family", kFamilyT1, 8, S, 8, S, kEmbedded, kEmbeddedOnly, 0, z, {0, 1, 0, 0}, {}},
        {"embedded only, older family", kFamilyH, 8, U, 8, S, kEmbedded, kEmbeddedOnly, 0, z, {0, 0, 1, 0}, {}},
        {"embedded only, 25-bit family, swapped ports", kFamilyB, 30, S, 40, S, kEmbedded, kEmbeddedOnly, 0, z,
         {0, 4, 0, 0}, {}},
        {"embedded and LUTs", kFamilyT1, 40, S, 40, S, kEmbedded, kEmbeddedAndLuts, 0, z, {376, 4, 0, 0},
         {{severity_warning, 117}, {severity_note, 20}}},
        {"embedded and LUTs, older family", kFamilyH, 40, S, 40, S, kEmbedded, kEmbeddedAndLuts, 0, z,
         {446, 0, 4, 0}, {{severity_warning, 117}, {severity_note, 20}}},
        {"a power-of-two constant costs nothing", kFamilyT1, 8, U, 6, U, kConstant, 0, kLutTables, "001000",
         {0, 0, 0, 0}, {}},
        {"LUT tables, one 6-bit table", kFamilyB, 8, U, 4, U, kConstant, 0, kLutTables, "0101", {11, 0, 0, 0}, {}},
        {"LUT tables, two 6-bit tables", kFamilyB, 8, U, 12, U, kConstant, 0, kLutTables, "000000000101",
         {33, 0, 0, 0}, {}},
        {"LUT tables, three 4-bit tables", kFamilyT1, 8, U, 12, U, kConstant, 0, kLutTables, "000000000101",
         {55, 0, 0, 0}, {}},
        {"block tables, one pair", kFamilyT1, 8, U, 12, U, kConstant, 0, kBlockTables, "000000000101", {0, 0, 0, 1},
         {}},
        {"block tables, three pairs", kFamilyT1, 8, U, 40, U, kConstant, 0, kBlockTables, "101", {39, 0, 0, 3}, {}},
        {"block tables, three pairs in a 25-bit family", kFamilyB, 8, U, 40, U, kConstant, 0, kBlockTables, "101",
         {39, 0, 0, 2}, {}},
        {"embedded blocks", kFamilyT1, 8, U, 12, U, kConstant, 0, kKcmEmbedded, "000000000101", {0, 1, 0, 0}, {}},
        {"no digit to look up: nothing", kFamilyB, 8, U, 0, U, kConstant, 0, kLutTables, "11", {0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Str f(c.family), coef(c.coefficient);
        const mult_resources r = *mc::estimate_resources(image(), f.p(), f.b(), c.a_width, c.a_type, c.b_width,
                                                         c.b_type, c.kind, c.option, 0, c.kcm, coef.p(), coef.b());
        EXPECT_EQ(r.luts, c.expected.luts);
        EXPECT_EQ(r.embedded_new, c.expected.embedded_new);
        EXPECT_EQ(r.embedded_other, c.expected.embedded_other);
        EXPECT_EQ(r.memories, c.expected.memories);
        EXPECT_EQ(bench.report_shapes(), c.reports);
        // The three single-field entries give the same numbers.
        const auto field = [&](auto fn) {
            return fn(image(), f.p(), f.b(), c.a_width, c.a_type, c.b_width, c.b_type, c.kind, c.option, 0, c.kcm,
                      coef.p(), coef.b());
        };
        EXPECT_EQ(field(mc::resource_lut_count), c.expected.luts);
        EXPECT_EQ(field(mc::resource_embedded_total), c.expected.embedded_new + c.expected.embedded_other);
        EXPECT_EQ(field(mc::resource_memory_count), c.expected.memories);
        bench.take_reports();
    }
}

}  // namespace
