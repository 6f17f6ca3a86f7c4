// Registration of pipeline_stage_package.
#include "cores/pipeline_stage/pipeline_stage_package.h"
#include "cores/registrations.h"
#include "engine/unit_registration.h"

namespace {

// In the data file's subprogram numbering.
const auto kPipelineStageSubprograms = qni::make_subprogram_table(
    &tamrelcorelib_p_1433929353_sub_1582171695_2016609789,  // 0 build_wide_stage_map
    &tamrelcorelib_p_1433929353_sub_117709884_2016609789,   // 1 estimate_pipeline_resources
    &tamrelcorelib_p_1433929353_sub_4074218225_2016609789,  // 2 check_pipeline_params
    &tamrelcorelib_p_1433929353_sub_4243131879_2016609789,  // 3 value_if_all_one
    &tamrelcorelib_p_1433929353_sub_1766935666_2016609789,  // 4 value_if_enabled
    &tamrelcorelib_p_1433929353_sub_2555255884_2016609789,  // 5 is_two
    &tamrelcorelib_p_1433929353_sub_3402582363_2016609789,  // 6 int_max
    &tamrelcorelib_p_1433929353_sub_1444896949_2016609789);  // 7 operand_output_width

}  // namespace

extern "C" void tamrelcorelib_p_1433929353_init(void) {
    qni::register_unit("tamrelcorelib_p_1433929353",
                       "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_1433929353.didat",
                       kPipelineStageSubprograms);
}
