// core_utility_package (tamrelcorelib_p_1837083571): the IP-core library's common subprograms:
// character, string and logic conversions, integer math and pseudo-random numbers, vector tests
// and code decoders, integer and vector helpers, the memory-initialisation file reader and
// writer, the device-family table and its classes, and logic-string conversions.
//
// Every subprogram takes the package's image first (TAMRELCORELIB_P_1837083571 once start-up has
// fetched it). A string or vector argument is (data, bounds). A function with an array result
// takes the caller's bounds record second, fills it and returns the data, built in transient
// memory. BOOLEAN, BIT, CHARACTER, std_ulogic and enumeration values are one byte.
//
// The names in namespace nelto::cores::core_utility below are the same functions under readable
// names, for callers in the program (they still take the image first).
#pragma once

#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"

extern "C" {

// ---- characters, strings and logic values --------------------------------------------------

// 17 to_x01_code: '0'/'L' -> '0', '1'/'H' -> '1', anything else -> 'X'.
uint8_t tamrelcorelib_p_1837083571_sub_2297878924_2256494746(char* image, uint8_t v);
// 12 logic_to_char: '1', 'X', 'Z', 'U' as those characters; every other value -> '0'.
uint8_t tamrelcorelib_p_1837083571_sub_3414309932_2256494746(char* image, uint8_t v);
// 11 logic_to_bit: '1' -> 1, anything else -> 0.
uint8_t tamrelcorelib_p_1837083571_sub_730425723_2256494746(char* image, uint8_t v);
// 8 char_to_logic: '1' -> '1'; 'X'/'x' -> 'X'; 'Z'/'z' -> 'Z'; any other character -> '0'.
uint8_t tamrelcorelib_p_1837083571_sub_3008083026_2256494746(char* image, uint8_t c);
// 7 bit_to_logic: 1 -> '1', 0 -> '0'.
uint8_t tamrelcorelib_p_1837083571_sub_365954485_2256494746(char* image, uint8_t b);
// 23 bool_image: the package's texts for true and false, bounds (1 to length).
uint8_t* tamrelcorelib_p_1837083571_sub_704606251_2256494746(char* image, vector_bounds* result, uint8_t b);
// 15 logic_bit_string: a one-character string for '0', '1' and (with a warning) any other value.
uint8_t* tamrelcorelib_p_1837083571_sub_3166004239_2256494746(char* image, vector_bounds* result, uint8_t v);
// 46 strings_equal: same length and the same character at every index of s1.
uint8_t tamrelcorelib_p_1837083571_sub_186558302_2256494746(char* image, const uint8_t* s1, const vector_bounds* s1_bounds, const uint8_t* s2,
                        const vector_bounds* s2_bounds);
// 45 to_upper_string / 44 to_lower_string: ASCII letters mapped, bounds (s'low to s'high).
uint8_t* tamrelcorelib_p_1837083571_sub_2285246749_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds);
uint8_t* tamrelcorelib_p_1837083571_sub_3351506486_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds);
// 47 equal_ignore_case: strings_equal of the upper-case forms.
uint8_t tamrelcorelib_p_1837083571_sub_3071278699_2256494746(char* image, const uint8_t* s1, const vector_bounds* s1_bounds, const uint8_t* s2,
                            const vector_bounds* s2_bounds);
// 50 equal_length_ignore_case: false for different lengths, else equal_ignore_case.
uint8_t tamrelcorelib_p_1837083571_sub_388824244_2256494746(char* image, const uint8_t* s1, const vector_bounds* s1_bounds,
                                   const uint8_t* s2, const vector_bounds* s2_bounds);
// 43 nth_char_position: the index i in 1..count where c(1) occurs for the n-th time, or 0.
int32_t tamrelcorelib_p_1837083571_sub_2104749380_2256494746(char* image, const uint8_t* s, const vector_bounds* s_bounds, int32_t count,
                            const uint8_t* c, const vector_bounds* c_bounds, int32_t n);
