// core_impl_select_package: the width limits, the parameter check, the resource estimate and
// the stage counts of a configuration with two implementations.
#include "cores/common/config_support.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/impl_select/core_impl_select_package.h"
#include "cores/impl_select/impl_select_texts.h"

using namespace nelto::cores;
namespace cu = nelto::cores::core_utility;
namespace sc = nelto::cores::core_stage_config;
namespace T = nelto::cores::impl_select_texts;

namespace {

namespace L = layout::tamrelcorelib_p_0914797037;

#define NELTO_STAGE_CONFIG_ARGS \
    p1, p1_bounds, p2, p3, p4, p5, p6, p7, p8, p8_bounds, p9, p9_bounds, p10, p11, p11_bounds, p12, p13, p14, p15

// Reports check k's text when it failed; true then.
bool fails(const char* image, bool failed, int k) {
    if (failed) report_text(image, T::check[k], severity_error);
    return failed;
}

}  // namespace

extern "C" {

uint8_t tamrelcorelib_p_0914797037_sub_1986214406_2363168969(char*, int32_t i1, int32_t i2, int32_t i3, int32_t i4) {
    return i1 == 0 && i2 == 1 && i3 == 0 && i4 > 1;
}

width_limit_record* tamrelcorelib_p_0914797037_sub_2633009424_2363168969(char*, const uint8_t* family,
                                                                         const vector_bounds* family_bounds,
                                                                         int32_t flag) {
    auto* r = new_record<width_limit_record>();
    r->low = 1;
    if (flag == 0) r->high = 256;
    else r->high = cu::base_family_is_b(TAMRELCORELIB_P_1837083571, family, family_bounds) ? 35 : 48;
    return r;
}

width_limit_record* tamrelcorelib_p_0914797037_sub_2512941002_2363168969(char*, const uint8_t*, const vector_bounds*,
                                                                         int32_t, int32_t, int32_t, int32_t) {
    return new_record<width_limit_record>();
}

uint8_t tamrelcorelib_p_0914797037_sub_378541738_2363168969(
    char* image, int32_t q1, int32_t, const uint8_t* q3, const vector_bounds* q3_bounds, int32_t q4, int32_t q5,
    int32_t q6, int32_t, const uint8_t*, const vector_bounds*, const uint8_t*, const vector_bounds*, int32_t,
    const uint8_t*, const vector_bounds*, int32_t q12, int32_t, int32_t, int32_t, int32_t q16, int32_t q17,
    const uint8_t*, const vector_bounds*, const uint8_t*, const vector_bounds*, int32_t, int32_t q21, int32_t q22) {
    char* utility = TAMRELCORELIB_P_1837083571;
    // The first check that fails ends the check.
    if (fails(image, not_flag(q5), 1)) return 1;
    if (fails(image, not_flag(q12), 2)) return 1;
    if (fails(image, not_flag(q6), 3)) return 1;
    const width_limit_record limits = *tamrelcorelib_p_0914797037_sub_2633009424_2363168969(image, q3, q3_bounds, q1);
    if (q4 < limits.low || q4 > limits.high) {
        report(concat(type_at(image, L::type_text_string), text_of(image, T::check[4]),
                      integer_image(type_at(image, L::type_int_type), q4)),
               severity_error);
        return 1;
    }
    if (q1 == 1) {
        const bool has_class = cu::family_class_three_groups(utility, q3, q3_bounds) > 0 ||
                               cu::family_class_by_base(utility, q3, q3_bounds) > 0 ||
                               cu::family_class_two_groups(utility, q3, q3_bounds) > 0;
        if (fails(image, !has_class, 5)) return 1;
    }
    if (q1 != 1 && q16 == 1 && q17 == 0) return 0;
    if (fails(image, q21 != 0, 6)) return 1;
    if (fails(image, q22 != 0, 7)) return 1;
    return 0;
}

resource_counts* tamrelcorelib_p_0914797037_sub_3230197196_2363168969(char* image, NELTO_STAGE_CONFIG_PARAMS) {
    if (p3 == 0 && p4 == 1 && p5 == 0) {  // one stage without extras: a plain formula
        auto* r = new_record<resource_counts>();
        const int64_t n = p6;
        int64_t product = 0;
        const bool overflow = __builtin_mul_overflow(n, int64_t(p7) + p13, &product);
        const int64_t c2 = n + product / 4, c3 = n + p13;
        if (overflow || !fits_integer(c2) || !fits_integer(c3)) {
            report_text(image, T::count_overflow, severity_failure);
            return r;
        }
        r->c2 = int32_t(c2);
        r->c3 = int32_t(c3);
        return r;
    }
    return sc::estimate_stage_resources(TAMRELCORELIB_P_2147798235, NELTO_STAGE_CONFIG_ARGS);
}

stage_map* tamrelcorelib_p_0914797037_sub_2991413812_2363168969(char*, NELTO_STAGE_CONFIG_PARAMS) {
    auto* r = new_record<stage_map>();
    r->count = p5 == -1 ? sc::split_pipeline_stages(TAMRELCORELIB_P_2147798235, NELTO_STAGE_CONFIG_ARGS)->total : p5;
    return r;
}

stage_map* tamrelcorelib_p_0914797037_sub_3324055730_2363168969(char*, NELTO_STAGE_CONFIG_PARAMS) {
    auto* r = new_record<stage_map>();
    r->count = p4 == -1 ? sc::build_stage_map(TAMRELCORELIB_P_2147798235, NELTO_STAGE_CONFIG_ARGS)->count : p4;
    return r;
}

}  // extern "C"
