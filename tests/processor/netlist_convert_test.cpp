// The converter from the synthesis result to the processor system's data file: it refuses a
// netlist with a cell that is not a unit of the library, a net driven twice or not at all, an
// undefined constant, or connections that do not fit the units, naming the cell and the net;
// a good netlist becomes a data file that the engine reads, with every net a signal.
#include <gtest/gtest.h>
#include <algorithm>
#include <bitset>
#include <optional>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/data_files/data_file.h"
#include "tools/block_ram_gen/unit_spec.h"
#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/json.h"
#include "tools/processor_flow/netlist_convert.h"

namespace {

namespace flow = nelto::processor_flow;
namespace engine = nelto::engine;

constexpr const char* kDff = "dolmin_a_0350208134_1521797606";  // dff_plain: q; c, d

const flow::UnitLookup& units() {
    static std::map<std::string, engine::UnitData> cache;
    static const flow::UnitLookup lookup = [](const std::string& unit) -> const engine::UnitData& {
        if (auto it = cache.find(unit); it != cache.end()) return it->second;
        const std::string path = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_" + unit.substr(9) + ".didat";
        return cache.emplace(unit, engine::load_unit(std::string(NELTO_SOURCE_DIR) + "/" + path, path)).first->second;
    };
    return lookup;
}

// A yosys netlist of the processor system's module with these ports and cells (JSON text).
std::string netlist(const std::string& ports, const std::string& cells, const std::string& netnames = "") {
    return R"({"creator": "test", "modules": {"vindarelle_nelto": {"ports": {)" + ports + R"(}, "cells": {)" + cells +
           R"(}, "netnames": {)" + netnames + "}}}}";
}

const std::string kPorts = R"("clk": {"direction": "input", "bits": [2]}, "reset": {"direction": "input", "bits": [3]},
    "ready_net": {"direction": "output", "bits": [5]}, "bus": {"direction": "output", "bits": ["1", "0", "0", "1"]})";

std::string dff(const std::string& name, const std::string& q, const std::string& c, const std::string& d) {
    return "\"" + name + R"(": {"hide_name": 0, "type": ")" + kDff + R"(", "connections": {"q": )" + q + R"(, "c": )" +
           c + R"(, "d": )" + d + "}}";
}

// A lookup table whose WIDTH is the width of its input A unless the case gives its own.
std::string lut(const std::string& name, const std::string& table, const std::string& a, const std::string& y,
                std::optional<std::string> width = std::nullopt) {
    if (!width) {
        const auto bits = std::count(a.begin(), a.end(), ',') + 1;
        width = R"("WIDTH": ")" + std::bitset<32>(static_cast<unsigned long long>(bits)).to_string() + "\"";
    }
    return "\"" + name + R"(": {"hide_name": 1, "type": "$lut", "parameters": {"LUT": ")" + table + "\"" +
           (width->empty() ? "" : ", " + *width) + R"(}, "connections": {"A": )" + a + R"(, "Y": )" + y + "}}";
}

// A boundary like the processor system's: two inputs, a vector output the netlist drives
// directly, and an output that a copy process drives from a signal of the netlist.
const std::string kBoundary = R"toml(format = 1
unit = "work_a_0815902788_0632001823"
kind = "architecture"
source = "boundary.vhd"
entity = "vindarelle_nelto"

[[ports]]
name = "clk"
mode = "in"
type = "std_logic"

[[ports]]
name = "reset"
mode = "in"
type = "std_logic"

[[ports]]
name = "bus"
mode = "out"
type = "std_logic_vector(3 downto 0)"

[[ports]]
name = "ready"
mode = "out"
type = "std_logic"

[[signals]]
name = "ready_net"
type = "std_logic"

[[processes]]
name = "copy_ready"
waits = [["ready_net"]]
drivers = [{ target = "ready", port = true }]
)toml";

flow::Conversion convert(const std::string& text) {
    const flow::Netlist n = flow::read_yosys_netlist(text, "synth.json", "vindarelle_nelto");
    return flow::convert_netlist(n, engine::parse_unit(kBoundary, "boundary.didat"), kBoundary, units());
}

std::string conversion_error(const std::string& text) {
    try {
        convert(text);
    } catch (const flow::FlowError& e) {
        return e.what();
    }
    return "(converted)";
}

// The instances of a converted data file by name, with their port actuals by formal.
struct Converted {
    engine::UnitData unit;
    std::map<std::string, const engine::InstanceDecl*> instances;
    std::string unit_of(const std::string& instance) const { return instances.at(instance)->unit; }
    std::string actual(const std::string& instance, const std::string& port) const {
        for (const auto& p : instances.at(instance)->ports)
            if (p.port == port) return p.text;
        return "(no port " + port + ")";
    }
    const engine::ObjectDecl* signal(const std::string& name) const {
        for (const auto& s : unit.signals)
            if (s.name == name) return &s;
        return nullptr;
    }
};

Converted parsed(const flow::Conversion& c) {
    Converted out{engine::parse_unit(c.data_file, "converted.didat"), {}};
    for (const auto& i : out.unit.instances) out.instances[i.name] = &i;
    return out;
}

// A flip-flop that toggles: ready_net = q, d = not q.
const std::string kToggle = netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") + ", " + lut("inv", "01", "[5]", "[4]"),
                                    R"("ready_net": {"hide_name": 0, "bits": [5]}, "next": {"hide_name": 0, "bits": [4]})");

