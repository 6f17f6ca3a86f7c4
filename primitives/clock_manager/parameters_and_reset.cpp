// clock_manager: the one-time parameter decode (process 0), the input copies (1 to 7), the reset
// history (27) and the reset-width check (28).
#include "engine/package_images.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/message_line.h"
#include "primitives/clock_manager/processes.h"
#include "primitives/support/primitive_support_package.h"

using namespace nelto::primitives::clock_manager;

namespace {

// Synthesis factors and divided-clock length of this parameter set, folded into the code.
constexpr int32_t kMultiply = 2;
// p_0 reduces kMultiply and kDivide by their largest common divisor: 2 and 20 share 2, so the
// reduced factors become 1 and 10.
constexpr int32_t kDivide = 20;
constexpr int32_t kDividedLength = 20;
constexpr int32_t kSwitchOn = 1;
constexpr uint8_t kError = severity_error;

// Lengths of the message texts in the data file.
constexpr int32_t kHeadingLength = 22;
constexpr int32_t kUnitNameLength = 6;
constexpr int32_t kInstanceLength = 1;
constexpr int32_t kStartupTextLength = 6;
// The two texts of the short-reset message. p_28 prints them in this order.
constexpr int32_t kShortResetLengths[] = {29, 44};

// One string-parameter check: the parameter, its accepted forms (all of the value's length) and
// the texts of its error report.
struct StringCheck {
    // Offset of the parameter value in the image. The value and every accepted form are `length`
    // bytes long, and form k starts at `forms + k * length`.
    std::size_t parameter;
    int32_t length;
    std::size_t forms;
    int32_t form_count;
    // The name and expected texts are used only to build the error report.
    std::size_t name;
    int32_t name_length;
    std::size_t expected;
    int32_t expected_length;
};

// The position of the first accepted form equal to the parameter, or -1.
int32_t matching_form(char* image, const StringCheck& c) {
    // A linear search over the forms. If two forms are equal, the lower index wins. A form matches
    // when qni_mem_cmp returns nonzero over the full length.
    for (int32_t k = 0; k < c.form_count; ++k)
        if (qni_mem_cmp(image + c.parameter, image + c.forms + k * c.length, c.length)) return k;
    // Callers treat any negative result as a failed check.
    return -1;
}

// Pairs a pointer to text bytes with the bounds that the report subprograms take.
struct Text {
    const uint8_t* data;
    vector_bounds bounds;
};
Text text_at(char* image, std::size_t offset, int32_t length) {
    // Points straight into the image and copies nothing, so the text is valid only while the image
    // is.
    return {reinterpret_cast<const uint8_t*>(image + offset), {1, length, 1, length}};
}

// The error report of a check whose value is a string.
void report_string_value(char* image, void* context, const StringCheck& c) {
    const Text heading = text_at(image, L::const_check_heading, kHeadingLength);
    const Text name = text_at(image, c.name, c.name_length);
    const Text unit = text_at(image, L::const_unit_name_text, kUnitNameLength);
    const Text instance = text_at(image, L::const_instance_text, kInstanceLength);
    const Text value = text_at(image, c.parameter, c.length);
    // This zero-length text fills every report slot that the check has nothing to put in.
    const Text empty = text_at(image, L::const_empty_text, 0);
    const Text expected = text_at(image, c.expected, c.expected_length);
    // Arguments go in this order: heading, parameter name, unit, instance, the parameter's own
    // bytes as the value, then the expected text with empty slots around it, and the severity
    // last.
    dolmin_p_3222816464_sub_3472237771_279109243(
        DOLMIN_P_3222816464, context, heading.data, &heading.bounds, name.data, &name.bounds, unit.data, &unit.bounds,
        instance.data, &instance.bounds, value.data, &value.bounds, empty.data, &empty.bounds, expected.data,
        &expected.bounds, empty.data, &empty.bounds, empty.data, &empty.bounds, kError);
}

// The error report of a check whose value is shown as an integer.
void report_integer_value(char* image, void* context, const StringCheck& c, int32_t shown) {
    const Text heading = text_at(image, L::const_check_heading, kHeadingLength);
    const Text name = text_at(image, c.name, c.name_length);
    const Text unit = text_at(image, L::const_unit_name_text, kUnitNameLength);
    const Text instance = text_at(image, L::const_instance_text, kInstanceLength);
    const Text empty = text_at(image, L::const_empty_text, 0);
    const Text expected = text_at(image, c.expected, c.expected_length);
    // Same layout as the string report, except that an integer replaces the value text and its
    // empty neighbour.
    dolmin_p_3222816464_sub_2788155168_279109243(
        DOLMIN_P_3222816464, context, heading.data, &heading.bounds, name.data, &name.bounds, unit.data, &unit.bounds,
        instance.data, &instance.bounds, shown, empty.data, &empty.bounds, expected.data, &expected.bounds,
        empty.data, &empty.bounds, empty.data, &empty.bounds, kError);
}

// Each length must equal the byte size of the parameter and of each of its forms. For example, the
// deskew check has four forms of 18 bytes each.
const StringCheck kPhaseShiftCheck{L::param_clkout_phase_shift, 4, L::const_check1_forms, 2,
                                   L::const_check1_name, 18, L::const_check1_expected, 59};
const StringCheck kFeedbackCheck{L::param_clk_feedback, 2, L::const_check2_forms, 4,
                                 L::const_check2_name, 12, L::const_check2_expected, 50};
const StringCheck kDeskewCheck{L::param_deskew_adjust, 18, L::const_check3_forms, 4,
                               L::const_check3_name, 18, L::const_check3_expected, 85};
const StringCheck kSynthModeCheck{L::param_dfs_frequency_mode, 3, L::const_check4_forms, 2,
                                  L::const_check4_name, 18, L::const_check4_expected, 47};
const StringCheck kDllModeCheck{L::param_dll_frequency_mode, 3, L::const_check5_forms, 2,
                                L::const_check5_name, 18, L::const_check5_expected, 47};
const StringCheck kDssCheck{L::param_dss_mode, 4, L::const_check6_forms, 2,
                            L::const_check6_name, 8, L::const_check6_expected, 40};

// A check with one code for all its forms: the code, or the error report.
void check_single_code(char* image, void* context, const StringCheck& c, std::size_t code_driver) {
    // Every matching form gives code 0. If nothing matches, the report is issued and code_driver
    // is left undriven.
    if (matching_form(image, c) >= 0) set_int(image, code_driver, 0);
    else report_string_value(image, context, c);
}

// Drives the internal copy with the input's current value, then re-arms the wait so the process
// runs again on the input's next change.
void copy_input(char* image, std::size_t input, std::size_t drv, std::size_t wait) {
    set_logic(image, drv, logic(image, input));
    arm(image, wait);
}

}  // namespace

