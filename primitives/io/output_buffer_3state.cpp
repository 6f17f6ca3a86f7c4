// output_buffer_3state: O := 'Z' while the active-low control T is '1' or 'H', otherwise I with
// its strength stripped; an unknown T gives 'U' or 'X'. One string-parameter check is made once
// at the start.
#include "layout/dolmin_a_3341709158_0094846637.h"
#include "primitives/flipflops/model_image.h"
#include "primitives/io/parameter_check.h"
#include "primitives/registrations_b.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace L = layout::dolmin_a_3341709158_0094846637;

constexpr int kCapacitanceLength = 9;
constexpr int kCapacitanceFailureLength = 87;

uint8_t three_state(uint8_t t, uint8_t i) {
    switch (t) {
        case QNI_1:
        case QNI_H:
            return QNI_Z;
        case QNI_0:
        case QNI_L:
            switch (i) {
                case QNI_1:
                case QNI_H:
                    return QNI_1;
                case QNI_0:
                case QNI_L:
                    return QNI_0;
                case QNI_U:
                    return QNI_U;
                default:
                    return QNI_X;
            }
        case QNI_U:
            return QNI_U;
        default:
            return QNI_X;
    }
}

}  // namespace

extern "C" {

// Check process: the check at its first call, then `wait;`.
void dolmin_a_3341709158_0094846637_p_0(char* image) {
    uint8_t& first_run = at<uint8_t>(image, L::var_first_run);
    if (first_run) {
        check_parameter(image + L::param_capacitance, image + L::const_capacitance_accepted, 1, kCapacitanceLength,
                        image + L::const_capacitance_failure, kCapacitanceFailureLength);
        first_run = 0;
    }
    at<process_record>(image, L::proc_check).resume_point = 0;
}

// 3-state buffer process.
void dolmin_a_3341709158_0094846637_p_1(char* image) {
    drive_port_one(image, L::drv_buffer_o, three_state(logic_at(image, L::sig_t), logic_at(image, L::sig_i)));
    arm(image, L::wait_buffer_0);
}

}  // extern "C"

namespace {

const auto processes =
    qni::make_process_table(&dolmin_a_3341709158_0094846637_p_0, &dolmin_a_3341709158_0094846637_p_1);

}  // namespace

extern "C" void dolmin_a_3341709158_0094846637_init(void) {
    qni::register_unit(
        "dolmin_a_3341709158_0094846637",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_3341709158_0094846637.didat", processes);
}
