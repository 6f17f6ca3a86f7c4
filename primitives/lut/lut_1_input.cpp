// lut_1_input: one unit (dolmin_a_2261302797_3723259517). Of its 4-entry table only entries 0
// and 1 are read; it has no known test: only the exact '0' and '1' select an entry.
#include "layout/dolmin_a_2261302797_3723259517.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"
#include "primitives/support/image_access.h"
#include "primitives/support/logic_ops.h"

using namespace nelto::primitives;

namespace {
namespace L = layout::dolmin_a_2261302797_3723259517;
}

extern "C" void dolmin_a_2261302797_3723259517_p_0(char* image) {
    const uint8_t* table = &at<uint8_t>(image, L::param_init);  // (3 downto 0): entry k at 3 - k
    const uint8_t e0 = table[3], e1 = table[2];
    const uint8_t i0 = logic_at(image, L::sig_i0);
    const uint8_t out = e0 == e1 ? e0 : i0 == QNI_0 ? e0 : i0 == QNI_1 ? e1 : logic_x;
    drive_port_one(image, L::drv_lookup_o, out);
    arm(image, L::wait_lookup_0);
}

#define LUT1_UNIT(h1) NELTO_LUT_UNIT_P(h1, 3723259517, qni::make_process_table(&dolmin_a_2261302797_3723259517_p_0))
LUT1_UNIT(2261302797)
NELTO_LUT1_SIBLINGS(LUT1_UNIT)
