#include "fuzz/elaboration_harness.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include <toml++/toml.h>

#include "engine/qni.h"
#include "engine/tables.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/testbench/testbench.h"
#include "platform/stdpkg/registration.h"
#include "startup/package_images.h"

namespace nelto::fuzz {

namespace {

// The top: two signals of its own, and one signal `dut_<port>` of the port's own type for each
// port of the fuzzed unit without an `initial`, which the port map associates with it (the unit's
// types are copied, so that these signals can name them). A port with an `initial` is left out
// of the port map and reads its default, as an `in` port may only then.
std::string top_text(std::string_view unit_text) {
    const toml::table unit = toml::parse(unit_text);  // the unit's reader took it
    toml::array signals{toml::table{{"name", "clk"}, {"type", "std_logic"}},
                        toml::table{{"name", "bus"}, {"type", "std_logic_vector(7 downto 0)"}}};
    toml::table port_map;
    if (const toml::array* ports = unit["ports"].as_array())
        for (const toml::node& node : *ports) {
            const toml::table& port = *node.as_table();
            if (port.contains("initial")) continue;
            const std::string name = port["name"].value_or(std::string());
            signals.push_back(toml::table{{"name", "dut_" + name}, {"type", port["type"].value_or(std::string())}});
            port_map.insert(name, "dut_" + name);
        }
    toml::table dut{{"name", "dut"}, {"unit", "fz_unit"}};
    if (!port_map.empty()) dut.insert("ports", std::move(port_map));
    toml::table top{{"format", 1}, {"unit", "fz_top"}, {"kind", "architecture"}, {"source", "fz_top.vhd"}};
    if (const toml::array* types = unit["types"].as_array()) top.insert("types", *types);
    top.insert("signals", std::move(signals));
    top.insert("instances", toml::array{std::move(dut)});
    std::ostringstream text;
    text << top << '\n';
    return text.str();
}

// A unit the fuzzed one may instantiate: a port of each mode, a parameter, and a process that
// reads the in port and drives the others.
constexpr const char* kLeaf = R"d(format = 1
unit = "fz_leaf"
kind = "architecture"
source = "fz_leaf.vhd"
[[parameters]]
name = "n"
type = "integer"
value = 1
[[ports]]
name = "d"
mode = "in"
type = "std_logic"
[[ports]]
name = "q"
mode = "out"
type = "std_logic"
[[ports]]
name = "io"
mode = "inout"
type = "std_logic"
[[ports]]
name = "b"
mode = "buffer"
type = "std_logic"
[[processes]]
name = "p"
waits = [["d"]]
drivers = [{ target = "q" }, { target = "io" }, { target = "b" }]
)d";

// A package it may call and wait on.
constexpr const char* kPackage = R"d(format = 1
unit = "fz_pkg"
kind = "package"
source = "fz_pkg.vhd"
subprograms = 2
[[signals]]
name = "gsr"
type = "std_logic"
)d";

void no_op(char*) {}

// A process table of `count` no-op entries, its header saying so.
const qni_process_fn* no_op_processes(std::size_t count) {
    struct Table {
        qni_table_header header;
        qni_process_fn entries[1];
    };
    static std::map<std::size_t, std::unique_ptr<char[]>> tables;
    auto& storage = tables[count];
    if (!storage) {
        storage = std::make_unique<char[]>(sizeof(qni_table_header) + sizeof(qni_process_fn) * (count ? count : 1));
        auto* header = reinterpret_cast<qni_table_header*>(storage.get());
        *header = {QNI_TABLE_MAGIC, uint32_t(count), nullptr, nullptr, 0};
        auto* entries = reinterpret_cast<qni_process_fn*>(storage.get() + sizeof(qni_table_header));
        for (std::size_t i = 0; i < count; ++i) entries[i] = &no_op;
    }
    return reinterpret_cast<const qni_process_fn*>(storage.get() + sizeof(qni_table_header));
}

// The subprograms of the fuzzed unit ("own") and of the package: an integer and a real function.
int32_t twice(char*, int32_t value) { return int32_t(uint32_t(value) * 2u); }
double half(char*, double value) { return value / 2; }
const auto kOwnSubprograms = qni::make_subprogram_table(&twice, &half);

// Process tables larger than this are not made: the engine must refuse the count anyway.
constexpr std::size_t kMostProcesses = 4096;

}  // namespace

Elaboration elaborate_under_fixed_top(std::string_view unit_text, const std::string& data_root) {
    Elaboration result;
    std::size_t processes = 0;
    bool subprograms = false;
    try {
        const engine::UnitData unit = engine::parse_unit(unit_text, "fz_unit.didat");
        processes = unit.processes.size();
        subprograms = unit.subprogram_count > 0;
    } catch (const engine::DataFileError& error) {
        result.message = error.what();
        return result;
    }
    result.read = true;
    testbench::TestBench bench;
    bench.set_data_root(data_root);
    try {
        ieee_p_2592010699_init();
        ieee_p_1242562249_init();
        nelto_fetch_package_images();
        bench.add_unit(kPackage, nullptr, kOwnSubprograms.entries);
        bench.add_unit(kLeaf, no_op_processes(1));
        // Tables only where the file has processes or subprograms: the engine refuses them otherwise.
        bench.add_unit(unit_text, processes ? no_op_processes(std::min(processes, kMostProcesses)) : nullptr,
                       subprograms ? kOwnSubprograms.entries : nullptr);
        bench.add_unit(top_text(unit_text));
        bench.elaborate("fz_top");
    } catch (const engine::DataFileError& error) {
        result.message = error.what();
        return result;
    }
    result.outcome = engine::engine().root ? Outcome::elaborated : Outcome::aborted;
    return result;
}

}  // namespace nelto::fuzz
