// Testbench sim_top: a free-running clock and the one-shot stimulus of the lab design.
#include <limits>

#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_2609954029_3212880686.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_2609954029_3212880686;
using namespace nelto::design;

namespace {

constexpr const char* kSource = "sim_top.vhd";

void mark(int32_t line) { qni_set_current_line(line, kSource); }

// Resume points of the clock process: each names the step to run next.
enum ClockStep : int32_t { kClockTop = 0, kClockHigh = 1, kClockLow = 2, kClockLowAgain = 3 };

// Resume points of the stimulus process.
enum StimulusStep : int32_t { kStimulusTop = 0, kReleaseReset = 1 };

}  // namespace

// tb_clock: '0' for 4 ns, '1' for 5 ns, '0' for 1 ns, forever (rising edges at 4 ns, 14 ns, ...).
extern "C" void work_a_2609954029_3212880686_p_0(char* image) {
    process_record& self = process_of(image, L::proc_tb_clock);
    switch (self.resume_point) {
        case kClockHigh:
            mark(110);
            drive_bit(image, L::drv_tb_clock_clk, QNI_1);
            mark(111);
            qni_process_wait(&self, 5000);
            self.resume_point = kClockLow;
            return;
        case kClockLow:
            mark(112);
            drive_bit(image, L::drv_tb_clock_clk, QNI_0);
            mark(113);
            qni_process_wait(&self, 1000);
            self.resume_point = kClockLowAgain;
            return;
        case kClockTop:
            mark(107);
            [[fallthrough]];
        default:  // kClockLowAgain: back to the top of the loop
            mark(108);
            drive_bit(image, L::drv_tb_clock_clk, QNI_0);
            mark(109);
            qni_process_wait(&self, 4000);
            self.resume_point = kClockHigh;
            return;
    }
}

// tb_stimulus: sets the twelve inputs at time 0, holds reset for 20 x K, then releases it and
// waits forever.
extern "C" void work_a_2609954029_3212880686_p_1(char* image) {
    process_record& self = process_of(image, L::proc_tb_stimulus);
    if (self.resume_point == kReleaseReset) {
        mark(133);
        drive_bit(image, L::drv_tb_stimulus_reset, QNI_0);
        mark(135);
        self.resume_point = kStimulusTop;  // wait; : never resumed
        return;
    }
    mark(119);
    drive(image, L::drv_tb_stimulus_sw_a, image + L::const_sw_a_init, 4);
    mark(120);
    drive(image, L::drv_tb_stimulus_sw_b, image + L::const_sw_b_init, 4);
    mark(121);
    drive_bit(image, L::drv_tb_stimulus_btn_1, QNI_0);
    mark(122);
    drive_bit(image, L::drv_tb_stimulus_btn_2, QNI_0);
    mark(123);
    drive_bit(image, L::drv_tb_stimulus_btn_3, QNI_0);
    mark(124);
    drive_bit(image, L::drv_tb_stimulus_btn_4, QNI_0);
    mark(125);
    drive(image, L::drv_tb_stimulus_sw_byte, image + L::const_sw_byte_init, 8);
    mark(126);
    drive_bit(image, L::drv_tb_stimulus_btn_5, QNI_0);
    mark(127);
    drive_bit(image, L::drv_tb_stimulus_btn_6, QNI_0);
    mark(128);
    drive_bit(image, L::drv_tb_stimulus_btn_7, QNI_0);
    mark(129);
    drive_bit(image, L::drv_tb_stimulus_enable, QNI_1);
    mark(130);
    drive_bit(image, L::drv_tb_stimulus_reset, QNI_1);
    mark(131);
    // 20 x K in 64-bit arithmetic; a product beyond the time range waits for ever.
    int64_t hold = 0;
    if (__builtin_mul_overflow(at<int64_t>(image, L::const_k), int64_t{20}, &hold))
        hold = std::numeric_limits<int64_t>::max();
    qni_process_wait(&self, hold);
    self.resume_point = kReleaseReset;
}

namespace nelto::design::tables {
const qni::process_table<2> sim_top =
    qni::make_process_table(&work_a_2609954029_3212880686_p_0, &work_a_2609954029_3212880686_p_1);
}

extern "C" void work_a_2609954029_3212880686_init(void) {
    qni::register_unit("work_a_2609954029_3212880686", NELTO_WORK_DATA_FILE("2609954029_3212880686"),
                                  nelto::design::tables::sim_top);
}
