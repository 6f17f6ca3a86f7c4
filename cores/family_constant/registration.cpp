// Registration of family_constant_package.
#include "cores/registrations.h"
#include "engine/unit_registration.h"

extern "C" void tamrelcorelib_p_3381355550_init(void) {
    qni::register_unit("tamrelcorelib_p_3381355550",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_3381355550.didat");
}
