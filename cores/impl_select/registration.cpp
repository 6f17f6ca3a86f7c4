// Registration of core_impl_select_package.
#include "cores/impl_select/core_impl_select_package.h"
#include "cores/registrations.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kImplSelectSubprograms = qni::make_subprogram_table(
    &tamrelcorelib_p_0914797037_sub_2633009424_2363168969,  // 0 width_limits
    &tamrelcorelib_p_0914797037_sub_2512941002_2363168969,  // 1 default_width_limits
    &tamrelcorelib_p_0914797037_sub_378541738_2363168969,  // 2 check_impl_select_params
    &tamrelcorelib_p_0914797037_sub_3324055730_2363168969,  // 3 stage_count_record_map
    &tamrelcorelib_p_0914797037_sub_2991413812_2363168969,  // 4 stage_count_record_split
    &tamrelcorelib_p_0914797037_sub_3230197196_2363168969,  // 5 estimate_impl_resources
    &tamrelcorelib_p_0914797037_sub_1986214406_2363168969);  // 6 impl_select_condition

}  // namespace

extern "C" void tamrelcorelib_p_0914797037_init(void) {
    qni::register_unit("tamrelcorelib_p_0914797037",
                       "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_0914797037.didat",
                       kImplSelectSubprograms);
}
