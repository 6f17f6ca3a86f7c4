// Synopsys std_logic_unsigned: std_logic_vector operands read as unsigned numbers, through
// std_logic_arith. Package image first; array results (length - 1 downto 0) in transient memory
// with their bounds written to `result`. A metavalue in an operand warns and makes that operand
// all 'X': arithmetic then gives all 'X', and comparisons give the package's answers for 'X'.
// The "=" and ">" of two vectors are the engine natives declared in engine/qni_services.h.
#pragma once

#include "engine/qni_services.h"

#ifdef __cplusplus
extern "C" {
#endif

// L + R and L - R, result length max(L'length, R'length), modulo 2**length.
uint8_t* ieee_std_logic_unsigned_plus_stdv_stdv(char* image, vector_bounds* result, const uint8_t* l,
                                                const vector_bounds* l_bounds, const uint8_t* r,
                                                const vector_bounds* r_bounds);
uint8_t* ieee_std_logic_unsigned_minus_stdv_stdv(char* image, vector_bounds* result, const uint8_t* l,
                                                 const vector_bounds* l_bounds, const uint8_t* r,
                                                 const vector_bounds* r_bounds);
// L + R with an INTEGER, result length L'length, modulo 2**length.
uint8_t* ieee_std_logic_unsigned_plus_stdv_int(char* image, vector_bounds* result, const uint8_t* l,
                                               const vector_bounds* l_bounds, int32_t r);

uint8_t ieee_std_logic_unsigned_not_equal_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                    const uint8_t* r, const vector_bounds* r_bounds);
uint8_t ieee_std_logic_unsigned_less_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                               const uint8_t* r, const vector_bounds* r_bounds);
uint8_t ieee_std_logic_unsigned_less_equal_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                     const uint8_t* r, const vector_bounds* r_bounds);
uint8_t ieee_std_logic_unsigned_greater_equal_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                        const uint8_t* r, const vector_bounds* r_bounds);
// L < R and L > R with an INTEGER (compared at L'length + 1 bits, as the package does).
uint8_t ieee_std_logic_unsigned_less_stdv_int(char* image, const uint8_t* l, const vector_bounds* l_bounds, int32_t r);
uint8_t ieee_std_logic_unsigned_greater_stdv_int(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                 int32_t r);

#ifdef __cplusplus
}
#endif
