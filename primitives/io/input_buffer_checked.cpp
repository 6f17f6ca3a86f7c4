// input_buffer_checked: O := To_X01(I) as a zero-delay inertial assignment (a second change of I
// in the same time step replaces the pending one), and three string-parameter checks made once
// at the start.
#include "engine/package_images.h"
#include "layout/dolmin_a_1525108159_2393828108.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "primitives/flipflops/model_image.h"
#include "primitives/io/parameter_check.h"
#include "primitives/registrations_b.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace L = layout::dolmin_a_1525108159_2393828108;

// Lengths of this parameter set's values, and of the failure texts.
constexpr int kCapacitanceLength = 9;
constexpr int kDelayValueLength = 1;
constexpr int kDelayChoiceLength = 4;
constexpr int kCapacitanceFailureLength = 87;
constexpr int kDelayValueFailureLength = 88;
constexpr int kDelayChoiceFailureLength = 87;

}  // namespace

extern "C" {

// Check process: the three checks at its first call, then `wait;`.
void dolmin_a_1525108159_2393828108_p_0(char* image) {
    uint8_t& first_run = at<uint8_t>(image, L::var_first_run);
    if (first_run) {
        check_parameter(image + L::param_capacitance, image + L::const_capacitance_accepted, 1, kCapacitanceLength,
                        image + L::const_capacitance_failure, kCapacitanceFailureLength);
        check_parameter(image + L::param_delay_value, image + L::const_delay_value_accepted, 10, kDelayValueLength,
                        image + L::const_delay_value_failure, kDelayValueFailureLength);
        check_parameter(image + L::param_delay_choice, image + L::const_delay_choice_accepted, 2, kDelayChoiceLength,
                        image + L::const_delay_choice_failure, kDelayChoiceFailureLength);
        first_run = 0;
    }
    at<process_record>(image, L::proc_check).resume_point = 0;
}

// Buffer process.
void dolmin_a_1525108159_2393828108_p_1(char* image) {
    const uint8_t o = ieee_std_logic_1164_to_x01(IEEE_P_2592010699, logic_at(image, L::sig_i));
    drive_inertial(image, L::drv_buffer_o, 0, o, 0);
    arm(image, L::wait_buffer_0);
}

}  // extern "C"

namespace {

const auto processes =
    qni::make_process_table(&dolmin_a_1525108159_2393828108_p_0, &dolmin_a_1525108159_2393828108_p_1);

}  // namespace

extern "C" void dolmin_a_1525108159_2393828108_init(void) {
    qni::register_unit(
        "dolmin_a_1525108159_2393828108",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1525108159_2393828108.didat", processes);
}