// 29 hex_string_to_vector: (width - 1 downto 0), the rightmost character the lowest nibble.
uint8_t* tamrelcorelib_p_1837083571_sub_4196267580_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                int32_t width);
// 16 vector_image_n: STRING(1 to n), v(n - 1) first.
uint8_t* tamrelcorelib_p_1837083571_sub_2546873429_2256494746(char* image, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds,
                          int32_t n);
// 10 vector_image: STRING(1 to v'length), v's leftmost element first.
uint8_t* tamrelcorelib_p_1837083571_sub_1257981052_2256494746(char* image, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds);
// 6 string_to_bits: BIT_VECTOR with s's bounds; an error report for each other character.
uint8_t* tamrelcorelib_p_1837083571_sub_3525914509_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds);
// 1 string_to_logic_vector: std_logic_vector with s's bounds; unknown characters stay 'U'.
uint8_t* tamrelcorelib_p_1837083571_sub_3629790205_2256494746(char* image, vector_bounds* result, const uint8_t* s,
                                  const vector_bounds* s_bounds);
// 91 right_justify_string: STRING(1 to n): s right-aligned over pad's last character, or s's last
// n characters.
uint8_t* tamrelcorelib_p_1837083571_sub_3136346310_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                int32_t n, const uint8_t* pad, const vector_bounds* pad_bounds);

// ---- integer math and pseudo-random numbers ------------------------------------------------

// 32 ceil_log2: the smallest k with 2**k >= n; 0 for n <= 1.
int32_t tamrelcorelib_p_1837083571_sub_3867259177_2256494746(char* image, int32_t n);
// 33 core_min / 34 core_max.
int32_t tamrelcorelib_p_1837083571_sub_3023903941_2256494746(char* image, int32_t a, int32_t b);
int32_t tamrelcorelib_p_1837083571_sub_3192960059_2256494746(char* image, int32_t a, int32_t b);
// 37 int_quotient: a / b truncated toward zero; b = 0 and INT_MIN / -1 end the run with a failure.
int32_t tamrelcorelib_p_1837083571_sub_1752193782_2256494746(char* image, int32_t a, int32_t b);
// 39 pseudo_random_step: count + 1 doubling passes modulo m (a modulus below 1 is a failure).
int32_t tamrelcorelib_p_1837083571_sub_181478274_2256494746(char* image, int32_t x, int32_t m, int32_t count, int32_t addend);
// 40 pseudo_random_next: the next value of the generator in 1..b (0 stays 0; b below 1 is a failure).
int32_t tamrelcorelib_p_1837083571_sub_3667058897_2256494746(char* image, int32_t x, int32_t b);
// 41 random_bit_vector: (n - 1 downto 0) from the generator with modulus 19, element 0 first.
uint8_t* tamrelcorelib_p_1837083571_sub_1609471412_2256494746(char* image, vector_bounds* result, int32_t seed, int32_t n);

// ---- vector tests, code decoders and vector conversions ------------------------------------

// 94 has_x_bit / 95 has_zero_bit: an element whose to_x01_code is 'X' / '0'.
uint8_t tamrelcorelib_p_1837083571_sub_988278988_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_1726043062_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds);
// 105 control_combination_code: 0, 1 or 2 from three control flags and three enables.
int32_t tamrelcorelib_p_1837083571_sub_4038369590_2256494746(char* image, int32_t a, int32_t b, int32_t c, int32_t e1, int32_t e2, int32_t e3);
// 106 lut_inputs_for_family: 4 or 6 by family code.
int32_t tamrelcorelib_p_1837083571_sub_2960494967_2256494746(char* image, uint8_t code);
// 107 select_init_vector: (width downto 1) chosen by the first non-zero flag; va and vb must have
// width elements (a size failure otherwise).
uint8_t* tamrelcorelib_p_1837083571_sub_952562262_2256494746(char* image, vector_bounds* result, int32_t f1, int32_t f2, int32_t f3, int32_t f4,
                              int32_t f5, int32_t f6, const uint8_t* va, const vector_bounds* va_bounds,
                              const uint8_t* vb, const vector_bounds* vb_bounds, int32_t width);
