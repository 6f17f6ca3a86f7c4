// core_stage_config_package (tamrelcorelib_p_2147798235): the parameter check, stage map, stage
// split, stage pair and resource estimate of one core configuration. Every function takes the
// package's image first, then the same fifteen parameters p1 .. p15:
//   p1 device family (STRING), p2 report level (notes above 1, warnings above 0), p3 fixed-position
//   flag, p4 stage count (-1 automatic), p5 extra stage request, p6 width, p7 adder-tree flag,
//   p8 an array passed on, p9 step value (STRING), p10 mode, p11 start value (STRING), p12 .. p15
//   flags (p13 a second adder tree).
// Record results lie in transient memory and are returned by address.
#pragma once

#include <cstdint>

#include "cores/common/config_records.h"
#include "engine/package_images.h"
#include "engine/qni.h"

#define NELTO_STAGE_CONFIG_PARAMS                                                                               \
    const uint8_t *p1, const vector_bounds *p1_bounds, int32_t p2, int32_t p3, int32_t p4, int32_t p5, int32_t p6, \
        int32_t p7, const uint8_t *p8, const vector_bounds *p8_bounds, const uint8_t *p9,                        \
        const vector_bounds *p9_bounds, int32_t p10, const uint8_t *p11, const vector_bounds *p11_bounds,         \
        int32_t p12, int32_t p13, int32_t p14, int32_t p15

extern "C" {

// 0 check_stage_config_params: reports every parameter out of its range; returns 0.
int32_t tamrelcorelib_p_2147798235_sub_1830794544_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS);
// 1 estimate_stage_resources: the four resource counts (notes of them when p2 > 1).
nelto::cores::resource_counts* tamrelcorelib_p_2147798235_sub_2564159628_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS);
// 2 build_stage_map: where the register stages sit.
nelto::cores::stage_map* tamrelcorelib_p_2147798235_sub_1339097479_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS);
// 3 split_pipeline_stages: (total, tree, first, rest).
nelto::cores::stage_split* tamrelcorelib_p_2147798235_sub_758016672_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS);
// 4 pipeline_stage_pair: (tree, first) of the split, with a warning for a start value that the
// steps bring to zero.
nelto::cores::stage_pair* tamrelcorelib_p_2147798235_sub_4077906343_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS);

}  // extern "C"

namespace nelto::cores::core_stage_config {
inline constexpr auto check_stage_config_params = &tamrelcorelib_p_2147798235_sub_1830794544_1490087393;
inline constexpr auto estimate_stage_resources = &tamrelcorelib_p_2147798235_sub_2564159628_1490087393;
inline constexpr auto build_stage_map = &tamrelcorelib_p_2147798235_sub_1339097479_1490087393;
inline constexpr auto split_pipeline_stages = &tamrelcorelib_p_2147798235_sub_758016672_1490087393;
inline constexpr auto pipeline_stage_pair = &tamrelcorelib_p_2147798235_sub_4077906343_1490087393;
}  // namespace nelto::cores::core_stage_config
