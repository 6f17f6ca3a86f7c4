// multiplier_config_package (tamrelcorelib_p_1705937335): turns the parameter values of a
// multiplier core into a validated configuration record and into the numbers that size and
// time it (latency, embedded-multiplier grid, constant-coefficient tables, resource estimate).
//
// The engine reaches every subprogram through the package's subprogram table while it
// elaborates a multiplier unit; the comment before each declaration gives its position there.
// Every subprogram takes the package image first (TAMRELCORELIB_P_1705937335 once start-up has
// fetched it). Conventions of the arguments:
// - a string or vector is two arguments, its data (leftmost element first) and its bounds;
// - a function with an array result takes the caller's bounds record second, fills it and
//   returns the data, built in transient memory;
// - a record argument is the address of the record; a record result is a copy in transient
//   memory, returned by address (the structs below give the layouts);
// - BOOLEAN and std_ulogic arguments are one byte; INTEGER 32-bit; an INTEGER result that the
//   arithmetic puts outside INTEGER ends the run with a failure report, and 0 is returned.
// Operand-type codes are the core utility package's (signed 0, unsigned 1); the kind, option,
// flag and memory codes are this package's constants (its data file).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"

// ---- records -----------------------------------------------------------------------------

// The validated configuration of one multiplier core (the data file's type mult_config).
struct mult_config {
    int32_t a_width;
    int32_t a_type;
    int32_t b_width;
    int32_t b_type;
    int32_t int_param_4;
    int32_t int_param_5;
    int32_t mult_kind;
    int32_t resource_option;
    int32_t pipelined_flag_a;
    int32_t pipelined_flag_b;
    int32_t plain_flag;
    int32_t latency;
    int32_t kcm_memory_option;
    uint8_t coefficient[64];  // string(1 to 64)
    int32_t parallel_kind_flag;
    int32_t embedded_fit_flag;
    int32_t int_param_16;
};
static_assert(sizeof(mult_config) == 128 && offsetof(mult_config, coefficient) == 52 &&
              offsetof(mult_config, parallel_kind_flag) == 116);

// Port sizes of a family's embedded multiplier (G0 to G4).
struct embedded_geometry {
    int32_t a_port;
    int32_t b_port;
    int32_t product;
    int32_t accumulator_a;
    int32_t accumulator_b;
};

// The operands as they sit on the multiplier's ports; also used for the operands ordered wider
// first (widths w1, w2 and types t1, t2).
struct operand_ports {
    int32_t a_width;
    int32_t b_width;
    int32_t a_type;
    int32_t b_type;
    uint8_t swapped;
};
static_assert(sizeof(operand_ports) == 20);

struct block_grid {
    int32_t rows;
    int32_t columns;
    int32_t spare;
};

// The part of each operand that the embedded multipliers cover.
struct part_widths {
    int32_t a_width;
    int32_t a_type;
    int32_t b_width;
    int32_t b_type;
};

// A rectangle of the product left to LUT logic.
struct remainder_rectangle {
    int32_t width1;
    int32_t width2;
    int32_t type1;
    int32_t type2;
    int32_t sum;  // width1 + width2
};

struct single_remainder_record {
    remainder_rectangle rectangle;
    int32_t uncovered;
    int32_t uncovered_a;
    int32_t uncovered_b;
};

struct double_remainder_record {
    remainder_rectangle first;
    remainder_rectangle second;
    int32_t uncovered[4];  // w1 - pa, w2 - pb, w1 - pa, w2 - pb
};

// The resource estimate of one configuration.
struct mult_resources {
    int32_t luts;
    int32_t embedded_new;    // embedded multipliers, families of classes B, T1 and G
    int32_t embedded_other;  // embedded multipliers, other families
    int32_t memories;
};

extern "C" {

// ---- configuration record and validation -------------------------------------------------

// 0 build_mult_config: the record filled from the arguments, checked and repaired (reports as
// it goes); latency -1 takes automatic_latency's choice.
mult_config* tamrelcorelib_p_1705937335_sub_1495472501_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t int_param_4, int32_t int_param_5, int32_t mult_kind,
    int32_t resource_option, int32_t pipelined_flag_a, int32_t pipelined_flag_b, int32_t plain_flag, int32_t latency,
    int32_t kcm_memory_option, const uint8_t* coefficient, const vector_bounds* coefficient_bounds,
    int32_t parallel_kind_flag, int32_t embedded_fit_flag, int32_t int_param_16);
