// Synopsys std_logic_signed: std_logic_vector operands read as two's complement numbers,
// through std_logic_arith (the shorter operand sign-extended). Package image first. A metavalue
// in an operand warns and makes that operand all 'X': "=" of two such operands is true, and
// "*" gives all 'X'.
#pragma once

#include "engine/qni.h"

#ifdef __cplusplus
extern "C" {
#endif

uint8_t ieee_std_logic_signed_equal_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                              const uint8_t* r, const vector_bounds* r_bounds);
uint8_t ieee_std_logic_signed_not_equal_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                  const uint8_t* r, const vector_bounds* r_bounds);
// L * R: the full product, length L'length + R'length, bounds (length - 1 downto 0).
uint8_t* ieee_std_logic_signed_mult_stdv_stdv(char* image, vector_bounds* result, const uint8_t* l,
                                              const vector_bounds* l_bounds, const uint8_t* r,
                                              const vector_bounds* r_bounds);

#ifdef __cplusplus
}
#endif