// 14 x_vector_aggregate / 96 x_vector: (n - 1 downto 0) all 'X'; 97 zero_vector: all '0'.
uint8_t* tamrelcorelib_p_1837083571_sub_2361827899_2256494746(char* image, vector_bounds* result, int32_t n);
uint8_t* tamrelcorelib_p_1837083571_sub_798631015_2256494746(char* image, vector_bounds* result, int32_t n);
uint8_t* tamrelcorelib_p_1837083571_sub_1111235635_2256494746(char* image, vector_bounds* result, int32_t n);
// 103 decode_operand_type, 102 decode_add_mode: 0, 1, 2 for the package's three codes, else a
// warning and 0.
uint8_t tamrelcorelib_p_1837083571_sub_212779830_2256494746(char* image, int32_t code);
uint8_t tamrelcorelib_p_1837083571_sub_1264865511_2256494746(char* image, int32_t code);
// 101 decode_select_code, 100 decode_yes_no_code, 99 decode_no_yes_code, 98 decode_no_yes_code_alt:
// 0 or 1, a warning and 0 for an unknown code.
uint8_t tamrelcorelib_p_1837083571_sub_2669703924_2256494746(char* image, int32_t code);
uint8_t tamrelcorelib_p_1837083571_sub_1314138809_2256494746(char* image, int32_t code);
uint8_t tamrelcorelib_p_1837083571_sub_2902336969_2256494746(char* image, int32_t code);
uint8_t tamrelcorelib_p_1837083571_sub_212754081_2256494746(char* image, int32_t code);
// 104 family_name_code: 0..7 for the package's eight family names, 8 for any other (with notes).
uint8_t tamrelcorelib_p_1837083571_sub_1091037071_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
// 21 unsigned_vector_to_int: highest index most significant, 'H' counts as 1, 32-bit wrap.
int32_t tamrelcorelib_p_1837083571_sub_4048377810_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds);
// 18 negate_vector: two's complement of v (indexed down to 0), (v'high downto 0).
uint8_t* tamrelcorelib_p_1837083571_sub_2815735931_2256494746(char* image, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds);
// 19 signed_vector_to_int: two's complement value of v (indexed down to 0), 32-bit wrap.
int32_t tamrelcorelib_p_1837083571_sub_3837579917_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds);
// 9 logic_vector_to_bits: BIT_VECTOR with v's bounds; an error report for each other value.
uint8_t* tamrelcorelib_p_1837083571_sub_2522873192_2256494746(char* image, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds);
// 0 x_mask: '1' where v holds exactly 'X', else '0'; v's bounds.
uint8_t* tamrelcorelib_p_1837083571_sub_293796352_2256494746(char* image, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds);
// 61 family_in_group_four, 59 family_in_pair_a, 60 family_in_pair_a_alias, 57 family_in_pair_b:
// the family (at most 20 characters, laid over the template) equals a name of the group.
uint8_t tamrelcorelib_p_1837083571_sub_1498848802_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_2749281598_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_3303027309_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_2732503979_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);

// ---- integer and vector helpers -----------------------------------------------------------

