// grid_sim NETLIST [--real-cells] [engine options]: runs a cell-list netlist on the engine.
// --real-cells (anywhere on the command line) is grid_sim's own: the lut6 cells and the
// flip-flops they feed become the primitive library's units. Everything else after the netlist
// goes to the engine (--stop-time, --stats, --vcd, ...); the exit code is the engine's, or 2
// when the netlist cannot be read. Every message starts with "grid_sim:".
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "startup/heap_setup.h"
#include "startup/package_images.h"
#include "engine/qni.h"
#include "platform/engine/core/diagnostics.h"

namespace {

constexpr const char* kUsage =
    "Usage: grid_sim NETLIST [--real-cells] [OPTIONS]\n"
    "Runs the cell-list netlist NETLIST with its clock on net clk (rising at 4 ns, period 10 ns).\n"
    "--real-cells: the lut6 cells and the flip-flops they feed are the primitive library's\n"
    "units (their data files are read below --data-root, by default the source tree).\n"
    "The other options are the simulator's: --stop-time=TIME, --stats, --vcd=FILE, ... (see\n"
    "grid_sim NETLIST --help).\n";

}  // namespace

int main(int raw_argc, char** raw_argv) {
    nelto::engine::set_program_name("grid_sim");
    nelto::engine::set_program_usage(
        "Usage: grid_sim NETLIST [--real-cells] [OPTIONS]\n"
        "Runs the cell-list netlist NETLIST with its clock on net clk (rising at 4 ns, period 10 ns).\n");
    // Takes out grid_sim's own option; the engine sees the rest.
    std::vector<char*> kept;
    bool real_cells = false;
    bool data_root_given = false;
    for (int k = 0; k < raw_argc; ++k) {
        if (k > 0 && std::strcmp(raw_argv[k], "--real-cells") == 0) {
            real_cells = true;
            continue;
        }
        if (std::strncmp(raw_argv[k], "--data-root", 11) == 0) data_root_given = true;
        kept.push_back(raw_argv[k]);
    }
    const int argc = int(kept.size());
    char** argv = kept.data();

    if (argc < 2 || argv[1][0] == '-') {
        bool help = argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    // The design holds about 32 bytes for every byte of its netlist: a heap that size from the
    // start, on huge pages, saves a page fault per 4 KB.
    std::error_code size_error;
    const auto netlist_bytes = std::filesystem::file_size(argv[1], size_error);
    nelto::startup::set_up_heap(size_error ? 0 : size_t(netlist_bytes) * 32);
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
    // The library units' data files are in the source tree.
    static std::string source_root = std::string("--data-root=") + NELTO_SOURCE_DIR;
    if (real_cells && !data_root_given) args.push_back(source_root.data());
    int count = int(args.size());
    args.push_back(nullptr);

    static char info[16] = {};
    qni_init_design(count, args.data());
    qni_register_info(info);
    qni_register_min_prec_unit(-12);
    const auto cell_set = real_cells ? nelto::bench::CellSet::real : nelto::bench::CellSet::fixture;
    nelto::bench::register_grid_design(netlist, cell_set);
    netlist = {};  // the top unit holds what elaboration needs
    qni_register_tops(nelto::bench::kGridTopUnit);
    if (real_cells) nelto_fetch_package_images();
    return qni_run_simulation(count, args.data());
}
