// End to end: the lab's clock wrapper qlor_100m_5m (its data file's netlist: clock input buffer,
// clock manager, feedback and output buffers) on the testbench's 100 MHz clock, run by the
// engine's program path with a VCD file, read back from that file.
//
// This test binary links the primitive library only, so the wrapper's two copy processes are
// stood in for by test functions that do the same (output port := its internal net).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "primitives/registrations_a.h"
#include "tests/primitives/clock_manager_test_bench.h"

namespace {

using namespace cm_test;
using namespace nelto::primitives::clock_manager;

constexpr const char* kWrapper = "work_a_1306518255_0912031422";
constexpr const char* kWrapperFile = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_1306518255_0912031422.didat";

void copy_port(char* image, const char* process_name, const char* from, const char* driver) {
    set_port(image, offset_of(kWrapper, Kind::driver, driver), logic(image, offset_of(kWrapper, Kind::signal, from)));
    arm(image, offset_of(kWrapper, Kind::wait, std::string(process_name) + "_0"));
}
extern "C" void fx_wrapper_p_0(char* image) { copy_port(image, "copy_clkfx", "clkfx_buf", "copy_clkfx_clkfx_out"); }
extern "C" void fx_wrapper_p_1(char* image) { copy_port(image, "copy_locked", "locked_int", "copy_locked_locked_out"); }
const auto kWrapperTable = qni::make_process_table(&fx_wrapper_p_0, &fx_wrapper_p_1);

// The testbench's clock (first rising edge at 4 ns, 10 ns period, high 5 ns) and a reset held
// for 200 ns.
constexpr const char* kLabTop = "fx_lab_top";
extern "C" void fx_lab_clock(char* image) {
    process_record& self = process(image, offset_of(kLabTop, Kind::process, "clock"));
    const std::size_t clk = offset_of(kLabTop, Kind::driver, "clock_clk");
    switch (self.resume_point) {
        case 1:
            set_logic(image, clk, QNI_1);
            return wait_for(image, offset_of(kLabTop, Kind::process, "clock"), 5000, 2);
        case 2:
            set_logic(image, clk, QNI_0);
            return wait_for(image, offset_of(kLabTop, Kind::process, "clock"), 5000, 1);
        default:
            set_logic(image, clk, QNI_0);
            return wait_for(image, offset_of(kLabTop, Kind::process, "clock"), 4000, 1);
    }
}
extern "C" void fx_lab_reset(char* image) {
    process_record& self = process(image, offset_of(kLabTop, Kind::process, "reset"));
    const std::size_t rst = offset_of(kLabTop, Kind::driver, "reset_rst");
    if (self.resume_point == 0) {
        set_logic(image, rst, QNI_1);
        return wait_for(image, offset_of(kLabTop, Kind::process, "reset"), 200 * ns, 1);
    }
    set_logic(image, rst, QNI_0);
    self.resume_point = 2;  // done: waits for ever
}
const auto kLabTopTable = qni::make_process_table(&fx_lab_clock, &fx_lab_reset);
constexpr const char* kLabTopText = R"(format = 1
unit = "fx_lab_top"
kind = "architecture"
source = "fx_lab_top.vhd"

[[signals]]
name = "clk"
type = "std_logic"

[[signals]]
name = "rst"
type = "std_logic"

[[signals]]
name = "clkfx"
type = "std_logic"

[[signals]]
name = "locked"
type = "std_logic"

[[processes]]
name = "clock"
waits = []
drivers = [{ target = "clk" }]

[[processes]]
name = "reset"
waits = []
drivers = [{ target = "rst" }]

[[instances]]
name = "u"
unit = "work_a_1306518255_0912031422"
ports = { clkin_in = "clk", rst_in = "rst", clkfx_out = "clkfx", locked_out = "locked" }
)";

// The value changes of the top-level scalar signals of a VCD file, by name.
std::map<std::string, std::vector<std::pair<int64_t, char>>> top_changes(const std::string& path) {
    std::ifstream in(path);
    std::map<std::string, std::string> names;  // identifier -> name, top scope only
    std::map<std::string, std::vector<std::pair<int64_t, char>>> changes;
    std::string line;
    int depth = 0;
    int64_t time = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "$scope") ++depth;
        else if (first == "$upscope") --depth;
        else if (first == "$var" && depth == 1) {
            std::string kind, width, id, name;
            words >> kind >> width >> id >> name;
            names[id] = name;
        } else if (!first.empty() && first[0] == '#') {
            time = std::stoll(first.substr(1));
        } else if (!first.empty() && std::string("uxz01whl-").find(first[0]) != std::string::npos) {
            auto it = names.find(first.substr(1));
            if (it != names.end()) changes[it->second].push_back({time, first[0]});
        }
    }
    return changes;
}

TEST(ClockManagerWrapperTest, LocksAndMakesFiveMegahertzFromTheLabClock) {
    const std::string vcd = testing::TempDir() + "clock_manager_wrapper.vcd";
    ModelBench bench;
    for (auto init : {&dolmin_p_3222816464_init, &dolmin_a_1490675510_1976025627_init,
                      &dolmin_a_0780662263_2014779070_init, &dolmin_a_0850834979_2152628908_init,
                      &dolmin_a_0714155612_2768510774_init, &dolmin_a_0018426790_2768510774_init,
                      &dolmin_a_1297477671_0429821216_init, &dolmin_a_0614484431_2584565154_init})
        bench.register_unit(init);
    bench.add_unit(source_file_text(kWrapperFile), kWrapperTable.entries);
    bench.add_unit(kLabTopText, kLabTopTable.entries);
    bench.options().vcd_path = vcd;
    bench.options().stop_time = 3 * us;
    qni_register_tops(kLabTop);
    nelto_fetch_package_images();
    ASSERT_EQ(qni_run_simulation(0, nullptr), 0);
    EXPECT_TRUE(bench.reports().empty());

    auto changes = top_changes(vcd);
    std::remove(vcd.c_str());
    // Reset falls at 200 ns; the internal clock (the input halved) restarts at 204 ns; the period
    // locks at the falling edge after its fourth rising edge (274 ns), the feedback delay is
    // measured at the next reference edge (284 ns), and the lock then passes the reference
    // pipeline, delayed by the new phase-shift delay of two periods: 424 ns.
    constexpr int64_t kLockTime = 424 * ns;
    // After time zero: the lock rises once, the synthesised clock rises every 200 ns from then
    // on and stays high for 100 ns.
    const auto after_zero = [&](const std::string& name) {
        std::vector<std::pair<int64_t, char>> r;
        for (auto change : changes[name])
            if (change.first > 0) r.push_back(change);
        return r;
    };
    EXPECT_EQ(after_zero("locked"), (std::vector<std::pair<int64_t, char>>{{kLockTime, '1'}}));
    const auto clkfx = after_zero("clkfx");
    ASSERT_EQ(clkfx.size(), 26u);
    for (size_t k = 0; k < clkfx.size(); k += 2) {
        const int64_t rise = kLockTime + int64_t(k / 2) * 200 * ns;
        EXPECT_EQ(clkfx[k], std::make_pair(rise, '1')) << k;
        EXPECT_EQ(clkfx[k + 1], std::make_pair(rise + 100 * ns, '0')) << k;
    }
}

}  // namespace