// 38 round_up_to_multiple, 36 ceil_divide: b = 0 and results outside INTEGER end the run with a
// failure.
int32_t tamrelcorelib_p_1837083571_sub_3270315956_2256494746(char* image, int32_t a, int32_t b);
int32_t tamrelcorelib_p_1837083571_sub_3624077504_2256494746(char* image, int32_t a, int32_t b);
// 35 ceil_quarter, 27 hex_digit_count: n / 4 rounded up (toward +infinity for n > 0).
int32_t tamrelcorelib_p_1837083571_sub_3017657431_2256494746(char* image, int32_t n);
int32_t tamrelcorelib_p_1837083571_sub_1407021940_2256494746(char* image, int32_t n);
// 20 int_to_bits: the n low bits of value's two's complement (sign-extended above 32),
// (n - 1 downto 0).
uint8_t* tamrelcorelib_p_1837083571_sub_1345013719_2256494746(char* image, vector_bounds* result, int32_t value, int32_t n);
// 42 random_bits: int_to_bits(pseudo_random_next(seed, modulus), n).
uint8_t* tamrelcorelib_p_1837083571_sub_428227011_2256494746(char* image, vector_bounds* result, int32_t seed, int32_t n, int32_t modulus);
// 31 bits_for_value: smallest k with 2**k - 1 >= n; 30 bits_for_count: smallest k with 2**k >= n.
int32_t tamrelcorelib_p_1837083571_sub_3796867299_2256494746(char* image, int32_t n);
int32_t tamrelcorelib_p_1837083571_sub_1475163889_2256494746(char* image, int32_t n);
// 24 digits_for_value: smallest k with base**k - 1 >= n; a base below 2 is a failure.
int32_t tamrelcorelib_p_1837083571_sub_2921368353_2256494746(char* image, int32_t n, int32_t base);
// 26 int_to_hex_string: n / 4 hexadecimal digits of the n-bit unsigned value, (1 to n / 4).
uint8_t* tamrelcorelib_p_1837083571_sub_3034950036_2256494746(char* image, vector_bounds* result, int32_t value, int32_t n);
// 25 int_to_digit_string: value in base, right-aligned in len characters padded with '0'.
uint8_t* tamrelcorelib_p_1837083571_sub_2909099924_2256494746(char* image, vector_bounds* result, int32_t value, int32_t len, int32_t base);
// 28 bits_to_hex_string: lower-case hexadecimal text of a binary string, (1 to digits).
uint8_t* tamrelcorelib_p_1837083571_sub_2957687103_2256494746(char* image, vector_bounds* result, const uint8_t* bits, const vector_bounds* bits_bounds);
// 13 int_image, 22 int_text: the decimal image of an INTEGER, (1 to length).
uint8_t* tamrelcorelib_p_1837083571_sub_2158339368_2256494746(char* image, vector_bounds* result, int32_t value);
uint8_t* tamrelcorelib_p_1837083571_sub_1614437076_2256494746(char* image, vector_bounds* result, int32_t value);

// ---- memory-initialisation file -----------------------------------------------------------

// 92 read_mem_init_file: depth x width bits, (depth * width - 1 downto 0), line k giving word k.
uint8_t* tamrelcorelib_p_1837083571_sub_2661601645_2256494746(char* image, vector_bounds* result, const uint8_t* file_name,
                              const vector_bounds* file_name_bounds, int32_t limit, int32_t width, int32_t depth);
// 93 write_mem_init_file: writes depth lines of width characters; false when the file could not
// be written.
uint8_t tamrelcorelib_p_1837083571_sub_1493827436_2256494746(char* image, const uint8_t* file_name, const vector_bounds* file_name_bounds,
                              int32_t depth, int32_t width, const uint8_t* data, const vector_bounds* data_bounds);

// ---- device-family table and classes ------------------------------------------------------

// 49 family_table_match: family derives from ancestor in the family tree (case-sensitive, then,
// when retry is true, in lower case). Names of more than 20 characters end the run.
uint8_t tamrelcorelib_p_1837083571_sub_1986644140_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                             const uint8_t* ancestor, const vector_bounds* ancestor_bounds, uint8_t retry);
// 48 family_derives_from: family_table_match with retry.
uint8_t tamrelcorelib_p_1837083571_sub_3371919807_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                              const uint8_t* ancestor, const vector_bounds* ancestor_bounds);
// 52 base_family_name: the base family of a family, or the package's default text.
uint8_t* tamrelcorelib_p_1837083571_sub_1850588233_2256494746(char* image, vector_bounds* result, const uint8_t* family,
                            const vector_bounds* family_bounds);
