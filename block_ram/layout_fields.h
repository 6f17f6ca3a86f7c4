// The places in a block RAM instance image that the model's code uses, by the names of the
// generated layout headers (the base names). Layout traits are these names taken from one
// header: a test unit's own, or the layout family's that the sixteen design units share.
#pragma once

#include <cstddef>

// clang-format off
#define BLOCK_RAM_LAYOUT_FIELDS(X, P) \
    X(P, image_size) \
    /* ports read by the input processes */ \
    X(P, sig_address_a) X(P, sig_address_b) X(P, sig_clock_a) X(P, sig_clock_b) X(P, sig_data_in_a) X(P, sig_data_in_b) \
    X(P, sig_parity_in_a) X(P, sig_parity_in_b) X(P, sig_enable_a) X(P, sig_enable_b) X(P, sig_aux_control_a) \
    X(P, sig_aux_control_b) X(P, sig_set_reset_a) X(P, sig_set_reset_b) X(P, sig_write_enable_a) X(P, sig_write_enable_b) \
    /* internal signals */ \
    X(P, sig_address_a_wide) X(P, sig_address_b_wide) X(P, sig_clock_a_int) X(P, sig_clock_b_int) X(P, sig_data_in_a_wide) \
    X(P, sig_data_in_b_wide) X(P, sig_parity_in_a_wide) X(P, sig_parity_in_b_wide) X(P, sig_enable_a_int) X(P, sig_enable_b_int) \
    X(P, sig_aux_control_a_int) X(P, sig_aux_control_b_int) X(P, sig_set_reset_a_int) X(P, sig_set_reset_b_int) \
    X(P, sig_write_enable_a_wide) X(P, sig_write_enable_b_wide) X(P, sig_collision_address_a) X(P, sig_collision_address_b) \
    X(P, sig_data_latch_a) X(P, sig_data_latch_b) X(P, sig_parity_latch_a) X(P, sig_parity_latch_b) X(P, sig_data_out_a_stage) \
    X(P, sig_data_out_b_stage) X(P, sig_parity_out_a_stage) X(P, sig_parity_out_b_stage) X(P, sig_global_set_reset_int) \
    X(P, sig_collision_write_value) X(P, sig_set_reset_value_a_signal) X(P, sig_set_reset_value_b_signal) \
    X(P, sig_init_output_a_signal) X(P, sig_init_output_b_signal) \
    /* the process whose record is the context of the model's procedures */ \
    X(P, proc_main_ram_process) \
    /* wait entries */ \
    X(P, wait_copy_clock_a_0) X(P, wait_copy_clock_b_0) X(P, wait_copy_enable_a_0) X(P, wait_copy_enable_b_0) \
    X(P, wait_copy_aux_control_a_0) X(P, wait_copy_aux_control_b_0) X(P, wait_copy_set_reset_a_0) \
    X(P, wait_copy_set_reset_b_0) X(P, wait_copy_global_set_reset_0) X(P, wait_widen_data_in_a_0) \
    X(P, wait_widen_data_in_b_0) X(P, wait_widen_parity_in_a_0) X(P, wait_widen_parity_in_b_0) \
    X(P, wait_widen_write_enable_a_0) X(P, wait_widen_write_enable_b_0) X(P, wait_widen_address_a_0) \
    X(P, wait_widen_address_b_0) X(P, wait_form_collision_address_a_0) X(P, wait_form_collision_address_b_0) \
    X(P, wait_main_ram_process_0) X(P, wait_edge_test_a_0) X(P, wait_output_stage_a_0) X(P, wait_edge_test_b_0) \
    X(P, wait_output_stage_b_0) X(P, wait_output_drive_0) \
    /* drivers */ \
    X(P, drv_copy_clock_a_clock_a_int) X(P, drv_copy_clock_b_clock_b_int) X(P, drv_copy_enable_a_enable_a_int) \
    X(P, drv_copy_enable_b_enable_b_int) X(P, drv_copy_aux_control_a_aux_control_a_int) \
    X(P, drv_copy_aux_control_b_aux_control_b_int) X(P, drv_copy_set_reset_a_set_reset_a_int) \
    X(P, drv_copy_set_reset_b_set_reset_b_int) X(P, drv_copy_global_set_reset_global_set_reset_int) \
    X(P, drv_widen_data_in_a_data_in_a_wide) X(P, drv_widen_data_in_b_data_in_b_wide) \
    X(P, drv_widen_parity_in_a_parity_in_a_wide) X(P, drv_widen_parity_in_b_parity_in_b_wide) \
    X(P, drv_widen_write_enable_a_write_enable_a_wide) X(P, drv_widen_write_enable_b_write_enable_b_wide) \
    X(P, drv_widen_address_a_address_a_wide) X(P, drv_widen_address_b_address_b_wide) \
    X(P, drv_form_collision_address_a_collision_address_a) X(P, drv_form_collision_address_b_collision_address_b) \
    X(P, drv_main_ram_process_data_latch_a) X(P, drv_main_ram_process_parity_latch_a) \
    X(P, drv_main_ram_process_data_latch_b) X(P, drv_main_ram_process_parity_latch_b) \
    X(P, drv_output_stage_a_data_out_a_stage) X(P, drv_output_stage_a_parity_out_a_stage) \
    X(P, drv_output_stage_b_data_out_b_stage) X(P, drv_output_stage_b_parity_out_b_stage) \
    X(P, drv_output_drive_data_out_a) X(P, drv_output_drive_parity_out_a) X(P, drv_output_drive_data_out_b) \
    X(P, drv_output_drive_parity_out_b) \
    /* string parameters and their types (the types give the values' lengths) */ \
    X(P, param_write_mode_a) X(P, param_write_mode_b) X(P, param_set_reset_priority_a) X(P, param_set_reset_priority_b) \
    X(P, param_init_file_name) X(P, param_collision_check) X(P, param_collision_handling) \
    X(P, type_write_mode_a_type) X(P, type_write_mode_b_type) X(P, type_set_reset_priority_a_type) \
    X(P, type_set_reset_priority_b_type) X(P, type_init_file_name_type) X(P, type_collision_check_type) \
    X(P, type_collision_handling_type) X(P, type_text_file) \
    /* instance constants */ \
    X(P, const_data_bits_a) X(P, const_data_bits_b) X(P, const_max_data_bits) X(P, const_max_parity_bits) \
    X(P, const_address_low_bit_a) X(P, const_address_low_bit_b) X(P, const_lane_select_high_bit_a) \
    X(P, const_lane_select_high_bit_b) X(P, const_lane_select_high_bit_9_a) X(P, const_lane_select_high_bit_9_b) \
    X(P, const_lane_select_high_bit_18_a) X(P, const_lane_select_high_bit_18_b) X(P, const_init_file_word_bits) \
    X(P, const_init_contents_word_bits) X(P, const_output_delay) \
    /* literal constants */ \
    X(P, const_data_in_prefix_a) X(P, const_data_in_prefix_b) X(P, const_parity_in_prefix_a) X(P, const_parity_in_prefix_b) \
    X(P, const_write_enable_prefix_a) X(P, const_write_enable_prefix_b) X(P, const_address_prefix_a) \
    X(P, const_address_prefix_b) X(P, const_address_tail_a) X(P, const_address_tail_b) X(P, const_address_form_mode_text_a) \
    X(P, const_address_form_mode_text_b) X(P, const_address_form_handling_text) X(P, const_write_mode_text_1) \
    X(P, const_write_mode_text_2) X(P, const_write_mode_text_3) X(P, const_collision_check_text_1) \
    X(P, const_collision_check_text_2) X(P, const_collision_check_text_3) X(P, const_collision_check_text_4) \
    X(P, const_collision_handling_text) X(P, const_with_enable_value) \
    X(P, const_without_enable_value) X(P, const_collision_check_off_value) X(P, const_collision_handling_value) \
    X(P, const_read_before_write_code) X(P, const_no_read_after_write_code) X(P, const_output_hold_code) \
    X(P, const_collision_case_rest_value) X(P, const_wide_write_code) X(P, const_lane_report_code) \
    X(P, const_update_call_code_1) X(P, const_update_call_code_2) X(P, const_update_call_code_3) \
    X(P, const_update_call_code_4) X(P, const_update_case_value) X(P, const_merge_mode_code) X(P, const_update_mode_text_1) \
    X(P, const_update_mode_text_2) X(P, const_update_mode_text_3) X(P, const_update_mode_text_4) \
    X(P, const_update_mode_text_5) X(P, const_report_check_text_short) X(P, const_report_check_text_long) \
    X(P, const_report_mode_text_a1) X(P, const_report_mode_text_b1) X(P, const_report_mode_text_a2) \
    X(P, const_report_mode_text_a3) X(P, const_report_mode_text_a4) X(P, const_report_mode_text_b4) \
    X(P, const_report_mode_text_b5) X(P, const_report_mode_text_b6) X(P, const_report_handling_text_1) \
    X(P, const_report_handling_text_2) X(P, const_report_case_code_1) X(P, const_report_case_code_2) \
    X(P, const_hex_nibble_initial) X(P, const_hex_top_fill) X(P, const_no_init_file_value) X(P, const_line_comment_marker) \
    X(P, const_short_comment_open_marker) X(P, const_short_comment_close_marker) X(P, const_block_comment_open_marker) \
    X(P, const_block_comment_close_marker) \
    /* message texts */ \
    X(P, const_check_write_mode_a_text) X(P, const_check_write_mode_b_text) X(P, const_check_collision_check_text) \
    X(P, const_check_collision_handling_text) X(P, const_check_set_reset_priority_a_text) \
    X(P, const_check_set_reset_priority_b_text) X(P, const_geometry_mismatch_text) X(P, const_init_file_open_text) \
    X(P, const_collision_message_1) X(P, const_collision_message_2) X(P, const_collision_message_3) \
    X(P, const_collision_message_4) X(P, const_collision_message_5) X(P, const_collision_message_6) \
    X(P, const_collision_message_7) X(P, const_collision_message_8) X(P, const_attribute_warning_text) \
    /* code tables */ \
    X(P, table_write_mode_codes) X(P, table_collision_call_codes) X(P, table_collision_mode_codes) \
    X(P, table_collision_case_values) X(P, table_substitute_write_enables) X(P, table_hex_patterns) \
    X(P, table_hex_top_patterns) \
    /* variables */ \
    X(P, var_first_activation) X(P, var_geometry_mismatch) X(P, var_mode_code_a) X(P, var_mode_code_b) X(P, var_data_out_word_a) \
    X(P, var_parity_out_word_a) X(P, var_data_out_word_b) X(P, var_parity_out_word_b) X(P, var_edge_time_a) \
    X(P, var_edge_time_b) X(P, var_latched_address_a) X(P, var_latched_write_enable_a) X(P, var_latched_data_a) \
    X(P, var_latched_parity_a) X(P, var_latched_collision_address_a) X(P, var_latched_address_b) \
    X(P, var_latched_write_enable_b) X(P, var_latched_data_b) X(P, var_latched_parity_b) \
    X(P, var_latched_collision_address_b) X(P, var_collision_class) X(P, var_collision_case) \
    X(P, var_collision_report_armed_1) X(P, var_collision_report_armed_2) X(P, var_collision_report_armed_3) \
    X(P, var_collision_report_select_1) X(P, var_collision_report_select_2) X(P, var_collision_report_select_3) \
    X(P, var_edge_test_flag_a) X(P, var_edge_test_flag_b) X(P, var_data_memory) X(P, var_parity_memory)
// clang-format on

#define BLOCK_RAM_LAYOUT_FIELD_FROM(ns, field) static constexpr std::size_t field = ns::field;

// A layout traits struct named `traits` whose fields are the places of the unit's header `ns`.
#define BLOCK_RAM_LAYOUT_TRAITS(traits, ns)                  \
    struct traits {                                           \
        BLOCK_RAM_LAYOUT_FIELDS(BLOCK_RAM_LAYOUT_FIELD_FROM, ns) \
    };
