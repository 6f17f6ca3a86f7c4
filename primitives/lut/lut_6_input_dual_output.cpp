// lut_6_input_dual_output: 10 units, one code unit (dolmin_a_2095503417_1692919972). Two
// 32-entry tables over inputs 4 to 0: the lower one (input 5 = '0') gives the 5-input output
// o5; the 6-input output o6 is the lower or upper result as input 5 selects, or their common
// '0' or '1' when input 5 is anything else.
#include "layout/lut_6_input_dual_output.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_process.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"

using namespace nelto::primitives;
using namespace nelto::primitives::lut;

extern "C" {

uint8_t dolmin_a_2095503417_1692919972_sub_3214396156_2740133013(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

uint8_t dolmin_a_2095503417_1692919972_sub_4181471696_1836427523(char* image, const uint8_t* d, const uint8_t* s) {
    return mux8_x(image, d, s, &dolmin_a_2095503417_1692919972_sub_3214396156_2740133013);
}

uint8_t dolmin_a_2095503417_1692919972_sub_655425482_1836427523(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

}  // extern "C"

namespace {

namespace L = layout::lut_6_input_dual_output;  // the layout of every unit of the family

uint8_t merge_table(char* image, const uint8_t* table, const uint8_t* address) {
    return merge_32(image, table, address, &dolmin_a_2095503417_1692919972_sub_4181471696_1836427523,
                    &dolmin_a_2095503417_1692919972_sub_655425482_1836427523);
}

}  // namespace

extern "C" void dolmin_a_2095503417_1692919972_p_0(char* image) {
    const std::size_t inputs[] = {L::sig_i0, L::sig_i1, L::sig_i2, L::sig_i3, L::sig_i4};
    uint8_t* address = &at<uint8_t>(image, L::var_address);  // (4 downto 0)
    for (int k = 0; k < 5; ++k) address[4 - k] = logic_at(image, inputs[k]);
    const uint8_t* lower_table = &at<uint8_t>(image, L::param_init_lower);
    const uint8_t* upper_table = &at<uint8_t>(image, L::param_init_upper);
    uint8_t& lower = at<uint8_t>(image, L::var_lower);
    uint8_t& upper = at<uint8_t>(image, L::var_upper);
    if (all_known(address, 5)) {
        lower = select_entry(lower_table, 32, address, 5);
        upper = select_entry(upper_table, 32, address, 5);
    } else {
        lower = merge_table(image, lower_table, address);
        upper = merge_table(image, upper_table, address);
    }
    drive_port_one(image, L::drv_lookup_o5, lower);
    const uint8_t i5 = logic_at(image, L::sig_i5);
    uint8_t o6;
    if (i5 == QNI_1) o6 = upper;
    else if (i5 == QNI_0) o6 = lower;
    else if (lower == QNI_0 && upper == QNI_0) o6 = QNI_0;
    else if (lower == QNI_1 && upper == QNI_1) o6 = QNI_1;
    else o6 = QNI_X;
    drive_port_one(image, L::drv_lookup_o6, o6);
    arm(image, L::wait_lookup_0);
}

#define LUT6_DUAL_UNIT(h1)                                                                         \
    NELTO_LUT_UNIT_PS(h1, 1692919972, qni::make_process_table(&dolmin_a_2095503417_1692919972_p_0),      \
                      qni::make_subprogram_table(&dolmin_a_2095503417_1692919972_sub_4181471696_1836427523, \
                                                 &dolmin_a_2095503417_1692919972_sub_3214396156_2740133013, \
                                                 &dolmin_a_2095503417_1692919972_sub_655425482_1836427523))
LUT6_DUAL_UNIT(2095503417)
NELTO_LUT6_DUAL_SIBLINGS(LUT6_DUAL_UNIT)
