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

// One clock phase: clk := level at `line`, then `wait for delay` on the next line.
void clock_phase(char* image, process_record& self, int32_t line, uint8_t level, int64_t delay, ClockStep next) {
    mark(line);
    drive_one(image, L::drv_tb_clock_clk, level);
    mark(line + 1);
    qni_process_wait(&self, delay);
    self.resume_point = next;
}

// One assignment of the stimulus at its line: a constant of the image, or a single bit.
struct Stimulus {
    int32_t line;
    std::size_t driver;
    std::size_t constant;  // kBit: `bit` is the value
    std::size_t bytes;
    uint8_t bit;
};
constexpr std::size_t kBit = 0;

// The inputs at time 0, in source order (reset last).
constexpr Stimulus kInitialInputs[] = {
    {119, L::drv_tb_stimulus_sw_a, L::const_sw_a_init, 4, 0},
    {120, L::drv_tb_stimulus_sw_b, L::const_sw_b_init, 4, 0},
    {121, L::drv_tb_stimulus_btn_1, kBit, 1, QNI_0},
    {122, L::drv_tb_stimulus_btn_2, kBit, 1, QNI_0},
    {123, L::drv_tb_stimulus_btn_3, kBit, 1, QNI_0},
    {124, L::drv_tb_stimulus_btn_4, kBit, 1, QNI_0},
    {125, L::drv_tb_stimulus_sw_byte, L::const_sw_byte_init, 8, 0},
    {126, L::drv_tb_stimulus_btn_5, kBit, 1, QNI_0},
    {127, L::drv_tb_stimulus_btn_6, kBit, 1, QNI_0},
    {128, L::drv_tb_stimulus_btn_7, kBit, 1, QNI_0},
    {129, L::drv_tb_stimulus_enable, kBit, 1, QNI_1},
    {130, L::drv_tb_stimulus_reset, kBit, 1, QNI_1},
};

}  // namespace

// tb_clock: '0' for 4 ns, '1' for 5 ns, '0' for 1 ns, forever (rising edges at 4 ns, 14 ns, ...).
extern "C" void work_a_2609954029_3212880686_p_0(char* image) {
    process_record& self = process_of(image, L::proc_tb_clock);
    switch (self.resume_point) {
        case kClockHigh:
            clock_phase(image, self, 110, QNI_1, 5000, kClockLow);
            return;
        case kClockLow:
            clock_phase(image, self, 112, QNI_0, 1000, kClockLowAgain);
            return;
        case kClockTop:
            mark(107);
            [[fallthrough]];
        default:  // kClockLowAgain: back to the top of the loop
            clock_phase(image, self, 108, QNI_0, 4000, kClockHigh);
            return;
    }
}

// tb_stimulus: sets the twelve inputs at time 0, holds reset for 20 x K, then releases it and
// waits forever.
extern "C" void work_a_2609954029_3212880686_p_1(char* image) {
    process_record& self = process_of(image, L::proc_tb_stimulus);
    if (self.resume_point == kReleaseReset) {
        mark(133);
        drive_one(image, L::drv_tb_stimulus_reset, QNI_0);
        mark(135);
        self.resume_point = kStimulusTop;  // wait; : never resumed
        return;
    }
    for (const Stimulus& s : kInitialInputs) {
        mark(s.line);
        if (s.constant == kBit)
            drive_one(image, s.driver, s.bit);
        else
            drive(image, s.driver, image + s.constant, s.bytes);
    }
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
