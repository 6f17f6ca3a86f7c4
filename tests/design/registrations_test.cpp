// The registrations of the lab's own units: each registers its own data file and, when it has
// processes, its own process table of the length the data file gives, and no subprograms; and
// every unit elaborates as a top.
#include "design/registrations.h"

#include "design_bench.h"
#include "platform/engine/core/engine_state.h"

namespace nelto::design::test {
namespace {

struct Registration {
    int position;  // in start-up's registration sequence
    const char* unit;
    void (*init)();
    uint32_t processes;  // 0: a structural unit, data file only
};

const Registration kRegistrations[] = {
    {207, "work_a_0815902788_0632001823", &work_a_0815902788_0632001823_init, 12},  // vindarelle_nelto
    {208, "work_a_0028544451_3212880686", &work_a_0028544451_3212880686_init, 1},   // reg4_ce_aclr
    {210, "work_a_3195821170_3212880686", &work_a_3195821170_3212880686_init, 4},   // sheet_out4
    {224, "work_a_3875028109_2678374668", &work_a_3875028109_2678374668_init,
     0},  // structural unit: 3-bit counter wrapper
    {227, "work_a_1172242137_3212880686", &work_a_1172242137_3212880686_init, 4},  // sheet_out4
    {228, "work_a_3098419656_3212880686", &work_a_3098419656_3212880686_init, 0},  // structural unit: sheet
    {229, "work_a_1522134025_3167295771", &work_a_1522134025_3167295771_init, 1},  // or8_gate
    {232, "work_a_1642491282_3212880686", &work_a_1642491282_3212880686_init, 0},  // structural unit: sheet
    {233, "work_a_3340983470_3212880686", &work_a_3340983470_3212880686_init, 0},  // structural unit: sheet
    {234, "work_a_3314908524_3212880686", &work_a_3314908524_3212880686_init, 1},  // bus16_tap
    {237, "work_a_0543788292_3212880686", &work_a_0543788292_3212880686_init, 1},  // reg8
    {241, "work_a_0810522444_3212880686", &work_a_0810522444_3212880686_init, 2},  // dff_buffered
    {242, "work_a_0183007995_3212880686", &work_a_0183007995_3212880686_init, 1},  // reg4
    {243, "work_a_2350303883_3212880686", &work_a_2350303883_3212880686_init, 2},  // dff_buffered
    {250, "work_a_1306518255_0912031422", &work_a_1306518255_0912031422_init, 2},  // qlor_100m_5m
    {255, "work_a_0821072772_0412007069", &work_a_0821072772_0412007069_init,
     0},  // structural unit: 16-bit counter wrapper
    {256, "work_a_2838218548_3212880686", &work_a_2838218548_3212880686_init, 1},   // reg8
    {257, "work_a_0672956740_3212880686", &work_a_0672956740_3212880686_init, 4},   // ratio_table_4bit
    {258, "work_a_2598651374_3212880686", &work_a_2598651374_3212880686_init, 1},   // leading_one_window
    {259, "work_a_3341522975_3212880686", &work_a_3341522975_3212880686_init, 7},   // duty_meter
    {260, "work_a_0210196036_3212880686", &work_a_0210196036_3212880686_init, 18},  // remote_io_interface
    {261, "work_a_2030674029_3212880686", &work_a_2030674029_3212880686_init, 0},   // structural unit: sheet
    {262, "work_a_0821691929_3212880686", &work_a_0821691929_3212880686_init, 0},   // structural unit: sheet
    {263, "work_a_3395722630_2785245955", &work_a_3395722630_2785245955_init, 4},   // cmp4_magnitude
    {264, "work_a_0458858766_3212880686", &work_a_0458858766_3212880686_init, 1},   // reg4_ce_sreset
    {265, "work_a_4268007405_3953744122", &work_a_4268007405_3953744122_init, 1},   // cmp4_equal
    {268, "work_a_0313499475_3212880686", &work_a_0313499475_3212880686_init, 0},   // structural unit: sheet
    {269, "work_a_1897974371_3675511173", &work_a_1897974371_3675511173_init, 1},   // mux2
    {270, "work_a_4060464455_0036344260", &work_a_4060464455_0036344260_init, 1},   // ctrl_multip_cpmpl
    {273, "work_a_3115452562_3754129144", &work_a_3115452562_3754129144_init,
     0},  // structural unit: multiplier wrapper
    {274, "work_a_3901463219_3212880686", &work_a_3901463219_3212880686_init, 1},  // reg16_ce_sreset
    {280, "work_a_3679690379_1135148166", &work_a_3679690379_1135148166_init,
     0},  // structural unit: adder/subtractor wrapper
    {281, "work_a_1579460338_3212880686", &work_a_1579460338_3212880686_init, 1},  // bus16_tap
    {283, "work_a_3544701067_1818588492", &work_a_3544701067_1818588492_init, 1},  // mux4_enable
    {284, "work_a_1510314683_3696764700", &work_a_1510314683_3696764700_init, 1},  // mux2_enable
    {285, "work_a_1187092452_3212880686", &work_a_1187092452_3212880686_init, 0},  // structural unit: sheet
    {286, "work_a_3830902754_3706526096", &work_a_3830902754_3706526096_init, 1},  // ctrl_entz_sal
    {287, "work_a_1818024431_3212880686", &work_a_1818024431_3212880686_init, 1},  // bcd_bin_1_decimal
    {288, "work_a_0129189195_3212880686", &work_a_0129189195_3212880686_init, 0},  // structural unit: sheet
    {289, "work_a_2372433556_3212880686", &work_a_2372433556_3212880686_init, 1},  // bus4_tap
    {290, "work_a_1112208222_3212880686", &work_a_1112208222_3212880686_init, 3},  // bus8_tap3
    {292, "work_a_1295209074_3212880686", &work_a_1295209074_3212880686_init, 2},  // sheet_taps_1_4
    {293, "work_a_3652550267_3212880686", &work_a_3652550267_3212880686_init, 0},  // structural unit: sheet
    {294, "work_a_2803498324_2092488584", &work_a_2803498324_2092488584_init, 1},  // control_bin_bcd
    {295, "work_a_0153175725_3212880686", &work_a_0153175725_3212880686_init, 0},  // structural unit: sheet
    {298, "work_a_1155322824_3212880686", &work_a_1155322824_3212880686_init, 1},  // bus4_tap
    {299, "work_a_2250472573_3212880686", &work_a_2250472573_3212880686_init, 0},  // structural unit: sheet
    {303, "work_a_0395668709_1442358134", &work_a_0395668709_1442358134_init,
     0},  // structural unit: adder/subtractor wrapper
    {304, "work_a_1579760122_3212880686", &work_a_1579760122_3212880686_init, 1},  // const16_source
    {305, "work_a_3910331499_0999868125", &work_a_3910331499_0999868125_init, 1},  // ctrl_datos_micro
    {306, "work_a_1308117700_3212880686", &work_a_1308117700_3212880686_init, 3},  // sheet_taps_1_16_16
    {307, "work_a_0843472802_3212880686", &work_a_0843472802_3212880686_init, 1},  // bcd_7seg_neg
    {308, "work_a_3113413753_3212880686", &work_a_3113413753_3212880686_init, 1},  // bus4_tap
    {309, "work_a_1059125696_3212880686", &work_a_1059125696_3212880686_init,
     0},  // structural unit: the top sheet nelto_top
    {310, "work_a_2609954029_3212880686", &work_a_2609954029_3212880686_init,
     2},  // sim_top, the testbench (the top unit)
};

void register_all(ModelBench& bench) {
    for (const Registration& r : kRegistrations) bench.register_unit(r.init);
}

TEST(LabRegistrations, EachUnitRegistersItsDataFileAndItsOwnProcessTableOnly) {
    ModelBench bench;
    register_all(bench);
    const auto& units = engine::engine().units;
    const qni_process_fn* previous_table = nullptr;
    int previous_position = 0;
    for (const Registration& r : kRegistrations) {
        SCOPED_TRACE(r.unit);
        EXPECT_LT(previous_position, r.position);
        previous_position = r.position;
        const auto it = units.find(r.unit);
        ASSERT_NE(it, units.end());
        const std::string name = r.unit;
        EXPECT_EQ(it->second.path,
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_" + name.substr(7) + ".didat");
        EXPECT_EQ(it->second.subprograms, nullptr);
        if (r.processes == 0) {
            EXPECT_EQ(it->second.processes, nullptr);
            continue;
        }
        ASSERT_NE(it->second.processes, nullptr);
        EXPECT_NE(it->second.processes, previous_table);
        previous_table = it->second.processes;
        const qni_table_header* header = qni::table_header_of(it->second.processes);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->length, r.processes);
    }
}

TEST(LabRegistrations, EveryUnitElaboratesAsTopAndRunsItsInitialisation) {
    for (const Registration& r : kRegistrations) {
        SCOPED_TRACE(r.unit);
        ModelBench bench;  // with every unit of the program, which the netlists instantiate
        register_program_units();
        ASSERT_NO_THROW(bench.elaborate(r.unit));
        bench.run_for(1 * ns);
        EXPECT_FALSE(bench.stopped());
    }
}

}  // namespace
}  // namespace nelto::design::test
