// Stand-ins for the five IP-core wrappers with the behaviour their boundary documents
// (docs/design.md, "IP-core wrappers"): registered outputs that start at zero and change at a
// rising clock edge. They let a test run the lab's netlists as a whole without the cores' own
// netlists; each is its wrapper's data file without its core instance, with one clocked process
// added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design_bench.h"

namespace nelto::design::test {

namespace reference {

enum class Core { counter3, counter16, multiplier, add_sub_ce, add_sub };

struct CoreUnit {
    Core core;
    const char* hashes;  // the wrapper's
    std::vector<const char*> inputs;
    const char* output;
    uint32_t width;
};

inline const std::vector<CoreUnit>& core_units() {
    static const std::vector<CoreUnit> units{
        {Core::counter3, "3875028109_2678374668", {"clk"}, "q", 3},
        {Core::counter16, "0821072772_0412007069", {"clk", "sclr"}, "q", 16},
        {Core::multiplier, "3115452562_3754129144", {"clk", "a", "b", "ce"}, "p", 16},
        {Core::add_sub_ce, "3679690379_1135148166", {"a", "b", "clk", "add", "ce"}, "s", 16},
        {Core::add_sub, "0395668709_1442358134", {"a", "b", "clk", "add"}, "s", 16},
    };
    return units;
}

inline std::string core_text(const CoreUnit& u) {
    return without_instances(data_file_text(u.hashes)) + "\n[[processes]]\nname = \"clocked\"\nwaits = [[\"clk\"]]\ndrivers = [{ target = \"" +
           u.output + "\", port = true }]\n";
}

struct CoreLayout {
    std::vector<uint32_t> inputs;  // signal records, in the order of CoreUnit::inputs
    uint32_t output, driver, wait;
};

inline const CoreLayout& core_layout(Core core) {
    static std::vector<CoreLayout> layouts = [] {
        using Kind = engine::LayoutItem::Kind;
        std::vector<CoreLayout> out;
        for (const CoreUnit& u : core_units()) {
            const engine::Layout l =
                engine::compute_layout(engine::parse_unit(core_text(u), std::string("work_a_") + u.hashes));
            CoreLayout c;
            for (const char* in : u.inputs) c.inputs.push_back(l.find(Kind::signal, in)->offset);
            c.output = l.find(Kind::signal, u.output)->offset;
            c.driver = l.find(Kind::driver, std::string("clocked_") + u.output)->offset;
            c.wait = l.find(Kind::wait, "clocked_0")->offset;
            out.push_back(c);
        }
        return out;
    }();
    return layouts[static_cast<size_t>(core)];
}

inline const uint8_t* values(char* image, uint32_t offset) {
    return static_cast<const uint8_t*>(reinterpret_cast<signal_record*>(image + offset)->value);
}

// A vector of '0' and '1' as an unsigned number (leftmost element most significant); false when
// it holds anything else.
inline bool number(const uint8_t* v, uint32_t count, uint32_t& out) {
    out = 0;
    for (uint32_t k = 0; k < count; ++k) {
        if (v[k] != QNI_0 && v[k] != QNI_1) return false;
        out = (out << 1) | (v[k] == QNI_1);
    }
    return true;
}

template <Core core>
void clocked(char* image) {
    const CoreUnit& u = core_units()[static_cast<size_t>(core)];
    const CoreLayout& l = core_layout(core);
    auto* clk = reinterpret_cast<signal_record*>(image + (core == Core::add_sub || core == Core::add_sub_ce
                                                              ? l.inputs[2]
                                                              : l.inputs[0]));
    auto* driver = reinterpret_cast<driver_record*>(image + l.driver);
    auto* out = static_cast<uint8_t*>(driver->transaction->value_buffer);
    const bool first_call = !qni_signal_has_event(clk);
    const bool rising = !first_call && *static_cast<const uint8_t*>(clk->value) == QNI_1;
    if (first_call || rising) {
        uint32_t result = 0, a = 0, b = 0, q = 0;
        bool known = true, load = true;
        const auto bit = [&](size_t input) { return values(image, l.inputs[input])[0]; };
        switch (core) {
            case Core::counter3:
            case Core::counter16:
                known = number(values(image, l.output), u.width, q);
                result = core == Core::counter16 && bit(1) == QNI_1 ? 0 : q + 1;
                break;
            case Core::multiplier:
                load = bit(3) == QNI_1;
                known = number(values(image, l.inputs[1]), 8, a) && number(values(image, l.inputs[2]), 8, b);
                result = uint32_t(int32_t(a) * int32_t(int8_t(uint8_t(b))));  // a unsigned, b two's complement
                break;
            case Core::add_sub_ce:
            case Core::add_sub:
                load = core == Core::add_sub || bit(4) == QNI_1;
                known = number(values(image, l.inputs[0]), 16, a) && number(values(image, l.inputs[1]), 16, b) &&
                        (bit(3) == QNI_0 || bit(3) == QNI_1);
                result = bit(3) == QNI_1 ? a + b : a - b;
                break;
        }
        if (first_call) known = true, result = 0;
        if (first_call || load) {
            for (uint32_t k = 0; k < u.width; ++k)
                out[k] = known ? ((result >> (u.width - 1 - k)) & 1 ? QNI_1 : QNI_0) : QNI_X;
            qni_driver_first_trans_fast_port(driver);
        }
    }
    reinterpret_cast<wait_entry*>(image + l.wait)->armed = 1;
}

inline const qni_process_fn kProcesses[] = {&clocked<Core::counter3>, &clocked<Core::counter16>,
                                            &clocked<Core::multiplier>, &clocked<Core::add_sub_ce>,
                                            &clocked<Core::add_sub>};
inline const std::vector<qni::process_table<1>>& tables() {
    static const std::vector<qni::process_table<1>> t{
        qni::make_process_table(kProcesses[0]), qni::make_process_table(kProcesses[1]),
        qni::make_process_table(kProcesses[2]), qni::make_process_table(kProcesses[3]),
        qni::make_process_table(kProcesses[4])};
    return t;
}

}  // namespace reference

// Registers the stand-ins under the wrappers' names; register them before the program's units.
inline void add_reference_cores(ModelBench& bench) {
    for (size_t i = 0; i < reference::core_units().size(); ++i)
        bench.add_unit(reference::core_text(reference::core_units()[i]), reference::tables()[i].entries);
}

}  // namespace nelto::design::test
