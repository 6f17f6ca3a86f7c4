// Test-bench helpers for the lab's own units: data-file variants, clock edges and a probe that
// records every change of a signal with its time and delta cycle.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tables.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"
#include "startup/registration_list.h"
#include "support/model_bench.h"

namespace nelto::design::test {

using testbench::ModelBench;
using testbench::ns;
using testbench::ps;

// The text of a work unit's data file, from its two hashes ("h1_h2").
inline std::string data_file_text(std::string_view hashes) {
    const std::string path = std::string(NELTO_SOURCE_DIR) +
                             "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_" + std::string(hashes) +
                             ".didat";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` with its one occurrence of `from` replaced by `to` (a variant of a data file).
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::runtime_error("expected exactly one '" + std::string(from) + "' in the data file");
    return text.replace(at, from.size(), to);
}

// Registers every unit of the program that the bench does not hold yet (a bench holds the
// standard packages from the start), so that a netlist finds every unit it instantiates.
inline void register_program_units() {
    std::size_t count = 0;
    const startup::Registration* all = startup::registrations(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!engine::engine().units.count(all[i].unit)) all[i].init();
}

// `text` without its instances: the unit's own declarations and processes, to test its code
// alone (the netlist generator writes the instances last).
inline std::string without_instances(const std::string& text) {
    const auto at = text.find("\n[[instances]]");
    return at == std::string::npos ? text : text.substr(0, at + 1);
}

// A rising then a falling edge on `clock`, 1 ns apart, starting from '0'.
inline void clock_cycle(ModelBench& bench, std::string_view clock) {
    bench.set(clock, "1");
    bench.run_for(1 * ns);
    bench.set(clock, "0");
    bench.run_for(1 * ns);
}

// Sets each "name=value" of a space-separated list, then lets the design settle for 1 ns.
inline void apply_inputs(ModelBench& bench, std::string_view inputs) {
    std::istringstream in{std::string(inputs)};
    std::string item;
    while (in >> item) {
        const auto eq = item.find('=');
        bench.set(item.substr(0, eq), item.substr(eq + 1));
    }
    bench.run_for(1 * ns);
}

// The values of `signals`, concatenated.
inline std::string values_of(const ModelBench& bench, const std::vector<const char*>& signals) {
    std::string out;
    for (const char* s : signals) out += bench.get(s);
    return out;
}

// A probe unit: its input `s` (std_logic) is recorded at every change.
struct ProbeRecord {
    int64_t time;
    uint64_t delta;
    std::string value;
};

inline std::vector<ProbeRecord>& probe_records() {
    static std::vector<ProbeRecord> records;
    return records;
}

inline const ModelBench*& probe_bench() {
    static const ModelBench* bench = nullptr;
    return bench;
}

inline void probe_watch(char* image);

inline constexpr std::string_view kProbeUnit = R"(
format = 1
unit = "test_probe"
kind = "architecture"
source = "test_probe"
entity = "test_probe"

[[ports]]
name = "s"
mode = "in"
type = "std_logic"

[[processes]]
name = "watch"
waits = [["s"]]
drivers = []
)";

inline const auto probe_processes = qni::make_process_table(&probe_watch);

// Registers the probe with `bench`; instantiate it as { unit = "test_probe", ports = { s = ... } }.
inline void add_probe(ModelBench& bench) {
    probe_records().clear();
    probe_bench() = &bench;
    bench.add_unit(kProbeUnit, probe_processes.entries);
}

// Where the probe's signal and wait entry lie in its image.
struct ProbeLayout {
    uint32_t signal;
    uint32_t wait;
};

inline const ProbeLayout& probe_layout() {
    static const ProbeLayout layout = [] {
        using Kind = engine::LayoutItem::Kind;
        const engine::Layout l = engine::compute_layout(engine::parse_unit(kProbeUnit, "test_probe"));
        return ProbeLayout{l.find(Kind::signal, "s")->offset, l.find(Kind::wait, "watch_0")->offset};
    }();
    return layout;
}

inline void probe_watch(char* image) {
    static constexpr std::string_view kValues = "UX01ZWLH-";
    auto* s = reinterpret_cast<signal_record*>(image + probe_layout().signal);
    const uint8_t value = *static_cast<const uint8_t*>(s->value);
    probe_records().push_back({qni_get_sim_current_time(), probe_bench()->delta(),
                               std::string(1, value < kValues.size() ? kValues[value] : '?')});
    reinterpret_cast<wait_entry*>(image + probe_layout().wait)->armed = 1;
}

}  // namespace nelto::design::test
