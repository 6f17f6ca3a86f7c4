// Registration of core_stage_config_package.
#include "cores/registrations.h"
#include "engine/unit_registration.h"

extern "C" void tamrelcorelib_p_2147798235_init(void) {
    qni::register_unit("tamrelcorelib_p_2147798235",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_2147798235.didat");
}
