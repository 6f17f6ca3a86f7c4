// The automatic latency over the multiplier kinds, the families' structures and the operand
// widths, with the reports of the cases no rule covers.
#include <gtest/gtest.h>

#include "multiplier_test_support.h"

using namespace mult_test;

namespace {

struct LatencyCase {
    const char* what;
    const char* family;
    int32_t a_width, a_type, b_width, b_type, kind, option, kcm;
    const char* coefficient;
    int32_t latency;
    Shapes reports;
};

class Latency : public ::testing::Test {
protected:
    MultBench bench;
    int32_t latency(const LatencyCase& c, int32_t mode = 1) {
        const Str f(c.family), coef(c.coefficient);
        return mc::automatic_latency(bench.image(), f.p(), f.b(), c.a_width, c.a_type, c.b_width, c.b_type, c.kind,
                                     c.option, c.kcm, coef.p(), coef.b(), mode);
    }
    void check(const LatencyCase* cases, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const LatencyCase& c = cases[i];
            EXPECT_EQ(latency(c), c.latency) << c.what;
            EXPECT_EQ(bench.report_shapes(), c.reports) << c.what;
        }
    }
};

const char* const kZ = "ZZZZZZZZ";  // the coefficient of a multiplier that has none

constexpr int32_t U = kUnsigned, S = kSigned;

TEST_F(Latency, LutMultipliers) {
    const LatencyCase cases[] = {
        {"8 by 8, embedded-only option: ceil_log2(8)", kFamilyH, 8, S, 8, S, kLut, kEmbeddedOnly, 0, kZ, 3, {}},
        {"1 by 16, embedded-only option", kFamilyH, 1, S, 16, S, kLut, kEmbeddedOnly, 0, kZ, 1, {}},
        {"8 by 8 signed: 6 partial products, depth 2", kFamilyH, 8, S, 8, S, kLut, kEmbeddedAndLuts, 0, kZ, 3, {}},
        {"8 by 8 unsigned: 5 partial products, depth 2", kFamilyH, 8, U, 8, U, kLut, kEmbeddedAndLuts, 0, kZ, 3, {}},
        {"16 by 4: 5 partial products", kFamilyT1, 16, S, 4, U, kLut, kEmbeddedAndLuts, 0, kZ, 3, {}},
        {"24 by 24: 16 partial products, depth 3", kFamilyB, 24, S, 24, S, kLut, kEmbeddedAndLuts, 0, kZ, 4, {}},
    };
    check(cases, std::size(cases));
}

TEST_F(Latency, WholeProductInEmbeddedMultipliers) {
    const LatencyCase cases[] = {
        {"18-bit family, one multiplier: count + 2", kFamilyT1, 8, S, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ, 3, {}},
        {"25-bit family, two multipliers", kFamilyB, 30, S, 20, S, kEmbedded, kEmbeddedOnly, 0, kZ, 4, {}},
        {"G class, 1 by 1 grid, family of list 16 in mode 1", kFamilyG, 8, S, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ,
         2, {}},
        {"G class, 3 by 1 grid", kFamilyG, 40, S, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ, 7, {}},
        {"G class, 5 by 1 grid: no rule", kFamilyG, 80, S, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ, 0, {}},
        {"H class, one multiplier", kFamilyH, 8, U, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ, 2, {}},
        {"H class, 3 by 2 grid: ceil_log2(6) + 2", kFamilyH, 40, S, 30, S, kEmbedded, kEmbeddedOnly, 0, kZ, 5, {}},
        {"F class: one more", kFamilyF, 40, S, 30, S, kEmbedded, kEmbeddedOnly, 0, kZ, 6, {}},
        {"no class: the port error, then a failure", kFamilyNone, 8, S, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ, 0,
         {{severity_error, 79}, {severity_failure, 98}}},
    };
    check(cases, std::size(cases));
    // The mode matters only for the 1 by 1 grid of the G class.
    EXPECT_EQ(latency(cases[2], 0), 3);
}

TEST_F(Latency, EmbeddedMultipliersWithALutRemainder) {
    const LatencyCase cases[] = {
        {"one multiplier covers it", kFamilyT1, 8, S, 8, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 3,
         {{severity_note, 13}}},
        {"20 by 8: a 2 by 8 rectangle left over", kFamilyT1, 20, S, 8, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 3,
         {{severity_note, 19}}},
        // The structure follows the operands as given, not the ports (which add a bit to an
        // unsigned operand and are raised to 18 bits).
        {"8 unsigned by 8 unsigned fit one multiplier", kFamilyT1, 8, U, 8, U, kEmbedded, kEmbeddedAndLuts, 0, kZ, 3,
         {{severity_note, 13}}},
        {"17 unsigned by 17 unsigned: 18 bits each, still one", kFamilyT1, 17, U, 17, U, kEmbedded, kEmbeddedAndLuts,
         0, kZ, 3, {{severity_note, 13}}},
        {"18 unsigned by 8 signed: 19 bits, one bit left over", kFamilyT1, 18, U, 8, S, kEmbedded, kEmbeddedAndLuts,
         0, kZ, 3, {{severity_note, 19}}},
        {"8 signed by 20 signed: B is the wider, taken first", kFamilyT1, 8, S, 20, S, kEmbedded, kEmbeddedAndLuts, 0,
         kZ, 3, {{severity_note, 19}}},
        {"H class, 8 unsigned by 8 unsigned", kFamilyH, 8, U, 8, U, kEmbedded, kEmbeddedAndLuts, 0, kZ, 3,
         {{severity_note, 13}}},
        {"40 by 40: a 2 by 2 grid and two rectangles", kFamilyT1, 40, S, 40, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 9,
         {{severity_note, 20}}},
        {"H class, 20 by 8", kFamilyH, 20, S, 8, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 3, {{severity_note, 19}}},
        {"F class, 40 by 40", kFamilyF, 40, S, 40, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 6, {{severity_note, 20}}},
        {"no class", kFamilyNone, 20, S, 8, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 0,
         {{severity_error, 79}, {severity_failure, 106}}},
    };
    check(cases, std::size(cases));
}

