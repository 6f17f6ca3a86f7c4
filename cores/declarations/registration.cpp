// Registration of the IP-core library's declaration-only packages: a data file each, no code.
#include "cores/registrations.h"
#include "engine/unit_registration.h"

// The data-file path of package unit tamrelcorelib_p_<h>.
#define NELTO_CORE_PACKAGE_PATH(h) "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_" h ".didat"

extern "C" void tamrelcorelib_p_0558180590_init(void) {
    qni::register_unit("tamrelcorelib_p_0558180590", NELTO_CORE_PACKAGE_PATH("0558180590"));
}

extern "C" void tamrelcorelib_p_0661866964_init(void) {
    qni::register_unit("tamrelcorelib_p_0661866964", NELTO_CORE_PACKAGE_PATH("0661866964"));
}

extern "C" void tamrelcorelib_p_3106367597_init(void) {
    qni::register_unit("tamrelcorelib_p_3106367597", NELTO_CORE_PACKAGE_PATH("3106367597"));
}

extern "C" void tamrelcorelib_p_0624651749_init(void) {
    qni::register_unit("tamrelcorelib_p_0624651749", NELTO_CORE_PACKAGE_PATH("0624651749"));
}

extern "C" void tamrelcorelib_p_0718376120_init(void) {
    qni::register_unit("tamrelcorelib_p_0718376120", NELTO_CORE_PACKAGE_PATH("0718376120"));
}

extern "C" void tamrelcorelib_p_3155556343_init(void) {
    qni::register_unit("tamrelcorelib_p_3155556343", NELTO_CORE_PACKAGE_PATH("3155556343"));
}
