// The functions of the lookup-table code units: each family's process 0 and its merge
// subprograms (lut_mux4_x: _sub_655425482_, lut_mux8_x: _sub_4181471696_, lut_mux4_x_inner:
// _sub_3214396156_2740133013). The other units of a family register these same functions.
#pragma once

#include <cstdint>

extern "C" {

void dolmin_a_2261302797_3723259517_p_0(char* image);  // lut_1_input
void dolmin_a_3822252837_3752513572_p_0(char* image);  // lut_2_input

void dolmin_a_2125825869_3731405331_p_0(char* image);  // lut_3_input
uint8_t dolmin_a_2125825869_3731405331_sub_655425482_2311462793(char* image, const uint8_t* d, const uint8_t* s);

void dolmin_a_2683343306_3676810390_p_0(char* image);  // lut_4_input
uint8_t dolmin_a_2683343306_3676810390_sub_655425482_336668464(char* image, const uint8_t* d, const uint8_t* s);

void dolmin_a_0464633119_3672491681_p_0(char* image);  // lut_5_input
uint8_t dolmin_a_0464633119_3672491681_sub_4181471696_2897035349(char* image, const uint8_t* d, const uint8_t* s);
uint8_t dolmin_a_0464633119_3672491681_sub_3214396156_2740133013(char* image, const uint8_t* d, const uint8_t* s);
uint8_t dolmin_a_0464633119_3672491681_sub_655425482_2897035349(char* image, const uint8_t* d, const uint8_t* s);

void dolmin_a_1617673051_3634591992_p_0(char* image);  // lut_6_input
uint8_t dolmin_a_1617673051_3634591992_sub_4181471696_3189305275(char* image, const uint8_t* d, const uint8_t* s);
uint8_t dolmin_a_1617673051_3634591992_sub_3214396156_2740133013(char* image, const uint8_t* d, const uint8_t* s);

void dolmin_a_2095503417_1692919972_p_0(char* image);  // lut_6_input_dual_output
uint8_t dolmin_a_2095503417_1692919972_sub_4181471696_1836427523(char* image, const uint8_t* d, const uint8_t* s);
uint8_t dolmin_a_2095503417_1692919972_sub_3214396156_2740133013(char* image, const uint8_t* d, const uint8_t* s);
uint8_t dolmin_a_2095503417_1692919972_sub_655425482_1836427523(char* image, const uint8_t* d, const uint8_t* s);

}  // extern "C"
