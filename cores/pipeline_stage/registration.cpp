// Registration of pipeline_stage_package.
#include "cores/registrations.h"
#include "engine/unit_registration.h"

extern "C" void tamrelcorelib_p_1433929353_init(void) {
    qni::register_unit("tamrelcorelib_p_1433929353",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_1433929353.didat");
}
