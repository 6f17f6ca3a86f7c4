// The report and trace texts of the multiplier configuration package: where each lies in the
// package image and its length (the data file declares each as string(1 to length)).
#pragma once

#include <cstddef>
#include <cstdint>

#include "layout/tamrelcorelib_p_1705937335.h"

namespace nelto::cores::multiplier_config::detail {

struct text_ref {
    std::size_t offset;
    int32_t length;
};

namespace texts {

namespace L = layout::tamrelcorelib_p_1705937335;

// build_mult_config
inline constexpr text_ref bmc_a_type_bad{L::const_bmc_a_type_bad, 62};
inline constexpr text_ref bmc_b_type_bad{L::const_bmc_b_type_bad, 62};
inline constexpr text_ref bmc_kind_bad{L::const_bmc_kind_bad, 46};
inline constexpr text_ref bmc_option_repaired{L::const_bmc_option_repaired, 140};
inline constexpr text_ref bmc_pipe_a_bad{L::const_bmc_pipe_a_bad, 40};
inline constexpr text_ref bmc_pipe_a_cleared{L::const_bmc_pipe_a_cleared, 135};
inline constexpr text_ref bmc_pipe_b_bad{L::const_bmc_pipe_b_bad, 42};
inline constexpr text_ref bmc_pipe_b_cleared{L::const_bmc_pipe_b_cleared, 144};
inline constexpr text_ref bmc_pipe_b_parallel{L::const_bmc_pipe_b_parallel, 79};
inline constexpr text_ref bmc_plain_bad{L::const_bmc_plain_bad, 51};
inline constexpr text_ref bmc_latency_chosen_head{L::const_bmc_latency_chosen_head, 41};
inline constexpr text_ref bmc_latency_chosen_tail{L::const_bmc_latency_chosen_tail, 49};
inline constexpr text_ref bmc_latency_range_head{L::const_bmc_latency_range_head, 45};
inline constexpr text_ref bmc_latency_range_mid{L::const_bmc_latency_range_mid, 8};
inline constexpr text_ref bmc_latency_range_tail{L::const_bmc_latency_range_tail, 22};
inline constexpr text_ref bmc_kcm_bad{L::const_bmc_kcm_bad, 44};
inline constexpr text_ref bmc_coefficient_empty{L::const_bmc_coefficient_empty, 48};
inline constexpr text_ref bmc_parallel_bad{L::const_bmc_parallel_bad, 49};
inline constexpr text_ref bmc_parallel_ignored{L::const_bmc_parallel_ignored, 76};
inline constexpr text_ref bmc_fit_bad{L::const_bmc_fit_bad, 46};
inline constexpr text_ref bmc_fit_18{L::const_bmc_fit_18, 84};
inline constexpr text_ref bmc_fit_25{L::const_bmc_fit_25, 85};
inline constexpr text_ref bmc_fit_ignored{L::const_bmc_fit_ignored, 98};

// automatic_latency
inline constexpr text_ref al_embedded_no_class{L::const_al_embedded_no_class, 98};
inline constexpr text_ref al_order_w1{L::const_al_order_w1, 9};
inline constexpr text_ref al_order_t1{L::const_al_order_t1, 14};
inline constexpr text_ref al_order_w2{L::const_al_order_w2, 9};
inline constexpr text_ref al_order_t2{L::const_al_order_t2, 14};
inline constexpr text_ref al_rows{L::const_al_rows, 5};
inline constexpr text_ref al_cols{L::const_al_cols, 5};
inline constexpr text_ref al_count_head{L::const_al_count_head, 27};
inline constexpr text_ref al_count_tail{L::const_al_count_tail, 30};
inline constexpr text_ref al_code{L::const_al_code, 14};
inline constexpr text_ref al_part_a{L::const_al_part_a, 23};
inline constexpr text_ref al_part_at{L::const_al_part_at, 22};
inline constexpr text_ref al_part_b{L::const_al_part_b, 23};
inline constexpr text_ref al_part_bt{L::const_al_part_bt, 22};
inline constexpr text_ref al_rect_w1{L::const_al_rect_w1, 19};
inline constexpr text_ref al_rect_w2{L::const_al_rect_w2, 19};
inline constexpr text_ref al_depth_1{L::const_al_depth_1, 20};
inline constexpr text_ref al_depth_2{L::const_al_depth_2, 20};
inline constexpr text_ref al_depth{L::const_al_depth, 25};
inline constexpr text_ref al_remainder_no_class{L::const_al_remainder_no_class, 106};
inline constexpr text_ref al_kcm_no_class{L::const_al_kcm_no_class, 94};
inline constexpr text_ref al_kcm_option_four{L::const_al_kcm_option_four, 93};
inline constexpr text_ref al_kcm_option_bad{L::const_al_kcm_option_bad, 78};
inline constexpr text_ref al_kind_bad{L::const_al_kind_bad, 78};

// assign_operand_ports
inline constexpr text_ref aop_count_1{L::const_aop_count_1, 27};
inline constexpr text_ref aop_count_2{L::const_aop_count_2, 27};
inline constexpr text_ref aop_swap{L::const_aop_swap, 28};
inline constexpr text_ref aop_family_head{L::const_aop_family_head, 36};
inline constexpr text_ref aop_family_tail{L::const_aop_family_tail, 36};
inline constexpr text_ref aop_enter{L::const_aop_enter, 23};
inline constexpr text_ref aop_leave{L::const_aop_leave, 23};

// b_block_count
inline constexpr text_ref bbc_input{L::const_bbc_input, 14};
inline constexpr text_ref bbc_result{L::const_bbc_result, 12};
inline constexpr text_ref bbc_enter{L::const_bbc_enter, 17};
inline constexpr text_ref bbc_leave{L::const_bbc_leave, 17};

// a_block_count
inline constexpr text_ref abc_input{L::const_abc_input, 14};
inline constexpr text_ref abc_result{L::const_abc_result, 12};
inline constexpr text_ref abc_enter{L::const_abc_enter, 17};
inline constexpr text_ref abc_leave{L::const_abc_leave, 17};

// embedded_rows
inline constexpr text_ref rows_b_two{L::const_rows_b_two, 31};
inline constexpr text_ref rows_b_one{L::const_rows_b_one, 37};
inline constexpr text_ref rows_result{L::const_rows_result, 19};

// embedded_cols
inline constexpr text_ref cols_result{L::const_cols_result, 19};

// embedded_mult_count
inline constexpr text_ref emc_enter{L::const_emc_enter, 22};
inline constexpr text_ref emc_count{L::const_emc_count, 31};
inline constexpr text_ref emc_leave{L::const_emc_leave, 22};

// embedded_structure_code
inline constexpr text_ref esc_single{L::const_esc_single, 13};
inline constexpr text_ref esc_one_extra{L::const_esc_one_extra, 19};
inline constexpr text_ref esc_two_extra{L::const_esc_two_extra, 20};
inline constexpr text_ref esc_bad_grid{L::const_esc_bad_grid, 28};
inline constexpr text_ref esc_a{L::const_esc_a, 16};
inline constexpr text_ref esc_b{L::const_esc_b, 16};
inline constexpr text_ref esc_result{L::const_esc_result, 24};

// embedded_part_widths
inline constexpr text_ref epw_grid{L::const_epw_grid, 16};
inline constexpr text_ref epw_cols{L::const_epw_cols, 16};
inline constexpr text_ref epw_w1{L::const_epw_w1, 16};
inline constexpr text_ref epw_w2{L::const_epw_w2, 16};
inline constexpr text_ref epw_a{L::const_epw_a, 16};
inline constexpr text_ref epw_b{L::const_epw_b, 16};

// structure_depth_by_kind
inline constexpr text_ref sdk_bad_kind{L::const_sdk_bad_kind, 87};

// dsp_pipeline_latency
inline constexpr text_ref dsp_bad_grid_t1b{L::const_dsp_bad_grid_t1b, 85};
inline constexpr text_ref dsp_bad_grid_g{L::const_dsp_bad_grid_g, 85};
inline constexpr text_ref dsp_no_class{L::const_dsp_no_class, 60};

// constant_trailing_zeros
inline constexpr text_ref ctz_head{L::const_ctz_head, 24};
inline constexpr text_ref ctz_sep{L::const_ctz_sep, 1};
inline constexpr text_ref ctz_count{L::const_ctz_count, 26};

// constant_trailing_zeros_kcm
inline constexpr text_ref ctzk_result{L::const_ctzk_result, 15};

// constant_redundant_leading
inline constexpr text_ref crl_head{L::const_crl_head, 9};
inline constexpr text_ref crl_tail{L::const_crl_tail, 22};

// constant_is_zero
inline constexpr text_ref ciz_zero{L::const_ciz_zero, 59};

// constant_resize_string
inline constexpr text_ref crs_result{L::const_crs_result, 28};

// bit_vector_significant_width
inline constexpr text_ref bvsw_bad{L::const_bvsw_bad, 56};

// lut_mult_cost
inline constexpr text_ref lmc_u{L::const_lmc_u, 13};
inline constexpr text_ref lmc_v{L::const_lmc_v, 13};

// kcm_address_bits
inline constexpr text_ref kab_six{L::const_kab_six, 52};
inline constexpr text_ref kab_four{L::const_kab_four, 52};

// check_kcm_memory_option
inline constexpr text_ref ckmo_option_name{L::const_ckmo_option_name, 10};
inline constexpr text_ref ckmo_1{L::const_ckmo_1, 56};
inline constexpr text_ref ckmo_2{L::const_ckmo_2, 45};
inline constexpr text_ref ckmo_3{L::const_ckmo_3, 47};
inline constexpr text_ref ckmo_4{L::const_ckmo_4, 21};

// estimate_resources
inline constexpr text_ref er_enter{L::const_er_enter, 36};
inline constexpr text_ref er_new_luts{L::const_er_new_luts, 117};
inline constexpr text_ref er_other_luts{L::const_er_other_luts, 117};
inline constexpr text_ref er_embedded_only{L::const_er_embedded_only, 22};

// kcm_product_width
inline constexpr text_ref kpw_head{L::const_kpw_head, 19};
inline constexpr text_ref kpw_sep{L::const_kpw_sep, 1};
inline constexpr text_ref kpw_initial{L::const_kpw_initial, 15};
inline constexpr text_ref kpw_result{L::const_kpw_result, 29};

// bits_to_char_string
inline constexpr text_ref btcs_bad{L::const_btcs_bad, 65};

// logic_vector_to_char_string
inline constexpr text_ref lvcs_head{L::const_lvcs_head, 55};
inline constexpr text_ref lvcs_value{L::const_lvcs_value, 1};

// constant_string_to_bits
inline constexpr text_ref cstb_bad{L::const_cstb_bad, 89};

// an integer result outside INTEGER, of any function
inline constexpr text_ref result_overflow{L::const_result_overflow, 64};

// Every text above, by its data-file name.
struct named_text {
    const char* name;
    text_ref text;
};
inline constexpr named_text all[] = {
    {"bmc_a_type_bad", bmc_a_type_bad},
    {"bmc_b_type_bad", bmc_b_type_bad},
    {"bmc_kind_bad", bmc_kind_bad},
    {"bmc_option_repaired", bmc_option_repaired},
    {"bmc_pipe_a_bad", bmc_pipe_a_bad},
    {"bmc_pipe_a_cleared", bmc_pipe_a_cleared},
    {"bmc_pipe_b_bad", bmc_pipe_b_bad},
    {"bmc_pipe_b_cleared", bmc_pipe_b_cleared},
    {"bmc_pipe_b_parallel", bmc_pipe_b_parallel},
    {"bmc_plain_bad", bmc_plain_bad},
    {"bmc_latency_chosen_head", bmc_latency_chosen_head},
    {"bmc_latency_chosen_tail", bmc_latency_chosen_tail},
    {"bmc_latency_range_head", bmc_latency_range_head},
    {"bmc_latency_range_mid", bmc_latency_range_mid},
    {"bmc_latency_range_tail", bmc_latency_range_tail},
    {"bmc_kcm_bad", bmc_kcm_bad},
    {"bmc_coefficient_empty", bmc_coefficient_empty},
    {"bmc_parallel_bad", bmc_parallel_bad},
    {"bmc_parallel_ignored", bmc_parallel_ignored},
    {"bmc_fit_bad", bmc_fit_bad},
    {"bmc_fit_18", bmc_fit_18},
    {"bmc_fit_25", bmc_fit_25},
    {"bmc_fit_ignored", bmc_fit_ignored},
    {"al_embedded_no_class", al_embedded_no_class},
    {"al_order_w1", al_order_w1},
    {"al_order_t1", al_order_t1},
    {"al_order_w2", al_order_w2},
    {"al_order_t2", al_order_t2},
    {"al_rows", al_rows},
    {"al_cols", al_cols},
    {"al_count_head", al_count_head},
    {"al_count_tail", al_count_tail},
    {"al_code", al_code},
    {"al_part_a", al_part_a},
    {"al_part_at", al_part_at},
    {"al_part_b", al_part_b},
    {"al_part_bt", al_part_bt},
    {"al_rect_w1", al_rect_w1},
    {"al_rect_w2", al_rect_w2},
    {"al_depth_1", al_depth_1},
    {"al_depth_2", al_depth_2},
    {"al_depth", al_depth},
    {"al_remainder_no_class", al_remainder_no_class},
    {"al_kcm_no_class", al_kcm_no_class},
    {"al_kcm_option_four", al_kcm_option_four},
    {"al_kcm_option_bad", al_kcm_option_bad},
    {"al_kind_bad", al_kind_bad},
    {"aop_count_1", aop_count_1},
    {"aop_count_2", aop_count_2},
    {"aop_swap", aop_swap},
    {"aop_family_head", aop_family_head},
    {"aop_family_tail", aop_family_tail},
    {"aop_enter", aop_enter},
    {"aop_leave", aop_leave},
    {"bbc_input", bbc_input},
    {"bbc_result", bbc_result},
    {"bbc_enter", bbc_enter},
    {"bbc_leave", bbc_leave},
    {"abc_input", abc_input},
    {"abc_result", abc_result},
    {"abc_enter", abc_enter},
    {"abc_leave", abc_leave},
    {"rows_b_two", rows_b_two},
    {"rows_b_one", rows_b_one},
    {"rows_result", rows_result},
    {"cols_result", cols_result},
    {"emc_enter", emc_enter},
    {"emc_count", emc_count},
    {"emc_leave", emc_leave},
    {"esc_single", esc_single},
    {"esc_one_extra", esc_one_extra},
    {"esc_two_extra", esc_two_extra},
    {"esc_bad_grid", esc_bad_grid},
    {"esc_a", esc_a},
    {"esc_b", esc_b},
    {"esc_result", esc_result},
    {"epw_grid", epw_grid},
    {"epw_cols", epw_cols},
    {"epw_w1", epw_w1},
    {"epw_w2", epw_w2},
    {"epw_a", epw_a},
    {"epw_b", epw_b},
    {"sdk_bad_kind", sdk_bad_kind},
    {"dsp_bad_grid_t1b", dsp_bad_grid_t1b},
    {"dsp_bad_grid_g", dsp_bad_grid_g},
    {"dsp_no_class", dsp_no_class},
    {"ctz_head", ctz_head},
    {"ctz_sep", ctz_sep},
    {"ctz_count", ctz_count},
    {"ctzk_result", ctzk_result},
    {"crl_head", crl_head},
    {"crl_tail", crl_tail},
    {"ciz_zero", ciz_zero},
    {"crs_result", crs_result},
    {"bvsw_bad", bvsw_bad},
    {"lmc_u", lmc_u},
    {"lmc_v", lmc_v},
    {"kab_six", kab_six},
    {"kab_four", kab_four},
    {"er_enter", er_enter},
    {"er_new_luts", er_new_luts},
    {"er_other_luts", er_other_luts},
    {"er_embedded_only", er_embedded_only},
    {"kpw_head", kpw_head},
    {"kpw_sep", kpw_sep},
    {"kpw_initial", kpw_initial},
    {"kpw_result", kpw_result},
    {"btcs_bad", btcs_bad},
    {"lvcs_head", lvcs_head},
    {"lvcs_value", lvcs_value},
    {"cstb_bad", cstb_bad},
    {"result_overflow", result_overflow},
    {"ckmo_option_name", ckmo_option_name},
    {"ckmo_1", ckmo_1},
    {"ckmo_2", ckmo_2},
    {"ckmo_3", ckmo_3},
    {"ckmo_4", ckmo_4},
};

}  // namespace texts

}  // namespace nelto::cores::multiplier_config::detail