TEST_F(Latency, ConstantCoefficientMultipliers) {
    const LatencyCase cases[] = {
        {"a power of two needs no stage", kFamilyT1, 8, U, 6, U, kConstant, 0, kLutTables, "001000", 0, {}},
        {"a zero constant needs no stage", kFamilyT1, 8, U, 4, U, kConstant, 0, kLutTables, "0000", 0,
         {{severity_warning, 59}}},
        {"LUT tables of 6 bits, 13 bits: 3 tables", kFamilyB, 13, U, 6, U, kConstant, 0, kLutTables, "000101", 3, {}},
        {"LUT tables of 4 bits, 13 bits: 4 tables", kFamilyT1, 13, U, 6, U, kConstant, 0, kLutTables, "000101", 3,
         {}},
        {"LUT tables of 6 bits, 24 bits: 4 tables", kFamilyB, 24, U, 6, U, kConstant, 0, kLutTables, "000101", 3, {}},
        {"LUT tables of 4 bits, 24 bits: 6 tables", kFamilyT1, 24, U, 6, U, kConstant, 0, kLutTables, "000101", 4,
         {}},
        {"block tables, 3 stages in list 7", kFamilyB, 24, U, 6, U, kConstant, 0, kBlockTables, "000101", 5, {}},
        {"block tables, 3 stages in class c", kFamilyT1, 24, U, 6, U, kConstant, 0, kBlockTables, "000101", 5, {}},
        {"block tables, 2 stages elsewhere", kFamilyH, 24, U, 6, U, kConstant, 0, kBlockTables, "000101", 4, {}},
        {"embedded blocks, 18-bit family", kFamilyT1, 8, U, 3, U, kConstant, 0, kKcmEmbedded, "101", 3, {}},
        {"embedded blocks, H class", kFamilyH, 8, U, 3, U, kConstant, 0, kKcmEmbedded, "101", 2, {}},
        {"embedded blocks, no class", kFamilyNone, 8, U, 3, U, kConstant, 0, kKcmEmbedded, "101", 0,
         {{severity_error, 79}, {severity_error, 79}, {severity_failure, 94}}},
        {"the fourth memory option", kFamilyT1, 8, U, 3, U, kConstant, 0, kKcmOptionFour, "101", 0,
         {{severity_warning, 93}}},
        {"an unknown memory option", kFamilyT1, 8, U, 3, U, kConstant, 0, 9, "101", 0, {{severity_failure, 78}}},
    };
    check(cases, std::size(cases));
}

TEST_F(Latency, UnknownKindAndTheEntry) {
    const LatencyCase unknown{"kind 5", kFamilyT1, 8, S, 8, S, 5, 0, 0, kZ, 0, {{severity_failure, 78}}};
    check(&unknown, 1);
    const LatencyCase g{"G 1 by 1", kFamilyG, 8, S, 8, S, kEmbedded, kEmbeddedOnly, 0, kZ, 2, {}};
    const Str f(g.family), coef(g.coefficient);
    EXPECT_EQ(mc::automatic_latency_entry(bench.image(), f.p(), f.b(), 8, S, 8, S, kEmbedded, kEmbeddedOnly, 0,
                                          coef.p(), coef.b()),
              latency(g, 1));
}

// With trace_switch_a the structure is traced, from the ordered operands to the tree depth, and
// the latency does not change.
TEST_F(Latency, TraceNotesOfTheRemainderStructure) {
    const LatencyCase c{"H 20 by 8", kFamilyH, 20, S, 8, S, kEmbedded, kEmbeddedAndLuts, 0, kZ, 3, {}};
    bench.trace(ML::const_trace_switch_a, true);
    EXPECT_EQ(latency(c), 3);
    const Shapes shapes = bench.report_shapes();
    ASSERT_GT(shapes.size(), 6u);
    // Wider operand 20 (signed), then 8 (the operand as given, not its 18-bit port), each with
    // its type.
    EXPECT_EQ(Shapes(shapes.begin(), shapes.begin() + 4),
              (Shapes{{severity_note, 9 + 2}, {severity_note, 14 + 1}, {severity_note, 9 + 1}, {severity_note, 14 + 1}}));
    EXPECT_EQ(shapes.back(), (std::pair<int, size_t>{severity_note, 25 + 1}));  // tree depth 1
    for (const auto& [severity, length] : shapes) EXPECT_EQ(severity, severity_note) << length;
}

}  // namespace