// 7 automatic_latency_entry: automatic_latency with mode 1.
int32_t tamrelcorelib_p_1705937335_sub_4118672670_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t a_width,
                                                             int32_t a_type, int32_t b_width, int32_t b_type,
                                                             int32_t mult_kind, int32_t resource_option,
                                                             int32_t kcm_memory_option, const uint8_t* coefficient,
                                                             const vector_bounds* coefficient_bounds);

// ---- structure and latency ---------------------------------------------------------------

// 8 automatic_latency: the pipeline stages of the structure the configuration builds; 0 when
// no rule applies.
int32_t tamrelcorelib_p_1705937335_sub_534262141_2248822682(char* image, const uint8_t* family,
                                                            const vector_bounds* family_bounds, int32_t a_width,
                                                            int32_t a_type, int32_t b_width, int32_t b_type,
                                                            int32_t mult_kind, int32_t resource_option,
                                                            int32_t kcm_memory_option, const uint8_t* coefficient,
                                                            const vector_bounds* coefficient_bounds, int32_t mode);

// ---- constant-coefficient product tables (results BIT_VECTOR (n - 1 downto 0)) -------------

// 34 constant_product_table: entry k of the flat vector is bits o to o + s - 1 of k x constant.
uint8_t* tamrelcorelib_p_1705937335_sub_533801218_2248822682(char* image, vector_bounds* result, int32_t n,
                                                             int32_t coefficient_type, int32_t d, int32_t count,
                                                             int32_t s, int32_t o, const uint8_t* coefficient,
                                                             const vector_bounds* coefficient_bounds, int32_t length);
// 35 constant_product_rom: the same table, digits read as two's complement numbers when signed
// digits are asked for (x1, x2, x3 do not matter).
uint8_t* tamrelcorelib_p_1705937335_sub_735004260_2248822682(
    char* image, vector_bounds* result, int32_t n, int32_t d, int32_t digit_type, int32_t coefficient_type,
    int32_t signed_digits, int32_t x1, int32_t count, int32_t s, int32_t o, const uint8_t* coefficient,
    const vector_bounds* coefficient_bounds, int32_t flag, int32_t length, int32_t x2, int32_t x3);
// 36 counter_carry_position: the position a carry counter of width b reaches after a steps.
int32_t tamrelcorelib_p_1705937335_sub_2206824487_2248822682(char* image, int32_t a, int32_t b);
// 45 bit_vector_product: x * y, each extended by one element (sign when its flag is true), the
// low length(x) + length(y) elements.
uint8_t* tamrelcorelib_p_1705937335_sub_2129567806_2248822682(char* image, vector_bounds* result, const uint8_t* x,
                                                              const vector_bounds* x_bounds, const uint8_t* y,
                                                              const vector_bounds* y_bounds, uint8_t x_signed,
                                                              uint8_t y_signed);
// 46 int_to_bit_vector: the low n bits of v (v must not be negative).
uint8_t* tamrelcorelib_p_1705937335_sub_1252306224_2248822682(char* image, vector_bounds* result, int32_t v, int32_t n);
// 50 constant_string_to_bits: the constant's last n characters as bits, the rightmost in
// element 0; a character other than '0' or '1' is reported (failure) and gives 0.
uint8_t* tamrelcorelib_p_1705937335_sub_736350426_2248822682(char* image, vector_bounds* result, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t n);

// ---- embedded-multiplier geometry and operand partitioning --------------------------------

// 62 embedded_mult_geometry: {18, 18, 36, 48, 48}, or {25, 18, 43, 48, 48} in the 25-bit families.
embedded_geometry* tamrelcorelib_p_1705937335_sub_392095899_2248822682(char* image, const uint8_t* family,
                                                                       const vector_bounds* family_bounds);
