#include "bench/grid/top_unit.h"

#include <cinttypes>
#include <cstdio>

#include <span>
#include <string_view>
#include <unordered_set>

#include "bench/cells/cells.h"
#include "platform/engine/core/registry.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/stdpkg/registration.h"
#include "primitives/registrations_a.h"
#include "primitives/registrations_b.h"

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

// The nets the lut6 cells drive, in CellSet::real (the other set does not tell them apart).
std::unordered_set<std::string_view> lut6_outputs_of(const Netlist& netlist, CellSet cells) {
    std::unordered_set<std::string_view> outputs;
    if (cells == CellSet::real)
        for (const Cell& cell : netlist.cells)
            if (cell.kind == CellKind::lut6) outputs.insert(cell.output);
    return outputs;
}

// The cells that become library units in CellSet::real: every lut6 and every dff fed by one.
bool is_real(const Cell& cell, CellSet cells, const std::unordered_set<std::string_view>& lut6_outputs) {
    if (cells != CellSet::real) return false;
    if (cell.kind == CellKind::lut6) return true;
    return cell.kind == CellKind::dff && lut6_outputs.count(cell.inputs[1]) > 0;
}

const char* unit_of(CellKind kind, bool real) {
    if (real) return kind == CellKind::lut6 ? kRealLut6Unit : kRealDffUnit;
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

void append_ports(std::string& out, const Cell& cell, bool real) {
    if (cell.kind == CellKind::dff) {
        out += "q = " + quoted(cell.output) + (real ? ", c = " : ", clk = ") + quoted(cell.inputs[0]) +
               ", d = " + quoted(cell.inputs[1]);
        return;
    }
    out += "o = " + quoted(cell.output);
    for (size_t k = 0; k < cell.inputs.size(); ++k) out += ", i" + std::to_string(k) + " = " + quoted(cell.inputs[k]);
}

}  // namespace

std::string top_unit_text(const Netlist& netlist, CellSet cells) {
    const auto lut6_outputs = lut6_outputs_of(netlist, cells);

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
        const bool real = is_real(cell, cells, lut6_outputs);
        out += "  { name = " + quoted(cell.name) + ", unit = " + quoted(unit_of(cell.kind, real)) + ", ports = { ";
        append_ports(out, cell, real);
        out += " }";
        // The library flip-flop has no start-value parameter.
        if (!(real && cell.kind == CellKind::dff)) out += ", parameters = { init = " + init_value(cell) + " }";
        out += " },\n";
    }
    out += "]\n";
    return out;
}

namespace {

// The top unit with its cells in an instance table: the declarations of the text form, each
// cell keeping only its names, line and INIT text.
engine::UnitData top_unit_with_table(const Netlist& netlist, CellSet cells) {
    // A netlist of one cell of each kind, read by the data-file reader, gives the declarations
    // that the cells of that kind share: the same types, values and flags as the text form.
    Netlist sample;
    sample.path = netlist.path;
    sample.cells = {{CellKind::lut6, "s_lut6", 0, "s_y6", {"clk", "clk", "clk", "clk", "clk", "clk"}, 1},
                    {CellKind::lut4, "s_lut4", 0, "s_y4", {"clk", "clk", "clk", "clk"}, 2},
                    {CellKind::dff, "s_dff6", 0, "s_q6", {"clk", "s_y6"}, 3},
                    {CellKind::dff, "s_dff4", 0, "s_q4", {"clk", "s_y4"}, 4}};
    engine::UnitData unit = engine::parse_unit(top_unit_text(sample, cells), netlist.path);
    engine::InstanceTable& table = unit.instance_table;
    const uint32_t lut6 = table.add_kind(unit.instances.at(1));
    const uint32_t lut4 = table.add_kind(unit.instances.at(2));
    const uint32_t dff_after_lut6 = table.add_kind(unit.instances.at(3));
    const uint32_t dff = table.add_kind(unit.instances.at(4));
    const engine::ObjectDecl signal = unit.signals.at(0);
    const auto lut6_outputs = lut6_outputs_of(netlist, cells);

    unit.source = netlist.path;
    unit.signals.resize(1);
    unit.signals.reserve(netlist.cells.size() + 1);
    for (const Cell& cell : netlist.cells) {
        engine::ObjectDecl& s = unit.signals.emplace_back(signal);
        s.name = cell.output;
        s.line = cell.line;
    }
    unit.instances.resize(1);  // the harness clock
    table.reserve(netlist.cells.size(), netlist.cells.size() * 96);
    std::string_view texts[9];
    for (const Cell& cell : netlist.cells) {
        uint32_t kind = dff;
        if (cell.kind == CellKind::lut6) kind = lut6;
        else if (cell.kind == CellKind::lut4) kind = lut4;
        else if (is_real(cell, cells, lut6_outputs)) kind = dff_after_lut6;
        // The label, the ports in the order the text writes them (the output, then the inputs),
        // then the INIT as the TOML string's content.
        size_t n = 0;
        texts[n++] = cell.name;
        texts[n++] = cell.output;
        for (const std::string& input : cell.inputs) texts[n++] = input;
        const std::string init = init_value(cell);
        if (!table.kind(kind).parameters.empty()) texts[n++] = std::string_view(init).substr(1, init.size() - 2);
        table.add(kind, cell.line, std::span<const std::string_view>(texts, n));
    }
    return unit;
}

}  // namespace

engine::UnitData top_unit_data(const Netlist& netlist, CellSet cells) {
    engine::UnitData unit = top_unit_with_table(netlist, cells);
    unit.instances.reserve(unit.instances.size() + unit.instance_table.size());
    for (size_t k = 0; k < unit.instance_table.size(); ++k) unit.instances.push_back(unit.instance_table.at(k, unit.path));
    unit.instance_table.release();
    return unit;
}

void register_grid_design(const Netlist& netlist, CellSet cells) {
    if (cells == CellSet::real) {
        // Start-up's order: std_logic_1164, numeric_std, the global set/reset package, textio,
        // VITAL_Timing, VITAL_Primitives, the support package, then the remaining four.
        ieee_p_2592010699_init();
        ieee_p_1242562249_init();
        dolmin_p_0947159679_init();
        std_textio_init();
        ieee_p_2717149903_init();
        ieee_p_1367372525_init();
        dolmin_p_3222816464_init();
        ieee_p_3499444699_init();
        ieee_p_3620187407_init();
        ieee_p_0774719531_init();
        ieee_p_3564397177_init();
        dolmin_a_1617673051_3634591992_init();
        dolmin_a_0350208134_1521797606_init();
    }
    register_bench_cells();
    engine::register_unit_data(top_unit_with_table(netlist, cells));
}

}  // namespace nelto::bench
