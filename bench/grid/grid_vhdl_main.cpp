// grid_vhdl NETLIST: writes the netlist as one VHDL file (cells and top entity grid_top) to
// standard output, for running the same circuit on another VHDL simulator.
#include <cstdio>
#include <string>

#include "bench/grid/netlist.h"
#include "bench/grid/vhdl.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grid_vhdl NETLIST > grid.vhd\n");
        return 2;
    }
    std::string text;
    try {
        text = nelto::bench::netlist_vhdl(nelto::bench::load_netlist(argv[1]));
    } catch (const nelto::bench::NetlistError& error) {
        std::fprintf(stderr, "grid_vhdl: error: %s\n", error.what());
        return 2;
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "grid_vhdl: error: cannot write the VHDL text\n");
        return 1;
    }
    return 0;
}
