// Registration of multiplier_config_package: its data file and its 63 subprograms.
#include "cores/multiplier_config/multiplier_config_package.h"
#include "cores/registrations.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kMultiplierConfigSubprograms = qni::make_subprogram_table(
    &tamrelcorelib_p_1705937335_sub_1495472501_2248822682,  // 0 build_mult_config
    &tamrelcorelib_p_1705937335_sub_843916139_2248822682,  // 1 std_logic_is_one
    &tamrelcorelib_p_1705937335_sub_1176008710_2248822682,  // 2 mult_ceil_log2
    &tamrelcorelib_p_1705937335_sub_731616378_2248822682,  // 3 floor_log2
    &tamrelcorelib_p_1705937335_sub_570564946_2248822682,  // 4 embedded_block_grid
    &tamrelcorelib_p_1705937335_sub_1510931106_2248822682,  // 5 partial_product_count
    &tamrelcorelib_p_1705937335_sub_2246551439_2248822682,  // 6 adder_tree_depth3
    &tamrelcorelib_p_1705937335_sub_4118672670_2248822682,  // 7 automatic_latency_entry
    &tamrelcorelib_p_1705937335_sub_534262141_2248822682,  // 8 automatic_latency
    &tamrelcorelib_p_1705937335_sub_2677555041_2248822682,  // 9 assign_operand_ports
    &tamrelcorelib_p_1705937335_sub_519344946_2248822682,  // 10 a_block_count
    &tamrelcorelib_p_1705937335_sub_4187085859_2248822682,  // 11 b_block_count
    &tamrelcorelib_p_1705937335_sub_4055263317_2248822682,  // 12 embedded_rows
    &tamrelcorelib_p_1705937335_sub_3160921435_2248822682,  // 13 embedded_cols
    &tamrelcorelib_p_1705937335_sub_4089329267_2248822682,  // 14 embedded_structure_code
    &tamrelcorelib_p_1705937335_sub_741738123_2248822682,  // 15 embedded_part_widths
    &tamrelcorelib_p_1705937335_sub_3054107577_2248822682,  // 16 single_remainder
    &tamrelcorelib_p_1705937335_sub_305335784_2248822682,  // 17 double_remainder
    &tamrelcorelib_p_1705937335_sub_3613903588_2248822682,  // 18 lut_mult_tree_depth
    &tamrelcorelib_p_1705937335_sub_1695061270_2248822682,  // 19 dsp_pipeline_latency
    &tamrelcorelib_p_1705937335_sub_1300972795_2248822682,  // 20 structure_depth_by_kind
    &tamrelcorelib_p_1705937335_sub_3853373344_2248822682,  // 21 constant_trailing_zeros_kcm
    &tamrelcorelib_p_1705937335_sub_690603222_2248822682,  // 22 constant_redundant_leading
    &tamrelcorelib_p_1705937335_sub_4196349065_2248822682,  // 23 constant_is_zero
    &tamrelcorelib_p_1705937335_sub_3993785689_2248822682,  // 24 constant_is_power_of_two
    &tamrelcorelib_p_1705937335_sub_3245111602_2248822682,  // 25 constant_resize_string
    &tamrelcorelib_p_1705937335_sub_3637982422_2248822682,  // 26 constant_significant_width
    &tamrelcorelib_p_1705937335_sub_85253754_2248822682,  // 27 constant_trailing_zeros
    &tamrelcorelib_p_1705937335_sub_2563896606_2248822682,  // 28 kcm_address_bits
    &tamrelcorelib_p_1705937335_sub_762897604_2248822682,  // 29 round_up_multiple_int
    &tamrelcorelib_p_1705937335_sub_535428438_2248822682,  // 30 ceil_divide_int
    &tamrelcorelib_p_1705937335_sub_772724836_2248822682,  // 31 mod_or_divisor
    &tamrelcorelib_p_1705937335_sub_2815394230_2248822682,  // 32 stage_count_select
    &tamrelcorelib_p_1705937335_sub_73038057_2248822682,  // 33 constant_low_one_run
    &tamrelcorelib_p_1705937335_sub_533801218_2248822682,  // 34 constant_product_table
    &tamrelcorelib_p_1705937335_sub_735004260_2248822682,  // 35 constant_product_rom
    &tamrelcorelib_p_1705937335_sub_2206824487_2248822682,  // 36 counter_carry_position
    &tamrelcorelib_p_1705937335_sub_2925314007_2248822682,  // 37 carry_event_count
    &tamrelcorelib_p_1705937335_sub_2822262955_2248822682,  // 38 greedy_power_count
    &tamrelcorelib_p_1705937335_sub_2700820061_2248822682,  // 39 kcm_product_width
    &tamrelcorelib_p_1705937335_sub_1345852107_2248822682,  // 40 check_kcm_memory_option
    &tamrelcorelib_p_1705937335_sub_3136431662_2248822682,  // 41 bit_length30
    &tamrelcorelib_p_1705937335_sub_1080664821_2248822682,  // 42 bit_vector_significant_width
    &tamrelcorelib_p_1705937335_sub_1892376116_2248822682,  // 43 logic_vector_to_char_string
    &tamrelcorelib_p_1705937335_sub_3910584998_2248822682,  // 44 config_max
    &tamrelcorelib_p_1705937335_sub_2129567806_2248822682,  // 45 bit_vector_product
    &tamrelcorelib_p_1705937335_sub_1252306224_2248822682,  // 46 int_to_bit_vector
    &tamrelcorelib_p_1705937335_sub_2054780029_2248822682,  // 47 select_vector
    &tamrelcorelib_p_1705937335_sub_3140086321_2248822682,  // 48 select_if
    &tamrelcorelib_p_1705937335_sub_3682676594_2248822682,  // 49 select_if_one
    &tamrelcorelib_p_1705937335_sub_736350426_2248822682,  // 50 constant_string_to_bits
    &tamrelcorelib_p_1705937335_sub_585480012_2248822682,  // 51 bits_to_char_string
    &tamrelcorelib_p_1705937335_sub_3082368423_2248822682,  // 52 memory_depth_round
    &tamrelcorelib_p_1705937335_sub_3346548187_2248822682,  // 53 lut_mult_cost
    &tamrelcorelib_p_1705937335_sub_4120253916_2248822682,  // 54 embedded_grid_count
    &tamrelcorelib_p_1705937335_sub_199108086_2248822682,  // 55 remainder_lut_cost
    &tamrelcorelib_p_1705937335_sub_2270378450_2248822682,  // 56 embedded_mult_count
    &tamrelcorelib_p_1705937335_sub_1393104086_2248822682,  // 57 constant_width_or
    &tamrelcorelib_p_1705937335_sub_3353007511_2248822682,  // 58 resource_lut_count
    &tamrelcorelib_p_1705937335_sub_3537212681_2248822682,  // 59 resource_embedded_total
    &tamrelcorelib_p_1705937335_sub_4196622233_2248822682,  // 60 resource_memory_count
    &tamrelcorelib_p_1705937335_sub_2548511837_2248822682,  // 61 estimate_resources
    &tamrelcorelib_p_1705937335_sub_392095899_2248822682);  // 62 embedded_mult_geometry

}  // namespace

const qni_subprogram* nelto::cores::multiplier_config::subprogram_table_entries() {
    return kMultiplierConfigSubprograms.entries;
}

extern "C" void tamrelcorelib_p_1705937335_init(void) {
    qni::register_unit("tamrelcorelib_p_1705937335",
                       "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_1705937335.didat",
                       kMultiplierConfigSubprograms);
}
