// ddr_output_register: an output register clocked on two clocks. Every input is first copied
// into an internal signal (zero-delay inertial); the register process works on the copies and
// drives the internal output, which reaches Q after the output delay (inertial). The decode
// process checks the two string parameters once and turns them into integer codes.
#include <cstring>

#include "engine/package_images.h"
#include "layout/dolmin_a_3321449454_0621957688.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "primitives/flipflops/model_image.h"
#include "primitives/io/parameter_check.h"
#include "primitives/registrations_b.h"
#include "primitives/support/primitive_support_package.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace L = layout::dolmin_a_3321449454_0621957688;

// Values of the decoded parameters.
constexpr int32_t kNotAligned = 1;
constexpr int32_t kAsynchronous = 1;
constexpr int32_t kSynchronous = 2;

// Lengths of this parameter set's values and of the report texts.
constexpr int kParameterLength = 4;
constexpr int kHeadingLength = 25;
constexpr int kAlignmentNameLength = 15;
constexpr int kSrStyleNameLength = 8;
constexpr int kUnitNameLength = 6;
constexpr int kExpectedTextLength = 41;
constexpr int kExpectedValuesLength = 16;

// Copy process: target := source, zero-delay inertial.
template <std::size_t Source, std::size_t Driver, std::size_t Wait>
void copy_input(char* image) {
    drive_inertial(image, Driver, 0, logic_at(image, Source), 0);
    arm(image, Wait);
}

constexpr vector_bounds text_bounds(int length) { return {1, length, 1, length}; }

struct ParameterReport {
    std::size_t heading, name, unit_name, expected_text, expected_values;
    int name_length;
};

// The failure report of a parameter value that is not accepted.
void report_parameter(char* image, std::size_t value, const ParameterReport& texts) {
    static constexpr vector_bounds kEmpty = text_bounds(0);
    static constexpr vector_bounds kHeading = text_bounds(kHeadingLength);
    static constexpr vector_bounds kUnitName = text_bounds(kUnitNameLength);
    static constexpr vector_bounds kValue = text_bounds(kParameterLength);
    static constexpr vector_bounds kExpectedText = text_bounds(kExpectedTextLength);
    static constexpr vector_bounds kExpectedValues = text_bounds(kExpectedValuesLength);
    const vector_bounds name = text_bounds(texts.name_length);
    const auto* data = reinterpret_cast<const uint8_t*>(image);
    static const uint8_t kNothing = 0;
    dolmin_p_3222816464_sub_3472237771_279109243(
        DOLMIN_P_3222816464, &at<process_record>(image, L::proc_decode), data + texts.heading, &kHeading,
        data + texts.name, &name, data + texts.unit_name, &kUnitName, &kNothing, &kEmpty, data + value, &kValue,
        &kNothing, &kEmpty, data + texts.expected_text, &kExpectedText, data + texts.expected_values,
        &kExpectedValues, &kNothing, &kEmpty, severity_failure);
}

void drive_code(char* image, std::size_t driver, int32_t code) {
    driver_record* d = driver_at(image, driver);
    std::memcpy(buffer_of(d), &code, sizeof code);
    qni_driver_first_trans_fast(d);
}

bool inactive(uint8_t v) { return v == QNI_0 || v == QNI_L; }

struct RegisterInputs {
    uint8_t ce, d0, d1, r, s;
    bool c0_rising, c1_rising;
    bool not_aligned;
};

// Set and reset act at once, the clocks in between (reset over set over the clocks).
void asynchronous_step(const RegisterInputs& in, uint8_t& out, uint8_t& held) {
    if (in.r == QNI_1) {
        out = held = QNI_0;
    } else if (inactive(in.r)) {
        if (in.s == QNI_1) {
            out = held = QNI_1;
        } else if (inactive(in.s) && in.ce == QNI_1) {
            if (in.c0_rising) {
                out = in.d0;
                held = in.d1;
            }
            if (in.c1_rising) out = in.not_aligned ? in.d1 : held;
        }
    }
}

// Set and reset act at the clock edges; clock 1 sets or resets only the output state.
void synchronous_step(const RegisterInputs& in, uint8_t& out, uint8_t& held) {
    if (in.c0_rising) {
        if (in.r == QNI_1) {
            out = held = QNI_0;
        } else if (inactive(in.r)) {
            if (in.s == QNI_1) {
                out = held = QNI_1;
            } else if (inactive(in.s) && in.ce == QNI_1) {
                out = in.d0;
                held = in.d1;
            }
        }
    }
    if (in.c1_rising) {
        if (in.r == QNI_1) {
            out = QNI_0;
        } else if (inactive(in.r)) {
            if (in.s == QNI_1) out = QNI_1;
            else if (inactive(in.s) && in.ce == QNI_1) out = in.not_aligned ? in.d1 : held;
        }
    }
}

int32_t code_at(char* image, std::size_t signal) {
    int32_t code;
    std::memcpy(&code, signal_at(image, signal)->value, sizeof code);
    return code;
}

bool rising(char* image, std::size_t signal) {
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal_at(image, signal), 0, 0) != 0;
}

}  // namespace

