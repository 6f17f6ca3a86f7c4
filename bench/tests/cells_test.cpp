// The benchmark cells on their own: lookup with unknown inputs, flip-flop timing and start value.
#include <gtest/gtest.h>

#include "bench/cells/cells.h"
#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "platform/engine/testbench/testbench.h"

using namespace nelto::bench;
using nelto::testbench::ps;
using nelto::testbench::ns;
using nelto::testbench::TestBench;

namespace {

// Six free inputs a0..a5 (driven by the test) and one lookup table per output o1..o6.
const char* kLutTop = R"d(format = 1
unit = "lut_top"
kind = "architecture"
source = "lut_top.vhd"
signals = [
  { name = "a0", type = "std_logic" }, { name = "a1", type = "std_logic" }, { name = "a2", type = "std_logic" },
  { name = "a3", type = "std_logic" }, { name = "a4", type = "std_logic" }, { name = "a5", type = "std_logic" },
  { name = "o1", type = "std_logic" }, { name = "o2", type = "std_logic" }, { name = "o3", type = "std_logic" },
  { name = "o4", type = "std_logic" }, { name = "o5", type = "std_logic" }, { name = "o6", type = "std_logic" },
]
instances = [
  { name = "xor4", unit = "bench_lut4", ports = { o = "o1", i0 = "a0", i1 = "a1", i2 = "a2", i3 = "a3" }, parameters = { init = 'x"6996"' } },
  { name = "one", unit = "bench_lut4", ports = { o = "o2", i0 = "a0", i1 = "a1", i2 = "a2", i3 = "a3" }, parameters = { init = 'x"FFFF"' } },
  { name = "not_i3", unit = "bench_lut4", ports = { o = "o3", i0 = "a0", i1 = "a1", i2 = "a2", i3 = "a3" }, parameters = { init = 'x"00FF"' } },
  { name = "buf_i0", unit = "bench_lut4", ports = { o = "o4", i0 = "a0", i1 = "a1", i2 = "a2", i3 = "a3" }, parameters = { init = 'x"AAAA"' } },
  { name = "not_i5", unit = "bench_lut6", ports = { o = "o5", i0 = "a0", i1 = "a1", i2 = "a2", i3 = "a3", i4 = "a4", i5 = "a5" }, parameters = { init = 'x"00000000FFFFFFFF"' } },
  { name = "buf_i4", unit = "bench_lut6", ports = { o = "o6", i0 = "a0", i1 = "a1", i2 = "a2", i3 = "a3", i4 = "a4", i5 = "a5" }, parameters = { init = 'x"FFFF0000FFFF0000"' } },
]
)d";

TEST(Cells, LookupTablesMergeTheEntriesThatUnknownInputsCouldSelect) {
    struct Case {
        const char* inputs;    // a5 .. a0
        const char* outputs;   // o1 .. o6
    };
    const Case cases[] = {
        {"000000", "011010"},
        {"HLLHLH", "011100"},  // 'L' and 'H' read as '0' and '1'
        {"X1000X", "X11XX1"},  // unknown a0: o4 follows it; unknown a5: o6 does not depend on it
        {"0ZX001", "X1X11X"},
        {"UW-ZUX", "X1XXXX"},  // only a table of equal entries stays known
    };
    TestBench bench;
    register_bench_cells();
    bench.add_unit(kLutTop);
    bench.elaborate("lut_top");
    for (const Case& c : cases) {
        for (int k = 0; k < 6; ++k) bench.set("a" + std::to_string(k), std::string(1, c.inputs[5 - k]));
        bench.run_for(1 * ns);
        std::string outputs;
        for (int k = 1; k <= 6; ++k) outputs += bench.get("o" + std::to_string(k));
        EXPECT_EQ(outputs, c.outputs) << "inputs a5..a0 = " << c.inputs;
    }
    EXPECT_TRUE(bench.reports().empty());
}

TEST(Cells, FlipFlopStartsAtInitAndLoads100psAfterTheRisingEdge) {
    // Two flip-flops swap their values at every edge; the clock rises at 4 ns, 14 ns, ...
    TestBench bench;
    register_grid_design(parse_netlist("dff a 1 qa clk qb\ndff b 0 qb clk qa\n", "swap.net"));
    bench.elaborate(kGridTopUnit);
    struct Step {
        int64_t until;
        const char* qa;
        const char* qb;
    };
    const Step steps[] = {
        {0, "1", "0"},           {4 * ns + 99 * ps, "1", "0"}, {4 * ns + 100 * ps, "0", "1"},
        {14 * ns + 99 * ps, "0", "1"}, {14 * ns + 100 * ps, "1", "0"}, {24 * ns + 100 * ps, "0", "1"},
    };
    for (const Step& s : steps) {
        bench.run_for(s.until - bench.now());
        EXPECT_EQ(bench.get("qa") + bench.get("qb"), std::string(s.qa) + s.qb) << "at " << s.until << " ps";
    }
}

}  // namespace
