// duty_meter: counts clock cycles between rising edges of the synchronised input, captures the
// period and the high time, and shows their ratio (from its ratio_table_4bit instance) one
// clock after each rising edge, or a fixed level once the input has been static for `limit`
// cycles.
#include "design/Remote_Lab/remote_lab_source.h"
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_3341522975_3212880686.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_3341522975_3212880686;
using namespace nelto::design;
using nelto::design::remote_lab::mark;

namespace {

constexpr int32_t kCountLength = 22;

// On a rising clock edge, when `enable` is exactly '1': target := cnt.
void capture_count(char* image, int32_t line, std::size_t enable, std::size_t driver, std::size_t wait) {
    mark(line);
    if (clock_rose(image, L::sig_clk)) {
        mark(line + 1);
        if (logic_at(image, enable) == QNI_1) {
            mark(line + 2);
            drive(image, driver, value_at(image, L::sig_cnt), kCountLength);
        }
    }
    arm(image, wait);
}

}  // namespace

// The cycle counter: restarts at a synchronised rising edge, otherwise counts modulo 2**22.
extern "C" void work_a_3341522975_3212880686_p_0(char* image) {
    mark(289);
    if (clock_rose(image, L::sig_clk)) {
        mark(290);
        if (logic_at(image, L::sig_rise) == QNI_1) {
            mark(291);
            drive(image, L::drv_count_cnt, all_zeros(kCountLength), kCountLength);
        } else {
            mark(293);
            drive(image, L::drv_count_cnt, increment(value_at(image, L::sig_cnt), kCountLength), kCountLength);
        }
    }
    arm(image, L::wait_count_0);
}

// timeout: '1' while the count equals the limit.
extern "C" void work_a_3341522975_3212880686_p_1(char* image) {
    constexpr vector_bounds kCount = downto(kCountLength);
    mark(298);
    const bool at_limit = unsigned_equal(value_at(image, L::sig_cnt), kCount,
                                         reinterpret_cast<const uint8_t*>(image + L::const_limit), kCount);
    drive_one(image, L::drv_limit_check_timeout, at_limit ? QNI_1 : QNI_0);
    arm(image, L::wait_limit_check_0);
}

// The two-stage synchroniser of the input, and the rising-edge pulse delayed by one clock.
extern "C" void work_a_3341522975_3212880686_p_2(char* image) {
    mark(302);
    if (clock_rose(image, L::sig_clk)) {
        mark(303);
        drive_one(image, L::drv_sync_r1, logic_at(image, L::sig_pulse_in));
        mark(304);
        drive_one(image, L::drv_sync_r2, logic_at(image, L::sig_r1));
        mark(305);
        drive_one(image, L::drv_sync_r3, logic_at(image, L::sig_rise));
    }
    arm(image, L::wait_sync_0);
}

// One-cycle pulses at the edges of the synchronised input.
extern "C" void work_a_3341522975_3212880686_p_3(char* image) {
    const uint8_t r1 = logic_at(image, L::sig_r1);
    const uint8_t r2 = logic_at(image, L::sig_r2);
    mark(311);
    drive_one(image, L::drv_edges_rise, logic_and(logic_not(r2), r1));
    mark(312);
    drive_one(image, L::drv_edges_fall, logic_and(logic_not(r1), r2));
    arm(image, L::wait_edges_0);
}

// The high time, captured at a falling edge.
extern "C" void work_a_3341522975_3212880686_p_4(char* image) {
    capture_count(image, 317, L::sig_fall, L::drv_capture_high_high_t, L::wait_capture_high_0);
}

// The period, captured at a rising edge.
extern "C" void work_a_3341522975_3212880686_p_5(char* image) {
    capture_count(image, 326, L::sig_rise, L::drv_capture_period_period, L::wait_capture_period_0);
}

// The output level: a fixed level for a static input, else the new ratio after a rising edge.
extern "C" void work_a_3341522975_3212880686_p_6(char* image) {
    mark(335);
    if (clock_rose(image, L::sig_clk)) {
        const bool timed_out = logic_at(image, L::sig_timeout) == QNI_1;
        const uint8_t input = logic_at(image, L::sig_pulse_in);
        mark(336);
        if (timed_out && input == QNI_0) {
            mark(337);
            drive_port(image, L::drv_show_level_level, image + L::const_k_low, 4);
        } else {
            mark(338);
            if (timed_out && input == QNI_1) {
                mark(339);
                drive_port(image, L::drv_show_level_level, image + L::const_k_high, 4);
            } else {
                mark(340);
                if (logic_at(image, L::sig_r3) == QNI_1) {
                    mark(341);
                    drive_port(image, L::drv_show_level_level, value_at(image, L::sig_ratio), 4);
                }
            }
        }
    }
    arm(image, L::wait_show_level_0);
}

namespace nelto::design::tables {
const qni::process_table<7> duty_meter = qni::make_process_table(
    &work_a_3341522975_3212880686_p_0, &work_a_3341522975_3212880686_p_1, &work_a_3341522975_3212880686_p_2,
    &work_a_3341522975_3212880686_p_3, &work_a_3341522975_3212880686_p_4, &work_a_3341522975_3212880686_p_5,
    &work_a_3341522975_3212880686_p_6);
}

extern "C" void work_a_3341522975_3212880686_init(void) {
    qni::register_unit("work_a_3341522975_3212880686", NELTO_WORK_DATA_FILE("3341522975_3212880686"),
                                  nelto::design::tables::duty_meter);
}
