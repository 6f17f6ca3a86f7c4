#include "bench/grid/top_unit.h"

#include <cinttypes>
#include <cstdio>

#include "bench/cells/cells.h"
#include "platform/engine/registry.h"

namespace nelto::bench {

namespace {

// A TOML basic string.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* unit_of(CellKind kind) {
    switch (kind) {
        case CellKind::lut6: return kLut6Unit;
        case CellKind::lut4: return kLut4Unit;
        case CellKind::dff: return kDffUnit;
    }
    return "";
}

std::string init_value(const Cell& cell) {
    char text[32];
    switch (cell.kind) {
        case CellKind::lut6: std::snprintf(text, sizeof text, "'x\"%016" PRIX64 "\"'", cell.init); break;
        case CellKind::lut4: std::snprintf(text, sizeof text, "'x\"%04" PRIX64 "\"'", cell.init); break;
        case CellKind::dff: std::snprintf(text, sizeof text, "\"%d\"", int(cell.init)); break;
    }
    return text;
}

void append_ports(std::string& out, const Cell& cell) {
    if (cell.kind == CellKind::dff) {
        out += "q = " + quoted(cell.output) + ", clk = " + quoted(cell.inputs[0]) + ", d = " + quoted(cell.inputs[1]);
        return;
    }
    out += "o = " + quoted(cell.output);
    for (size_t k = 0; k < cell.inputs.size(); ++k) out += ", i" + std::to_string(k) + " = " + quoted(cell.inputs[k]);
}

}  // namespace

std::string top_unit_text(const Netlist& netlist) {
    std::string out;
    out += "# Generated from the netlist " + netlist.path + "\n";
    out += "format = 1\nunit = " + quoted(kGridTopUnit) + "\nkind = \"architecture\"\n";
    out += "source = " + quoted(netlist.path) + "\nentity = " + quoted(kGridTopUnit) + "\n\n";

    // Every net is driven by exactly one cell or by the clock (the parser saw to that).
    out += "signals = [\n  { name = " + quoted(kClockNet) + ", type = \"std_logic\" },\n";
    for (const Cell& cell : netlist.cells) out += "  { name = " + quoted(cell.output) + ", type = \"std_logic\" },\n";
    out += "]\n\n";

    out += "instances = [\n  { name = " + quoted(kClockInstance) + ", unit = " + quoted(kClockUnit) +
           ", ports = { clk = " + quoted(kClockNet) + " } },\n";
    for (const Cell& cell : netlist.cells) {
        out += "  { name = " + quoted(cell.name) + ", unit = " + quoted(unit_of(cell.kind)) + ", ports = { ";
        append_ports(out, cell);
        out += " }, parameters = { init = " + init_value(cell) + " } },\n";
    }
    out += "]\n";
    return out;
}

void register_grid_design(const Netlist& netlist) {
    register_bench_cells();
    engine::register_unit_text(kGridTopUnit, top_unit_text(netlist), netlist.path + " (top unit)");
}

}  // namespace nelto::bench