TEST(NetlistConvert, RefusesBadNetlistsNamingTheCellAndTheNet) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"a cell that is not a unit",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") +
                             R"(, "gate": {"hide_name": 0, "type": "$_AND_", "connections": {"A": [5], "B": [3], "Y": [4]}})"),
         "synth.json: cell 'gate' is of type '$_AND_', which is not a unit of the cell library"},
        {"a unit of the library the flow does not place",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") +
                             R"(, "pin": {"hide_name": 0, "type": "dolmin_a_1525108159_2393828108", "connections": {"o": [4], "i": [3]}})"),
         "cell 'pin' is of type 'dolmin_a_1525108159_2393828108', which is not a unit of the cell library"},
        {"a net driven twice",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") + ", " + dff("other", "[5]", "[2]", "[3]") + ", " +
                             lut("inv", "01", "[5]", "[4]"),
                 R"("ready_net": {"hide_name": 0, "bits": [5]})"),
         "synth.json: net 'ready_net' is driven twice: by cell 'toggle' (port q) and by cell 'other' (port q)"},
        {"a net driven by an input port and a cell",
         netlist(kPorts, dff("toggle", "[3]", "[2]", "[5]"), R"("reset": {"hide_name": 0, "bits": [3]})"),
         "net 'reset' is driven twice: by input port 'reset' and by cell 'toggle' (port q)"},
        {"a net that nothing drives",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[9]"), R"("floating": {"hide_name": 0, "bits": [9]})"),
         "synth.json: net 'floating', read by cell 'toggle' (port d), is not driven"},
        {"an output port that nothing drives", netlist(kPorts, ""), "net '$5', read by output port 'ready_net', is not driven"},
        {"an undefined constant", netlist(kPorts, dff("toggle", "[5]", "[2]", "[\"x\"]")),
         "synth.json: cell 'toggle' (port d) reads the undefined constant 'x'"},
        {"a port the unit does not have",
         netlist(kPorts, R"("toggle": {"hide_name": 0, "type": ")" + std::string(kDff) +
                             R"(", "connections": {"q": [5], "c": [2], "d": [3], "en": [3]}})"),
         "cell 'toggle' connects port 'en', which unit dolmin_a_0350208134_1521797606 does not have"},
        {"a port of another width", netlist(kPorts, dff("toggle", "[5, 6]", "[2]", "[3]")),
         "cell 'toggle' connects 2 bits to port 'q' of 1"},
        {"an input left open",
         netlist(kPorts, R"("toggle": {"hide_name": 0, "type": ")" + std::string(kDff) + R"(", "connections": {"q": [5], "c": [2]}})"),
         "cell 'toggle' leaves input 'd' of unit dolmin_a_0350208134_1521797606 unconnected"},
        {"a slice number out of range",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[3]") +
                             R"(, "ram": {"hide_name": 0, "type": "bram_slice", "parameters": {"SLICE": "00000000000000000000000000010000"},
                  "connections": {"clka": [2], "ena": [3], "addra": [3,3,3,3,3,3,3,3,3,3,3,3,3], "douta": [7, 8],
                  "clkb": [2], "enb": [3], "web": [3], "addrb": [3,3,3,3,3,3,3,3,3,3,3,3,3], "dinb": [3, 3]}})"),
         "cell 'ram': block RAM slice parameter SLICE is not 0 to 15"},
        {"an output the boundary does not have",
         netlist(kPorts + R"(, "blink": {"direction": "output", "bits": [5]})", dff("toggle", "[5]", "[2]", "[4]") + ", " +
                                                                                 lut("inv", "01", "[5]", "[4]")),
         "synth.json: output port 'blink' is neither a port nor a signal of the boundary file"},
        {"a port of another width than the boundary's",
         netlist(R"("clk": {"direction": "input", "bits": [2, 3]})", ""),
         "port 'clk' has 2 bits, the boundary file's 'clk' 1"},
        {"a copy's signal the netlist does not drive",
         netlist(R"("clk": {"direction": "input", "bits": [2]}, "bus": {"direction": "output", "bits": ["1", "0", "0", "1"]})", ""),
         "synth.json: the boundary file's signal 'ready_net' is not an output of the netlist, so nothing would drive it"},
        {"an output port the netlist does not drive", netlist(R"("ready_net": {"direction": "output", "bits": ["0"]})", ""),
         "synth.json: the boundary file's output port 'bus' is neither an output of the netlist nor driven by a copy process"},
        {"a lookup table without WIDTH",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") + ", " + lut("inv", "01", "[5]", "[4]", "")),
         "synth.json: cell 'inv' (a lookup table) has no parameter WIDTH"},
        {"a lookup table whose WIDTH is not its inputs' width",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") + ", " +
                             lut("inv", "0101", "[5, 5]", "[4]", R"("WIDTH": "00000000000000000000000000000100")")),
         "synth.json: cell 'inv' (a lookup table): WIDTH is 4 but port A has 2 bits"},
        {"a lookup table whose WIDTH is not a binary number",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") + ", " + lut("inv", "01", "[5]", "[4]", R"("WIDTH": "1x")")),
         "synth.json: cell 'inv' (a lookup table): WIDTH '1x' is not a binary number from 0 to 65535"},
        {"a lookup table whose WIDTH is out of range",
         netlist(kPorts, dff("toggle", "[5]", "[2]", "[4]") + ", " +
                             lut("inv", "01", "[5]", "[4]", R"("WIDTH": "10000000000000000")")),
         "WIDTH '10000000000000000' is not a binary number from 0 to 65535"},
        {"not a netlist", "{\"modules\": [1, 2]}", "synth.json:1: 'netlist': field 'modules' has the wrong kind"},
        {"another module", R"({"modules": {"top": {}}})", "'vindarelle_nelto': the netlist has no module of that name"},
    };
    for (const Case& c : cases) {
        const std::string error = conversion_error(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ":\n  " << error;
    }
}