extern "C" {

void dolmin_a_3321449454_0621957688_p_0(char* image) {
    copy_input<L::sig_c0, L::drv_copy_c0_c0_copy, L::wait_copy_c0_0>(image);
}
void dolmin_a_3321449454_0621957688_p_1(char* image) {
    copy_input<L::sig_c1, L::drv_copy_c1_c1_copy, L::wait_copy_c1_0>(image);
}
void dolmin_a_3321449454_0621957688_p_2(char* image) {
    copy_input<L::sig_ce, L::drv_copy_ce_ce_copy, L::wait_copy_ce_0>(image);
}
void dolmin_a_3321449454_0621957688_p_3(char* image) {
    copy_input<L::sig_d0, L::drv_copy_d0_d0_copy, L::wait_copy_d0_0>(image);
}
void dolmin_a_3321449454_0621957688_p_4(char* image) {
    copy_input<L::sig_d1, L::drv_copy_d1_d1_copy, L::wait_copy_d1_0>(image);
}
void dolmin_a_3321449454_0621957688_p_5(char* image) {
    copy_input<L::sig_gsr_source, L::drv_copy_gsr_gsr_copy, L::wait_copy_gsr_0>(image);
}
void dolmin_a_3321449454_0621957688_p_6(char* image) {
    copy_input<L::sig_r, L::drv_copy_r_r_copy, L::wait_copy_r_0>(image);
}
void dolmin_a_3321449454_0621957688_p_7(char* image) {
    copy_input<L::sig_s, L::drv_copy_s_s_copy, L::wait_copy_s_0>(image);
}

// Decode process: runs once, then `wait;`. A value that is not accepted is reported and leaves
// its code at its initial value.
void dolmin_a_3321449454_0621957688_p_8(char* image) {
    if (is_accepted(image + L::param_clock_alignment, image + L::const_alignment_accepted, 2, kParameterLength)) {
        drive_code(image, L::drv_decode_alignment_code, kNotAligned);
    } else {
        report_parameter(image, L::param_clock_alignment,
                         {L::const_alignment_heading, L::const_alignment_name, L::const_alignment_unit_name,
                          L::const_alignment_expected_text, L::const_alignment_expected_values,
                          kAlignmentNameLength});
    }
    if (is_accepted(image + L::param_sr_style, image + L::const_sr_style_accepted, 2, kParameterLength)) {
        drive_code(image, L::drv_decode_reset_type_code, kSynchronous);
    } else {
        report_parameter(image, L::param_sr_style,
                         {L::const_sr_style_heading, L::const_sr_style_name, L::const_sr_style_unit_name,
                          L::const_sr_style_expected_text, L::const_sr_style_expected_values, kSrStyleNameLength});
    }
    at<process_record>(image, L::proc_decode).resume_point = 0;
}

// Register process. The global reset ('1' exactly) and the first activation load the initial
// value into both states; otherwise the set/reset style decides.
void dolmin_a_3321449454_0621957688_p_9(char* image) {
    uint8_t& first_run = at<uint8_t>(image, L::var_first_run);
    uint8_t& out = at<uint8_t>(image, L::var_output_state);
    uint8_t& held = at<uint8_t>(image, L::var_held_state);
    if (logic_at(image, L::sig_gsr_copy) == QNI_1 || first_run) {
        out = held = ieee_std_logic_1164_to_x01_bit(IEEE_P_2592010699, at<uint8_t>(image, L::param_init));
        first_run = 0;
    } else {
        const int32_t type = code_at(image, L::sig_reset_type_code);
        const RegisterInputs in{
            logic_at(image, L::sig_ce_copy),
            logic_at(image, L::sig_d0_copy),
            logic_at(image, L::sig_d1_copy),
            logic_at(image, L::sig_r_copy),
            logic_at(image, L::sig_s_copy),
            rising(image, L::sig_c0_copy),
            rising(image, L::sig_c1_copy),
            code_at(image, L::sig_alignment_code) == kNotAligned,
        };
        if (type == kAsynchronous) asynchronous_step(in, out, held);
        else if (type == kSynchronous) synchronous_step(in, out, held);
    }
    drive_one(image, L::drv_register_q_int, out);
    arm(image, L::wait_register_0);
}

// Output process: Q := internal output after the output delay, inertial.
void dolmin_a_3321449454_0621957688_p_10(char* image) {
    drive_inertial(image, L::drv_output_q, 0, logic_at(image, L::sig_q_int), at<int64_t>(image, L::param_output_delay));
    arm(image, L::wait_output_0);
}

}  // extern "C"

namespace {

const auto processes = qni::make_process_table(
    &dolmin_a_3321449454_0621957688_p_0, &dolmin_a_3321449454_0621957688_p_1, &dolmin_a_3321449454_0621957688_p_2,
    &dolmin_a_3321449454_0621957688_p_3, &dolmin_a_3321449454_0621957688_p_4, &dolmin_a_3321449454_0621957688_p_5,
    &dolmin_a_3321449454_0621957688_p_6, &dolmin_a_3321449454_0621957688_p_7, &dolmin_a_3321449454_0621957688_p_8,
    &dolmin_a_3321449454_0621957688_p_9, &dolmin_a_3321449454_0621957688_p_10);

}  // namespace

extern "C" void dolmin_a_3321449454_0621957688_init(void) {
    qni::register_unit(
        "dolmin_a_3321449454_0621957688",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_3321449454_0621957688.didat", processes);
}