// 9 assign_operand_ports: which operand goes to which port, widths raised to the port sizes.
operand_ports* tamrelcorelib_p_1705937335_sub_2677555041_2248822682(char* image, const uint8_t* family,
                                                                    const vector_bounds* family_bounds, int32_t a,
                                                                    int32_t b, int32_t a_type, int32_t b_type,
                                                                    const embedded_geometry* geometry);
// 10 a_block_count, 11 b_block_count: multipliers along port A (first block 18 or 25 bits) and
// port B (first block 18 bits), then blocks of 17 bits.
int32_t tamrelcorelib_p_1705937335_sub_519344946_2248822682(char* image, const uint8_t* family,
                                                            const vector_bounds* family_bounds,
                                                            const operand_ports* ports);
int32_t tamrelcorelib_p_1705937335_sub_4187085859_2248822682(char* image, const operand_ports* ports);
// 12 embedded_rows, 13 embedded_cols: the grid of a remainder structure.
int32_t tamrelcorelib_p_1705937335_sub_4055263317_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports);
int32_t tamrelcorelib_p_1705937335_sub_3160921435_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports);
// 54 embedded_grid_count: embedded_rows x embedded_cols.
int32_t tamrelcorelib_p_1705937335_sub_4120253916_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports);
// 4 embedded_block_grid: {rows, columns, spare} of a whole product in embedded multipliers.
block_grid* tamrelcorelib_p_1705937335_sub_570564946_2248822682(char* image, const uint8_t* family,
                                                                const vector_bounds* family_bounds,
                                                                const operand_ports* ports);
// 56 embedded_mult_count: the embedded multipliers of a whole product.
int32_t tamrelcorelib_p_1705937335_sub_2270378450_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports);
// 14 embedded_structure_code: structure_single, structure_one_extra, structure_two_extra, or 99.
int32_t tamrelcorelib_p_1705937335_sub_4089329267_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t rows,
                                                             int32_t columns, const operand_ports* ordered,
                                                             const embedded_geometry* geometry);
// 15 embedded_part_widths: the covered part of each operand.
part_widths* tamrelcorelib_p_1705937335_sub_741738123_2248822682(char* image, const uint8_t* family,
                                                                 const vector_bounds* family_bounds, int32_t rows,
                                                                 int32_t columns, const operand_ports* ordered,
                                                                 int32_t code, const embedded_geometry* geometry);
// 16 single_remainder: the one rectangle left over by structure_one_extra.
single_remainder_record* tamrelcorelib_p_1705937335_sub_3054107577_2248822682(
    char* image, const operand_ports* ordered, int32_t pa, int32_t ta, int32_t pb, int32_t tb, int32_t code,
    const embedded_geometry* geometry);
// 17 double_remainder: the two rectangles left over by structure_two_extra.
double_remainder_record* tamrelcorelib_p_1705937335_sub_305335784_2248822682(char* image,
                                                                             const operand_ports* ordered, int32_t pa,
                                                                             int32_t ta, int32_t pb, int32_t tb,
                                                                             int32_t code);
// 18 lut_mult_tree_depth: depth of a LUT multiplier of x by y bits.
int32_t tamrelcorelib_p_1705937335_sub_3613903588_2248822682(char* image, int32_t x, int32_t y);
// 20 structure_depth_by_kind: 0; the pair's depth; or the deeper rectangle of a double remainder.
int32_t tamrelcorelib_p_1705937335_sub_1300972795_2248822682(char* image, int32_t width1, int32_t width2,
                                                             const double_remainder_record* rectangles,
                                                             int32_t kind);
// 19 dsp_pipeline_latency: stages of an r by c grid of embedded multipliers.
int32_t tamrelcorelib_p_1705937335_sub_1695061270_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t rows,
                                                             int32_t columns);

// ---- constant-coefficient analysis (constants: '0'/'1' strings, most significant first) ----

// 26 constant_significant_width (at least 1).
int32_t tamrelcorelib_p_1705937335_sub_3637982422_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t type);
// 57 constant_width_or: width when flag, else the significant width.
int32_t tamrelcorelib_p_1705937335_sub_1393104086_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t width,
                                                             int32_t type, uint8_t flag);