TEST(NetlistConvert, WritesTheBoundaryThenEveryNetAsASignalAndEveryCellAsAnInstance) {
    const flow::Conversion c = convert(kToggle);
    ASSERT_EQ(c.data_file.substr(0, kBoundary.size()), kBoundary);
    const Converted d = parsed(c);
    // The flip-flop, the inverter, and a tie for each constant bit of `bus`.
    ASSERT_EQ(d.instances.size(), 6u);
    EXPECT_EQ(d.unit_of("toggle"), kDff);
    // q drives the signal that the copy process reads; d is the inverter's output, named after
    // its yosys net; the clock is the port.
    EXPECT_EQ(d.actual("toggle", "q"), "ready_net");
    EXPECT_EQ(d.actual("toggle", "c"), "clk");
    EXPECT_EQ(d.actual("toggle", "d"), "next");
    // The inverter is the one-input lookup table, named after the net it drives.
    EXPECT_EQ(d.unit_of("inv_next"), flow::kInverterUnit);
    EXPECT_EQ(d.actual("inv_next", "i0"), "ready_net");
    // bus(3 downto 0) = "1001": its elements are driven by constant drivers.
    EXPECT_EQ(d.unit_of("tie_bus_3"), "dolmin_a_2562466605_1496654361");
    EXPECT_EQ(d.actual("tie_bus_3", "o"), "bus(3)");
    EXPECT_EQ(d.unit_of("tie_bus_1"), "dolmin_a_1717296735_4086321779");
    EXPECT_EQ(c.instances.at(kDff), 1);
    EXPECT_EQ(c.instances.at(flow::kInverterUnit), 1);
    EXPECT_EQ(c.tables.size(), 159u);
}

