// The grid's top unit built as data against the same unit read from its text, and the netlist
// written as VHDL.
#include <gtest/gtest.h>

#include <string>

#include "bench/grid/generate.h"
#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "bench/grid/vhdl.h"
#include "platform/engine/core/registry.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/testbench/testbench.h"

using namespace nelto::bench;
using nelto::engine::UnitData;

namespace {

std::string describe_signals(const UnitData& u) {
    std::string out;
    for (const auto& s : u.signals)
        out += s.name + ":" + s.type->name + ":" + std::to_string(s.value.bytes.size()) + ":" +
               std::to_string(s.value.bytes.empty() ? 0 : s.value.bytes[0]) + (s.resolved ? "r" : "") + " ";
    return out;
}

std::string describe_instances(const UnitData& u) {
    std::string out;
    for (const auto& inst : u.instances) {
        out += inst.name + "=" + inst.unit + "(";
        for (const auto& p : inst.ports)
            out += p.port + ">" + p.text + "/" + std::to_string(int(p.actual.kind)) + ":" + p.actual.signal.name + ",";
        for (const auto& p : inst.parameters)
            out += p.name + "=" + p.text + "/" + std::get<std::string>(p.raw) + ",";
        out += ") ";
    }
    return out;
}

TEST(TopUnit, BuiltAsDataItDeclaresWhatTheTextDeclares) {
    const Netlist netlist = parse_netlist(generate_grid(3, 2), "grid.net");
    for (CellSet cells : {CellSet::fixture, CellSet::real}) {
        const UnitData text = nelto::engine::parse_unit(top_unit_text(netlist, cells), "grid.net");
        const UnitData data = top_unit_data(netlist, cells);
        EXPECT_EQ(data.name, text.name);
        EXPECT_EQ(data.kind, text.kind);
        EXPECT_EQ(describe_signals(data), describe_signals(text));
        EXPECT_EQ(describe_instances(data), describe_instances(text));
        ASSERT_EQ(data.instances.size(), netlist.cells.size() + 1);
        // Messages about a cell name the netlist's file and the cell's line.
        EXPECT_EQ(data.path, "grid.net");
        EXPECT_EQ(data.instances[5].line, netlist.cells[4].line);
        EXPECT_EQ(data.instances[5].ports[0].line, netlist.cells[4].line);
    }
}

TEST(TopUnit, ElaborationFaultsNameTheNetlistLine) {
    // A cell set whose units the engine does not know: the first cell's instance is refused
    // with the netlist's file and the cell's line.
    const Netlist netlist = parse_netlist("\n\nlut4 l1 6996 y clk clk clk clk\n", "bad.net");
    nelto::testbench::TestBench bench;
    nelto::engine::register_unit_data(top_unit_data(netlist));
    try {
        bench.elaborate(kGridTopUnit);
        FAIL() << "elaborated without the cell units";
    } catch (const nelto::engine::DataFileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("bad.net:", 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find("harness_clock"), std::string::npos) << error.what();
    }
}

TEST(Vhdl, CellsBecomeInstancesOfTheCellEntities) {
    const Netlist netlist = parse_netlist(
        "lut6 l6 0123456789ABCDEF y6 clk q clk q clk q\n"
        "lut4 l4 6996 y4 clk q clk q\n"
        "dff f 1 q clk y6\n",
        "t.net");
    const std::string text = netlist_vhdl(netlist);
    for (const char* line :
         {"  signal y6 : std_logic;\n", "  signal q : std_logic;\n",
          "  harness_clock : entity work.grid_clock port map (clk => clk);\n",
          "  l6 : entity work.grid_lut6 generic map (init => x\"0123456789ABCDEF\") port map (o => y6, i0 => clk, "
          "i1 => q, i2 => clk, i3 => q, i4 => clk, i5 => q);\n",
          "  l4 : entity work.grid_lut4 generic map (init => x\"6996\") port map (o => y4, i0 => clk, i1 => q, "
          "i2 => clk, i3 => q);\n",
          "  f : entity work.grid_dff generic map (init => '1') port map (q => q, clk => clk, d => y6);\n",
          "        state <= d after 100 ps;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(Vhdl, NamesVhdlCannotTakeAreRefusedWithTheirLine) {
    struct Case {
        const char* netlist;
        const char* message;
    };
    const Case cases[] = {
        {"dff f 0 q clk q\ndff signal 0 r clk q\n", "t.net:2: cell name 'signal' cannot be written to VHDL"},
        {"dff f 0 out clk out\n", "t.net:1: net name 'out' cannot be written to VHDL"},
        {"dff f 0 std_logic clk std_logic\n", "t.net:1: net name 'std_logic' cannot be written to VHDL"},
        {"dff grid_dff 0 q clk q\n", "t.net:1: cell name 'grid_dff' cannot be written to VHDL"},
    };
    for (const Case& c : cases) {
        try {
            netlist_vhdl(parse_netlist(c.netlist, "t.net"));
            ADD_FAILURE() << c.netlist;
        } catch (const NetlistError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

}  // namespace
