// clock_input_buffer (dolmin_a_0780662263_2014779070): O := To_X01(I) as a plain zero-delay port
// transaction, and two string-parameter checks made once at the start.
#include "layout/dolmin_a_0780662263_2014779070.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/registrations.h"
#include "primitives/io/parameter_check.h"
#include "engine/unit_registration.h"

namespace {

namespace B = layout::dolmin_a_0780662263_2014779070;
using nelto::primitives::check_parameter;
using namespace nelto::primitives::clock_manager;

// Lengths of this parameter set's values, and of the failure texts.
constexpr int kCapacitanceLength = 9;
constexpr int kDelayValueLength = 1;
constexpr int kCapacitanceFailureLength = 85;
constexpr int kDelayValueFailureLength = 88;

}  // namespace

extern "C" {

// Check process: both checks at its first call, then `wait;`.
void dolmin_a_0780662263_2014779070_p_0(char* image) {
    uint8_t& first_run = at<uint8_t>(image, B::var_first_run);
    if (first_run) {
        check_parameter(image + B::param_capacitance, image + B::const_capacitance_accepted, 1, kCapacitanceLength,
                        image + B::const_capacitance_failure, kCapacitanceFailureLength);
        check_parameter(image + B::param_delay_value, image + B::const_delay_value_accepted, 10, kDelayValueLength,
                        image + B::const_delay_value_failure, kDelayValueFailureLength);
        first_run = 0;
    }
    process(image, B::proc_check).resume_point = 0;
}

// Buffer process.
void dolmin_a_0780662263_2014779070_p_1(char* image) {
    set_port(image, B::drv_buffer_o, ieee_std_logic_1164_to_x01(IEEE_P_2592010699, logic(image, B::sig_i)));
    arm(image, B::wait_buffer_0);
}

}  // extern "C"

namespace {

const auto processes =
    qni::make_process_table(&dolmin_a_0780662263_2014779070_p_0, &dolmin_a_0780662263_2014779070_p_1);

}  // namespace

extern "C" void dolmin_a_0780662263_2014779070_init(void) {
    qni::register_unit("dolmin_a_0780662263_2014779070",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0780662263_2014779070.didat",
                                  processes);
}
