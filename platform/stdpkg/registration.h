// Registration of the standard packages, as start-up calls it.
#pragma once

extern "C" {
void ieee_p_2592010699_init(void);  // std_logic_1164
void ieee_p_1242562249_init(void);  // numeric_std
void std_textio_init(void);
void ieee_p_2717149903_init(void);  // VITAL_Timing
void ieee_p_1367372525_init(void);  // VITAL_Primitives
void ieee_p_3499444699_init(void);  // std_logic_arith
void ieee_p_3620187407_init(void);  // std_logic_unsigned
void ieee_p_0774719531_init(void);  // std_logic_signed
void ieee_p_3564397177_init(void);  // std_logic_textio
}

namespace nelto::stdpkg {

// The nine registrations, in start-up's order (test benches that need the packages).
void register_standard_packages();

}  // namespace nelto::stdpkg
