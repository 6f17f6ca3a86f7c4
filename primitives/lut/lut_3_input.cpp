// lut_3_input: 25 units, one code unit (dolmin_a_2125825869_3731405331).
#include "layout/lut_3_input.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_process.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"

using namespace nelto::primitives::lut;

extern "C" uint8_t dolmin_a_2125825869_3731405331_sub_655425482_2311462793(char*, const uint8_t* d, const uint8_t* s) {
    return mux4_x(d, s);
}

namespace {

namespace L = layout::lut_3_input;  // the layout of every unit of the family

struct lut_3 {
    static constexpr int inputs = 3;
    static constexpr std::size_t input_signals[] = {L::sig_i0, L::sig_i1, L::sig_i2};
    static constexpr std::size_t table = L::param_init, address = L::var_address, driver = L::drv_lookup_o,
                                 wait = L::wait_lookup_0;

    // Both halves over (i1, i0), then the halves over i2.
    static uint8_t merge(char* image, const uint8_t* t, const uint8_t* a) {
        const auto mux4 = &dolmin_a_2125825869_3731405331_sub_655425482_2311462793;
        const uint8_t hi = mux4(image, t, a + 1);
        const uint8_t lo = mux4(image, t + 4, a + 1);
        return mux4(image, logic_vector(QNI_0, QNI_0, hi, lo), logic_vector(QNI_0, a[0]));
    }
};

}  // namespace

extern "C" void dolmin_a_2125825869_3731405331_p_0(char* image) { lookup_process<lut_3>(image); }

#define LUT3_UNIT(h1)                                                                         \
    NELTO_LUT_UNIT_PS(h1, 3731405331, qni::make_process_table(&dolmin_a_2125825869_3731405331_p_0), \
                      qni::make_subprogram_table(&dolmin_a_2125825869_3731405331_sub_655425482_2311462793))
LUT3_UNIT(2125825869)
NELTO_LUT3_SIBLINGS(LUT3_UNIT)
