// Converts the synthesis result of the soft-processor system into its data file and chooses the
// lookup-table units' tables:
//   netlist_convert <synthesis.json> <boundary file> <data root> <data file out> <tables out>
// The boundary file is the unit's header, ports, copy-source signals and copy processes; the
// units' data files are read under the data root. Exit status 0 written, 1 a bad netlist or
// data file (the message names the file, the cell and the net), 2 a bad command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/data_files/data_file.h"
#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/netlist_convert.h"

namespace flow = nelto::processor_flow;
namespace engine = nelto::engine;

namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw flow::FlowError(path + ": cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw flow::FlowError(path.string() + ": cannot write the file");
}

}  // namespace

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
        const std::string boundary_text = read_text(boundary_path);
        const engine::UnitData boundary = engine::parse_unit(boundary_text, boundary_path);
        const flow::Netlist netlist = flow::read_yosys_netlist(read_text(netlist_path), netlist_path, boundary.entity);
        const flow::Conversion result = flow::convert_netlist(netlist, boundary, boundary_text, units);
        write_text(argv[4], result.data_file);
        write_text(argv[5], flow::tables_text(result.tables));
    } catch (const std::exception& e) {  // flow and data-file errors, and any other
        std::fprintf(stderr, "netlist_convert: %s\n", e.what());
        return 1;
    }
    return 0;
}