// 27 constant_trailing_zeros (0 when enable is 0 or the constant is all '0').
int32_t tamrelcorelib_p_1705937335_sub_85253754_2248822682(char* image, const uint8_t* s,
                                                           const vector_bounds* s_bounds, int32_t enable);
// 21 constant_trailing_zeros_kcm.
int32_t tamrelcorelib_p_1705937335_sub_3853373344_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t type,
                                                             int32_t kind);
// 22 constant_redundant_leading: leading digits that carry no value.
int32_t tamrelcorelib_p_1705937335_sub_690603222_2248822682(char* image, const uint8_t* s,
                                                            const vector_bounds* s_bounds, int32_t type, int32_t kind);
// 24 constant_is_power_of_two.
uint8_t tamrelcorelib_p_1705937335_sub_3993785689_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t type,
                                                             int32_t kind);
// 23 constant_is_zero: none of positions 1 to n is '1' (warns when true).
uint8_t tamrelcorelib_p_1705937335_sub_4196349065_2248822682(char* image, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t n);
// 25 constant_resize_string: n characters (1 to n), right-aligned, extended by the sign for
// the signed type and by '0' otherwise.
uint8_t* tamrelcorelib_p_1705937335_sub_3245111602_2248822682(char* image, vector_bounds* result, const uint8_t* s,
                                                              const vector_bounds* s_bounds, int32_t width,
                                                              int32_t type, int32_t n);
// 33 constant_low_one_run (value is not used).
int32_t tamrelcorelib_p_1705937335_sub_73038057_2248822682(char* image, int32_t value, const uint8_t* s,
                                                           const vector_bounds* s_bounds, int32_t use, int32_t limit,
                                                           int32_t signed_type, int32_t opt1, int32_t option,
                                                           int32_t cap, int32_t opt2, int32_t e, int32_t opt3,
                                                           uint8_t cap_flag);
// 42 bit_vector_significant_width: v indexed from 0.
int32_t tamrelcorelib_p_1705937335_sub_1080664821_2248822682(char* image, const uint8_t* v,
                                                             const vector_bounds* v_bounds, int32_t type,
                                                             uint8_t positive);

// ---- resource estimation -----------------------------------------------------------------

// 61 estimate_resources (x is not used).
mult_resources* tamrelcorelib_p_1705937335_sub_2548511837_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds);
// 58 resource_lut_count, 59 resource_embedded_total, 60 resource_memory_count: one field (or
// the two embedded fields' sum) of estimate_resources with the same arguments.
int32_t tamrelcorelib_p_1705937335_sub_3353007511_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds);
int32_t tamrelcorelib_p_1705937335_sub_3537212681_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds);
int32_t tamrelcorelib_p_1705937335_sub_4196622233_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds);
// 53 lut_mult_cost: LUTs of an adder-tree multiplier of x by y bits.
int32_t tamrelcorelib_p_1705937335_sub_3346548187_2248822682(char* image, int32_t x, int32_t y);
// 55 remainder_lut_cost: LUTs of what the embedded multipliers leave over (ports ordered).
int32_t tamrelcorelib_p_1705937335_sub_199108086_2248822682(char* image, const uint8_t* family,
                                                            const vector_bounds* family_bounds,
                                                            const operand_ports* ports);
// 28 kcm_address_bits: 9, or for the LUT-table option 6 or 4 by family.
int32_t tamrelcorelib_p_1705937335_sub_2563896606_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t option);
// 40 check_kcm_memory_option: the option, or the LUT-table option with a failure report when
// the tables would not fill a memory.
int32_t tamrelcorelib_p_1705937335_sub_1345852107_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t option,
                                                             int32_t flag_a, int32_t flag_b, int32_t width,
                                                             int32_t type, int32_t pad, uint8_t up, int32_t force);
// 39 kcm_product_width: significant width of a constant-coefficient partial product.
int32_t tamrelcorelib_p_1705937335_sub_2700820061_2248822682(char* image, int32_t n, int32_t t,
                                                             const uint8_t* coefficient,
                                                             const vector_bounds* coefficient_bounds, int32_t given,
                                                             int32_t m, int32_t mt, int32_t g, uint8_t last,
                                                             uint8_t f);
