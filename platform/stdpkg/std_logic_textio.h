// std_logic_textio: the HREAD that the design units call.
#pragma once

#include "engine/qni_services.h"

#ifdef __cplusplus
extern "C" {
#endif

// HREAD(L, VALUE, GOOD) for a std_logic_vector, given the std_logic_textio image:
// - VALUE'length not a positive multiple of 4: GOOD false, VALUE all '0', nothing read.
// - Blanks (space, CR, HT) are read and dropped one character at a time; the first other
//   character must be a hexadecimal digit, then the remaining VALUE'length / 4 - 1 characters
//   are read at once and must all be hexadecimal digits (either case). The first digit gives
//   the leftmost four elements.
// - Success: VALUE holds the digits' bits, GOOD true. Any failure: VALUE all '0', GOOD false;
//   the blanks and the first character stay consumed, a too short rest is not read.
// - A line that runs out while blanks are skipped is the character READ's error: it is
//   reported (severity error) and HREAD fails, leaving the line empty.
void ieee_std_logic_textio_hread_good(char* image, void* caller_context, access_object* line, uint8_t* value,
                                      const vector_bounds* value_bounds, uint8_t* good);

#ifdef __cplusplus
}
#endif
