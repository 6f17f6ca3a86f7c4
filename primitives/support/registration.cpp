// Registration of the support package and of the global set/reset package.
#include "primitives/registrations_a.h"
#include "primitives/support/primitive_support_package.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kSupportSubprograms = qni::make_subprogram_table(
    &dolmin_p_3222816464_sub_3182959421_279109243,  // 0 vector_to_natural
    &dolmin_p_3222816464_sub_2103271057_279109243,  // 1 hex4_string_to_vector16
    &dolmin_p_3222816464_sub_2103338703_279109243,  // 2 hex8_string_to_vector32
    &dolmin_p_3222816464_sub_973038639_279109243,   // 3 vector4_to_index
    &dolmin_p_3222816464_sub_973039728_279109243,   // 4 vector5_to_index
    &dolmin_p_3222816464_sub_2053111517_279109243,  // 5 is_binary_vector
    &dolmin_p_3222816464_sub_3034208508_279109243,  // 6 vector_to_bit_string
    &dolmin_p_3222816464_sub_3342225202_279109243,  // 7 vector_to_hex_string_sized
    &dolmin_p_3222816464_sub_172108543_279109243,   // 8 warn_and_fill_x
    &dolmin_p_3222816464_sub_3249963962_279109243,  // 9 word_bit_overlap
    &dolmin_p_3222816464_sub_684226450_279109243,   // 10 mode_string_x_fill
    &dolmin_p_3222816464_sub_3472237771_279109243,  // 11 report_parameter_value_string
    &dolmin_p_3222816464_sub_2797092198_279109243,  // 12 report_parameter_value_integer_pair
    &dolmin_p_3222816464_sub_2926893151_279109243,  // 13 report_parameter_value_boolean
    &dolmin_p_3222816464_sub_2788155168_279109243,  // 14 report_parameter_value_integer
    &dolmin_p_3222816464_sub_2550509707_279109243,  // 15 report_parameter_value_real
    &dolmin_p_3222816464_sub_3573479399_279109243,  // 16 report_time_address_message
    &dolmin_p_3222816464_sub_415948829_279109243);  // 17 report_string_value_message

}  // namespace

extern "C" void dolmin_p_0947159679_init(void) {
    qni::register_unit("dolmin_p_0947159679",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/p_0947159679.didat");
}

extern "C" void dolmin_p_3222816464_init(void) {
    qni::register_unit("dolmin_p_3222816464",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/p_3222816464.didat",
                                  kSupportSubprograms);
}
