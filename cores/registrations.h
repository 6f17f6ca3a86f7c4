// Registration functions of the IP-core library's packages and core models, with the position of each in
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
void tamrelcorelib_a_0233392810_3212880686_init(void);  // 220 param_register (counter 1)
void tamrelcorelib_a_1941026106_3212880686_init(void);  // 221 param_add_sub (counter 1)
void tamrelcorelib_a_1854973088_3212880686_init(void);  // 222 counter_body (counter 1)
void tamrelcorelib_a_0300006129_3212880686_init(void);  // 223 counter_shell (counter 1)
void tamrelcorelib_a_1923907456_3212880686_init(void);  // 251 param_register (counter 2)
void tamrelcorelib_a_2514406809_3212880686_init(void);  // 252 param_add_sub (counter 2)
void tamrelcorelib_a_1893393360_3212880686_init(void);  // 253 counter_body (counter 2)
void tamrelcorelib_a_2711510433_3212880686_init(void);  // 254 counter_shell (counter 2)
void tamrelcorelib_a_2061725686_3212880686_init(void);  // 277 param_register (adder/subtractor 1)
void tamrelcorelib_a_2846414582_3212880686_init(void);  // 278 param_add_sub (adder/subtractor 1)
void tamrelcorelib_a_2787882258_3212880686_init(void);  // 279 add_sub_shell (adder/subtractor 1)
void tamrelcorelib_a_2650720609_3212880686_init(void);  // 300 param_register (adder/subtractor 2)
void tamrelcorelib_a_1103054423_3212880686_init(void);  // 301 param_add_sub (adder/subtractor 2)
void tamrelcorelib_a_3308022838_3212880686_init(void);  // 302 add_sub_shell (adder/subtractor 2)
void tamrelcorelib_p_1705937335_init(void);  // 271 multiplier_config_package
void tamrelcorelib_a_2196066563_3212880686_init(void);  // 272 param_multiplier
void tamrelcorelib_p_0718376120_init(void);  // 275 core_declarations_package
void tamrelcorelib_p_3155556343_init(void);  // 276 core_declarations_package
}
