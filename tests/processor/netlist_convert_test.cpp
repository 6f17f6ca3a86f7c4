// The converter from the synthesis result to the processor system's data file: it refuses a
// netlist with a cell that is not a unit of the library, a net driven twice or not at all, an
// undefined constant, or connections that do not fit the units, naming the cell and the net;
// a good netlist becomes a data file that the engine reads, with every net a signal.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/data_files/data_file.h"
#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/json.h"
#include "tools/processor_flow/netlist_convert.h"

namespace {

namespace flow = nelto::processor_flow;
namespace engine = nelto::engine;

constexpr const char* kDff = "dolmin_a_0350208134_1521797606";  // dff_plain: q; c, d

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    "ready_net": {"direction": "output", "bits": [5]})";

std::string dff(const std::string& name, const std::string& q, const std::string& c, const std::string& d) {
    return "\"" + name + R"(": {"hide_name": 0, "type": ")" + kDff + R"(", "connections": {"q": )" + q + R"(, "c": )" +
           c + R"(, "d": )" + d + "}}";
}

std::string lut(const std::string& name, const std::string& table, const std::string& a, const std::string& y) {
    return "\"" + name + R"(": {"hide_name": 1, "type": "$lut", "parameters": {"LUT": ")" + table +
           R"(", "WIDTH": "00000000000000000000000000000001"}, "connections": {"A": )" + a + R"(, "Y": )" + y + "}}";
}

std::string conversion_error(const std::string& text) {
    try {
        const flow::Netlist n = flow::read_yosys_netlist(text, "synth.json", "vindarelle_nelto");
        const std::string boundary_path = std::string(NELTO_SOURCE_DIR) + "/processor/flow/vindarelle_nelto_boundary.didat";
        const std::string boundary_text = read_file(boundary_path);
        flow::convert_netlist(n, engine::parse_unit(boundary_text, "boundary.didat"), boundary_text, units());
    } catch (const flow::FlowError& e) {
        return e.what();
    }
    return "(converted)";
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
        {"not a netlist", "{\"modules\": [1, 2]}", "synth.json:1: 'netlist': field 'modules' has the wrong kind"},
        {"another module", R"({"modules": {"top": {}}})", "'vindarelle_nelto': the netlist has no module of that name"},
    };
    for (const Case& c : cases) {
        const std::string error = conversion_error(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ":\n  " << error;
    }
}

TEST(NetlistConvert, WritesTheBoundaryThenEveryNetAsASignalAndEveryCellAsAnInstance) {
    const flow::Netlist n = flow::read_yosys_netlist(kToggle, "synth.json", "vindarelle_nelto");
    const std::string boundary_text = read_file(std::string(NELTO_SOURCE_DIR) + "/processor/flow/vindarelle_nelto_boundary.didat");
    const flow::Conversion c =
        flow::convert_netlist(n, engine::parse_unit(boundary_text, "boundary.didat"), boundary_text, units());
    ASSERT_EQ(c.data_file.substr(0, boundary_text.size()), boundary_text);
    const engine::UnitData unit = engine::parse_unit(c.data_file, "converted.didat");
    std::map<std::string, const engine::InstanceDecl*> instances;
    for (const auto& i : unit.instances) instances[i.name] = &i;
    ASSERT_EQ(instances.size(), 2u);
    ASSERT_TRUE(instances.count("toggle"));
    const engine::InstanceDecl& ff = *instances.at("toggle");
    EXPECT_EQ(ff.unit, kDff);
    std::map<std::string, std::string> ports;
    for (const auto& p : ff.ports) ports[p.port] = p.text;
    // q drives the boundary signal that the copy process reads; d is the inverter's output,
    // named after its yosys net; the clock is the port.
    EXPECT_EQ(ports["q"], "ready_net");
    EXPECT_EQ(ports["c"], "clk");
    EXPECT_EQ(ports["d"], "next");
    // The inverter is the one-input lookup table, named after the net it drives.
    ASSERT_TRUE(instances.count("inv_next"));
    EXPECT_EQ(instances.at("inv_next")->unit, flow::kInverterUnit);
    EXPECT_EQ(c.instances.at(kDff), 1);
    EXPECT_EQ(c.instances.at(flow::kInverterUnit), 1);
    EXPECT_EQ(c.tables.size(), 159u);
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
