// The configuration record of a multiplier core: filled from the core's parameter values,
// checked field by field (failures leave a field as given, warnings repair it) and completed
// with the automatic latency when the latency parameter is -1.
#include <algorithm>

#include "cores/multiplier_config/package_internal.h"

using namespace nelto::cores::multiplier_config::detail;
namespace mc = nelto::cores::multiplier_config;

namespace {

constexpr int32_t kCoefficientField = 13;
constexpr int32_t kCoefficientStorage = sizeof(mult_config::coefficient);

bool is_flag(const codes& k, int32_t v) { return v == k.code_false() || v == k.code_true(); }

// A flag that needs a latency above 0: checked, then cleared with a warning at latency 0.
void check_pipelined_flag(char* image, const codes& k, int32_t& flag, int32_t latency, text_ref bad,
                          text_ref cleared) {
    if (!is_flag(k, flag)) report_text(image, bad, severity_failure);
    if (flag != 0 && latency == 0) {
        report_text(image, cleared, severity_warning);
        flag = 0;
    }
}

}  // namespace

extern "C" {

// build_mult_config
mult_config* tamrelcorelib_p_1705937335_sub_1495472501_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t int_param_4, int32_t int_param_5, int32_t mult_kind,
    int32_t resource_option, int32_t pipelined_flag_a, int32_t pipelined_flag_b, int32_t plain_flag, int32_t latency,
    int32_t kcm_memory_option, const uint8_t* coefficient, const vector_bounds* coefficient_bounds,
    int32_t parallel_kind_flag, int32_t embedded_fit_flag, int32_t int_param_16) {
    const codes k{image};
    const qni_type* record_type = type_at(image, L::type_mult_config);
    if (record_type->size != int32_t(sizeof(mult_config)))  // the data file's record is not the code's
        qni_size_not_matching(int32_t(sizeof(mult_config)), record_type->size, 0);
    const vector_bounds field = qni_record_get_element_type(record_type, kCoefficientField)->bounds;
    const int32_t field_length = std::clamp(field.length, 0, kCoefficientStorage);

    // 1. The record from the arguments; the coefficient fills coefficient(1 to n).
    mult_config c{};
    qni_type_set_default_value(record_type, &c, nullptr);
    c.a_width = a_width;
    c.a_type = a_type;
    c.b_width = b_width;
    c.b_type = b_type;
    c.int_param_4 = int_param_4;
    c.int_param_5 = int_param_5;
    c.mult_kind = mult_kind;
    c.resource_option = resource_option;
    c.pipelined_flag_a = pipelined_flag_a;
    c.pipelined_flag_b = pipelined_flag_b;
    c.plain_flag = plain_flag;
    c.latency = latency;
    c.kcm_memory_option = kcm_memory_option;
    const array_arg coef{coefficient, coefficient_bounds};
    const int32_t n = coef.length();
    qni_vhdl_check_range_of_slice(field.left, field.right, field.direction, 1, n, 1);
    if (n > 0) std::memcpy(c.coefficient, coefficient, std::size_t(std::min(n, field_length)));
    c.parallel_kind_flag = parallel_kind_flag;
    c.embedded_fit_flag = embedded_fit_flag;
    c.int_param_16 = int_param_16;

    // 2, 3. Operand types and kind.
    if (!is_signed(c.a_type) && !is_unsigned(c.a_type)) report_text(image, texts::bmc_a_type_bad, severity_failure);
    if (!is_signed(c.b_type) && !is_unsigned(c.b_type)) report_text(image, texts::bmc_b_type_bad, severity_failure);
    const bool lut = c.mult_kind == k.kind_lut();
    const bool embedded = c.mult_kind == k.kind_embedded();
    const bool constant = c.mult_kind == k.kind_constant();
    if (!lut && !embedded && !constant) report_text(image, texts::bmc_kind_bad, severity_failure);

    // 4. The resource option of an embedded multiplier.
    if (embedded && c.resource_option != k.option_embedded_and_luts() &&
        c.resource_option != k.option_embedded_only()) {
        report_text(image, texts::bmc_option_repaired, severity_warning);
        c.resource_option = k.option_embedded_only();
    }

    // 5 to 8. Flags.
    check_pipelined_flag(image, k, c.pipelined_flag_a, c.latency, texts::bmc_pipe_a_bad, texts::bmc_pipe_a_cleared);
    check_pipelined_flag(image, k, c.pipelined_flag_b, c.latency, texts::bmc_pipe_b_bad, texts::bmc_pipe_b_cleared);
    if (c.pipelined_flag_b == k.code_true() && c.parallel_kind_flag == k.code_true())
        report_text(image, texts::bmc_pipe_b_parallel, severity_failure);
    if (!is_flag(k, c.plain_flag)) report_text(image, texts::bmc_plain_bad, severity_failure);

    // 9. Latency: -1 asks for the automatic choice; otherwise a stage count or a stage mask.
    if (c.latency == -1) {
        c.latency = mc::automatic_latency_entry(image, family, family_bounds, c.a_width, c.a_type, c.b_width, c.b_type,
                                                c.mult_kind, c.resource_option, c.kcm_memory_option, coefficient,
                                                coefficient_bounds);
        if (k.trace_a())
            message(image)
                .text(texts::bmc_latency_chosen_head)
                .integer(c.latency)
                .text(texts::bmc_latency_chosen_tail)
                .report(severity_note);
    } else if ((c.latency < 0 || c.latency > k.max_latency()) && c.latency < k.latency_mask_base()) {
        message(image)
            .text(texts::bmc_latency_range_head)
            .integer(k.max_latency())
            .text(texts::bmc_latency_range_mid)
            .integer(k.latency_mask_base())
            .text(texts::bmc_latency_range_tail)
            .report(severity_failure);
    }

    // 10. The constant multiplier's memory option and coefficient; other kinds have neither.
    if (constant) {
        if (c.kcm_memory_option != k.kcm_lut_tables() && c.kcm_memory_option != k.kcm_block_tables() &&
            c.kcm_memory_option != k.kcm_embedded()) {
            report_text(image, texts::bmc_kcm_bad, severity_failure);
            c.kcm_memory_option = 0;
        }
        if (field.length == 0) report_text(image, texts::bmc_coefficient_empty, severity_failure);
    } else {
        c.kcm_memory_option = 0;
        std::memset(c.coefficient, 'Z', std::size_t(field_length));
    }

    // 11. The parallel kind flag belongs to LUT and embedded multipliers.
    if (lut || embedded) {
        if (!is_flag(k, c.parallel_kind_flag)) report_text(image, texts::bmc_parallel_bad, severity_failure);
    } else {
        if (c.parallel_kind_flag != k.code_false()) report_text(image, texts::bmc_parallel_ignored, severity_warning);
        c.parallel_kind_flag = 0;
    }

    // 12. The embedded fit flag: embedded multipliers of the 18-bit and 25-bit families that
    // take it. An unsigned operand needs one more bit of the signed ports.
    const utility::family_name name{family, family_bounds};
    const bool eighteen_bit = embedded && utility::family_class_three_groups(name) == 1;
    const bool twenty_five_bit = embedded && !eighteen_bit && utility::family_class_by_base(name) > 0;
    if (eighteen_bit || twenty_five_bit) {
        if (!is_flag(k, c.embedded_fit_flag)) report_text(image, texts::bmc_fit_bad, severity_failure);
        const int64_t a_bits = int64_t(c.a_width) + c.a_type;
        const int64_t b_bits = int64_t(c.b_width) + c.b_type;
        if (c.embedded_fit_flag == k.code_true()) {
            if (eighteen_bit && (a_bits > 18 || b_bits > 18)) report_text(image, texts::bmc_fit_18, severity_failure);
            if (twenty_five_bit && (a_bits > 25 || b_bits > 18))
                report_text(image, texts::bmc_fit_25, severity_failure);
        }
    } else {
        if (c.embedded_fit_flag != k.code_false()) report_text(image, texts::bmc_fit_ignored, severity_warning);
        c.embedded_fit_flag = 0;
    }

    return record_result(c);
}

}  // extern "C"
