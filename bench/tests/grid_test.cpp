// The grid generator, and the engine running generated grids against a cycle-based model of
// the same netlist evaluated directly in C++.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "bench/grid/generate.h"
#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "engine/qni.h"
#include "platform/engine/testbench/testbench.h"
#include "tests/support/hostile_files.h"

using namespace nelto::bench;
using nelto::testbench::ns;
using nelto::testbench::TestBench;

namespace {

// Every net as a bit; at each clock edge all flip-flops take their D together, then the lookup
// tables, which read only flip-flops in the grids, are evaluated once.
class CycleModel {
public:
    explicit CycleModel(const Netlist& netlist) {
        for (const Cell& cell : netlist.cells) {
            value_[cell.output] = cell.kind == CellKind::dff ? int(cell.init) : 0;
            (cell.kind == CellKind::dff ? flops_ : luts_).push_back(&cell);
        }
        for (const Cell* lut : luts_)
            for (const auto& net : lut->inputs)
                for (const Cell* other : luts_)
                    if (other->output == net) throw std::logic_error("a table reads table " + other->name);
        settle();
    }

    void clock() {
        std::map<std::string, int> next;
        for (const Cell* ff : flops_) next[ff->output] = value_.at(ff->inputs[1]);
        for (const auto& [net, v] : next) value_[net] = v;
        settle();
    }

    const std::map<std::string, int>& values() const { return value_; }

private:
    void settle() {
        for (const Cell* lut : luts_) {
            unsigned index = 0;
            for (size_t k = 0; k < lut->inputs.size(); ++k) index |= unsigned(value_.at(lut->inputs[k])) << k;
            value_[lut->output] = int(lut->init >> index & 1);
        }
    }

    std::map<std::string, int> value_;
    std::vector<const Cell*> flops_, luts_;
};

std::string engine_values(TestBench& bench, const std::map<std::string, int>& nets) {
    std::string out;
    for (const auto& [net, v] : nets) out += bench.get(net);
    return out;
}

std::string model_values(const std::map<std::string, int>& nets) {
    std::string out;
    for (const auto& [net, v] : nets) out += char('0' + v);
    return out;
}

TEST(Grid, GeneratorIsDeterministicAndBuildsTheRequestedShape) {
    struct Case {
        int width, depth;
    };
    for (Case c : {Case{1, 1}, Case{4, 4}, Case{16, 16}, Case{64, 3}}) {
        std::string text = generate_grid(c.width, c.depth);
        EXPECT_EQ(text, generate_grid(c.width, c.depth));
        Netlist n = parse_netlist(text, "grid.net");
        EXPECT_EQ(n.cells.size(), size_t(2 * c.width * c.depth + 33)) << c.width << "x" << c.depth;
    }
    // INIT values differ from cell to cell.
    Netlist n = parse_netlist(generate_grid(4, 4), "grid.net");
    std::map<uint64_t, int> inits;
    for (const Cell& cell : n.cells)
        if (cell.kind == CellKind::lut6) ++inits[cell.init];
    EXPECT_EQ(inits.size(), 16u);
    for (auto [w, d] : {std::pair{0, 4}, {4, 0}, {-1, 1}, {1, kMaxGridSide + 1}, {2048, 1024}})
        EXPECT_THROW(generate_grid(w, d), std::invalid_argument) << w << "x" << d;
}

TEST(Grid, EngineMatchesTheCycleModelEveryCycle) {
    constexpr int kCycles = 20;
    for (auto [width, depth] : {std::pair{4, 4}, {5, 3}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(depth));
        Netlist netlist = parse_netlist(generate_grid(width, depth), "grid.net");
        CycleModel model(netlist);
        TestBench bench;
        register_grid_design(netlist);
        bench.elaborate(kGridTopUnit);
        // Before the first edge (4 ns), then halfway through each cycle, when everything settled.
        bench.run_for(2 * ns);
        ASSERT_EQ(engine_values(bench, model.values()), model_values(model.values())) << "before the first edge";
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            bench.run_for(cycle == 1 ? 5 * ns : 10 * ns);
            model.clock();
            ASSERT_EQ(engine_values(bench, model.values()), model_values(model.values())) << "after edge " << cycle;
        }
        EXPECT_FALSE(bench.stopped());
        EXPECT_TRUE(bench.reports().empty());
    }
}

