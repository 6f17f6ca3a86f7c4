// The package-image pointers: each holds its package's image once start-up has fetched it,
// and every subprogram of the package takes it as its first argument.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

extern char* TAMRELCORELIB_P_1705937335;
extern char* IEEE_P_1242562249;  // numeric_std
extern char* IEEE_P_0774719531;  // std_logic_signed
extern char* IEEE_P_3620187407;  // std_logic_unsigned
extern char* TAMRELCORELIB_P_1837083571;
extern char* IEEE_P_3499444699;  // std_logic_arith
extern char* TAMRELCORELIB_P_2147798235;
extern char* STD_STANDARD;
extern char* IEEE_P_2592010699;  // std_logic_1164
extern char* DOLMIN_P_0947159679;
extern char* STD_TEXTIO;
extern char* TAMRELCORELIB_P_0914797037;
extern char* TAMRELCORELIB_P_0558180590;
extern char* TAMRELCORELIB_P_1433929353;
extern char* DOLMIN_P_3222816464;
extern char* TAMRELCORELIB_P_3155556343;
extern char* IEEE_P_1367372525;  // VITAL_Primitives
extern char* IEEE_P_2717149903;  // VITAL_Timing
extern char* TAMRELCORELIB_P_0718376120;
extern char* TAMRELCORELIB_P_3381355550;
extern char* IEEE_P_3564397177;  // std_logic_textio
extern char* TAMRELCORELIB_P_0661866964;
extern char* TAMRELCORELIB_P_3106367597;
extern char* TAMRELCORELIB_P_0624651749;

#ifdef __cplusplus
}
#endif
