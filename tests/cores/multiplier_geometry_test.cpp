// Embedded-multiplier geometry and operand partitioning: ports, block counts, grids, structures,
// covered parts, the rectangles left to LUTs and the pipeline depths.
#include <gtest/gtest.h>

#include "multiplier_test_support.h"

using namespace mult_test;

namespace {

class Geometry : public ::testing::Test {
protected:
    MultBench bench;
    char* image() { return bench.image(); }

    embedded_geometry geometry(const char* family) {
        const Str f(family);
        return *mc::embedded_mult_geometry(image(), f.p(), f.b());
    }
    operand_ports ports(const char* family, int32_t a, int32_t b, int32_t ta, int32_t tb) {
        const Str f(family);
        const embedded_geometry g = geometry(family);
        return *mc::assign_operand_ports(image(), f.p(), f.b(), a, b, ta, tb, &g);
    }
    int32_t rows(const char* family, operand_ports p) {
        const Str f(family);
        return mc::embedded_rows(image(), f.p(), f.b(), &p);
    }
    int32_t cols(const char* family, operand_ports p) {
        const Str f(family);
        return mc::embedded_cols(image(), f.p(), f.b(), &p);
    }
    int32_t a_blocks(const char* family, int32_t w) {
        const Str f(family);
        const operand_ports p{w, 0, 0, 0, 0};
        return mc::a_block_count(image(), f.p(), f.b(), &p);
    }
    int32_t code(int32_t r, int32_t c, operand_ports p) {
        const Str f(kFamilyT1);
        const embedded_geometry g = geometry(kFamilyT1);
        return mc::embedded_structure_code(image(), f.p(), f.b(), r, c, &p, &g);
    }
    int32_t dsp(const char* family, int32_t r, int32_t c) {
        const Str f(family);
        return mc::dsp_pipeline_latency(image(), f.p(), f.b(), r, c);
    }
};

bool same(const operand_ports& a, const operand_ports& b) {
    return a.a_width == b.a_width && a.b_width == b.b_width && a.a_type == b.a_type && a.b_type == b.b_type &&
           a.swapped == b.swapped;
}

TEST_F(Geometry, PortSizesByFamily) {
    const embedded_geometry narrow = geometry(kFamilyT1);
    const embedded_geometry wide = geometry(kFamilyB);
    EXPECT_EQ(narrow.a_port, 18);
    EXPECT_EQ(narrow.b_port, 18);
    EXPECT_EQ(narrow.product, 36);
    EXPECT_EQ(wide.a_port, 25);
    EXPECT_EQ(wide.b_port, 18);
    EXPECT_EQ(wide.product, 43);
    EXPECT_EQ(wide.accumulator_a, 48);
    EXPECT_EQ(wide.accumulator_b, 48);
    EXPECT_EQ(geometry(kFamilyH).a_port, 18);
}

TEST_F(Geometry, OperandsOnPorts) {
    struct Case {
        const char* what;
        const char* family;
        int32_t a, b, ta, tb;
        operand_ports expected;
    };
    const Case cases[] = {
        {"8 by 8 signed: raised to the ports", kFamilyT1, 8, 8, kSigned, kSigned, {18, 18, 0, 0, 0}},
        {"the wider (with its unsigned bit) goes to port A", kFamilyT1, 8, 20, kUnsigned, kSigned, {20, 18, 0, 1, 1}},
        {"unsigned A keeps its port", kFamilyH, 8, 8, kUnsigned, kSigned, {18, 18, 1, 0, 0}},
        {"25-bit family: fewer multipliers swapped", kFamilyB, 30, 20, kSigned, kSigned, {25, 30, 0, 0, 1}},
        {"25-bit family: already fewer", kFamilyB, 20, 30, kSigned, kSigned, {25, 30, 0, 0, 0}},
        {"unsigned widths grow by one", kFamilyG, 30, 20, kUnsigned, kUnsigned, {31, 21, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        const operand_ports p = ports(c.family, c.a, c.b, c.ta, c.tb);
        EXPECT_TRUE(same(p, c.expected)) << c.what << ": " << p.a_width << " " << p.b_width << " " << p.a_type << " "
                                         << p.b_type << " " << int(p.swapped);
    }
    EXPECT_TRUE(bench.reports().empty());
    // A family without embedded multipliers: an error naming it; no swap, the ports' own sizes.
    const operand_ports p = ports(kFamilyNone, 8, 30, kSigned, kSigned);
    EXPECT_TRUE(same(p, {18, 18, 0, 0, 0}));
    const auto reports = bench.take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, severity_error);
    EXPECT_EQ(reports[0].second.size(), 36u + 7u + 36u);
    EXPECT_NE(reports[0].second.find(kFamilyNone), std::string::npos);
}

TEST_F(Geometry, BlocksAlongEachOperand) {
    struct Case {
        int32_t w, b_blocks, a_blocks_narrow, a_blocks_wide;
    };
    const Case cases[] = {{1, 1, 1, 1},   {18, 1, 1, 1},  {19, 2, 2, 1},  {25, 2, 2, 1}, {26, 2, 2, 2},
                          {35, 2, 2, 2},  {36, 3, 3, 2},  {42, 3, 3, 2},  {43, 3, 3, 3}, {52, 3, 3, 3},
                          {53, 4, 4, 3}};
    for (const Case& c : cases) {
        const operand_ports p{0, c.w, 0, 0, 0};
        EXPECT_EQ(mc::b_block_count(image(), &p), c.b_blocks) << c.w;
        EXPECT_EQ(a_blocks(kFamilyT1, c.w), c.a_blocks_narrow) << c.w;
        EXPECT_EQ(a_blocks(kFamilyB, c.w), c.a_blocks_wide) << c.w;
    }
}

TEST_F(Geometry, RowsAndColumnsOfARemainderStructure) {
    struct Case {
        const char* family;
        operand_ports ordered;
        int32_t rows, cols;
    };
    const Case cases[] = {
        {kFamilyT1, {18, 18, 0, 0, 0}, 1, 1}, {kFamilyT1, {35, 35, 0, 0, 0}, 2, 2},
        {kFamilyT1, {36, 20, 0, 0, 0}, 2, 1},  // 36 bits: two whole blocks and a part
        {kFamilyT1, {20, 52, 0, 0, 0}, 1, 3},
        {kFamilyB, {42, 20, 0, 0, 0}, 2, 1},   {kFamilyB, {41, 35, 1, 0, 0}, 2, 2},
        {kFamilyB, {41, 40, 0, 0, 0}, 1, 2},   {kFamilyB, {30, 40, 0, 0, 0}, 1, 1},
        {kFamilyB, {34, 40, 0, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows(c.family, c.ordered), c.rows) << c.family << " " << c.ordered.a_width;
        EXPECT_EQ(cols(c.family, c.ordered), c.cols) << c.family << " " << c.ordered.a_width;
        const Str f(c.family);
        EXPECT_EQ(mc::embedded_grid_count(image(), f.p(), f.b(), &c.ordered), c.rows * c.cols);
    }
}

TEST_F(Geometry, GridsOfAWholeProduct) {
    struct Case {
        const char* family;
        int32_t w1, w2;
        block_grid grid;
        int32_t count;
    };
    const Case cases[] = {
        {kFamilyB, 30, 40, {2, 2, 1}, 5},   // one multiplier more than a 2 by 2 grid less a column
        {kFamilyB, 50, 55, {3, 3, 1}, 10},
        {kFamilyB, 30, 30, {2, 2, 0}, 4},
        {kFamilyT1, 36, 20, {3, 2, 0}, 6},
        {kFamilyH, 30, 40, {2, 3, 0}, 6},   // not in any group: a_block_count x b_block_count
    };
    for (const Case& c : cases) {
        const Str f(c.family);
        const operand_ports p{c.w1, c.w2, 0, 0, 0};
        const block_grid g = *mc::embedded_block_grid(image(), f.p(), f.b(), &p);
        EXPECT_EQ(g.rows, c.grid.rows) << c.family << " " << c.w1 << "x" << c.w2;
        EXPECT_EQ(g.columns, c.grid.columns) << c.family << " " << c.w1 << "x" << c.w2;
        EXPECT_EQ(g.spare, c.grid.spare) << c.family << " " << c.w1 << "x" << c.w2;
        EXPECT_EQ(mc::embedded_mult_count(image(), f.p(), f.b(), &p), c.count) << c.family;
    }
}

TEST_F(Geometry, StructureCodesWithTheirNotes) {
    struct Case {
        int32_t rows, cols;
        operand_ports ordered;
        int32_t code;
        Shapes reports;
    };
    const Case cases[] = {
        {1, 1, {18, 18, 0, 0, 0}, kSingle, {{severity_note, 13}}},
        {1, 1, {18, 18, 1, 0, 0}, kOneExtra, {{severity_note, 19}}},  // unsigned 18 bits: 19 > 18
        {1, 1, {19, 19, 1, 1, 0}, kTwoExtra, {{severity_note, 20}}},
        {2, 1, {35, 18, 0, 0, 0}, kSingle, {{severity_note, 13}}},
        {2, 1, {35, 18, 1, 0, 0}, kOneExtra, {{severity_note, 19}}},
        {1, 2, {30, 18, 0, 0, 0}, kSingle, {{severity_note, 13}}},
        {2, 2, {35, 35, 0, 0, 0}, kSingle, {{severity_note, 13}}},
        {2, 2, {36, 36, 0, 0, 0}, kTwoExtra, {{severity_note, 20}}},
        {3, 1, {40, 10, 0, 0, 0}, kNoStructure, {{severity_failure, 28}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(code(c.rows, c.cols, c.ordered), c.code) << c.rows << "x" << c.cols << " " << c.ordered.a_width;
        EXPECT_EQ(bench.report_shapes(), c.reports) << c.rows << "x" << c.cols;
    }
}

TEST_F(Geometry, CoveredParts) {
    struct Case {
        int32_t rows, cols;
        operand_ports ordered;
        part_widths parts;
    };
    const Case cases[] = {
        {1, 1, {18, 18, 1, 0, 0}, {17, 1, 18, 0}},  // an unsigned operand filling the port loses a bit
        {1, 1, {8, 8, 1, 1, 0}, {8, 1, 8, 1}},
        {2, 1, {30, 10, 1, 0, 0}, {34, 1, 10, 0}},
        {1, 2, {30, 10, 1, 1, 0}, {34, 1, 17, 1}},
        {2, 2, {40, 40, 0, 1, 0}, {35, 0, 34, 1}},
        {3, 1, {40, 40, 0, 1, 0}, {0, 0, 0, 0}},    // no grid: nothing covered
    };
    const Str f(kFamilyT1);
    const embedded_geometry g = geometry(kFamilyT1);
    for (const Case& c : cases) {
        const part_widths p = *mc::embedded_part_widths(image(), f.p(), f.b(), c.rows, c.cols, &c.ordered, 0, &g);
        EXPECT_EQ(p.a_width, c.parts.a_width) << c.rows << "x" << c.cols;
        EXPECT_EQ(p.a_type, c.parts.a_type) << c.rows << "x" << c.cols;
        EXPECT_EQ(p.b_width, c.parts.b_width) << c.rows << "x" << c.cols;
        EXPECT_EQ(p.b_type, c.parts.b_type) << c.rows << "x" << c.cols;
    }
}

TEST_F(Geometry, RemainderRectangles) {
    const embedded_geometry g = geometry(kFamilyT1);
    // One extra rectangle: along A, or along B.
    operand_ports ordered{19, 18, 1, 0, 0};
    single_remainder_record s = *mc::single_remainder(image(), &ordered, 17, 1, 18, 0, kOneExtra, &g);
    EXPECT_EQ(s.rectangle.width1, 2);
    EXPECT_EQ(s.rectangle.width2, 18);
    EXPECT_EQ(s.rectangle.type1, kUnsigned);
    EXPECT_EQ(s.rectangle.type2, kSigned);
    EXPECT_EQ(s.rectangle.sum, 20);
    EXPECT_EQ(s.uncovered, 2);
    EXPECT_EQ(s.uncovered_a, 2);
    EXPECT_EQ(s.uncovered_b, 0);
    ordered = {18, 20, 0, 0, 0};
    s = *mc::single_remainder(image(), &ordered, 18, 0, 18, 0, kOneExtra, &g);
    EXPECT_EQ(s.rectangle.width1, 18);
    EXPECT_EQ(s.rectangle.width2, 2);
    EXPECT_EQ(s.rectangle.type1, kSigned);
    EXPECT_EQ(s.rectangle.type2, kUnsigned);
    EXPECT_EQ(s.uncovered_b, 2);
    EXPECT_EQ(s.uncovered_a, 0);
    s = *mc::single_remainder(image(), &ordered, 18, 0, 18, 0, kSingle, &g);
    EXPECT_EQ(s.rectangle.width1 | s.rectangle.width2 | s.rectangle.sum | s.uncovered, 0);

    // Two extra rectangles, direct and with the parts exchanged.
    ordered = {40, 40, 0, 0, 0};
    double_remainder_record d = *mc::double_remainder(image(), &ordered, 35, 0, 35, 0, kTwoExtra);
    EXPECT_EQ(d.first.width1, 35);
    EXPECT_EQ(d.first.width2, 5);
    EXPECT_EQ(d.first.type2, kUnsigned);
    EXPECT_EQ(d.first.sum, 40);
    EXPECT_EQ(d.second.width1, 5);
    EXPECT_EQ(d.second.width2, 40);
    EXPECT_EQ(d.second.type1, kUnsigned);
    EXPECT_EQ(d.second.sum, 45);
    EXPECT_EQ(std::vector<int32_t>(d.uncovered, d.uncovered + 4), (std::vector<int32_t>{5, 5, 5, 5}));
    ordered = {20, 40, 0, 0, 0};
    d = *mc::double_remainder(image(), &ordered, 30, 0, 18, 0, kTwoExtra);
    EXPECT_EQ(d.first.width1, 18);
    EXPECT_EQ(d.first.width2, 10);
    EXPECT_EQ(d.second.width1, 2);
    EXPECT_EQ(d.second.width2, 40);
    EXPECT_EQ(std::vector<int32_t>(d.uncovered, d.uncovered + 4), (std::vector<int32_t>{2, 10, 2, 10}));
    ordered = {10, 10, 0, 0, 0};
    d = *mc::double_remainder(image(), &ordered, 35, 0, 35, 0, kTwoExtra);
    EXPECT_EQ(d.first.sum + d.second.sum + d.uncovered[0], 0);
}

TEST_F(Geometry, DepthsOfLutTreesAndStructures) {
    char* p = image();
    EXPECT_EQ(mc::lut_mult_tree_depth(p, 1, 16), 1);
    EXPECT_EQ(mc::lut_mult_tree_depth(p, 8, 8), 3);
    EXPECT_EQ(mc::lut_mult_tree_depth(p, 5, 12), 3);
    EXPECT_EQ(mc::lut_mult_tree_depth(p, 0, 4), 0);
    const double_remainder_record rects{{35, 5, 0, 1, 40}, {5, 40, 1, 0, 45}, {5, 5, 5, 5}};
    EXPECT_EQ(mc::structure_depth_by_kind(p, 8, 9, &rects, 0), 0);
    EXPECT_EQ(mc::structure_depth_by_kind(p, 8, 9, &rects, 1), 3);
    EXPECT_EQ(mc::structure_depth_by_kind(p, 8, 9, &rects, 2), 3);  // ceil_log2(max(5, 5))
    EXPECT_TRUE(bench.reports().empty());
    EXPECT_EQ(mc::structure_depth_by_kind(p, 8, 9, &rects, 3), kNoStructure);
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_failure, 87}}));
}

TEST_F(Geometry, PipelineLatencyOfGrids) {
    struct Case {
        const char* family;
        int32_t rows, cols, latency;
        Shapes reports;
    };
    const Case cases[] = {
        {kFamilyT1, 1, 1, 3, {}},  {kFamilyT1, 2, 1, 4, {}}, {kFamilyT1, 1, 2, 4, {}},
        {kFamilyT1, 2, 2, 6, {}},  {kFamilyB, 2, 2, 6, {}},  {kFamilyT1, 3, 1, kNoStructure, {{severity_failure, 85}}},
        {kFamilyG, 1, 1, 3, {}},   {kFamilyG, 2, 1, 5, {}},  {kFamilyG, 2, 2, 8, {}},
        {kFamilyG, 1, 2, kNoStructure, {{severity_failure, 85}}},
        {kFamilyH, 2, 2, 4, {}},   {kFamilyH, 3, 1, 4, {}},  {kFamilyF, 2, 2, 5, {}},
        {kFamilyNone, 1, 1, 0, {{severity_failure, 60}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dsp(c.family, c.rows, c.cols), c.latency) << c.family << " " << c.rows << "x" << c.cols;
        EXPECT_EQ(bench.report_shapes(), c.reports) << c.family << " " << c.rows << "x" << c.cols;
    }
}

TEST_F(Geometry, TraceNotesOfThePortChoice) {
    bench.trace(ML::const_trace_switch_a, true);
    ports(kFamilyB, 30, 20, kSigned, kSigned);
    // Each block count traces its input width and its result; the two multiplier counts follow
    // at severity error, then the note that the operands were swapped.
    const Shapes blocks = {{severity_note, 14 + 2}, {severity_note, 12 + 1}};
    Shapes expected;
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), blocks.begin(), blocks.end());
    expected.insert(expected.end(), {{severity_error, 27 + 1}, {severity_error, 27 + 1}, {severity_note, 28}});
    EXPECT_EQ(bench.report_shapes(), expected);
    bench.trace(ML::const_trace_switch_a, false);
    bench.trace(ML::const_trace_switch_b, true);
    ports(kFamilyT1, 8, 8, kSigned, kSigned);
    EXPECT_EQ(bench.report_shapes(), (Shapes{{severity_note, 23}, {severity_note, 23}}));
}

}  // namespace
