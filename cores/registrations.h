// Registration functions of the IP-core library's packages, with the position of each in
// start-up's registration order.
#pragma once

extern "C" {
void tamrelcorelib_p_1837083571_init(void);  // 211 core_utility_package
void tamrelcorelib_p_2147798235_init(void);  // 212 core_stage_config_package
void tamrelcorelib_p_0914797037_init(void);  // 213 core_impl_select_package
void tamrelcorelib_p_0558180590_init(void);  // 214 core_declarations_package
void tamrelcorelib_p_3381355550_init(void);  // 215 family_constant_package
void tamrelcorelib_p_1433929353_init(void);  // 216 pipeline_stage_package
void tamrelcorelib_p_0661866964_init(void);  // 217 core_declarations_package
void tamrelcorelib_p_3106367597_init(void);  // 218 core_declarations_package
void tamrelcorelib_p_0624651749_init(void);  // 219 core_declarations_package
void tamrelcorelib_p_1705937335_init(void);  // 271 multiplier_config_package
void tamrelcorelib_p_0718376120_init(void);  // 275 core_declarations_package
void tamrelcorelib_p_3155556343_init(void);  // 276 core_declarations_package
}
