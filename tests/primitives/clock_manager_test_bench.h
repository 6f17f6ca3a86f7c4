// Test benches for the clock manager and its sub-blocks: a fixture top with the clock manager,
// its 1x output fed back through a delay line, and edge recorders on its outputs; the clock
// manager registered as it is or with its parameter decode followed by changes of the folded
// values (another parameter set of the same code); input clocks driven cycle by cycle.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "platform/engine/core/engine_state.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/processes.h"
#include "primitives/clock_manager/registrations.h"
#include "tests/support/model_bench.h"

extern "C" void dolmin_p_3222816464_init(void);  // the support package

namespace cm_test {

using nelto::testbench::ModelBench;
using nelto::testbench::ns;
using nelto::testbench::ps;
using nelto::testbench::us;
namespace L = layout::dolmin_a_0614484431_2584565154;

constexpr const char* kClockManager = "dolmin_a_0614484431_2584565154";
constexpr const char* kClockManagerFile =
    "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0614484431_2584565154.didat";

inline std::string source_file_text(const std::string& relative) {
    std::ifstream in(std::string(NELTO_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The offset of a declaration in a unit's image, from the engine's layout of its data file.
inline std::size_t offset_of(const char* unit, nelto::engine::LayoutItem::Kind kind, const std::string& name) {
    return nelto::engine::engine().layout_of(unit).find(kind, name)->offset;
}
using Kind = nelto::engine::LayoutItem::Kind;

// ---- fixture units -------------------------------------------------------------------------

// Records (time, value) at every change of its input, per instance image.
inline std::map<const char*, std::vector<std::pair<int64_t, char>>>& recordings() {
    static std::map<const char*, std::vector<std::pair<int64_t, char>>> r;
    return r;
}
extern "C" inline void fx_edge_recorder_p_0(char* image) {
    using namespace nelto::primitives::clock_manager;
    const std::size_t watch = offset_of("fx_edge_recorder", Kind::signal, "watch");
    if (event(image, watch)) recordings()[image].push_back({now(), "UX01ZWLH-"[logic(image, watch)]});
    arm(image, offset_of("fx_edge_recorder", Kind::wait, "record_0"));
}
inline const auto kRecorderTable = qni::make_process_table(&fx_edge_recorder_p_0);
constexpr const char* kRecorderText = R"(format = 1
unit = "fx_edge_recorder"
kind = "architecture"
source = "fx_edge_recorder.vhd"

[[ports]]
name = "watch"
mode = "in"
type = "std_logic"

[[processes]]
name = "record"
waits = [["watch"]]
drivers = []
)";

// o := i after the parameter `delay`, transport.
extern "C" inline void fx_delay_line_p_0(char* image) {
    using namespace nelto::primitives::clock_manager;
    const int64_t delay = at<int64_t>(image, offset_of("fx_delay_line", Kind::parameter, "delay"));
    set_logic_transport(image, offset_of("fx_delay_line", Kind::driver, "line_o"),
                        logic(image, offset_of("fx_delay_line", Kind::signal, "i")), delay);
    arm(image, offset_of("fx_delay_line", Kind::wait, "line_0"));
}
inline const auto kDelayLineTable = qni::make_process_table(&fx_delay_line_p_0);
constexpr const char* kDelayLineText = R"(format = 1
unit = "fx_delay_line"
kind = "architecture"
source = "fx_delay_line.vhd"

[[ports]]
name = "o"
mode = "out"
type = "std_logic"
initial = "0"

[[ports]]
name = "i"
mode = "in"
type = "std_logic"

[[parameters]]
name = "delay"
type = "time"
value = "0 ps"

[[processes]]
name = "line"
waits = [["i"]]
drivers = [{ target = "o" }]
)";

// ---- the clock manager with other folded values -------------------------------------------

// Values that the parameter decode folds in; a set value replaces what it assigns.
struct Folded {
    std::optional<int32_t> feedback_mode, divided_length, period_doubling, phase_shift_mode;
};
inline Folded& folded() {
    static Folded f;
    return f;
}
extern "C" inline void fx_variant_decode(char* image) {
    using namespace nelto::primitives::clock_manager;
    dolmin_a_0614484431_2584565154_p_0(image);
    const Folded& f = folded();
    if (f.feedback_mode) set_int(image, L::drv_parameter_decode_clkfb_mode, *f.feedback_mode);
    if (f.divided_length) set_int(image, L::drv_parameter_decode_clkdv_length, *f.divided_length);
    if (f.period_doubling) set_int(image, L::drv_parameter_decode_period_doubling, *f.period_doubling);
    if (f.phase_shift_mode) set_int(image, L::drv_parameter_decode_ps_mode, *f.phase_shift_mode);
}
inline const qni_process_fn* variant_table() {
    static qni::process_table<58> table = [] {
        qni::process_table<58> t{};
        const qni_process_fn all[] = {
#define P(n) &dolmin_a_0614484431_2584565154_p_##n
            P(0),  P(1),  P(2),  P(3),  P(4),  P(5),  P(6),  P(7),  P(8),  P(9),  P(10), P(11), P(12), P(13), P(14),
            P(15), P(16), P(17), P(18), P(19), P(20), P(21), P(22), P(23), P(24), P(25), P(26), P(27), P(28), P(29),
            P(30), P(31), P(32), P(33), P(34), P(35), P(36), P(37), P(38), P(39), P(40), P(41), P(42), P(43), P(44),
            P(45), P(46), P(47), P(48), P(49), P(50), P(51), P(52), P(53), P(54), P(55), P(56), P(57)
#undef P
        };
        for (std::size_t k = 0; k < 58; ++k) t.entries[k] = all[k];
        t.entries[0] = &fx_variant_decode;
        return t;
    }();
    return table.entries;
}

// ---- bench ----------------------------------------------------------------------------------

struct TopOptions {
    std::string parameters;         // generic map of the clock manager, TOML inline-table body
    int64_t feedback_delay = 0;     // from clk0 back to clkfb
    std::vector<std::string> recorded = {"clk0", "clkfx", "locked"};
};

// The fixture top: clock manager `u` with every port on a signal of the same name, clk0 fed back
// to clkfb through `fb`, and a recorder `rec_<name>` on each recorded signal.
inline std::string fixture_top(const TopOptions& o) {
    std::string t = "format = 1\nunit = \"fx_cm_top\"\nkind = \"architecture\"\nsource = \"fx_cm_top.vhd\"\n\n";
    const char* scalars[] = {"clk0", "clk90", "clk180", "clk270", "clk2x", "clk2x180", "clkdv", "clkfx", "clkfx180",
                             "locked", "psdone", "clkfb", "clkin", "dssen", "psclk", "psen", "psincdec", "rst"};
    for (const char* s : scalars)
        t += std::string("[[signals]]\nname = \"") + s + "\"\ntype = \"std_logic\"\ninitial = \"0\"\n\n";
    t += "[[signals]]\nname = \"status\"\ntype = \"std_logic_vector(7 downto 0)\"\ninitial = \"00000000\"\n\n";
    t += "[[instances]]\nname = \"u\"\nunit = \"dolmin_a_0614484431_2584565154\"\nports = { ";
    bool first = true;
    for (const char* s : scalars) {
        t += std::string(first ? "" : ", ") + s + " = \"" + s + "\"";
        first = false;
    }
    t += ", status = \"status\" }\n";
    if (!o.parameters.empty()) t += "parameters = { " + o.parameters + " }\n";
    t += "\n[[instances]]\nname = \"fb\"\nunit = \"fx_delay_line\"\nports = { i = \"clk0\", o = \"clkfb\" }\n";
    t += "parameters = { delay = \"" + std::to_string(o.feedback_delay) + " ps\" }\n";
    for (const auto& s : o.recorded)
        t += "\n[[instances]]\nname = \"rec_" + s + "\"\nunit = \"fx_edge_recorder\"\nports = { watch = \"" + s +
             "\" }\n";
    return t;
}

class ClockManagerBench : public ModelBench {
public:
    // `variant`: register the clock manager with the changes of folded() after its decode.
    explicit ClockManagerBench(const TopOptions& o = {}, bool variant = false) {
        recordings().clear();
        register_sub_blocks();
        if (variant) add_unit(source_file_text(kClockManagerFile), variant_table());
        else register_unit(&dolmin_a_0614484431_2584565154_init);
        add_unit(kRecorderText, kRecorderTable.entries);
        add_unit(kDelayLineText, kDelayLineTable.entries);
        add_unit(fixture_top(o));
        elaborate("fx_cm_top");
        run_for(0);
    }
    void register_sub_blocks() {
        register_unit(&dolmin_p_3222816464_init);
        register_unit(&dolmin_a_0850834979_2152628908_init);
        register_unit(&dolmin_a_0714155612_2768510774_init);
        register_unit(&dolmin_a_0018426790_2768510774_init);
        register_unit(&dolmin_a_1297477671_0429821216_init);
    }

    char value(std::string_view s) const { return get(s).at(0); }
    void set(std::string_view s, char v) { ModelBench::set(s, std::string(1, v)); }

    // One input cycle of `period` ps: rising edge now, falling edge after `high` (half by default).
    void cycle(int64_t period, int64_t high = -1) {
        if (high < 0) high = period / 2;
        set("clkin", '1');
        run_for(high);
        set("clkin", '0');
        run_for(period - high);
    }
    void cycles(int n, int64_t period) {
        for (int k = 0; k < n; ++k) cycle(period);
    }
    // Reset held for `edges` rising input edges of `period`, released in the low phase after them.
    void reset_for(int edges, int64_t period) {
        set("clkin", '0');
        set("rst", '1');
        run_for(period / 4);
        cycles(edges, period);
        set("rst", '0');
        run_for(0);
    }

    // Internal periods, driven through the input divider, which halves the input clock: the
    // internal input clock rises at every second rising input edge.
    void input_rise() {
        set("clkin", '1');
        run_for(0);
    }
    void input_rest(int64_t period) {
        run_for(period / 2);
        set("clkin", '0');
        run_for(period - period / 2);
    }
    // Input cycles of `period` until the internal input clock rises with a rising input edge;
    // ends right after that edge. Returns false when it does not.
    bool to_internal_edge(int64_t period) {
        for (int k = 0; k < 64; ++k) {
            const char before = logic_signal("clkin_div");
            input_rise();
            if (before == '0' && logic_signal("clkin_div") == '1') return true;
            input_rest(period);
        }
        return false;
    }
    // From an internal rising edge, one internal period per entry (two input cycles each); ends
    // right after the internal rising edge that closes the last one.
    void internal_periods(const std::vector<int64_t>& periods) {
        for (int64_t q : periods) {
            input_rest(q / 2);
            input_rise();
            input_rest(q - q / 2);
            input_rise();
        }
    }
    // Reset of three edges, then three internal periods of `period` and the falling internal edge
    // after them (the lock); ends right after the next internal rising edge.
    void lock_at(int64_t period) {
        reset_for(3, period / 2);
        to_internal_edge(period / 2);
        internal_periods({period, period, period});
        input_rest(period / 2);
        input_rise();
        input_rest(period - period / 2);
        input_rise();
    }
    std::vector<int64_t> period_history() const {
        std::vector<int64_t> h(3);
        std::memcpy(h.data(), raw("u.period_history"), 24);
        return h;
    }

    // Changes recorded on `signal` (one of TopOptions::recorded).
    const std::vector<std::pair<int64_t, char>>& changes(const std::string& signal) const {
        return recordings()[image("rec_" + signal)];
    }
    std::vector<int64_t> rising_edges(const std::string& signal) const {
        std::vector<int64_t> r;
        for (auto [t, v] : changes(signal))
            if (v == '1') r.push_back(t);
        return r;
    }

    // The reports of one instance, by its path (":fx_cm_top:u:").
    std::vector<nelto::engine::Report> reports_of(const std::string& path) const {
        std::vector<nelto::engine::Report> r;
        for (const auto& report : reports())
            if (report.path == path) r.push_back(report);
        return r;
    }

    // Values of the clock manager's internal signals.
    int64_t time_signal(const char* name) const {
        int64_t v;
        std::memcpy(&v, raw(std::string("u.") + name), 8);
        return v;
    }
    int32_t int_signal(const char* name) const {
        int32_t v;
        std::memcpy(&v, raw(std::string("u.") + name), 4);
        return v;
    }
    char logic_signal(const char* name) const { return get(std::string("u.") + name).at(0); }
};

}  // namespace cm_test
