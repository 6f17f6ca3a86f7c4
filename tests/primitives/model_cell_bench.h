// A test bench holding one primitive cell (or a small fixture top around it) as its top, for the
// flip-flop, storage and I/O tests.
#pragma once

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/model_bench.h"

extern "C" void dolmin_p_3222816464_init(void);  // the support package

namespace cell_test {

using nelto::testbench::ModelBench;
using nelto::testbench::ns;
using nelto::testbench::ps;

// The nine std_ulogic values, in their encoding order.
inline constexpr std::string_view kNineValues = "UX01ZWLH-";

class CellBench : public ModelBench {
public:
    CellBench() = default;
    // Registers the units, elaborates `top` and runs the initialisation pass.
    CellBench(std::initializer_list<void (*)()> inits, const std::string& top) {
        for (auto init : inits) register_unit(init);
        start(top);
    }
    void start(const std::string& top) {
        elaborate(top);
        run_for(0);
    }

    using ModelBench::set;
    void set(std::string_view signal, char value) { ModelBench::set(signal, std::string(1, value)); }
    char value(std::string_view signal) const { return get(signal).at(0); }
};

// The text of a primitive unit's data file, to derive test variants from (another unit name,
// another initial value): the image keeps its layout, so the unit's code runs on it unchanged.
inline std::string data_file_text(std::string_view unit) {
    const std::string path = std::string(NELTO_SOURCE_DIR) +
                             "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/" +
                             std::string(unit.substr(std::string_view("dolmin_").size())) + ".didat";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the one occurrence of `from`; anything else is a fault of the test.
inline void replace_once(std::string& text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::logic_error("not exactly one '" + std::string(from) + "' in the data file");
    text.replace(at, from.size(), to);
}

}  // namespace cell_test
