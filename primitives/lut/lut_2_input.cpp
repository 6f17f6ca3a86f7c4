// lut_2_input: 7 units, one code unit (dolmin_a_3822252837_3752513572). The merge is written
// out in the process: the four entries agree only when they are equal values ('0' and 'L'
// differ here), then the select-driven steps of the 4-to-1 merge.
#include "layout/lut_2_input.h"
#include "primitives/lut/lut_functions.h"
#include "primitives/lut/lut_merge.h"
#include "primitives/lut/lut_registration.h"
#include "primitives/lut/lut_unit_list.h"
#include "primitives/support/image_access.h"

using namespace nelto::primitives;
using namespace nelto::primitives::lut;

namespace {
namespace L = layout::lut_2_input;  // the layout of every unit of the family
}

extern "C" void dolmin_a_3822252837_3752513572_p_0(char* image) {
    uint8_t* address = &at<uint8_t>(image, L::var_address);  // (1 downto 0)
    const uint8_t i1 = logic_at(image, L::sig_i1), i0 = logic_at(image, L::sig_i0);
    address[0] = i1;
    address[1] = i0;
    const vector_bounds address_bounds{1, 0, -1, 2};
    int32_t& index = at<int32_t>(image, L::var_index);
    index = support::vector_to_natural(address, &address_bounds);
    const uint8_t* table = &at<uint8_t>(image, L::param_init);  // (3 downto 0): entry k at 3 - k
    uint8_t out;
    if (is_01(logic_xor(i1, i0))) {
        qni_vhdl_check_range_of_index(3, 0, -1, index);
        out = table[3 - index];
    } else {
        const uint8_t e0 = table[3], e1 = table[2], e2 = table[1], e3 = table[0];
        out = e0 == e1 && e2 == e3 && e0 == e2 ? e0 : merge_by_select(e3, e2, e1, e0, i1, i0);
    }
    drive_port_one(image, L::drv_lookup_o, out);
    arm(image, L::wait_lookup_0);
}

#define LUT2_UNIT(h1) NELTO_LUT_UNIT_P(h1, 3752513572, qni::make_process_table(&dolmin_a_3822252837_3752513572_p_0))
LUT2_UNIT(3822252837)
NELTO_LUT2_SIBLINGS(LUT2_UNIT)
