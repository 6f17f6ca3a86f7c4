// IEEE 1164 std_logic_1164: the operations that the design units call. Every function takes the
// package image first (its operator and conversion tables); array arguments are (data, bounds),
// array results are built in transient memory with their bounds written to `result`.
#pragma once

#include "engine/qni.h"

#ifdef __cplusplus
extern "C" {
#endif

// resolved(s): the resolution function of std_logic (matches qni_resolution_fn).
uint8_t ieee_std_logic_1164_resolved(char* image, const uint8_t* values, const vector_bounds* bounds);

// "and", "or", "xor", "not" on std_ulogic.
uint8_t ieee_std_logic_1164_and(char* image, uint8_t l, uint8_t r);
uint8_t ieee_std_logic_1164_or(char* image, uint8_t l, uint8_t r);
uint8_t ieee_std_logic_1164_xor(char* image, uint8_t l, uint8_t r);
uint8_t ieee_std_logic_1164_not(char* image, uint8_t v);

// The same on std_logic_vector, element by element; result bounds (1 to l'length). Operands of
// different lengths are a failure (reported); the result is then l'length elements of 'U'.
uint8_t* ieee_std_logic_1164_and_slv(char* image, vector_bounds* result, const uint8_t* l, const vector_bounds* l_bounds,
                                     const uint8_t* r, const vector_bounds* r_bounds);
uint8_t* ieee_std_logic_1164_or_slv(char* image, vector_bounds* result, const uint8_t* l, const vector_bounds* l_bounds,
                                    const uint8_t* r, const vector_bounds* r_bounds);
uint8_t* ieee_std_logic_1164_xor_slv(char* image, vector_bounds* result, const uint8_t* l, const vector_bounds* l_bounds,
                                     const uint8_t* r, const vector_bounds* r_bounds);
uint8_t* ieee_std_logic_1164_not_slv(char* image, vector_bounds* result, const uint8_t* l, const vector_bounds* l_bounds);

// To_X01 of a std_ulogic ('L' -> '0', 'H' -> '1', other metavalues -> 'X') and of a BIT.
uint8_t ieee_std_logic_1164_to_x01(char* image, uint8_t s);
uint8_t ieee_std_logic_1164_to_x01_bit(char* image, uint8_t b);

// To_StdLogicVector of a BIT_VECTOR and of a std_ulogic_vector; result (length - 1 downto 0).
uint8_t* ieee_std_logic_1164_to_stdlogicvector_bv(char* image, vector_bounds* result, const uint8_t* b,
                                                  const vector_bounds* b_bounds);
uint8_t* ieee_std_logic_1164_to_stdlogicvector_suv(char* image, vector_bounds* result, const uint8_t* s,
                                                   const vector_bounds* s_bounds);
// To_bitvector(s, xmap): '0'/'L' -> 0, '1'/'H' -> 1, others -> xmap; result (length - 1 downto 0).
uint8_t* ieee_std_logic_1164_to_bitvector(char* image, vector_bounds* result, const uint8_t* s,
                                          const vector_bounds* s_bounds, uint8_t xmap);

// Is_X: true for 'U', 'X', 'Z', 'W', '-' (a vector: for any element).
uint8_t ieee_std_logic_1164_is_x(char* image, uint8_t s);
uint8_t ieee_std_logic_1164_is_x_slv(char* image, const uint8_t* s, const vector_bounds* s_bounds);

// rising_edge(s) / falling_edge(s): an event on the element and To_X01 of its value '1' / '0'
// and of its last value '0' / '1'. The signal travels as (signal_record, element position,
// byte offset of the element within the value); a whole scalar signal passes 0, 0.
uint8_t ieee_std_logic_1164_rising_edge(char* image, signal_record* signal, int32_t element, int32_t byte_offset);
uint8_t ieee_std_logic_1164_falling_edge(char* image, signal_record* signal, int32_t element, int32_t byte_offset);

#ifdef __cplusplus
}
#endif
