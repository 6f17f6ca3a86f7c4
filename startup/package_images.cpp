// Start-up's look-up of the package images: which packages, in which order.
#include "startup/package_images.h"

#include <string>

#include "engine/package_images.h"
#include "engine/qni.h"

namespace {

struct LookUp {
    const char* name;
    char** global;
};

// Start-up's look-up order.
const LookUp kLookUps[] = {
    {"tamrelcorelib_p_1705937335", &TAMRELCORELIB_P_1705937335},
    {"ieee_p_1242562249", &IEEE_P_1242562249},
    {"ieee_p_0774719531", &IEEE_P_0774719531},
    {"ieee_p_3620187407", &IEEE_P_3620187407},
    {"tamrelcorelib_p_1837083571", &TAMRELCORELIB_P_1837083571},
    {"ieee_p_3499444699", &IEEE_P_3499444699},
    {"tamrelcorelib_p_2147798235", &TAMRELCORELIB_P_2147798235},
    {"std_standard", &STD_STANDARD},
    {"ieee_p_2592010699", &IEEE_P_2592010699},
    {"dolmin_p_0947159679", &DOLMIN_P_0947159679},
    {"std_textio", &STD_TEXTIO},
    {"tamrelcorelib_p_0914797037", &TAMRELCORELIB_P_0914797037},
    {"tamrelcorelib_p_0558180590", &TAMRELCORELIB_P_0558180590},
    {"tamrelcorelib_p_1433929353", &TAMRELCORELIB_P_1433929353},
    {"dolmin_p_3222816464", &DOLMIN_P_3222816464},
    {"tamrelcorelib_p_3155556343", &TAMRELCORELIB_P_3155556343},
    {"ieee_p_1367372525", &IEEE_P_1367372525},
    {"ieee_p_2717149903", &IEEE_P_2717149903},
    {"tamrelcorelib_p_0718376120", &TAMRELCORELIB_P_0718376120},
    {"tamrelcorelib_p_3381355550", &TAMRELCORELIB_P_3381355550},
    {"ieee_p_3564397177", &IEEE_P_3564397177},
    {"tamrelcorelib_p_0661866964", &TAMRELCORELIB_P_0661866964},
    {"tamrelcorelib_p_3106367597", &TAMRELCORELIB_P_3106367597},
    {"tamrelcorelib_p_0624651749", &TAMRELCORELIB_P_0624651749},
};

// Fetches the images in look-up order; with `only_registered`, packages that no registration
// named are left null instead of being asked for.
void fetch_package_images(bool only_registered) {
    for (const LookUp& l : kLookUps) {
        if (only_registered && std::string(l.name) != "std_standard" && !qni_unit_is_registered(l.name)) continue;
        *l.global = qni_get_engine_memory(l.name);
        if (l.global == &IEEE_P_2592010699) qni_register_ieee_std_logic_1164(IEEE_P_2592010699);
    }
}

}  // namespace

extern "C" void nelto_fetch_package_images(void) { fetch_package_images(true); }

extern "C" void nelto_fetch_all_package_images(void) { fetch_package_images(false); }
