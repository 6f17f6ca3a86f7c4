// pipeline_stage_package (tamrelcorelib_p_1433929353): the stage map over positions 0 to 256, the
// resource estimate, the output width and the parameter check of a pipelined operation on two
// operands, with four small integer functions. Every function takes the package's image first.
// The configuration functions take the same parameters r1 .. r25 (the check one more, r26):
//   r1 selector, r2 device family (STRING), r3 fixed-position flag, r4 and r5 the widths of
//   operands A and B, r6 output width, r7 flag, r8 and r9 operand A and B unsigned (1) or signed
//   (0), r10 stage count (-1 automatic), r11 mode, r12 flag, r13 .. r15 arrays (not read),
//   r16 .. r26 flags and options of the check.
// Record results lie in transient memory and are returned by address.
#pragma once

#include <cstdint>

#include "cores/common/config_records.h"
#include "engine/package_images.h"
#include "engine/qni.h"

#define NELTO_PIPELINE_PARAMS                                                                                      \
    int32_t r1, const uint8_t *r2, const vector_bounds *r2_bounds, int32_t r3, int32_t r4, int32_t r5, int32_t r6,  \
        int32_t r7, int32_t r8, int32_t r9, int32_t r10, int32_t r11, int32_t r12, const uint8_t *r13,              \
        const vector_bounds *r13_bounds, const uint8_t *r14, const vector_bounds *r14_bounds, const uint8_t *r15,    \
        const vector_bounds *r15_bounds, int32_t r16, int32_t r17, int32_t r18, int32_t r19, int32_t r20,            \
        int32_t r21, int32_t r22, int32_t r23, int32_t r24, int32_t r25

extern "C" {

// 0 build_wide_stage_map: where the register stages sit.
nelto::cores::wide_stage_map* tamrelcorelib_p_1433929353_sub_1582171695_2016609789(char* image, NELTO_PIPELINE_PARAMS);
// 1 estimate_pipeline_resources: (1, 0, 0, 0) in fixed-position mode, else from the map's count.
nelto::cores::resource_counts* tamrelcorelib_p_1433929353_sub_117709884_2016609789(char* image, NELTO_PIPELINE_PARAMS);
// 2 check_pipeline_params: reports every parameter problem, in check order; returns 0.
int32_t tamrelcorelib_p_1433929353_sub_4074218225_2016609789(char* image, NELTO_PIPELINE_PARAMS, int32_t r26);
// 3 value_if_all_one: v when x1, x2 and x3 are 1, else 0.
int32_t tamrelcorelib_p_1433929353_sub_4243131879_2016609789(char* image, int32_t v, int32_t x1, int32_t x2, int32_t x3);
// 4 value_if_enabled: v when x /= 1, e1 /= 0 and e2 /= 0, else 0.
int32_t tamrelcorelib_p_1433929353_sub_1766935666_2016609789(char* image, int32_t v, int32_t x, int32_t e1, int32_t e2);
// 5 is_two.
uint8_t tamrelcorelib_p_1433929353_sub_2555255884_2016609789(char* image, int32_t v);
// 6 int_max: b when b >= a, else a.
int32_t tamrelcorelib_p_1433929353_sub_3402582363_2016609789(char* image, int32_t a, int32_t b);
// 7 operand_output_width: the full-precision width of an operation on operands of widths wa and
// wb, unsigned (flag 1) or signed; the mode does not change it. A width outside INTEGER ends the
// run with a failure report.
int32_t tamrelcorelib_p_1433929353_sub_1444896949_2016609789(char* image, int32_t fa, int32_t fb, int32_t mode,
                                                             int32_t wa, int32_t wb);

}  // extern "C"

namespace nelto::cores::pipeline_stage {
inline constexpr auto build_wide_stage_map = &tamrelcorelib_p_1433929353_sub_1582171695_2016609789;
inline constexpr auto estimate_pipeline_resources = &tamrelcorelib_p_1433929353_sub_117709884_2016609789;
inline constexpr auto check_pipeline_params = &tamrelcorelib_p_1433929353_sub_4074218225_2016609789;
inline constexpr auto value_if_all_one = &tamrelcorelib_p_1433929353_sub_4243131879_2016609789;
inline constexpr auto value_if_enabled = &tamrelcorelib_p_1433929353_sub_1766935666_2016609789;
inline constexpr auto is_two = &tamrelcorelib_p_1433929353_sub_2555255884_2016609789;
inline constexpr auto int_max = &tamrelcorelib_p_1433929353_sub_3402582363_2016609789;
inline constexpr auto operand_output_width = &tamrelcorelib_p_1433929353_sub_1444896949_2016609789;
}  // namespace nelto::cores::pipeline_stage
