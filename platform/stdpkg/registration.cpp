// Registration of the nine standard packages: each registers its data file; none has processes
// or a subprogram table (every caller calls their operations directly). std_logic_1164 and
// VITAL_Timing also register the resolution function for their resolved types.
#include "platform/stdpkg/registration.h"

#include "engine/qni.h"
#include "platform/stdpkg/std_logic_1164.h"

namespace {

void register_package(const char* unit, const char* path) { qni_register_didat(unit, path); }

}  // namespace

extern "C" void ieee_p_2592010699_init(void) {
    register_package("ieee_p_2592010699", "vesk/precompiled.exe.sim/ieee/p_2592010699.didat");
    // Types 2 to 6 of the data file: std_logic, std_logic_vector, X01, X01Z, UX01.
    for (int32_t type = 2; type <= 6; ++type)
        qni_register_resolution_function(type, 0, &ieee_std_logic_1164_resolved, 4);
}

extern "C" void ieee_p_1242562249_init(void) {
    register_package("ieee_p_1242562249", "vesk/precompiled.exe.sim/ieee/p_1242562249.didat");
}

extern "C" void std_textio_init(void) { register_package("std_textio", "vesk/precompiled.exe.sim/std/textio.didat"); }

extern "C" void ieee_p_2717149903_init(void) {
    register_package("ieee_p_2717149903", "vesk/precompiled.exe.sim/ieee/p_2717149903.didat");
    // Types 11 to 14 of the data file: the std_logic subtypes the package uses.
    for (int32_t type = 11; type <= 14; ++type)
        qni_register_resolution_function(type, 2, &ieee_std_logic_1164_resolved, 24);
}

extern "C" void ieee_p_1367372525_init(void) {
    register_package("ieee_p_1367372525", "vesk/precompiled.exe.sim/ieee/p_1367372525.didat");
}

extern "C" void ieee_p_3499444699_init(void) {
    register_package("ieee_p_3499444699", "vesk/precompiled.exe.sim/ieee/p_3499444699.didat");
}

extern "C" void ieee_p_3620187407_init(void) {
    register_package("ieee_p_3620187407", "vesk/precompiled.exe.sim/ieee/p_3620187407.didat");
}

extern "C" void ieee_p_0774719531_init(void) {
    register_package("ieee_p_0774719531", "vesk/precompiled.exe.sim/ieee/p_0774719531.didat");
}

extern "C" void ieee_p_3564397177_init(void) {
    register_package("ieee_p_3564397177", "vesk/precompiled.exe.sim/ieee/p_3564397177.didat");
}

namespace nelto::stdpkg {

void register_standard_packages() {
    ieee_p_2592010699_init();
    ieee_p_1242562249_init();
    std_textio_init();
    ieee_p_2717149903_init();
    ieee_p_1367372525_init();
    ieee_p_3499444699_init();
    ieee_p_3620187407_init();
    ieee_p_0774719531_init();
    ieee_p_3564397177_init();
}

}  // namespace nelto::stdpkg
