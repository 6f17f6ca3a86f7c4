// A test bench for the IP-core models: the standard and core packages, every core model unit and
// the five core wrappers (from their data files), with the package images fetched, so that a
// test elaborates a wrapper, a shell or a single model as its top. Helpers run clock cycles and
// read vectors as numbers.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core_test_values.h"
#include "cores/registrations.h"

namespace core_test {

using nelto::testbench::ns;
using nelto::testbench::ps;

inline std::string read_text(const std::string& relative) {
    std::ifstream in(std::string(NELTO_SOURCE_DIR) + "/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string data_file(const std::string& unit) {
    const auto library = unit.substr(0, unit.find('_'));
    return "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/" + library + "/" + unit.substr(library.size() + 1) +
           ".didat";
}

// Every core model unit, in start-up's order.
inline const std::vector<void (*)()>& core_model_inits() {
    static const std::vector<void (*)()> inits = {
        &tamrelcorelib_a_0233392810_3212880686_init, &tamrelcorelib_a_1941026106_3212880686_init,
        &tamrelcorelib_a_1854973088_3212880686_init, &tamrelcorelib_a_0300006129_3212880686_init,
        &tamrelcorelib_a_1923907456_3212880686_init, &tamrelcorelib_a_2514406809_3212880686_init,
        &tamrelcorelib_a_1893393360_3212880686_init, &tamrelcorelib_a_2711510433_3212880686_init,
        &tamrelcorelib_a_2196066563_3212880686_init, &tamrelcorelib_a_2061725686_3212880686_init, &tamrelcorelib_a_2846414582_3212880686_init,
        &tamrelcorelib_a_2787882258_3212880686_init, &tamrelcorelib_a_2650720609_3212880686_init,
        &tamrelcorelib_a_1103054423_3212880686_init, &tamrelcorelib_a_3308022838_3212880686_init};
    return inits;
}

inline const char* const kWrappers[] = {"work_a_3875028109_2678374668", "work_a_0821072772_0412007069",
                                        "work_a_3115452562_3754129144", "work_a_3679690379_1135148166",
                                        "work_a_0395668709_1442358134"};

// The value of a text constant of a generated data file ({ name = "...", type = "string(1 to n)",
// value = "..." }).
inline std::string text_constant(const std::string& data_file_text, const std::string& name) {
    const auto at = data_file_text.find("{ name = \"" + name + "\", type = \"string(");
    if (at == std::string::npos) throw std::logic_error("no text constant " + name);
    const auto from = data_file_text.find("value = \"", at) + 9;
    return data_file_text.substr(from, data_file_text.find("\" }", from) - from);
}

// Entry `position` of a registered unit's subprogram table, as a function of type F.
template <class F>
F subprogram(const std::string& unit, int position) {
    return reinterpret_cast<F>(nelto::engine::engine().units.at(unit).subprograms[position]);
}

// `text` with the value of the declaration named `name` replaced ({ name = "<name>", ...,
// value = <value> }).
inline std::string with_value(std::string text, const std::string& name, const std::string& value) {
    const auto at = text.find("{ name = \"" + name + "\", type = ");
    if (at == std::string::npos) throw std::logic_error("no declaration " + name);
    const auto from = text.find("value = ", at) + 8;
    return text.replace(from, text.find(" }", from) - from, value);
}

struct CoreModelBench : CoreBench {
    CoreModelBench() {
        for (auto init : core_model_inits()) bench.register_unit(init);
        for (const char* wrapper : kWrappers) bench.add_unit(read_text(data_file(wrapper)));
    }

    // Elaborates `unit` from its data file with the one occurrence of `from` replaced by `to`
    // (a variant of the data file); the unit keeps its own tables. Call before elaborating.
    void replace(const std::string& unit, const std::string& from, const std::string& to) {
        std::string text = text_of(unit);
        const auto at = text.find(from);
        if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
            throw std::logic_error("'" + from + "' does not occur exactly once in " + unit);
        use_text(unit, text.replace(at, from.size(), to));
    }
    // The same with the value of a declaration (a generic, a constant) replaced.
    void set_value(const std::string& unit, const std::string& name, const std::string& value) {
        use_text(unit, with_value(text_of(unit), name, value));
    }
    std::string text_of(const std::string& unit) {
        const auto& reg = nelto::engine::engine().units.at(unit);
        return reg.text.empty() ? read_text(reg.path) : reg.text;
    }
    void use_text(const std::string& unit, std::string text) {
        nelto::engine::engine().units.at(unit).text = std::move(text);
    }

    void elaborate(const std::string& top) { bench.elaborate(top); }
    void set(std::string_view signal, std::string_view value) { bench.set(signal, value); }
    std::string get(std::string_view signal) const { return bench.get(signal); }

    // One clock period of 10 ns on `clock`: '0' for 5 ns, then '1' for 5 ns.
    void cycle(const char* clock = "clk") {
        bench.set(clock, "0");
        bench.run_for(5 * ns);
        bench.set(clock, "1");
        bench.run_for(5 * ns);
    }
};

// A vector of '0' and '1' as an unsigned number; -1 when it holds anything else.
inline int64_t number(const std::string& bits) {
    int64_t v = 0;
    for (char c : bits) {
        if (c != '0' && c != '1') return -1;
        v = v * 2 + (c == '1');
    }
    return v;
}

inline std::string bits(uint64_t value, int width) {
    std::string out(size_t(width), '0');
    for (int k = 0; k < width; ++k)
        if ((value >> k) & 1) out[size_t(width - 1 - k)] = '1';
    return out;
}

}  // namespace core_test