// 52 memory_depth_round: a table depth rounded up to what a memory holds.
int32_t tamrelcorelib_p_1705937335_sub_3082368423_2248822682(char* image, int32_t depth, int32_t option);

// ---- utility functions -------------------------------------------------------------------

// 1 std_logic_is_one: 1 for '1', else 0.
int32_t tamrelcorelib_p_1705937335_sub_843916139_2248822682(char* image, uint8_t value);
// 2 mult_ceil_log2: the smallest k with 2**k >= n; 0 for n <= 1.
int32_t tamrelcorelib_p_1705937335_sub_1176008710_2248822682(char* image, int32_t n);
// 3 floor_log2: -1 for n <= 0.
int32_t tamrelcorelib_p_1705937335_sub_731616378_2248822682(char* image, int32_t n);
// 5 partial_product_count: x + 2b, minus 1 when a = b.
int32_t tamrelcorelib_p_1705937335_sub_1510931106_2248822682(char* image, int32_t a, int32_t b, int32_t x);
// 6 adder_tree_depth3: levels of a tree that adds three operands into one per level.
int32_t tamrelcorelib_p_1705937335_sub_2246551439_2248822682(char* image, int32_t n);
// 29 round_up_multiple_int: a (+1 when both flags are set) rounded up to a multiple of m.
int32_t tamrelcorelib_p_1705937335_sub_762897604_2248822682(char* image, int32_t a, int32_t flag1, int32_t m,
                                                            int32_t flag2);
// 30 ceil_divide_int: a / b rounded up when not exact.
int32_t tamrelcorelib_p_1705937335_sub_535428438_2248822682(char* image, int32_t a, int32_t b);
// 31 mod_or_divisor: a mod b, or when that is 0, 1 (both flags set) or b.
int32_t tamrelcorelib_p_1705937335_sub_772724836_2248822682(char* image, int32_t a, int32_t flag1, int32_t b,
                                                            int32_t flag2);
// 32 stage_count_select: a + 1 when flag, else 1 when value, else 0.
int32_t tamrelcorelib_p_1705937335_sub_2815394230_2248822682(char* image, int32_t value, int32_t flag, int32_t a);
// 37 carry_event_count.
int32_t tamrelcorelib_p_1705937335_sub_2925314007_2248822682(char* image, int32_t count, int32_t n, int32_t a,
                                                             int32_t b);
// 38 greedy_power_count.
int32_t tamrelcorelib_p_1705937335_sub_2822262955_2248822682(char* image, int32_t value, int32_t start);
// 41 bit_length30: bits of n (1 for n <= 1).
int32_t tamrelcorelib_p_1705937335_sub_3136431662_2248822682(char* image, int32_t n);
// 43 logic_vector_to_char_string: k characters (1 to k) of v from its left element.
uint8_t* tamrelcorelib_p_1705937335_sub_1892376116_2248822682(char* image, vector_bounds* result, const uint8_t* v,
                                                              const vector_bounds* v_bounds, int32_t k);
// 44 config_max.
int32_t tamrelcorelib_p_1705937335_sub_3910584998_2248822682(char* image, int32_t a, int32_t b);
// 47 select_vector: the second array when flag, else the first (one-byte elements), with its
// bounds.
uint8_t* tamrelcorelib_p_1705937335_sub_2054780029_2248822682(char* image, vector_bounds* result, uint8_t flag,
                                                              const uint8_t* first, const vector_bounds* first_bounds,
                                                              const uint8_t* second,
                                                              const vector_bounds* second_bounds);
// 48 select_if: b when flag, else a.
int32_t tamrelcorelib_p_1705937335_sub_3140086321_2248822682(char* image, int32_t a, int32_t b, uint8_t flag);
// 49 select_if_one: b when sel = 1, else a.
int32_t tamrelcorelib_p_1705937335_sub_3682676594_2248822682(char* image, int32_t a, int32_t b, int32_t sel);
// 51 bits_to_char_string: length(v) characters (1 up) of v from its highest index down.
uint8_t* tamrelcorelib_p_1705937335_sub_585480012_2248822682(char* image, vector_bounds* result, const uint8_t* v,
                                                             const vector_bounds* v_bounds, int32_t k);

}  // extern "C"

