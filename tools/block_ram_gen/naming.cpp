#include "tools/block_ram_gen/naming.h"

#include <algorithm>
#include <stdexcept>


namespace nelto::block_ram_gen {

namespace {

// Renames written once for both ports: '@' stands for the port letter.
struct Renames {
    std::map<std::string, std::string> map;

    Renames& operator()(const std::string& base, const std::string& own) {
        const auto at = base.find('@');
        if (at == std::string::npos) {
            add(base, own);
            return *this;
        }
        for (const char* port : {"a", "b"}) {
            std::string b = base, o = own;
            b.replace(at, 1, port);
            o.replace(o.find('@'), 1, port);
            add(b, o);
        }
        return *this;
    }
    void add(const std::string& base, const std::string& own) {
        if (!map.emplace(base, own).second) throw std::logic_error("renamed twice: " + base);
    }
};

// The set/reset and initial output values: the signals that hold them take the parameters'
// names in these groups. In every unit the signals alone hold the values (no parameter is
// declared for them), so that all sixteen data files lay out alike.
Renames& held_values(Renames& r, const std::string& initial_output) {
    return r("set_reset_value_@_signal", "set_reset_value_@")("init_output_@_signal", initial_output);
}

Renames lane_constants(Renames r, const std::string& narrow, const std::string& nine, const std::string& eighteen) {
    return r("lane_select_high_bit_@", narrow)("lane_select_high_bit_9_@", nine)("lane_select_high_bit_18_@", eighteen);
}

Naming units_193_194() {
    Renames r;
    r("address_@", "addr_@")("clock_@", "clk_@")("enable_@", "en_@")("aux_control_@", "aux_ctrl_@")(
        "write_enable_@", "write_en_@");
    r("address_@_wide", "addr_@_wide")("clock_@_int", "clk_@_copy")("enable_@_int", "en_@_copy")(
        "aux_control_@_int", "aux_ctrl_@_copy")("set_reset_@_int", "set_reset_@_copy")(
        "write_enable_@_wide", "write_en_@_wide")("collision_address_@", "addr_form_@")(
        "data_latch_@", "data_out_@_latch")("parity_latch_@", "parity_out_@_latch")(
        "register_data_@", "data_out_@_reg")("register_parity_@", "parity_out_@_reg")(
        "data_out_@_stage", "data_out_@_sel")("parity_out_@_stage", "parity_out_@_sel")(
        "global_set_reset_int", "gsr_copy")("collision_write_value", "collision_fill_word");
    held_values(r, "init_out_value_@");
    r("width_@", "port_width_@")("collision_check", "collision_check_mode")(
        "collision_handling", "collision_address_mode")("set_reset_priority_@", "set_reset_mode_@")(
        "init_data", "init_data_vector")("init_parity", "init_parity_vector");
    r("data_bits_@", "data_width_@")("max_data_bits", "mem_word_width")("max_parity_bits", "parity_word_width")(
        "address_low_bit_@", "addr_low_bit_@")("init_file_word_bits", "file_word_width")(
        "init_contents_word_bits", "init_word_width")("output_hold_code", "hold_output_code")(
        "short_comment_open_marker", "single_line_block_open_marker")(
        "short_comment_close_marker", "single_line_block_close_marker")(
        "block_comment_open_marker", "block_open_marker")("block_comment_close_marker", "block_close_marker");
    r = lane_constants(r, "lane_high_bit_@", "lane_high_bit_9_@", "lane_high_bit_18_@");
    r("data_out_word_@", "data_out_@_var")("parity_out_word_@", "parity_out_@_var")(
        "latched_address_@", "addr_@_latched")("latched_write_enable_@", "write_en_@_latched")(
        "latched_data_@", "data_in_@_latched")("latched_parity_@", "parity_in_@_latched")(
        "latched_collision_address_@", "addr_form_@_latched")("collision_case", "collision_report_code")(
        "collision_report_armed_1", "write_write_report_armed")("collision_report_armed_2", "write_read_report_armed")(
        "collision_report_armed_3", "read_write_report_armed")("collision_report_select_3", "same_word_fill_pass")(
        "collision_report_select_2", "simultaneous_form_fill_pass")("collision_report_select_1", "form_fill_pass");
    return Naming(r.map);
}

Naming units_195_196() {
    Renames r;
    r("aux_control_@", "register_enable_@");
    r("address_@_wide", "address_wide_@")("clock_@_int", "clock_copy_@")("data_in_@_wide", "data_in_wide_@")(
        "parity_in_@_wide", "parity_in_wide_@")("enable_@_int", "enable_copy_@")(
        "aux_control_@_int", "register_enable_copy_@")("set_reset_@_int", "set_reset_copy_@")(
        "write_enable_@_wide", "write_enable_wide_@")("data_latch_@", "data_out_wide_@")(
        "parity_latch_@", "parity_out_wide_@")("register_data_@", "register_data_out_@")(
        "register_parity_@", "register_parity_out_@")("data_out_@_stage", "data_out_stage_@")(
        "parity_out_@_stage", "parity_out_stage_@")("global_set_reset_int", "global_set_reset_copy")(
        "collision_write_value", "collision_write_word");
    held_values(r, "initial_output_@");
    r("collision_check", "collision_check_mode")("collision_handling", "collision_x_mode");
    r("max_data_bits", "data_word_bits")("max_parity_bits", "parity_word_bits")(
        "init_contents_word_bits", "file_memory_word_bits")("init_file_word_bits", "hex_word_bits")(
        "line_comment_marker", "comment_line_marker")("short_comment_open_marker", "inline_comment_open_marker")(
        "short_comment_close_marker", "inline_comment_close_marker")(
        "block_comment_open_marker", "comment_block_open_marker")(
        "block_comment_close_marker", "comment_block_close_marker");
    r = lane_constants(r, "narrow_lane_high_bit_@", "byte_lane_high_bit_@", "halfword_lane_high_bit_@");
    r("mode_code_@", "write_mode_code_@")("data_out_word_@", "read_data_@")("parity_out_word_@", "read_parity_@")(
        "latched_data_@", "latched_data_in_@")("latched_parity_@", "latched_parity_in_@")(
        "collision_case", "collision_case_code")("collision_report_armed_1", "write_write_flag")(
        "collision_report_armed_2", "write_read_flag")("collision_report_armed_3", "read_write_flag")(
        "collision_report_select_3", "collision_mode_note_off")("collision_report_select_2", "collision_report_off")(
        "collision_report_select_1", "collision_report_set")("edge_test_flag_@", "register_stage_flag_@");
    r("copy_aux_control_@", "copy_register_enable_@")("edge_test_@", "register_stage_@")(
        "output_drive", "drive_outputs");
    return Naming(r.map);
}

Naming units_197_198() {
    Renames r;
    r("aux_control_@", "control_@");
    r("address_@_wide", "address_wide_@")("clock_@_int", "clock_copy_@")("data_in_@_wide", "data_in_wide_@")(
        "parity_in_@_wide", "parity_in_wide_@")("enable_@_int", "enable_copy_@")(
        "aux_control_@_int", "control_copy_@")("set_reset_@_int", "set_reset_copy_@")(
        "write_enable_@_wide", "write_enable_wide_@")("data_latch_@", "data_out_latch_@")(
        "parity_latch_@", "parity_out_latch_@")("data_out_@_stage", "data_out_wide_@")(
        "parity_out_@_stage", "parity_out_wide_@")("global_set_reset_int", "global_set_reset_copy")(
        "collision_write_value", "collision_fill");
    held_values(r, "initial_output_value_@");
    r("write_mode_@", "port_write_mode_@")("collision_handling", "model_variant")(
        "set_reset_priority_@", "set_reset_gating_@");
    r("data_bits_@", "port_data_width_@")("max_data_bits", "memory_data_width")(
        "max_parity_bits", "memory_parity_width")("init_contents_word_bits", "init_file_image_width")(
        "init_file_word_bits", "file_word_width")("output_hold_code", "hold_output_code")(
        "collision_case_rest_value", "idle_collision_code")("no_init_file_value", "no_file_name")(
        "line_comment_marker", "skip_line_marker")("short_comment_open_marker", "one_line_block_open_marker")(
        "short_comment_close_marker", "one_line_block_close_marker")("block_comment_open_marker", "block_open_marker")(
        "block_comment_close_marker", "block_close_marker");
    r = lane_constants(r, "lane_high_bit_@", "lane_high_bit_9_@", "lane_high_bit_18_@");
    r("mode_code_@", "write_mode_code_@")("data_out_word_@", "data_out_variable_@")(
        "parity_out_word_@", "parity_out_variable_@")("latched_address_@", "edge_address_@")(
        "latched_write_enable_@", "edge_write_enable_@")("latched_data_@", "edge_data_in_@")(
        "latched_parity_@", "edge_parity_in_@")("latched_collision_address_@", "edge_collision_address_@")(
        "collision_case", "collision_code")("collision_report_armed_1", "report_write_write")(
        "collision_report_armed_2", "report_write_a_read_b")("collision_report_armed_3", "report_read_a_write_b")(
        "collision_report_select_3", "same_word_both_edges")("collision_report_select_2", "group_both_edges")(
        "collision_report_select_1", "group_case")("edge_test_flag_@", "edge_tests_flag_@");
    r("copy_aux_control_@", "copy_control_@")("edge_test_@", "edge_tests_@")("output_stage_@", "select_output_@")(
        "output_drive", "drive_outputs");
    return Naming(r.map);
}

Naming units_199_201() {
    Renames r;
    r("clock_@_int", "clock_@_copy")("enable_@_int", "enable_@_copy")("aux_control_@_int", "aux_control_@_copy")(
        "set_reset_@_int", "set_reset_@_copy")("collision_address_@", "address_form_@")(
        "data_latch_@", "ram_data_out_@")("parity_latch_@", "ram_parity_out_@")(
        "data_out_@_stage", "port_data_out_@")("parity_out_@_stage", "port_parity_out_@")(
        "global_set_reset_int", "global_set_reset_copy")("collision_write_value", "collision_data_word");
    held_values(r, "initial_output_@");
    r("write_mode_@", "write_mode_parameter_@")("collision_check", "collision_check_parameter")(
        "collision_handling", "collision_model_selector");
    r("data_bits_@", "data_width_@")("max_data_bits", "memory_data_width")("max_parity_bits", "memory_parity_width")(
        "init_contents_word_bits", "init_image_width")("init_file_word_bits", "init_file_word_width")(
        "no_init_file_value", "no_init_file")("short_comment_open_marker", "one_line_open_marker")(
        "short_comment_close_marker", "one_line_close_marker")("block_comment_open_marker", "block_open_marker")(
        "block_comment_close_marker", "block_close_marker");
    r = lane_constants(r, "lane_high_bit_@", "lane_high_bit_9_@", "lane_high_bit_18_@");
    r("mode_code_@", "write_mode_code_@")("data_out_word_@", "data_out_reg_@")("parity_out_word_@", "parity_out_reg_@")(
        "latched_data_@", "latched_data_in_@")("latched_parity_@", "latched_parity_in_@")(
        "latched_collision_address_@", "latched_address_form_@")("collision_case", "collision_kind")(
        "collision_report_select_3", "collision_flag_same_address")(
        "collision_report_select_2", "collision_flag_overlap_both")(
        "collision_report_select_1", "collision_flag_overlap");
    r("form_collision_address_@", "form_address_@")("edge_test_@", "empty_port_process_@")(
        "output_stage_@", "copy_port_data_out_@")("output_drive", "drive_output_ports");
    return Naming(r.map);
}

Naming units_202_204() {
    Renames r;
    r("address_@_wide", "address_@_int")("data_in_@_wide", "data_in_@_int")("parity_in_@_wide", "parity_in_@_int")(
        "write_enable_@_wide", "write_enable_@_int")("data_latch_@", "read_data_@")("parity_latch_@", "read_parity_@")(
        "data_out_@_stage", "data_out_@_int")("parity_out_@_stage", "parity_out_@_int")(
        "collision_write_value", "collision_fill_data");
    held_values(r, "initial_output_@");
    r("collision_check", "collision_check_mode")("collision_handling", "model_variant");
    r("data_bits_@", "port_data_bits_@")("max_data_bits", "data_word_width")("max_parity_bits", "parity_word_width")(
        "init_file_word_bits", "file_word_bits")("init_contents_word_bits", "init_image_word_width")(
        "address_tail_@", "collision_address_low_@")("collision_case_rest_value", "collision_kind_idle")(
        "collision_handling_value", "collision_variant_value")("no_init_file_value", "no_file_marker")(
        "short_comment_open_marker", "inline_comment_open_marker")(
        "short_comment_close_marker", "inline_comment_close_marker");
    r = lane_constants(r, "lane_high_bit_@", "lane_high_bit_9_@", "lane_high_bit_18_@");
    r("data_out_word_@", "data_out_var_@")("parity_out_word_@", "parity_out_var_@")("edge_time_@", "last_edge_time_@")(
        "collision_case", "collision_kind")("collision_report_armed_1", "write_write_pending")(
        "collision_report_armed_2", "write_read_pending")("collision_report_armed_3", "read_write_pending")(
        "collision_report_select_3", "mode_form_off")("collision_report_select_2", "alternate_form_off")(
        "collision_report_select_1", "alternate_form_select");
    r("copy_clock_@", "clock_@_copy_process")("copy_enable_@", "enable_@_copy_process")(
        "copy_aux_control_@", "aux_control_@_copy_process")("copy_set_reset_@", "set_reset_@_copy_process")(
        "copy_global_set_reset", "global_set_reset_copy_process")("widen_data_in_@", "data_in_@_widen_process")(
        "widen_parity_in_@", "parity_in_@_widen_process")("widen_write_enable_@", "write_enable_@_widen_process")(
        "widen_address_@", "address_@_widen_process")("form_collision_address_@", "collision_address_@_process")(
        "edge_test_@", "edge_test_@_process")("output_stage_@", "read_data_align_@_process")(
        "output_drive", "output_drive_process");
    return Naming(r.map);
}

Naming units_205_206() {
    Renames r;
    r("data_latch_@", "data_out_@_int")("parity_latch_@", "parity_out_@_int")(
        "collision_write_value", "collision_fill_word");
    held_values(r, "initial_output_@");
    r("collision_handling", "collision_mode");
    r("data_bits_@", "port_data_bits_@")("max_data_bits", "memory_data_width")(
        "max_parity_bits", "memory_parity_width")("init_contents_word_bits", "file_memory_width")(
        "init_file_word_bits", "hex_word_width")("data_in_prefix_@", "data_in_pad_@")(
        "parity_in_prefix_@", "parity_in_pad_@")("write_enable_prefix_@", "write_enable_pad_@")(
        "address_prefix_@", "address_pad_@")("address_tail_@", "collision_address_pad_@")(
        "collision_case_rest_value", "kind_idle")("block_comment_open_marker", "block_open_marker")(
        "block_comment_close_marker", "block_close_marker");
    r = lane_constants(r, "lane_high_bit_@", "lane_high_bit_9_@", "lane_high_bit_18_@");
    r("init_file_contents_type", "file_memory_type");
    r("data_memory", "memory")("mode_code_@", "write_mode_code_@")("data_out_word_@", "data_out_reg_@")(
        "parity_out_word_@", "parity_out_reg_@")("edge_time_@", "capture_time_@")(
        "latched_address_@", "captured_address_@")("latched_write_enable_@", "captured_write_enable_@")(
        "latched_data_@", "captured_data_@")("latched_parity_@", "captured_parity_@")(
        "latched_collision_address_@", "captured_collision_address_@")("collision_case", "collision_kind")(
        "collision_report_armed_1", "report_armed_write_write")("collision_report_armed_2", "report_armed_write_read")(
        "collision_report_armed_3", "report_armed_read_write")("collision_report_select_3", "same_address_both_flag")(
        "collision_report_select_2", "collision_address_both_flag")(
        "collision_report_select_1", "collision_address_flag")("edge_test_flag_@", "output_flag_@");
    r("edge_test_@", "inactive_output_process_@")("output_stage_@", "align_data_out_@")("output_drive",
                                                                                        "drive_outputs");
    return Naming(r.map);
}

}  // namespace

Naming::Naming(std::map<std::string, std::string> renames) : renames_(std::move(renames)) {
    for (const char* parameter : {"write_mode_a", "write_mode_b", "set_reset_priority_a", "set_reset_priority_b",
                                  "init_file_name", "collision_check", "collision_handling"}) {
        const auto it = renames_.find(parameter);
        if (it != renames_.end()) renames_.emplace(std::string(parameter) + "_type", it->second + "_type");
    }
}

std::string Naming::operator()(const std::string& base) const {
    const auto it = renames_.find(base);
    return it == renames_.end() ? base : it->second;
}

const Naming& naming(NameSet set) {
    static const Naming base;
    static const Naming sets[] = {units_193_194(), units_195_196(), units_197_198(),
                                  units_199_201(), units_202_204(), units_205_206()};
    return set == NameSet::base ? base : sets[int(set) - 1];
}

}  // namespace nelto::block_ram_gen