// grid_sim as a user runs it: exit code and what it prints on standard error.
TEST(Grid, GridSimRunsANetlistWithTheEngineOptions) {
    const std::string dir = ::testing::TempDir();
    const std::string netlist = dir + "/grid_sim_4x4.net", bad = dir + "/grid_sim_bad.net", vcd = dir + "/grid_sim.vcd";
    std::ofstream(netlist) << generate_grid(4, 4);
    std::ofstream(bad) << "dff a 0 q clk d\n";
    std::remove(vcd.c_str());
    struct Case {
        std::string args;
        int exit_code;
        std::string output;  // expected within stdout and stderr
    };
    const Case cases[] = {
        {netlist + " --stop-time=100ns --stats --vcd=" + vcd, 0, "events"},
        {dir + "/missing.net", 2, "grid_sim: error: " + dir + "/missing.net: cannot open"},
        {bad, 2, bad + ":1: net 'd' is read by cell 'a' but no cell drives it"},
        {netlist + " --stop-time=soon", 2, "--stop-time"},
        {"", 2, "Usage: grid_sim NETLIST"},
    };
    for (const Case& c : cases) {
        const std::string command = std::string(GRID_SIM_PATH) + " " + c.args;
        const auto r = test_files::run_command(command);
        EXPECT_EQ(r.status, c.exit_code) << command << "\n" << r.output;
        EXPECT_NE(r.output.find(c.output), std::string::npos) << command << "\n" << r.output;
    }
    std::ifstream recorded(vcd);
    std::string text((std::istreambuf_iterator<char>(recorded)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("q_3_3"), std::string::npos) << "the waveform holds the grid's nets";
}

// Every message grid_sim prints names grid_sim, the engine's included (its help, its version and
// the waveform's header too); a netlist it cannot use
// (not a regular file, no cells) is refused at once, and one with CR line ends runs.
TEST(Grid, GridSimNamesItselfAndRefusesNetlistsItCannotUse) {
    const test_files::HostileInputs files("nelto_grid_sim");
    const std::string grid = files.text("grid.net", generate_grid(2, 2)).string();
    std::string cr_text = generate_grid(2, 2);
    std::replace(cr_text.begin(), cr_text.end(), '\n', '\r');
    const std::string cr = files.text("cr.net", cr_text).string();
    const struct {
        std::string what, args;
        int exit_code;
        std::string output;
    } cases[] = {
        {"a FIFO", files.fifo.string(), 2,
         "grid_sim: error: " + files.fifo.string() + ": cannot open the netlist: it is a FIFO"},
        {"/dev/zero", files.zero.string(), 2,
         "grid_sim: error: " + files.zero.string() + ": cannot open the netlist: it is a character device"},
        {"no cells", files.text("none.net", "# nothing here\n").string(), 2, "none.net: the netlist has no cells"},
        {"a bad engine option", grid + " --stop-time=soon", 2, "grid_sim: error: --stop-time: bad time 'soon'"},
        {"an argument the engine does not take", grid + " extra", 2,
         "grid_sim: error: unexpected argument 'extra' (grid_sim takes options only; see --help)"},
        {"CR line ends", cr + " --stop-time=50ns --stats", 0, "events"},
        {"the engine's help", grid + " --help", 0, "Usage: grid_sim NETLIST [--real-cells] [OPTIONS]\n"},
        {"the version", grid + " --version", 0, "grid_sim "},
        {"the waveform's header", grid + " --stop-time=20ns --vcd=/dev/stdout", 0, "$version grid_sim $end"},
    };
    for (const auto& c : cases) {
        const auto r = test_files::run_command(std::string(GRID_SIM_PATH) + " " + c.args);
        EXPECT_EQ(r.status, c.exit_code) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.output), std::string::npos) << c.what << "\n" << r.output;
        EXPECT_EQ(r.output.find("nelto_sim"), std::string::npos) << c.what << "\n" << r.output;
    }
    // The same grid with either line end: the same events.
    const auto lf_run = test_files::run_command(std::string(GRID_SIM_PATH) + " " + grid + " --stop-time=50ns --stats");
    const auto cr_run = test_files::run_command(std::string(GRID_SIM_PATH) + " " + cr + " --stop-time=50ns --stats");
    const auto events = [](const std::string& out) {
        const size_t at = out.find("events");
        return out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_EQ(events(cr_run.output), events(lf_run.output));
}

}  // namespace
