// Registration of family_constant_package.
#include "cores/family_constant/family_constant_package.h"
#include "cores/registrations.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kFamilyConstantSubprograms = qni::make_subprogram_table(
    &tamrelcorelib_p_3381355550_sub_2850468803_897085949,  // 0 family_value_by_base_a
    &tamrelcorelib_p_3381355550_sub_2867246422_897085949,  // 1 family_value_by_base_b
    &tamrelcorelib_p_3381355550_sub_3417306972_897085949,  // 2 family_value_by_base_and_flag
    &tamrelcorelib_p_3381355550_sub_199228546_897085949,  // 3 family_value_by_class
    &tamrelcorelib_p_3381355550_sub_4276776611_897085949,  // 4 family_operand_limit
    &tamrelcorelib_p_3381355550_sub_3973246494_897085949,  // 5 family_value_by_class_or_base
    &tamrelcorelib_p_3381355550_sub_2871887881_897085949);  // 6 family_operand_limit_strict

}  // namespace

extern "C" void tamrelcorelib_p_3381355550_init(void) {
    qni::register_unit("tamrelcorelib_p_3381355550",
                       "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_3381355550.didat",
                       kFamilyConstantSubprograms);
}
