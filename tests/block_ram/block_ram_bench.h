// A test bench around one block RAM unit: a top whose signals carry the unit's ports (same
// names), the packages registered, clock edges by port, and the instance's image for looking
// at the memories.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"
#include "primitives/registrations_a.h"
#include "support/model_bench.h"

namespace block_ram_test {

using nelto::testbench::ns;
using nelto::testbench::ps;

// The top: one instance `ram` of `unit`, every port on a top-level signal of its name; the
// inputs start at '0' (the clocks too), the address at 0.
inline std::string top_text(const std::string& unit, const std::string& top = "bram_top") {
    std::string t = "format = 1\nunit = \"" + top + "\"\nkind = \"architecture\"\nsource = \"bram_top.vhd\"\n\n";
    auto signal = [&](const std::string& name, int width) {
        t += "[[signals]]\nname = \"" + name + "\"\ntype = \"" +
             (width == 1 ? std::string("std_logic") : "std_logic_vector(" + std::to_string(width - 1) + " downto 0)") +
             "\"\ninitial = \"" + std::string(size_t(width), '0') + "\"\n\n";
    };
    const std::vector<std::pair<std::string, int>> ports = {
        {"data_out", 32}, {"parity_out", 4}, {"address", 14}, {"clock", 1},        {"data_in", 32},
        {"parity_in", 4}, {"enable", 1},     {"aux_control", 1}, {"set_reset", 1}, {"write_enable", 4}};
    std::string map;
    for (const char* p : {"a", "b"})
        for (const auto& [name, width] : ports) {
            signal(name + "_" + p, width);
            map += (map.empty() ? "" : ", ") + name + "_" + p + " = \"" + name + "_" + p + "\"";
        }
    t += "[[instances]]\nname = \"ram\"\nunit = \"" + unit + "\"\nports = { " + map + " }\n";
    return t;
}

class BlockRamBench {
public:
    // `init`: the unit's registration function; `unit`: its name.
    BlockRamBench(void (*init)(), const std::string& unit) {
        dolmin_p_0947159679_init();
        dolmin_p_3222816464_init();
        bench.register_unit(init);
        bench.add_unit(top_text(unit));
    }
    void elaborate() {
        bench.elaborate("bram_top");
        bench.run_for(1 * ns);
    }

    // Port p ('a' or 'b') inputs.
    void set(char port, const std::string& input, const std::string& value) { bench.set(name(input, port), value); }
    std::string get(const std::string& signal, char port) const { return bench.get(name(signal, port)); }
    // Address as a number (14 bits).
    void address(char port, unsigned a) { set(port, "address", bits(a, 14)); }

    // A rising edge of one port's clock (or both at once), then 5 ns: the outputs have settled.
    void edge(const std::string& ports) {
        for (char p : ports) set(p, "clock", "1");
        bench.run_for(5 * ns);
        for (char p : ports) set(p, "clock", "0");
        bench.run_for(5 * ns);
    }

    // The low `width` bits of port p's data output, as a bit string.
    std::string data_out(char port, int width) const {
        const std::string d = get("data_out", port);
        return d.substr(d.size() - size_t(width));
    }

    char* ram_image() const { return bench.image("ram"); }

    static std::string bits(unsigned v, int width) {
        std::string s;
        for (int b = width - 1; b >= 0; --b) s += (v >> b) & 1 ? '1' : '0';
        return s;
    }
    static std::string name(const std::string& signal, char port) { return signal + "_" + std::string(1, port); }

    nelto::testbench::ModelBench bench;
};

// Word `word` of a memory of `depth` words of `width` elements, as a string of std_logic
// characters, highest element first.
inline std::string memory_word(const char* memory, int depth, int width, int word) {
    static const char kChars[] = "UX01ZWLH-";
    std::string s;
    const auto* w = reinterpret_cast<const uint8_t*>(memory) + size_t(depth - 1 - word) * size_t(width);
    for (int j = 0; j < width; ++j) s += kChars[w[j] < 9 ? w[j] : 0];
    return s;
}

// Where an item lies in the images of the unit of a data file (a path from the repository).
inline std::size_t place_in_image(const std::string& data_file, nelto::engine::LayoutItem::Kind kind,
                                  const std::string& name) {
    const auto unit = nelto::engine::load_unit(std::string(NELTO_SOURCE_DIR) + "/" + data_file, data_file);
    const auto layout = nelto::engine::compute_layout(unit);
    const auto* item = layout.find(kind, name);
    if (!item) throw std::invalid_argument(data_file + " has no " + name);
    return item->offset;
}
inline std::size_t variable_place(const std::string& data_file, const std::string& name) {
    return place_in_image(data_file, nelto::engine::LayoutItem::Kind::variable, name);
}

}  // namespace block_ram_test
