// The copy processes of the sheets, of the processor system's boundary and of the clock-manager
// wrapper: each net or bus set inside reaches its port unchanged, metavalues included. The units
// are registered without their instances, so that the test drives the nets the instances drive.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

struct Copy {
    const char* from;
    const char* value;
    const char* to;
};

struct CopyUnit {
    const char* name;
    const char* hashes;  // of the unit's name and data file
    const qni_process_fn* processes;
    std::vector<Copy> copies;
};

std::vector<Copy> out4() {
    return {{"out0_net", "1", "out0"}, {"out1_net", "X", "out1"}, {"out2_net", "0", "out2"}, {"out3_net", "H", "out3"}};
}

const CopyUnit kUnits[] = {
    {"sheet_out4_a", "3195821170_3212880686", tables::sheet_out4_a.entries, out4()},
    {"sheet_out4_b", "1172242137_3212880686", tables::sheet_out4_b.entries, out4()},
    {"bus16_tap_a",
     "3314908524_3212880686", tables::bus16_tap_a.entries,
     {{"din", "10100101X1Z0LH01", "dout"}}},
    {"bus16_tap_b",
     "1579460338_3212880686", tables::bus16_tap_b.entries,
     {{"din", "0101101001011010", "dout"}}},
    {"bus4_tap_a", "2372433556_3212880686", tables::bus4_tap_a.entries, {{"dout_net", "10X1", "dout"}}},
    {"bus4_tap_b", "1155322824_3212880686", tables::bus4_tap_b.entries, {{"dout_net", "0110", "dout"}}},
    {"bus4_tap_c", "3113413753_3212880686", tables::bus4_tap_c.entries, {{"dout_net", "1U01", "dout"}}},
    {"bus8_tap3",
     "1112208222_3212880686", tables::bus8_tap3.entries,
     {{"dout0_net", "10000001", "dout0"}, {"dout1_net", "0100001X", "dout1"}, {"dout2_net", "00100100", "dout2"}}},
    {"sheet_taps_1_4",
     "1295209074_3212880686", tables::sheet_taps_1_4.entries,
     {{"bit_net", "1", "bit_out"}, {"dout_net", "1001", "dout"}}},
    {"sheet_taps_1_16_16",
     "1308117700_3212880686", tables::sheet_taps_1_16_16.entries,
     {{"bit_net", "L", "bit_out"},
      {"dout0_net", "1111000011110000", "dout0"},
      {"dout1_net", "000000000000000X", "dout1"}}},
    {"vindarelle_nelto",
     "0815902788_0632001823", tables::vindarelle_nelto.entries,
     {{"gpio_net", "10X1", "gpio"},
      {"micro_set_net", "1", "micro_set"},
      {"micro_clr_net", "H", "micro_clr"},
      {"io_stb_a_net", "1", "io_stb_a"},
      {"io_stb_b_net", "0", "io_stb_b"},
      {"io_rnw_net", "X", "io_rnw"},
      {"start_net", "1", "mult_go"},
      {"start_net", "1", "bcd_start"},  // two ports driven from the same net
      {"ready_net", "Z", "ready"}}},
    // qlor_100m_5m's copies are driven by its clock-manager netlist: see the clock-manager tests.
};

class CopyProcesses : public ::testing::TestWithParam<CopyUnit> {};

TEST_P(CopyProcesses, EveryCopyReachesItsPort) {
    const CopyUnit& u = GetParam();
    ModelBench bench;
    bench.add_unit(without_instances(data_file_text(u.hashes)), u.processes);
    bench.elaborate(std::string("work_a_") + u.hashes);
    for (const Copy& c : u.copies) {
        bench.set(c.from, c.value);
        bench.run_for(1 * ns);
        EXPECT_EQ(bench.get(c.to), c.value) << c.from << " -> " << c.to;
    }
}

INSTANTIATE_TEST_SUITE_P(LabUnits, CopyProcesses, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessorSystemBoundary, ElementCopiesDriveOneElementEach) {
    ModelBench bench;
    bench.add_unit(without_instances(data_file_text("0815902788_0632001823")), tables::vindarelle_nelto.entries);
    bench.elaborate("work_a_0815902788_0632001823");
    bench.set("gpio_net", "0000");
    bench.run_for(1 * ns);
    const char* kSteps[] = {"1000", "1100", "1110", "1111", "0111"};
    for (const char* value : kSteps) {
        bench.set("gpio_net", value);
        bench.run_for(1 * ns);
        EXPECT_EQ(bench.get("gpio"), value);
    }
}

TEST(Const16Source, DrivesItsConstantFromTheFirstCall) {
    ModelBench bench;
    bench.register_unit(&work_a_1579760122_3212880686_init);
    bench.elaborate("work_a_1579760122_3212880686");
    bench.run_for(0);
    EXPECT_EQ(bench.get("dout"), "0000000000000001");
    EXPECT_EQ(bench.run_until_quiet(), testbench::RunEnd::quiet);  // it arms nothing and asks for nothing
    EXPECT_EQ(bench.get("dout"), "0000000000000001");
}

}  // namespace
}  // namespace nelto::design::test
