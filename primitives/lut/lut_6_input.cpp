// lut_6_input: 53 units, one code unit (dolmin_a_1617673051_3634591992).
#include "layout/lut_6_input.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_process.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"

using namespace nelto::primitives::lut;

extern "C" {

uint8_t dolmin_a_1617673051_3634591992_sub_3214396156_2740133013(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

uint8_t dolmin_a_1617673051_3634591992_sub_4181471696_3189305275(char* image, const uint8_t* d, const uint8_t* s) {
    return mux8_x(image, d, s, &dolmin_a_1617673051_3634591992_sub_3214396156_2740133013);
}

}  // extern "C"

namespace {

namespace L = layout::lut_6_input;  // the layout of every unit of the family

struct lut_6 {
    static constexpr int inputs = 6;
    static constexpr std::size_t input_signals[] = {L::sig_i0, L::sig_i1, L::sig_i2, L::sig_i3, L::sig_i4, L::sig_i5};
    static constexpr std::size_t table = L::param_init, address = L::var_address, driver = L::drv_lookup_o,
                                 wait = L::wait_lookup_0;

    // Eight groups of eight over (i2, i1, i0), then the groups over (i5, i4, i3).
    static uint8_t merge(char* image, const uint8_t* t, const uint8_t* a) {
        const auto mux8 = &dolmin_a_1617673051_3634591992_sub_4181471696_3189305275;
        uint8_t groups[8];
        for (int g = 0; g < 8; ++g) groups[g] = mux8(image, t + 8 * g, a + 3);
        return mux8(image, logic_vector(groups), a);
    }
};

}  // namespace

extern "C" void dolmin_a_1617673051_3634591992_p_0(char* image) { lookup_process<lut_6>(image); }

#define LUT6_UNIT(h1)                                                                              \
    NELTO_LUT_UNIT_PS(h1, 3634591992, qni::make_process_table(&dolmin_a_1617673051_3634591992_p_0),      \
                      qni::make_subprogram_table(&dolmin_a_1617673051_3634591992_sub_4181471696_3189305275, \
                                                 &dolmin_a_1617673051_3634591992_sub_3214396156_2740133013))
LUT6_UNIT(1617673051)
NELTO_LUT6_SIBLINGS(LUT6_UNIT)
