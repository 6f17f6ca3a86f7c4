// The grid with the primitive library's lookup table and flip-flop on its stages: it runs
// without reports and its nets follow the benchmark cells' grid cycle by cycle.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/grid/generate.h"
#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "startup/package_images.h"
#include "platform/engine/testbench/testbench.h"
#include "tests/support/hostile_files.h"

using namespace nelto::bench;
using nelto::testbench::ns;
using nelto::testbench::TestBench;

namespace {

constexpr int kWidth = 4, kDepth = 4, kCycles = 20;

// Every net's value before the first edge and halfway through each of the cycles.
std::vector<std::string> run_grid(const Netlist& netlist, CellSet cells, std::vector<std::string>* reports) {
    TestBench bench;
    if (cells == CellSet::real) bench.set_data_root(NELTO_SOURCE_DIR);
    register_grid_design(netlist, cells);
    if (cells == CellSet::real) nelto_fetch_package_images();
    bench.elaborate(kGridTopUnit);
    std::vector<std::string> trace;
    auto sample = [&] {
        std::string values;
        for (const Cell& cell : netlist.cells) values += bench.get(cell.output);
        trace.push_back(values);
    };
    bench.run_for(2 * ns);
    sample();
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        bench.run_for(cycle == 1 ? 5 * ns : 10 * ns);
        sample();
    }
    EXPECT_FALSE(bench.stopped());
    for (const auto& report : bench.reports()) reports->push_back(report.message);
    return trace;
}

TEST(RealGrid, TopUnitUsesTheLibraryUnitsOnTheStagesOnly) {
    Netlist netlist = parse_netlist(generate_grid(kWidth, kDepth), "grid.net");
    const std::string text = top_unit_text(netlist, CellSet::real);
    EXPECT_NE(text.find("name = \"lut_0_0\", unit = \"dolmin_a_1617673051_3634591992\""), std::string::npos);
    EXPECT_NE(text.find("name = \"ff_3_3\", unit = \"dolmin_a_0350208134_1521797606\", ports = { q = \"q_3_3\", "
                        "c = \"clk\", d = \"y_3_3\" } }"),
              std::string::npos);
    EXPECT_NE(text.find("name = \"ff_lfsr_0\", unit = \"bench_dff\""), std::string::npos);
    EXPECT_NE(text.find("name = \"lut_lfsr_fb\", unit = \"bench_lut4\""), std::string::npos);
    EXPECT_EQ(top_unit_text(netlist), top_unit_text(netlist, CellSet::fixture));
}

TEST(RealGrid, FollowsTheFixtureGridForTwentyCycles) {
    Netlist netlist = parse_netlist(generate_grid(kWidth, kDepth), "grid.net");
    // The library flip-flop starts at '0': so do the stages' fixture flip-flops here.
    for (Cell& cell : netlist.cells)
        if (cell.kind == CellKind::dff && cell.name.rfind("ff_lfsr_", 0) != 0) cell.init = 0;

    std::vector<std::string> fixture_reports, real_reports;
    const auto fixture = run_grid(netlist, CellSet::fixture, &fixture_reports);
    const auto real = run_grid(netlist, CellSet::real, &real_reports);
    EXPECT_TRUE(fixture_reports.empty());
    EXPECT_TRUE(real_reports.empty()) << real_reports.front();
    ASSERT_EQ(real.size(), fixture.size());
    EXPECT_NE(fixture.front(), fixture.back()) << "the grid's nets move";
    for (size_t k = 0; k < real.size(); ++k) {
        EXPECT_EQ(real[k].find_first_not_of("01"), std::string::npos) << "sample " << k << ": " << real[k];
        EXPECT_EQ(real[k], fixture[k]) << (k == 0 ? "before the first edge" : "after edge " + std::to_string(k));
    }
}

TEST(RealGrid, GridSimTakesRealCells) {
    const std::string netlist = ::testing::TempDir() + "/grid_sim_real_4x4.net";
    std::ofstream(netlist) << generate_grid(kWidth, kDepth);
    const std::string command = std::string(GRID_SIM_PATH) + " " + netlist + " --real-cells --stop-time=200ns --stats";
    const auto [status, output] = test_files::run_command(command);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    EXPECT_NE(output.find("events"), std::string::npos) << output;
}

}  // namespace