// A multiplexer whose select comes from a register takes the second input only for '1'; one whose
// select is a table's output is the first multiplexer unit; the inverter of a table's output is
// the inverter gate; each connects its pins by the unit's port names.
TEST(NetlistConvert, SelectionsAndInvertersBecomeTheGatesWhatDrivesThemCallsFor) {
    const std::string cells = dff("toggle", "[5]", "[2]", "[4]") + ", " + lut("inv", "01", "[5]", "[4]") + ", " +
                              lut("by_register", "11001010", "[3, 4, 5]", "[6]") + ", " + lut("both", "1000", "[3, 6]", "[7]") +
                              ", " + lut("by_table", "11001010", "[3, 5, 7]", "[8]") + ", " + lut("not_table", "01", "[7]", "[9]") +
                              ", " + dff("sink", "[10]", "[2]", "[8]") + ", " + dff("sink2", "[11]", "[2]", "[9]");
    const Converted d = parsed(convert(netlist(kPorts, cells,
                                               R"("ready_net": {"hide_name": 0, "bits": [5]}, "next": {"hide_name": 0, "bits": [4]},
        "weak": {"hide_name": 0, "bits": [6]}, "both": {"hide_name": 0, "bits": [7]}, "strong": {"hide_name": 0, "bits": [8]},
        "inverted": {"hide_name": 0, "bits": [9]})")));
    struct Case {
        const char* instance;
        const char* unit;
        std::vector<std::pair<const char*, const char*>> ports;
    };
    const Case cases[] = {
        {"mux_weak", flow::kOneSelectsSecondUnit, {{"o", "weak"}, {"i0", "reset"}, {"i1", "next"}, {"s", "ready_net"}}},
        {"mux_strong", flow::kMuxUnit, {{"o", "strong"}, {"i0", "reset"}, {"i1", "ready_net"}, {"s", "both"}}},
        {"inv_inverted", flow::kInverterGateUnit, {{"o", "inverted"}, {"i0", "both"}}},
        {"inv_next", flow::kInverterUnit, {{"o", "next"}, {"i0", "ready_net"}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(d.instances.count(c.instance)) << c.instance;
        EXPECT_EQ(d.unit_of(c.instance), c.unit) << c.instance;
        for (const auto& [port, signal] : c.ports) EXPECT_EQ(d.actual(c.instance, port), signal) << c.instance << " " << port;
    }
}

// Two block RAM slices: each becomes its block RAM unit, with the ports' roles by position; the
// addresses and write enables they share are one signal each, whose constant elements keep
// their initial value; an address bit that is also a boundary signal reaches the address
// signal through a copy.
TEST(NetlistConvert, BlockRamSlicesBecomeTheBlockRamUnitsWithSharedVectorSignals) {
    std::string address_a = "[", address_b = "[5";
    for (int k = 0; k < 13; ++k) address_a += std::string(k ? ", " : "") + std::to_string(20 + k);
    for (int k = 1; k < 13; ++k) address_b += ", " + std::to_string(40 + k);
    address_a += "]";
    address_b += "]";
    std::string cells = dff("toggle", "[5]", "[2]", "[4]") + ", " + lut("inv", "01", "[5]", "[4]");
    for (int slice = 0; slice < 2; ++slice) {
        const std::string d = std::to_string(60 + 10 * slice), q = std::to_string(80 + 10 * slice);
        cells += R"(, "ram)" + std::to_string(slice) + R"(": {"hide_name": 0, "type": "bram_slice", "parameters": {"SLICE": ")" +
                 std::string(slice ? "1" : "0") + R"("}, "connections": {"clka": [2], "ena": [3], "addra": )" + address_a +
                 R"(, "douta": [)" + q + ", " + q + R"(1], "clkb": [2], "enb": [3], "web": [4], "addrb": )" + address_b +
                 R"(, "dinb": [)" + d + ", " + d + R"(1]}})";
    }
    // Flip-flops drive the address and data bits.
    for (int k = 0; k < 13; ++k) cells += ", " + dff("fa" + std::to_string(k), "[" + std::to_string(20 + k) + "]", "[2]", "[3]");
    for (int k = 1; k < 13; ++k) cells += ", " + dff("fb" + std::to_string(k), "[" + std::to_string(40 + k) + "]", "[2]", "[3]");
    for (const char* n : {"60", "601", "70", "701"}) cells += std::string(", ") + dff(std::string("fd") + n, std::string("[") + n + "]", "[2]", "[3]");
    const Converted d = parsed(convert(netlist(kPorts, cells, R"("ready_net": {"hide_name": 0, "bits": [5]})")));
    const auto design = nelto::block_ram_gen::design_units();
    ASSERT_EQ(d.unit_of("ram0"), design[0].unit);
    ASSERT_EQ(d.unit_of("ram1"), design[1].unit);
    // Port A's address (13 downto 1 the word, 0 tied low) is shared by both slices.
    const std::string address = d.actual("ram0", "address_a");
    EXPECT_EQ(d.actual("ram1", "address_a"), address);
    ASSERT_NE(d.signal(address), nullptr);
    EXPECT_EQ(engine::format_value(d.signal(address)->value), "UUUUUUUUUUUUU0");
    EXPECT_EQ(d.actual("fa0", "q"), address + "(1)");
    // Port B's address bit 1 is ready_net through a copy (an and gate with its input tied high).
    const std::string address_b_name = d.actual("ram0", "address_b");
    EXPECT_EQ(d.actual("ram1", "address_b"), address_b_name);
    const std::string copy = "copy_" + address_b_name + "_1";
    EXPECT_EQ(d.unit_of(copy), flow::kCopyUnit);
    EXPECT_EQ(d.actual(copy, "o"), address_b_name + "(1)");
    EXPECT_EQ(d.actual(copy, "i0"), "ready_net");
    EXPECT_EQ(d.actual(copy, "i1"), "vcc");
    // The write enables: element 0 from `web`, 3 .. 1 low; the data inputs differ per slice.
    const std::string enables = d.actual("ram0", "write_enable_b");
    EXPECT_EQ(d.actual("ram1", "write_enable_b"), enables);
    EXPECT_EQ(engine::format_value(d.signal(enables)->value), "000U");
    EXPECT_NE(d.actual("ram0", "data_in_b"), d.actual("ram1", "data_in_b"));
    EXPECT_EQ(d.actual("ram0", "data_in_a"), "\"00000000000000000000000000000000\"");
    EXPECT_EQ(d.actual("ram0", "parity_out_a"), "open");
    EXPECT_EQ(d.actual("ram0", "set_reset_b"), "gnd");
    EXPECT_EQ(d.actual("ram0", "enable_b"), "reset");
    // Each output is a 32-element signal of its own; an output left unconnected is open.
    EXPECT_EQ(d.actual("ram0", "data_out_a"), "ram0_data_out_a");
    EXPECT_EQ(d.actual("ram1", "data_out_a"), "ram1_data_out_a");
    EXPECT_EQ(d.actual("ram1", "data_out_b"), "open");
}

TEST(Json, ReadsYosysTextAndNamesTheLineOfAFault) {
    const auto v = flow::json::parse("{\"a\": [1, -2, \"x\\u0041\"], \"b\": {\"c\": true, \"d\": null}}", "t.json");
    ASSERT_EQ(v.members.size(), 2u);
    EXPECT_EQ(v.members[0].first, "a");
    EXPECT_EQ(v.find("a")->items[1].integer, -2);
    EXPECT_EQ(v.find("a")->items[2].text, "xA");
    EXPECT_TRUE(v.find("b")->find("c")->flag);
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{\n\"a\": [1,\n 2\n", "t.json:4: expected ']'"},
        {"{\"a\": 1.5}", "t.json:1: a number that is not an integer"},
        {"{\"a\" 1}", "t.json:1: expected ':'"},
        {"{\"a\": \"b}", "t.json:1: unterminated string"},
        {"{} x", "t.json:1: text after the end of the document"},
        {"[1, 2", "t.json:1: expected ']'"},
        {"{\"a\": \"\\q\"}", "t.json:1: bad escape '\\q'"},
    };
    for (const Case& c : cases) {
        try {
            flow::json::parse(c.text, "t.json");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const flow::FlowError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
    // Deeply nested text is refused instead of exhausting the stack.
    EXPECT_THROW(flow::json::parse(std::string(100000, '['), "t.json"), flow::FlowError);
}

}  // namespace