// Boolean classes: the family derives from one of the class's listed names.
uint8_t tamrelcorelib_p_1837083571_sub_3781858284_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 90
uint8_t tamrelcorelib_p_1837083571_sub_3832191141_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 89
uint8_t tamrelcorelib_p_1837083571_sub_3815413522_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 88
uint8_t tamrelcorelib_p_1837083571_sub_3731525427_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 87
uint8_t tamrelcorelib_p_1837083571_sub_3714747808_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 86
uint8_t tamrelcorelib_p_1837083571_sub_3765080665_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 85
uint8_t tamrelcorelib_p_1837083571_sub_3748303046_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 84
uint8_t tamrelcorelib_p_1837083571_sub_3932856855_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 83
uint8_t tamrelcorelib_p_1837083571_sub_3916079236_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 79
uint8_t tamrelcorelib_p_1837083571_sub_3697823094_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 77
uint8_t tamrelcorelib_p_1837083571_sub_3714600713_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 67
uint8_t tamrelcorelib_p_1837083571_sub_3664267856_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 66
uint8_t tamrelcorelib_p_1837083571_sub_3681045475_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 65
uint8_t tamrelcorelib_p_1837083571_sub_3764933570_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 63
uint8_t tamrelcorelib_p_1837083571_sub_3781711189_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 62
uint8_t tamrelcorelib_p_1837083571_sub_3731378332_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 58
uint8_t tamrelcorelib_p_1837083571_sub_3237561739_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 72
uint8_t tamrelcorelib_p_1837083571_sub_3748155951_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 51
// 64 family_not_in_list: the family derives from none of its seven names.
uint8_t tamrelcorelib_p_1837083571_sub_994108840_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
// Tests on the base family name: 56 base_family_in_list, 70 its alias, 55 base_family_is_a,
// 54 base_family_is_b; 53 family_in_any_group.
uint8_t tamrelcorelib_p_1837083571_sub_3230297314_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_513120209_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_1183530350_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_1166752731_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
uint8_t tamrelcorelib_p_1837083571_sub_2475644348_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);
// Integer classes (0, 1 or 2).
int32_t tamrelcorelib_p_1837083571_sub_4171673826_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 82
int32_t tamrelcorelib_p_1837083571_sub_4154896207_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 81
int32_t tamrelcorelib_p_1837083571_sub_4138118588_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 80
int32_t tamrelcorelib_p_1837083571_sub_4121340969_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 78
int32_t tamrelcorelib_p_1837083571_sub_4104563350_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 76
int32_t tamrelcorelib_p_1837083571_sub_3757135760_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 71
int32_t tamrelcorelib_p_1837083571_sub_4155006826_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 69
int32_t tamrelcorelib_p_1837083571_sub_3320692230_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 68
int32_t tamrelcorelib_p_1837083571_sub_4087785731_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 75
int32_t tamrelcorelib_p_1837083571_sub_4071008112_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 73
int32_t tamrelcorelib_p_1837083571_sub_2097217375_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds);  // 74

// ---- logic-string to vector conversions ----------------------------------------------------

// 3 logic_string_to_vector (fill '1') and 2 logic_string_to_vector_zero_fill (fill '0'): a short
// string right-aligned over the fill in (1 to len); a longer one converted with its own bounds.
uint8_t* tamrelcorelib_p_1837083571_sub_3704211437_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                  int32_t len);
uint8_t* tamrelcorelib_p_1837083571_sub_228244012_2256494746(char* image, vector_bounds* result, const uint8_t* s,
                                            const vector_bounds* s_bounds, int32_t len);
// 4 string_to_vector_width: exactly (1 to width), right-aligned over fill, with warnings.
uint8_t* tamrelcorelib_p_1837083571_sub_4205620997_2256494746(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* s_bounds,
                                  int32_t width, uint8_t fill);
// 5 string_to_vector_zero_fill: string_to_vector_width with fill '0'.
uint8_t* tamrelcorelib_p_1837083571_sub_112244707_2256494746(char* image, vector_bounds* result, const uint8_t* s,
                                      const vector_bounds* s_bounds, int32_t width);

}  // extern "C"

