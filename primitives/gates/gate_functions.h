// The process functions of the constant drivers, gates, buffers and multiplexers (one each).
#pragma once

extern "C" {
void dolmin_a_2562466605_1496654361_p_0(char* image);  // const_one_driver
void dolmin_a_1717296735_4086321779_p_0(char* image);  // const_zero_driver
void dolmin_a_1490675510_1976025627_p_0(char* image);  // buffer_gate
void dolmin_a_3870564484_3219970547_p_0(char* image);  // buffer_gate
void dolmin_a_3055263662_1392679692_p_0(char* image);  // inverter_gate
void dolmin_a_2661327437_0605893366_p_0(char* image);  // and2_gate
void dolmin_a_3702704980_1602505438_p_0(char* image);  // and2_gate_inertial
void dolmin_a_2312877582_0635394241_p_0(char* image);  // and3_gate
void dolmin_a_1801614988_1818890047_p_0(char* image);  // and2_inv1_gate
void dolmin_a_2867636556_1359619727_p_0(char* image);  // and3_inv1_gate
void dolmin_a_1823427465_3721267009_p_0(char* image);  // and5_inv3_gate
void dolmin_a_0680745308_3966425309_p_0(char* image);  // nand2_gate
void dolmin_a_3762448000_2971575191_p_0(char* image);  // or2_gate
void dolmin_a_3484885994_2523279426_p_0(char* image);  // xor2_gate
void dolmin_a_3828308815_1222000726_p_0(char* image);  // xor2_gate
void dolmin_a_2782630213_1361109519_p_0(char* image);  // xnor2_gate
void dolmin_a_2233298088_0124092600_p_0(char* image);  // mux2_zero_selects_first
void dolmin_a_2456189163_0111667855_p_0(char* image);  // mux2_zero_selects_first
void dolmin_a_3163574381_0086195937_p_0(char* image);  // mux2_one_selects_second
void dolmin_a_3193750915_0385652344_p_0(char* image);  // mux2_zero_selects_second
}