extern "C" {

// Parameter decode: runs once at the start, then `wait;`.
void dolmin_a_0614484431_2584565154_p_0(char* image) {
    process_record& self = process(image, L::proc_parameter_decode);
    // The address of the process record is the context for every report this process makes.
    void* context = &self;
    const Text startup = text_at(image, L::const_startup_text, kStartupTextLength);
    // The startup text is reported before any parameter check runs.
    dolmin_p_3222816464_sub_415948829_279109243(DOLMIN_P_3222816464, context, startup.data, &startup.bounds);

    set_int(image, L::drv_parameter_decode_clkdv_length, kDividedLength);
    set_int(image, L::drv_parameter_decode_period_doubling, kSwitchOn);

    // The checks run in a fixed order. A failed check reports an error but does not stop the
    // decode, so later codes are still set.
    check_single_code(image, context, kPhaseShiftCheck, L::drv_parameter_decode_ps_mode);

    // Forms 0 and 1 give mode 1, and forms 2 and 3 give mode 2. The output stage treats any
    // nonzero mode as feedback on. With no match, clkfb_mode is left undriven.
    switch (matching_form(image, kFeedbackCheck)) {
        case 0: case 1: set_int(image, L::drv_parameter_decode_clkfb_mode, 1); break;
        case 2: case 3: set_int(image, L::drv_parameter_decode_clkfb_mode, 2); break;
        default: report_string_value(image, context, kFeedbackCheck);
    }
    // Forms 0 and 1 give code 8, and forms 2 and 3 give code 11. The error report for this check
    // shows sig_deskew_report_value as an integer instead of the parameter text.
    switch (matching_form(image, kDeskewCheck)) {
        case 0: case 1: set_int(image, L::drv_parameter_decode_deskew_adjust_code, 8); break;
        case 2: case 3: set_int(image, L::drv_parameter_decode_deskew_adjust_code, 11); break;
        default: report_integer_value(image, context, kDeskewCheck, integer(image, L::sig_deskew_report_value));
    }
    check_single_code(image, context, kSynthModeCheck, L::drv_parameter_decode_fx_frequency_code);
    check_single_code(image, context, kDllModeCheck, L::drv_parameter_decode_quarter_mode);
    // The result of this check is only reported; no code is driven from it.
    if (matching_form(image, kDssCheck) < 0) report_string_value(image, context, kDssCheck);

    set_int(image, L::drv_parameter_decode_duty_cycle_correction, kSwitchOn);
    // Both tolerances are copied as time values from constants in the image.
    set_time(image, L::drv_parameter_decode_cycle_tolerance, at<int64_t>(image, L::const_cycle_tolerance_setting));
    set_time(image, L::drv_parameter_decode_period_tolerance, at<int64_t>(image, L::const_period_tolerance_setting));

    int32_t divisor = 1;
    // Trial division keeps the largest i, up to the smaller factor, that divides both factors. For
    // 2 and 20, i = 2 divides both, so the divisor is 2. Coprime factors leave the divisor at 1.
    for (int32_t i = 2; i <= (kMultiply < kDivide ? kMultiply : kDivide); ++i)
        if (qni_vhdl_mod(kMultiply, i) == 0 && qni_vhdl_mod(kDivide, i) == 0) divisor = i;
    set_int(image, L::drv_parameter_decode_fx_common_divisor, divisor);
    // The reduced multiply, here 1, sets the burst length of the synthesised clock. The reduced
    // divide, here 10, scales its half period.
    set_int(image, L::drv_parameter_decode_fx_multiply_reduced, kMultiply / divisor);
    set_int(image, L::drv_parameter_decode_fx_divide_reduced, kDivide / divisor);
    // Unlike every other process in this file, no wait is armed here.
    self.resume_point = 0;  // wait; : never called again
}

// Input copies: each input port into its internal signal.
void dolmin_a_0614484431_2584565154_p_1(char* image) {
    copy_input(image, L::sig_clkfb, L::drv_copy_clkfb_clkfb_in, L::wait_copy_clkfb_0);
}
void dolmin_a_0614484431_2584565154_p_2(char* image) {
    copy_input(image, L::sig_clkin, L::drv_copy_clkin_clkin_in, L::wait_copy_clkin_0);
}
void dolmin_a_0614484431_2584565154_p_3(char* image) {
    copy_input(image, L::sig_dssen, L::drv_copy_dssen_dssen_in, L::wait_copy_dssen_0);
}
void dolmin_a_0614484431_2584565154_p_4(char* image) {
    copy_input(image, L::sig_psclk, L::drv_copy_psclk_psclk_in, L::wait_copy_psclk_0);
}
void dolmin_a_0614484431_2584565154_p_5(char* image) {
    copy_input(image, L::sig_psen, L::drv_copy_psen_psen_in, L::wait_copy_psen_0);
}
void dolmin_a_0614484431_2584565154_p_6(char* image) {
    copy_input(image, L::sig_psincdec, L::drv_copy_psincdec_psincdec_in, L::wait_copy_psincdec_0);
}
void dolmin_a_0614484431_2584565154_p_7(char* image) {
    copy_input(image, L::sig_rst, L::drv_copy_rst_rst_in, L::wait_copy_rst_0);
}

// Reset history: on each rising input edge, with the values before it, element 0 := elements 1
// and 2 and reset, element 1 := element 2 and reset, element 2 := reset.
void dolmin_a_0614484431_2584565154_p_27(char* image) {
    // The history shifts only on rising edges of the internal input clock. Reset levels between
    // edges are never seen.
    if (rising(image, L::sig_clkin_in)) {
        // All three old values are read before any element is set, so each element is computed
        // from the values before the edge.
        const uint8_t h1 = logic(image, L::sig_reset_history, 1);
        const uint8_t h2 = logic(image, L::sig_reset_history, 2);
        const uint8_t rst = logic(image, L::sig_rst_in);
        constexpr std::size_t d = L::drv_reset_history_shift_reset_history;
        // Example with reset held high from a history of 000. After the first edge the history is
        // (0,0,1), after the second (0,1,1), and after the third (1,1,1). A low reset on any edge
        // clears all three elements.
        set_logic_element(image, d, 0, logic_and(logic_and(h1, h2), rst));
        set_logic_element(image, d, 1, logic_and(h2, rst));
        set_logic_element(image, d, 2, rst);
    }
    arm(image, L::wait_reset_history_shift_0);
}

// Reset-width check: a reset that falls before three rising input edges is reported, and the
// flag it raises holds the lock output at 'X' until the next reset.
void dolmin_a_0614484431_2584565154_p_28(char* image) {
    // While reset is high the flag is cleared, so a too-short report holds only until the next
    // reset.
    if (is_one(image, L::sig_rst_in)) {
        set_logic(image, L::drv_reset_width_check_reset_too_short, QNI_0);
    } else if (falling(image, L::sig_rst_in)) {
        // The result is '1' only when all three elements are '1', which means reset was high on
        // three consecutive rising input edges.
        const uint8_t held =
            logic_and(logic_and(logic(image, L::sig_reset_history, 0), logic(image, L::sig_reset_history, 1)),
                      logic(image, L::sig_reset_history, 2));
        // The comparison is with '0' exactly, so a held value of 'X' or 'U' raises no report.
        if (held == QNI_0) {
            set_logic(image, L::drv_reset_width_check_reset_too_short, QNI_1);
            // The message is built from the two texts and reported at error severity, with the
            // reset-width check process as its context.
            MessageLine m{&process(image, L::proc_reset_width_check)};
            m.text(image, L::const_short_reset_1, kShortResetLengths[0])
                .text(image, L::const_short_reset_2, kShortResetLengths[1]);
            m.report(kError);
        }
    }
    // The process is re-armed on every path, including the one that reports.
    arm(image, L::wait_reset_width_check_0);
}

}  // extern "C"
