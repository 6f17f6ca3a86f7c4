// Converts the synthesis result of the soft-processor system into its data file and chooses the
// lookup-table units' tables:
//   netlist_convert <synthesis.json> <boundary file> <data root> <data file out> <tables out>
// The boundary file is the unit's header, ports, copy-source signals and copy processes; the
// units' data files are read under the data root. Exit status 0 written, 1 a bad netlist or
// data file (the message names the file, the cell and the net) or a file that cannot be read or
// written (flow_files.h), 2 a bad command line.
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/engine/data_files/data_file.h"
#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/flow_files.h"
#include "tools/processor_flow/netlist_convert.h"

namespace flow = nelto::processor_flow;
namespace engine = nelto::engine;

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: netlist_convert <synthesis.json> <boundary file> <data root> <data file out> <tables out>\n");
        return 2;
    }
    const std::string netlist_path = argv[1], boundary_path = argv[2], root = argv[3];
    try {
        std::map<std::string, engine::UnitData> cache;
        const flow::UnitLookup units = [&](const std::string& unit) -> const engine::UnitData& {
            if (auto it = cache.find(unit); it != cache.end()) return it->second;
            if (unit.rfind("dolmin_a_", 0) != 0) throw flow::FlowError("'" + unit + "' is not a unit of the cell library");
            const std::string path = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_" + unit.substr(9) + ".didat";
            if (!std::filesystem::exists(std::filesystem::path(root) / path))
                throw flow::FlowError("'" + unit + "' is not a unit of the cell library (no data file " + path + ")");
            return cache.emplace(unit, engine::load_unit(std::filesystem::path(root) / path, path)).first->second;
        };
        const std::string boundary_text =
            flow::read_input_file(boundary_path, engine::kMaxDataFileBytes, "the boundary file");
        const engine::UnitData boundary = engine::parse_unit(boundary_text, boundary_path);
        const std::string netlist_text =
            flow::read_input_file(netlist_path, flow::kMaxNetlistFileBytes, "the synthesis result");
        const flow::Netlist netlist = flow::read_yosys_netlist(netlist_text, netlist_path, boundary.entity);
        const flow::Conversion result = flow::convert_netlist(netlist, boundary, boundary_text, units);
        flow::write_output_file(argv[4], result.data_file);
        flow::write_output_file(argv[5], flow::tables_text(result.tables));
    } catch (const std::exception& e) {  // flow and data-file errors, and any other
        std::fprintf(stderr, "netlist_convert: %s\n", e.what());
        return 1;
    }
    return 0;
}
