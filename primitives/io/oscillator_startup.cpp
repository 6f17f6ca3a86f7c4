// oscillator_startup: a free-running clock of period 2 x (period / 2, truncated to whole ps) and
// a start-up output that is not(power-up pulse), the pulse ending after 100 ns. A period below
// 2 ps would make the clock toggle every delta cycle without time advancing: the clock is then
// not started, and a failure is reported once.
#include <cstdint>

#include "engine/package_images.h"
#include "layout/dolmin_a_2731667551_2081602106.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "primitives/flipflops/model_image.h"
#include "primitives/registrations_b.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace L = layout::dolmin_a_2731667551_2081602106;

constexpr int kPeriodFailureLength = 89;
constexpr int64_t kPowerUpPulse = 100000;  // ps

}  // namespace

extern "C" {

// The clock state toggles half a period after each change.
void dolmin_a_2731667551_2081602106_p_0(char* image) {
    const double period = double(at<int64_t>(image, L::param_period));
    const int64_t half = int64_t(period * 0.5);
    if (half < 1) {
        qni_report(image + L::const_period_failure, kPeriodFailureLength, severity_failure);
        return;  // arms nothing: the clock stays where it is
    }
    const uint8_t next = ieee_std_logic_1164_not(IEEE_P_2592010699, logic_at(image, L::sig_clock_state));
    drive_inertial(image, L::drv_toggle_clock_state, 0, next, half);
    arm(image, L::wait_toggle_0);
}

void dolmin_a_2731667551_2081602106_p_1(char* image) {
    drive_port_one(image, L::drv_clock_output_clk_out, logic_at(image, L::sig_clock_state));
    arm(image, L::wait_clock_output_0);
}

// Runs once.
void dolmin_a_2731667551_2081602106_p_2(char* image) {
    drive_inertial(image, L::drv_power_up_end_power_up, 0, QNI_0, kPowerUpPulse);
}

void dolmin_a_2731667551_2081602106_p_3(char* image) {
    drive_one(image, L::drv_startup_invert_startup,
              ieee_std_logic_1164_not(IEEE_P_2592010699, logic_at(image, L::sig_power_up)));
    arm(image, L::wait_startup_invert_0);
}

void dolmin_a_2731667551_2081602106_p_4(char* image) {
    drive_port_one(image, L::drv_startup_output_startup_out, logic_at(image, L::sig_startup));
    arm(image, L::wait_startup_output_0);
}

}  // extern "C"

namespace {

const auto processes = qni::make_process_table(
    &dolmin_a_2731667551_2081602106_p_0, &dolmin_a_2731667551_2081602106_p_1, &dolmin_a_2731667551_2081602106_p_2,
    &dolmin_a_2731667551_2081602106_p_3, &dolmin_a_2731667551_2081602106_p_4);

}  // namespace

extern "C" void dolmin_a_2731667551_2081602106_init(void) {
    qni::register_unit(
        "dolmin_a_2731667551_2081602106",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_2731667551_2081602106.didat", processes);
}
