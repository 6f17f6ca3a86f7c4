#include "startup/registration_list.h"

#include "platform/stdpkg/registration.h"

namespace nelto::startup {

namespace {

const Registration kRegistrations[] = {
    {1, "ieee_p_2592010699", &ieee_p_2592010699_init},
    {2, "ieee_p_1242562249", &ieee_p_1242562249_init},
    {4, "std_textio", &std_textio_init},
    {5, "ieee_p_2717149903", &ieee_p_2717149903_init},
    {6, "ieee_p_1367372525", &ieee_p_1367372525_init},
    {8, "ieee_p_3499444699", &ieee_p_3499444699_init},
    {9, "ieee_p_3620187407", &ieee_p_3620187407_init},
    {10, "ieee_p_0774719531", &ieee_p_0774719531_init},
    {11, "ieee_p_3564397177", &ieee_p_3564397177_init},
};

}  // namespace

const Registration* registrations(std::size_t& count) {
    count = sizeof kRegistrations / sizeof kRegistrations[0];
    return kRegistrations;
}

void register_all_units() {
    for (const Registration& r : kRegistrations) r.init();
}

}  // namespace nelto::startup
