// lut_4_input: 37 units, one code unit (dolmin_a_2683343306_3676810390).
#include "layout/lut_4_input.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_process.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"

using namespace nelto::primitives::lut;

extern "C" uint8_t dolmin_a_2683343306_3676810390_sub_655425482_336668464(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

namespace {

namespace L = layout::lut_4_input;  // the layout of every unit of the family

struct lut_4 {
    static constexpr int inputs = 4;
    static constexpr std::size_t input_signals[] = {L::sig_i0, L::sig_i1, L::sig_i2, L::sig_i3};
    static constexpr std::size_t table = L::param_init, address = L::var_address, driver = L::drv_lookup_o,
                                 wait = L::wait_lookup_0;

    // Four groups of four over (i1, i0), then the groups over (i3, i2).
    static uint8_t merge(char* image, const uint8_t* t, const uint8_t* a) {
        const auto mux4 = &dolmin_a_2683343306_3676810390_sub_655425482_336668464;
        const uint8_t g3 = mux4(image, t, a + 2);
        const uint8_t g2 = mux4(image, t + 4, a + 2);
        const uint8_t g1 = mux4(image, t + 8, a + 2);
        const uint8_t g0 = mux4(image, t + 12, a + 2);
        return mux4(image, logic_vector(g3, g2, g1, g0), a);
    }
};

}  // namespace

extern "C" void dolmin_a_2683343306_3676810390_p_0(char* image) { lookup_process<lut_4>(image); }

#define LUT4_UNIT(h1)                                                                         \
    NELTO_LUT_UNIT_PS(h1, 3676810390, qni::make_process_table(&dolmin_a_2683343306_3676810390_p_0), \
                      qni::make_subprogram_table(&dolmin_a_2683343306_3676810390_sub_655425482_336668464))
LUT4_UNIT(2683343306)
NELTO_LUT4_SIBLINGS(LUT4_UNIT)
