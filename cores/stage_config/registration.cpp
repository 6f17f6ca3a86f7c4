// Registration of core_stage_config_package.
#include "cores/stage_config/core_stage_config_package.h"
#include "cores/registrations.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kStageConfigSubprograms = qni::make_subprogram_table(
    &tamrelcorelib_p_2147798235_sub_1830794544_1490087393,  // 0 check_stage_config_params
    &tamrelcorelib_p_2147798235_sub_2564159628_1490087393,  // 1 estimate_stage_resources
    &tamrelcorelib_p_2147798235_sub_1339097479_1490087393,  // 2 build_stage_map
    &tamrelcorelib_p_2147798235_sub_758016672_1490087393,  // 3 split_pipeline_stages
    &tamrelcorelib_p_2147798235_sub_4077906343_1490087393);  // 4 pipeline_stage_pair

}  // namespace

extern "C" void tamrelcorelib_p_2147798235_init(void) {
    qni::register_unit("tamrelcorelib_p_2147798235",
                       "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_2147798235.didat",
                       kStageConfigSubprograms);
}
