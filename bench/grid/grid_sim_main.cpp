// grid_sim NETLIST [engine options]: runs a cell-list netlist on the engine. Everything after
// the netlist goes to the engine (--stop-time, --stats, --vcd, ...); the exit code is the
// engine's, or 2 when the netlist cannot be read.
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "engine/qni.h"

namespace {

constexpr const char* kUsage =
    "Usage: grid_sim NETLIST [OPTIONS]\n"
    "Runs the cell-list netlist NETLIST with its clock on net clk (rising at 4 ns, period 10 ns).\n"
    "The options are the simulator's: --stop-time=TIME, --stats, --vcd=FILE, ... (see\n"
    "grid_sim NETLIST --help).\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        bool help = argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    nelto::bench::Netlist netlist;
    try {
        netlist = nelto::bench::load_netlist(argv[1]);
    } catch (const nelto::bench::NetlistError& error) {
        std::fprintf(stderr, "grid_sim: error: %s\n", error.what());
        return 2;
    }

    // The engine sees the command line without the netlist.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = argc - 1;

    static char info[16] = {};
    qni_init_design(count, args.data());
    qni_register_info(info);
    qni_register_min_prec_unit(-12);
    nelto::bench::register_grid_design(netlist);
    qni_register_tops(nelto::bench::kGridTopUnit);
    return qni_run_simulation(count, args.data());
}
