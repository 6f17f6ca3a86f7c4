// Registration of core_impl_select_package.
#include "cores/registrations.h"
#include "engine/unit_registration.h"

extern "C" void tamrelcorelib_p_0914797037_init(void) {
    qni::register_unit("tamrelcorelib_p_0914797037",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_0914797037.didat");
}