// The same functions under their readable names.
namespace nelto::cores::core_utility {
inline constexpr auto x_mask = &tamrelcorelib_p_1837083571_sub_293796352_2256494746;
inline constexpr auto string_to_logic_vector = &tamrelcorelib_p_1837083571_sub_3629790205_2256494746;
inline constexpr auto logic_string_to_vector_zero_fill = &tamrelcorelib_p_1837083571_sub_228244012_2256494746;
inline constexpr auto logic_string_to_vector = &tamrelcorelib_p_1837083571_sub_3704211437_2256494746;
inline constexpr auto string_to_vector_width = &tamrelcorelib_p_1837083571_sub_4205620997_2256494746;
inline constexpr auto string_to_vector_zero_fill = &tamrelcorelib_p_1837083571_sub_112244707_2256494746;
inline constexpr auto string_to_bits = &tamrelcorelib_p_1837083571_sub_3525914509_2256494746;
inline constexpr auto bit_to_logic = &tamrelcorelib_p_1837083571_sub_365954485_2256494746;
inline constexpr auto char_to_logic = &tamrelcorelib_p_1837083571_sub_3008083026_2256494746;
inline constexpr auto logic_vector_to_bits = &tamrelcorelib_p_1837083571_sub_2522873192_2256494746;
inline constexpr auto vector_image = &tamrelcorelib_p_1837083571_sub_1257981052_2256494746;
inline constexpr auto logic_to_bit = &tamrelcorelib_p_1837083571_sub_730425723_2256494746;
inline constexpr auto logic_to_char = &tamrelcorelib_p_1837083571_sub_3414309932_2256494746;
inline constexpr auto int_image = &tamrelcorelib_p_1837083571_sub_2158339368_2256494746;
inline constexpr auto x_vector_aggregate = &tamrelcorelib_p_1837083571_sub_2361827899_2256494746;
inline constexpr auto logic_bit_string = &tamrelcorelib_p_1837083571_sub_3166004239_2256494746;
inline constexpr auto vector_image_n = &tamrelcorelib_p_1837083571_sub_2546873429_2256494746;
inline constexpr auto to_x01_code = &tamrelcorelib_p_1837083571_sub_2297878924_2256494746;
inline constexpr auto negate_vector = &tamrelcorelib_p_1837083571_sub_2815735931_2256494746;
inline constexpr auto signed_vector_to_int = &tamrelcorelib_p_1837083571_sub_3837579917_2256494746;
inline constexpr auto int_to_bits = &tamrelcorelib_p_1837083571_sub_1345013719_2256494746;
inline constexpr auto unsigned_vector_to_int = &tamrelcorelib_p_1837083571_sub_4048377810_2256494746;
inline constexpr auto int_text = &tamrelcorelib_p_1837083571_sub_1614437076_2256494746;
inline constexpr auto bool_image = &tamrelcorelib_p_1837083571_sub_704606251_2256494746;
inline constexpr auto digits_for_value = &tamrelcorelib_p_1837083571_sub_2921368353_2256494746;
inline constexpr auto int_to_digit_string = &tamrelcorelib_p_1837083571_sub_2909099924_2256494746;
inline constexpr auto int_to_hex_string = &tamrelcorelib_p_1837083571_sub_3034950036_2256494746;
inline constexpr auto hex_digit_count = &tamrelcorelib_p_1837083571_sub_1407021940_2256494746;
inline constexpr auto bits_to_hex_string = &tamrelcorelib_p_1837083571_sub_2957687103_2256494746;
inline constexpr auto hex_string_to_vector = &tamrelcorelib_p_1837083571_sub_4196267580_2256494746;
inline constexpr auto bits_for_count = &tamrelcorelib_p_1837083571_sub_1475163889_2256494746;
inline constexpr auto bits_for_value = &tamrelcorelib_p_1837083571_sub_3796867299_2256494746;
inline constexpr auto ceil_log2 = &tamrelcorelib_p_1837083571_sub_3867259177_2256494746;
inline constexpr auto core_min = &tamrelcorelib_p_1837083571_sub_3023903941_2256494746;
inline constexpr auto core_max = &tamrelcorelib_p_1837083571_sub_3192960059_2256494746;
inline constexpr auto ceil_quarter = &tamrelcorelib_p_1837083571_sub_3017657431_2256494746;
inline constexpr auto ceil_divide = &tamrelcorelib_p_1837083571_sub_3624077504_2256494746;
inline constexpr auto int_quotient = &tamrelcorelib_p_1837083571_sub_1752193782_2256494746;
inline constexpr auto round_up_to_multiple = &tamrelcorelib_p_1837083571_sub_3270315956_2256494746;
inline constexpr auto pseudo_random_step = &tamrelcorelib_p_1837083571_sub_181478274_2256494746;
inline constexpr auto pseudo_random_next = &tamrelcorelib_p_1837083571_sub_3667058897_2256494746;
inline constexpr auto random_bit_vector = &tamrelcorelib_p_1837083571_sub_1609471412_2256494746;
inline constexpr auto random_bits = &tamrelcorelib_p_1837083571_sub_428227011_2256494746;
inline constexpr auto nth_char_position = &tamrelcorelib_p_1837083571_sub_2104749380_2256494746;
inline constexpr auto to_lower_string = &tamrelcorelib_p_1837083571_sub_3351506486_2256494746;
inline constexpr auto to_upper_string = &tamrelcorelib_p_1837083571_sub_2285246749_2256494746;
inline constexpr auto strings_equal = &tamrelcorelib_p_1837083571_sub_186558302_2256494746;
inline constexpr auto equal_ignore_case = &tamrelcorelib_p_1837083571_sub_3071278699_2256494746;
inline constexpr auto family_derives_from = &tamrelcorelib_p_1837083571_sub_3371919807_2256494746;
inline constexpr auto family_table_match = &tamrelcorelib_p_1837083571_sub_1986644140_2256494746;
inline constexpr auto equal_length_ignore_case = &tamrelcorelib_p_1837083571_sub_388824244_2256494746;
inline constexpr auto family_in_list_17 = &tamrelcorelib_p_1837083571_sub_3748155951_2256494746;
inline constexpr auto base_family_name = &tamrelcorelib_p_1837083571_sub_1850588233_2256494746;
inline constexpr auto family_in_any_group = &tamrelcorelib_p_1837083571_sub_2475644348_2256494746;
inline constexpr auto base_family_is_b = &tamrelcorelib_p_1837083571_sub_1166752731_2256494746;
inline constexpr auto base_family_is_a = &tamrelcorelib_p_1837083571_sub_1183530350_2256494746;
inline constexpr auto base_family_in_list = &tamrelcorelib_p_1837083571_sub_3230297314_2256494746;
inline constexpr auto family_in_pair_b = &tamrelcorelib_p_1837083571_sub_2732503979_2256494746;
inline constexpr auto family_in_list_16 = &tamrelcorelib_p_1837083571_sub_3731378332_2256494746;
inline constexpr auto family_in_pair_a = &tamrelcorelib_p_1837083571_sub_2749281598_2256494746;
inline constexpr auto family_in_pair_a_alias = &tamrelcorelib_p_1837083571_sub_3303027309_2256494746;
inline constexpr auto family_in_group_four = &tamrelcorelib_p_1837083571_sub_1498848802_2256494746;
inline constexpr auto family_in_list_15 = &tamrelcorelib_p_1837083571_sub_3781711189_2256494746;
inline constexpr auto family_in_list_14 = &tamrelcorelib_p_1837083571_sub_3764933570_2256494746;
inline constexpr auto family_not_in_list = &tamrelcorelib_p_1837083571_sub_994108840_2256494746;
inline constexpr auto family_in_list_13 = &tamrelcorelib_p_1837083571_sub_3681045475_2256494746;
inline constexpr auto family_in_list_12 = &tamrelcorelib_p_1837083571_sub_3664267856_2256494746;
inline constexpr auto family_in_list_11 = &tamrelcorelib_p_1837083571_sub_3714600713_2256494746;
inline constexpr auto family_class_three_groups = &tamrelcorelib_p_1837083571_sub_3320692230_2256494746;
inline constexpr auto family_class_by_base = &tamrelcorelib_p_1837083571_sub_4155006826_2256494746;
inline constexpr auto base_family_in_list_alias = &tamrelcorelib_p_1837083571_sub_513120209_2256494746;
inline constexpr auto family_class_two_groups = &tamrelcorelib_p_1837083571_sub_3757135760_2256494746;
inline constexpr auto family_in_list_16_alias = &tamrelcorelib_p_1837083571_sub_3237561739_2256494746;
inline constexpr auto family_class_g = &tamrelcorelib_p_1837083571_sub_4071008112_2256494746;
inline constexpr auto family_class_g_alias = &tamrelcorelib_p_1837083571_sub_2097217375_2256494746;
inline constexpr auto family_class_f = &tamrelcorelib_p_1837083571_sub_4087785731_2256494746;
inline constexpr auto family_class_e = &tamrelcorelib_p_1837083571_sub_4104563350_2256494746;
inline constexpr auto family_in_list_10 = &tamrelcorelib_p_1837083571_sub_3697823094_2256494746;
inline constexpr auto family_class_d = &tamrelcorelib_p_1837083571_sub_4121340969_2256494746;
inline constexpr auto family_in_list_09 = &tamrelcorelib_p_1837083571_sub_3916079236_2256494746;
inline constexpr auto family_class_c = &tamrelcorelib_p_1837083571_sub_4138118588_2256494746;
inline constexpr auto family_class_b = &tamrelcorelib_p_1837083571_sub_4154896207_2256494746;
inline constexpr auto family_class_a = &tamrelcorelib_p_1837083571_sub_4171673826_2256494746;
inline constexpr auto family_in_list_08 = &tamrelcorelib_p_1837083571_sub_3932856855_2256494746;
inline constexpr auto family_in_list_07 = &tamrelcorelib_p_1837083571_sub_3748303046_2256494746;
inline constexpr auto family_in_list_06 = &tamrelcorelib_p_1837083571_sub_3765080665_2256494746;
inline constexpr auto family_in_list_05 = &tamrelcorelib_p_1837083571_sub_3714747808_2256494746;
inline constexpr auto family_in_list_04 = &tamrelcorelib_p_1837083571_sub_3731525427_2256494746;
inline constexpr auto family_in_list_03 = &tamrelcorelib_p_1837083571_sub_3815413522_2256494746;
inline constexpr auto family_in_list_02 = &tamrelcorelib_p_1837083571_sub_3832191141_2256494746;
inline constexpr auto family_in_list_01 = &tamrelcorelib_p_1837083571_sub_3781858284_2256494746;
inline constexpr auto right_justify_string = &tamrelcorelib_p_1837083571_sub_3136346310_2256494746;
inline constexpr auto read_mem_init_file = &tamrelcorelib_p_1837083571_sub_2661601645_2256494746;
inline constexpr auto write_mem_init_file = &tamrelcorelib_p_1837083571_sub_1493827436_2256494746;
inline constexpr auto has_x_bit = &tamrelcorelib_p_1837083571_sub_988278988_2256494746;
inline constexpr auto has_zero_bit = &tamrelcorelib_p_1837083571_sub_1726043062_2256494746;
inline constexpr auto x_vector = &tamrelcorelib_p_1837083571_sub_798631015_2256494746;
inline constexpr auto zero_vector = &tamrelcorelib_p_1837083571_sub_1111235635_2256494746;
inline constexpr auto decode_no_yes_code_alt = &tamrelcorelib_p_1837083571_sub_212754081_2256494746;
inline constexpr auto decode_no_yes_code = &tamrelcorelib_p_1837083571_sub_2902336969_2256494746;
inline constexpr auto decode_yes_no_code = &tamrelcorelib_p_1837083571_sub_1314138809_2256494746;
inline constexpr auto decode_select_code = &tamrelcorelib_p_1837083571_sub_2669703924_2256494746;
inline constexpr auto decode_add_mode = &tamrelcorelib_p_1837083571_sub_1264865511_2256494746;
inline constexpr auto decode_operand_type = &tamrelcorelib_p_1837083571_sub_212779830_2256494746;
inline constexpr auto family_name_code = &tamrelcorelib_p_1837083571_sub_1091037071_2256494746;
inline constexpr auto control_combination_code = &tamrelcorelib_p_1837083571_sub_4038369590_2256494746;
inline constexpr auto lut_inputs_for_family = &tamrelcorelib_p_1837083571_sub_2960494967_2256494746;
inline constexpr auto select_init_vector = &tamrelcorelib_p_1837083571_sub_952562262_2256494746;
}  // namespace nelto::cores::core_utility
