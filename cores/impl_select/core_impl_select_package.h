// core_impl_select_package (tamrelcorelib_p_0914797037): width limits, the parameter check, the
// resource estimate and stage counts of a configuration that a flag switches between two
// implementations. The package's image comes first; record results lie in transient memory.
#pragma once

#include <cstdint>

#include "cores/common/config_records.h"
#include "cores/stage_config/core_stage_config_package.h"
#include "engine/package_images.h"
#include "engine/qni.h"

extern "C" {

// 0 width_limits: (1, 256), or with the flag set (1, 35) or (1, 48) by family.
nelto::cores::width_limit_record* tamrelcorelib_p_0914797037_sub_2633009424_2363168969(char* image, const uint8_t* family,
                                                   const vector_bounds* family_bounds, int32_t flag);
// 1 default_width_limits: the record's defaults (0, 0); the arguments are not used.
nelto::cores::width_limit_record* tamrelcorelib_p_0914797037_sub_2512941002_2363168969(char* image, const uint8_t* family,
                                                           const vector_bounds* family_bounds, int32_t a, int32_t b,
                                                           int32_t c, int32_t d);
// 2 check_impl_select_params: true when a check failed (after its error report).
uint8_t tamrelcorelib_p_0914797037_sub_378541738_2363168969(char* image, int32_t q1, int32_t q2, const uint8_t* q3,
                                     const vector_bounds* q3_bounds, int32_t q4, int32_t q5, int32_t q6, int32_t q7,
                                     const uint8_t* q8, const vector_bounds* q8_bounds, const uint8_t* q9,
                                     const vector_bounds* q9_bounds, int32_t q10, const uint8_t* q11,
                                     const vector_bounds* q11_bounds, int32_t q12, int32_t q13, int32_t q14,
                                     int32_t q15, int32_t q16, int32_t q17, const uint8_t* q18,
                                     const vector_bounds* q18_bounds, const uint8_t* q19,
                                     const vector_bounds* q19_bounds, int32_t q20, int32_t q21, int32_t q22);
// 3 stage_count_record_map, 4 stage_count_record_split: a stage record whose count is p4 / p5,
// or the automatic count; its positions stay 0.
nelto::cores::stage_map* tamrelcorelib_p_0914797037_sub_3324055730_2363168969(char* image, NELTO_STAGE_CONFIG_PARAMS);
nelto::cores::stage_map* tamrelcorelib_p_0914797037_sub_2991413812_2363168969(char* image, NELTO_STAGE_CONFIG_PARAMS);
// 5 estimate_impl_resources: a plain formula for one stage without extras, else the estimate of
// core_stage_config_package.
nelto::cores::resource_counts* tamrelcorelib_p_0914797037_sub_3230197196_2363168969(char* image, NELTO_STAGE_CONFIG_PARAMS);
// 6 impl_select_condition: i1 = 0, i2 = 1, i3 = 0 and i4 > 1.
uint8_t tamrelcorelib_p_0914797037_sub_1986214406_2363168969(char* image, int32_t i1, int32_t i2, int32_t i3, int32_t i4);

}  // extern "C"

namespace nelto::cores::core_impl_select {
inline constexpr auto width_limits = &tamrelcorelib_p_0914797037_sub_2633009424_2363168969;
inline constexpr auto default_width_limits = &tamrelcorelib_p_0914797037_sub_2512941002_2363168969;
inline constexpr auto check_impl_select_params = &tamrelcorelib_p_0914797037_sub_378541738_2363168969;
inline constexpr auto stage_count_record_map = &tamrelcorelib_p_0914797037_sub_3324055730_2363168969;
inline constexpr auto stage_count_record_split = &tamrelcorelib_p_0914797037_sub_2991413812_2363168969;
inline constexpr auto estimate_impl_resources = &tamrelcorelib_p_0914797037_sub_3230197196_2363168969;
inline constexpr auto impl_select_condition = &tamrelcorelib_p_0914797037_sub_1986214406_2363168969;
}  // namespace nelto::cores::core_impl_select
