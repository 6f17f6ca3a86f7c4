// IEEE 1076.3 numeric_std: the operations on SIGNED and UNSIGNED that the design units call.
// Package image first; array results (length - 1 downto 0) in transient memory with their
// bounds written to `result`. A null operand gives a null result. 'L' and 'H' read as '0' and
// '1'; any other metavalue makes an arithmetic result all 'X' (as the package defines, without
// a report) and a comparison false (with the package's warning). A NATURAL argument below 0 and
// a "mod" by zero end the run.
#pragma once

#include "engine/qni.h"

#ifdef __cplusplus
extern "C" {
#endif

// RESIZE(ARG, NEW_SIZE): SIGNED keeps the sign element and the low bits; UNSIGNED keeps the low
// bits and fills with '0'. NEW_SIZE < 1 gives a null array.
uint8_t* ieee_numeric_std_resize_signed(char* image, vector_bounds* result, const uint8_t* arg,
                                        const vector_bounds* arg_bounds, int32_t new_size);
uint8_t* ieee_numeric_std_resize_unsigned(char* image, vector_bounds* result, const uint8_t* arg,
                                          const vector_bounds* arg_bounds, int32_t new_size);
// TO_UNSIGNED(ARG, SIZE): warns "vector truncated" when ARG needs more than SIZE bits.
uint8_t* ieee_numeric_std_to_unsigned(char* image, vector_bounds* result, int32_t arg, int32_t size);

// L + R, L - R: length max(L'length, R'length), modulo 2**length.
uint8_t* ieee_numeric_std_add_signed(char* image, vector_bounds* result, const uint8_t* l, const vector_bounds* l_bounds,
                                     const uint8_t* r, const vector_bounds* r_bounds);
uint8_t* ieee_numeric_std_sub_signed(char* image, vector_bounds* result, const uint8_t* l, const vector_bounds* l_bounds,
                                     const uint8_t* r, const vector_bounds* r_bounds);
uint8_t* ieee_numeric_std_sub_unsigned(char* image, vector_bounds* result, const uint8_t* l,
                                       const vector_bounds* l_bounds, const uint8_t* r, const vector_bounds* r_bounds);
// L mod R on UNSIGNED: length R'length.
uint8_t* ieee_numeric_std_mod_unsigned(char* image, vector_bounds* result, const uint8_t* l,
                                       const vector_bounds* l_bounds, const uint8_t* r, const vector_bounds* r_bounds);
// L = R with a NATURAL.
uint8_t ieee_numeric_std_equal_unsigned_natural(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                int32_t r);

#ifdef __cplusplus
}
#endif
