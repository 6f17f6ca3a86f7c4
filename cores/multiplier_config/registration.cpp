// Registration of multiplier_config_package.
#include "cores/registrations.h"
#include "engine/unit_registration.h"

extern "C" void tamrelcorelib_p_1705937335_init(void) {
    qni::register_unit("tamrelcorelib_p_1705937335",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_1705937335.didat");
}
