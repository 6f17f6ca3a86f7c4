// lut_5_input: 26 units, one code unit (dolmin_a_0464633119_3672491681).
#include "layout/lut_5_input.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_process.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"

using namespace nelto::primitives::lut;

extern "C" {

uint8_t dolmin_a_0464633119_3672491681_sub_3214396156_2740133013(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

uint8_t dolmin_a_0464633119_3672491681_sub_4181471696_2897035349(char* image, const uint8_t* d, const uint8_t* s) {
    return mux8_x(image, d, s, &dolmin_a_0464633119_3672491681_sub_3214396156_2740133013);
}

uint8_t dolmin_a_0464633119_3672491681_sub_655425482_2897035349(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

}  // extern "C"

namespace {

namespace L = layout::lut_5_input;  // the layout of every unit of the family

struct lut_5 {
    static constexpr int inputs = 5;
    static constexpr std::size_t input_signals[] = {L::sig_i0, L::sig_i1, L::sig_i2, L::sig_i3, L::sig_i4};
    static constexpr std::size_t table = L::param_init, address = L::var_address, driver = L::drv_lookup_o,
                                 wait = L::wait_lookup_0;

    static uint8_t merge(char* image, const uint8_t* t, const uint8_t* a) {
        return merge_32(image, t, a, &dolmin_a_0464633119_3672491681_sub_4181471696_2897035349,
                        &dolmin_a_0464633119_3672491681_sub_655425482_2897035349);
    }
};

}  // namespace

extern "C" void dolmin_a_0464633119_3672491681_p_0(char* image) { lookup_process<lut_5>(image); }

#define LUT5_UNIT(h1)                                                                              \
    NELTO_LUT_UNIT_PS(h1, 3672491681, qni::make_process_table(&dolmin_a_0464633119_3672491681_p_0),      \
                      qni::make_subprogram_table(&dolmin_a_0464633119_3672491681_sub_4181471696_2897035349, \
                                                 &dolmin_a_0464633119_3672491681_sub_3214396156_2740133013, \
                                                 &dolmin_a_0464633119_3672491681_sub_655425482_2897035349))
LUT5_UNIT(0464633119)
NELTO_LUT5_SIBLINGS(LUT5_UNIT)