// Readable names of the package's subprograms, for its own code and for callers that hold the
// package image.
namespace nelto::cores::multiplier_config {

inline constexpr auto* build_mult_config = &tamrelcorelib_p_1705937335_sub_1495472501_2248822682;
inline constexpr auto* std_logic_is_one = &tamrelcorelib_p_1705937335_sub_843916139_2248822682;
inline constexpr auto* mult_ceil_log2 = &tamrelcorelib_p_1705937335_sub_1176008710_2248822682;
inline constexpr auto* floor_log2 = &tamrelcorelib_p_1705937335_sub_731616378_2248822682;
inline constexpr auto* embedded_block_grid = &tamrelcorelib_p_1705937335_sub_570564946_2248822682;
inline constexpr auto* partial_product_count = &tamrelcorelib_p_1705937335_sub_1510931106_2248822682;
inline constexpr auto* adder_tree_depth3 = &tamrelcorelib_p_1705937335_sub_2246551439_2248822682;
inline constexpr auto* automatic_latency_entry = &tamrelcorelib_p_1705937335_sub_4118672670_2248822682;
inline constexpr auto* automatic_latency = &tamrelcorelib_p_1705937335_sub_534262141_2248822682;
inline constexpr auto* assign_operand_ports = &tamrelcorelib_p_1705937335_sub_2677555041_2248822682;
inline constexpr auto* a_block_count = &tamrelcorelib_p_1705937335_sub_519344946_2248822682;
inline constexpr auto* b_block_count = &tamrelcorelib_p_1705937335_sub_4187085859_2248822682;
inline constexpr auto* embedded_rows = &tamrelcorelib_p_1705937335_sub_4055263317_2248822682;
inline constexpr auto* embedded_cols = &tamrelcorelib_p_1705937335_sub_3160921435_2248822682;
inline constexpr auto* embedded_structure_code = &tamrelcorelib_p_1705937335_sub_4089329267_2248822682;
inline constexpr auto* embedded_part_widths = &tamrelcorelib_p_1705937335_sub_741738123_2248822682;
inline constexpr auto* single_remainder = &tamrelcorelib_p_1705937335_sub_3054107577_2248822682;
inline constexpr auto* double_remainder = &tamrelcorelib_p_1705937335_sub_305335784_2248822682;
inline constexpr auto* lut_mult_tree_depth = &tamrelcorelib_p_1705937335_sub_3613903588_2248822682;
inline constexpr auto* dsp_pipeline_latency = &tamrelcorelib_p_1705937335_sub_1695061270_2248822682;
inline constexpr auto* structure_depth_by_kind = &tamrelcorelib_p_1705937335_sub_1300972795_2248822682;
inline constexpr auto* constant_trailing_zeros_kcm = &tamrelcorelib_p_1705937335_sub_3853373344_2248822682;
inline constexpr auto* constant_redundant_leading = &tamrelcorelib_p_1705937335_sub_690603222_2248822682;
inline constexpr auto* constant_is_zero = &tamrelcorelib_p_1705937335_sub_4196349065_2248822682;
inline constexpr auto* constant_is_power_of_two = &tamrelcorelib_p_1705937335_sub_3993785689_2248822682;
inline constexpr auto* constant_resize_string = &tamrelcorelib_p_1705937335_sub_3245111602_2248822682;
inline constexpr auto* constant_significant_width = &tamrelcorelib_p_1705937335_sub_3637982422_2248822682;
inline constexpr auto* constant_trailing_zeros = &tamrelcorelib_p_1705937335_sub_85253754_2248822682;
inline constexpr auto* kcm_address_bits = &tamrelcorelib_p_1705937335_sub_2563896606_2248822682;
inline constexpr auto* round_up_multiple_int = &tamrelcorelib_p_1705937335_sub_762897604_2248822682;
inline constexpr auto* ceil_divide_int = &tamrelcorelib_p_1705937335_sub_535428438_2248822682;
inline constexpr auto* mod_or_divisor = &tamrelcorelib_p_1705937335_sub_772724836_2248822682;
inline constexpr auto* stage_count_select = &tamrelcorelib_p_1705937335_sub_2815394230_2248822682;
inline constexpr auto* constant_low_one_run = &tamrelcorelib_p_1705937335_sub_73038057_2248822682;
inline constexpr auto* constant_product_table = &tamrelcorelib_p_1705937335_sub_533801218_2248822682;
inline constexpr auto* constant_product_rom = &tamrelcorelib_p_1705937335_sub_735004260_2248822682;
inline constexpr auto* counter_carry_position = &tamrelcorelib_p_1705937335_sub_2206824487_2248822682;
inline constexpr auto* carry_event_count = &tamrelcorelib_p_1705937335_sub_2925314007_2248822682;
inline constexpr auto* greedy_power_count = &tamrelcorelib_p_1705937335_sub_2822262955_2248822682;
inline constexpr auto* kcm_product_width = &tamrelcorelib_p_1705937335_sub_2700820061_2248822682;
inline constexpr auto* check_kcm_memory_option = &tamrelcorelib_p_1705937335_sub_1345852107_2248822682;
inline constexpr auto* bit_length30 = &tamrelcorelib_p_1705937335_sub_3136431662_2248822682;
inline constexpr auto* bit_vector_significant_width = &tamrelcorelib_p_1705937335_sub_1080664821_2248822682;
inline constexpr auto* logic_vector_to_char_string = &tamrelcorelib_p_1705937335_sub_1892376116_2248822682;
inline constexpr auto* config_max = &tamrelcorelib_p_1705937335_sub_3910584998_2248822682;
inline constexpr auto* bit_vector_product = &tamrelcorelib_p_1705937335_sub_2129567806_2248822682;
inline constexpr auto* int_to_bit_vector = &tamrelcorelib_p_1705937335_sub_1252306224_2248822682;
inline constexpr auto* select_vector = &tamrelcorelib_p_1705937335_sub_2054780029_2248822682;
inline constexpr auto* select_if = &tamrelcorelib_p_1705937335_sub_3140086321_2248822682;
inline constexpr auto* select_if_one = &tamrelcorelib_p_1705937335_sub_3682676594_2248822682;
inline constexpr auto* constant_string_to_bits = &tamrelcorelib_p_1705937335_sub_736350426_2248822682;
inline constexpr auto* bits_to_char_string = &tamrelcorelib_p_1705937335_sub_585480012_2248822682;
inline constexpr auto* memory_depth_round = &tamrelcorelib_p_1705937335_sub_3082368423_2248822682;
inline constexpr auto* lut_mult_cost = &tamrelcorelib_p_1705937335_sub_3346548187_2248822682;
inline constexpr auto* embedded_grid_count = &tamrelcorelib_p_1705937335_sub_4120253916_2248822682;
inline constexpr auto* remainder_lut_cost = &tamrelcorelib_p_1705937335_sub_199108086_2248822682;
inline constexpr auto* embedded_mult_count = &tamrelcorelib_p_1705937335_sub_2270378450_2248822682;
inline constexpr auto* constant_width_or = &tamrelcorelib_p_1705937335_sub_1393104086_2248822682;
inline constexpr auto* resource_lut_count = &tamrelcorelib_p_1705937335_sub_3353007511_2248822682;
inline constexpr auto* resource_embedded_total = &tamrelcorelib_p_1705937335_sub_3537212681_2248822682;
inline constexpr auto* resource_memory_count = &tamrelcorelib_p_1705937335_sub_4196622233_2248822682;
inline constexpr auto* estimate_resources = &tamrelcorelib_p_1705937335_sub_2548511837_2248822682;
inline constexpr auto* embedded_mult_geometry = &tamrelcorelib_p_1705937335_sub_392095899_2248822682;

// The package's subprogram table as registered, in the data file's numbering.
const qni_subprogram* subprogram_table_entries();

}  // namespace nelto::cores::multiplier_config
