// Registration of core_utility_package.
#include "cores/core_utility/core_utility_package.h"
#include "cores/registrations.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kCoreUtilitySubprograms = qni::make_subprogram_table(
    &tamrelcorelib_p_1837083571_sub_293796352_2256494746,  // 0 x_mask
    &tamrelcorelib_p_1837083571_sub_3629790205_2256494746,  // 1 string_to_logic_vector
    &tamrelcorelib_p_1837083571_sub_228244012_2256494746,  // 2 logic_string_to_vector_zero_fill
    &tamrelcorelib_p_1837083571_sub_3704211437_2256494746,  // 3 logic_string_to_vector
    &tamrelcorelib_p_1837083571_sub_4205620997_2256494746,  // 4 string_to_vector_width
    &tamrelcorelib_p_1837083571_sub_112244707_2256494746,  // 5 string_to_vector_zero_fill
    &tamrelcorelib_p_1837083571_sub_3525914509_2256494746,  // 6 string_to_bits
    &tamrelcorelib_p_1837083571_sub_365954485_2256494746,  // 7 bit_to_logic
    &tamrelcorelib_p_1837083571_sub_3008083026_2256494746,  // 8 char_to_logic
    &tamrelcorelib_p_1837083571_sub_2522873192_2256494746,  // 9 logic_vector_to_bits
    &tamrelcorelib_p_1837083571_sub_1257981052_2256494746,  // 10 vector_image
    &tamrelcorelib_p_1837083571_sub_730425723_2256494746,  // 11 logic_to_bit
    &tamrelcorelib_p_1837083571_sub_3414309932_2256494746,  // 12 logic_to_char
    &tamrelcorelib_p_1837083571_sub_2158339368_2256494746,  // 13 int_image
    &tamrelcorelib_p_1837083571_sub_2361827899_2256494746,  // 14 x_vector_aggregate
    &tamrelcorelib_p_1837083571_sub_3166004239_2256494746,  // 15 logic_bit_string
    &tamrelcorelib_p_1837083571_sub_2546873429_2256494746,  // 16 vector_image_n
    &tamrelcorelib_p_1837083571_sub_2297878924_2256494746,  // 17 to_x01_code
    &tamrelcorelib_p_1837083571_sub_2815735931_2256494746,  // 18 negate_vector
    &tamrelcorelib_p_1837083571_sub_3837579917_2256494746,  // 19 signed_vector_to_int
    &tamrelcorelib_p_1837083571_sub_1345013719_2256494746,  // 20 int_to_bits
    &tamrelcorelib_p_1837083571_sub_4048377810_2256494746,  // 21 unsigned_vector_to_int
    &tamrelcorelib_p_1837083571_sub_1614437076_2256494746,  // 22 int_text
    &tamrelcorelib_p_1837083571_sub_704606251_2256494746,  // 23 bool_image
    &tamrelcorelib_p_1837083571_sub_2921368353_2256494746,  // 24 digits_for_value
    &tamrelcorelib_p_1837083571_sub_2909099924_2256494746,  // 25 int_to_digit_string
    &tamrelcorelib_p_1837083571_sub_3034950036_2256494746,  // 26 int_to_hex_string
    &tamrelcorelib_p_1837083571_sub_1407021940_2256494746,  // 27 hex_digit_count
    &tamrelcorelib_p_1837083571_sub_2957687103_2256494746,  // 28 bits_to_hex_string
    &tamrelcorelib_p_1837083571_sub_4196267580_2256494746,  // 29 hex_string_to_vector
    &tamrelcorelib_p_1837083571_sub_1475163889_2256494746,  // 30 bits_for_count
    &tamrelcorelib_p_1837083571_sub_3796867299_2256494746,  // 31 bits_for_value
    &tamrelcorelib_p_1837083571_sub_3867259177_2256494746,  // 32 ceil_log2
    &tamrelcorelib_p_1837083571_sub_3023903941_2256494746,  // 33 core_min
    &tamrelcorelib_p_1837083571_sub_3192960059_2256494746,  // 34 core_max
    &tamrelcorelib_p_1837083571_sub_3017657431_2256494746,  // 35 ceil_quarter
    &tamrelcorelib_p_1837083571_sub_3624077504_2256494746,  // 36 ceil_divide
    &tamrelcorelib_p_1837083571_sub_1752193782_2256494746,  // 37 int_quotient
    &tamrelcorelib_p_1837083571_sub_3270315956_2256494746,  // 38 round_up_to_multiple
    &tamrelcorelib_p_1837083571_sub_181478274_2256494746,  // 39 pseudo_random_step
    &tamrelcorelib_p_1837083571_sub_3667058897_2256494746,  // 40 pseudo_random_next
    &tamrelcorelib_p_1837083571_sub_1609471412_2256494746,  // 41 random_bit_vector
    &tamrelcorelib_p_1837083571_sub_428227011_2256494746,  // 42 random_bits
    &tamrelcorelib_p_1837083571_sub_2104749380_2256494746,  // 43 nth_char_position
    &tamrelcorelib_p_1837083571_sub_3351506486_2256494746,  // 44 to_lower_string
    &tamrelcorelib_p_1837083571_sub_2285246749_2256494746,  // 45 to_upper_string
    &tamrelcorelib_p_1837083571_sub_186558302_2256494746,  // 46 strings_equal
    &tamrelcorelib_p_1837083571_sub_3071278699_2256494746,  // 47 equal_ignore_case
    &tamrelcorelib_p_1837083571_sub_3371919807_2256494746,  // 48 family_derives_from
    &tamrelcorelib_p_1837083571_sub_1986644140_2256494746,  // 49 family_table_match
    &tamrelcorelib_p_1837083571_sub_388824244_2256494746,  // 50 equal_length_ignore_case
    &tamrelcorelib_p_1837083571_sub_3748155951_2256494746,  // 51 family_in_list_17
    &tamrelcorelib_p_1837083571_sub_1850588233_2256494746,  // 52 base_family_name
    &tamrelcorelib_p_1837083571_sub_2475644348_2256494746,  // 53 family_in_any_group
    &tamrelcorelib_p_1837083571_sub_1166752731_2256494746,  // 54 base_family_is_b
    &tamrelcorelib_p_1837083571_sub_1183530350_2256494746,  // 55 base_family_is_a
    &tamrelcorelib_p_1837083571_sub_3230297314_2256494746,  // 56 base_family_in_list
    &tamrelcorelib_p_1837083571_sub_2732503979_2256494746,  // 57 family_in_pair_b
    &tamrelcorelib_p_1837083571_sub_3731378332_2256494746,  // 58 family_in_list_16
    &tamrelcorelib_p_1837083571_sub_2749281598_2256494746,  // 59 family_in_pair_a
    &tamrelcorelib_p_1837083571_sub_3303027309_2256494746,  // 60 family_in_pair_a_alias
    &tamrelcorelib_p_1837083571_sub_1498848802_2256494746,  // 61 family_in_group_four
    &tamrelcorelib_p_1837083571_sub_3781711189_2256494746,  // 62 family_in_list_15
    &tamrelcorelib_p_1837083571_sub_3764933570_2256494746,  // 63 family_in_list_14
    &tamrelcorelib_p_1837083571_sub_994108840_2256494746,  // 64 family_not_in_list
    &tamrelcorelib_p_1837083571_sub_3681045475_2256494746,  // 65 family_in_list_13
    &tamrelcorelib_p_1837083571_sub_3664267856_2256494746,  // 66 family_in_list_12
    &tamrelcorelib_p_1837083571_sub_3714600713_2256494746,  // 67 family_in_list_11
    &tamrelcorelib_p_1837083571_sub_3320692230_2256494746,  // 68 family_class_three_groups
    &tamrelcorelib_p_1837083571_sub_4155006826_2256494746,  // 69 family_class_by_base
    &tamrelcorelib_p_1837083571_sub_513120209_2256494746,  // 70 base_family_in_list_alias
    &tamrelcorelib_p_1837083571_sub_3757135760_2256494746,  // 71 family_class_two_groups
    &tamrelcorelib_p_1837083571_sub_3237561739_2256494746,  // 72 family_in_list_16_alias
    &tamrelcorelib_p_1837083571_sub_4071008112_2256494746,  // 73 family_class_g
    &tamrelcorelib_p_1837083571_sub_2097217375_2256494746,  // 74 family_class_g_alias
    &tamrelcorelib_p_1837083571_sub_4087785731_2256494746,  // 75 family_class_f
    &tamrelcorelib_p_1837083571_sub_4104563350_2256494746,  // 76 family_class_e
    &tamrelcorelib_p_1837083571_sub_3697823094_2256494746,  // 77 family_in_list_10
    &tamrelcorelib_p_1837083571_sub_4121340969_2256494746,  // 78 family_class_d
    &tamrelcorelib_p_1837083571_sub_3916079236_2256494746,  // 79 family_in_list_09
    &tamrelcorelib_p_1837083571_sub_4138118588_2256494746,  // 80 family_class_c
    &tamrelcorelib_p_1837083571_sub_4154896207_2256494746,  // 81 family_class_b
    &tamrelcorelib_p_1837083571_sub_4171673826_2256494746,  // 82 family_class_a
    &tamrelcorelib_p_1837083571_sub_3932856855_2256494746,  // 83 family_in_list_08
    &tamrelcorelib_p_1837083571_sub_3748303046_2256494746,  // 84 family_in_list_07
    &tamrelcorelib_p_1837083571_sub_3765080665_2256494746,  // 85 family_in_list_06
    &tamrelcorelib_p_1837083571_sub_3714747808_2256494746,  // 86 family_in_list_05
    &tamrelcorelib_p_1837083571_sub_3731525427_2256494746,  // 87 family_in_list_04
    &tamrelcorelib_p_1837083571_sub_3815413522_2256494746,  // 88 family_in_list_03
    &tamrelcorelib_p_1837083571_sub_3832191141_2256494746,  // 89 family_in_list_02
    &tamrelcorelib_p_1837083571_sub_3781858284_2256494746,  // 90 family_in_list_01
    &tamrelcorelib_p_1837083571_sub_3136346310_2256494746,  // 91 right_justify_string
    &tamrelcorelib_p_1837083571_sub_2661601645_2256494746,  // 92 read_mem_init_file
    &tamrelcorelib_p_1837083571_sub_1493827436_2256494746,  // 93 write_mem_init_file
    &tamrelcorelib_p_1837083571_sub_988278988_2256494746,  // 94 has_x_bit
    &tamrelcorelib_p_1837083571_sub_1726043062_2256494746,  // 95 has_zero_bit
    &tamrelcorelib_p_1837083571_sub_798631015_2256494746,  // 96 x_vector
    &tamrelcorelib_p_1837083571_sub_1111235635_2256494746,  // 97 zero_vector
    &tamrelcorelib_p_1837083571_sub_212754081_2256494746,  // 98 decode_no_yes_code_alt
    &tamrelcorelib_p_1837083571_sub_2902336969_2256494746,  // 99 decode_no_yes_code
    &tamrelcorelib_p_1837083571_sub_1314138809_2256494746,  // 100 decode_yes_no_code
    &tamrelcorelib_p_1837083571_sub_2669703924_2256494746,  // 101 decode_select_code
    &tamrelcorelib_p_1837083571_sub_1264865511_2256494746,  // 102 decode_add_mode
    &tamrelcorelib_p_1837083571_sub_212779830_2256494746,  // 103 decode_operand_type
    &tamrelcorelib_p_1837083571_sub_1091037071_2256494746,  // 104 family_name_code
    &tamrelcorelib_p_1837083571_sub_4038369590_2256494746,  // 105 control_combination_code
    &tamrelcorelib_p_1837083571_sub_2960494967_2256494746,  // 106 lut_inputs_for_family
    &tamrelcorelib_p_1837083571_sub_952562262_2256494746);  // 107 select_init_vector

}  // namespace

extern "C" void tamrelcorelib_p_1837083571_init(void) {
    qni::register_unit("tamrelcorelib_p_1837083571",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_1837083571.didat",
                                  kCoreUtilitySubprograms);
}
