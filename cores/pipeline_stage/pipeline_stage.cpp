// pipeline_stage_package: the stage map, the resource estimate, the output width and four small
// integer functions. The parameter check is in parameter_check.cpp.
#include "cores/common/config_support.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/pipeline_stage/pipeline_stage_package.h"
#include "cores/pipeline_stage/pipeline_stage_texts.h"

using namespace nelto::cores;
namespace cu = nelto::cores::core_utility;
namespace T = nelto::cores::pipeline_stage_texts;

namespace {

namespace L = layout::tamrelcorelib_p_1433929353;

#define NELTO_PIPELINE_ARGS                                                                                      \
    r1, r2, r2_bounds, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r13_bounds, r14, r14_bounds, r15, r15_bounds, \
        r16, r17, r18, r19, r20, r21, r22, r23, r24, r25

}  // namespace

extern "C" {

int32_t tamrelcorelib_p_1433929353_sub_4243131879_2016609789(char*, int32_t v, int32_t x1, int32_t x2, int32_t x3) {
    return x1 == 1 && x2 == 1 && x3 == 1 ? v : 0;
}

int32_t tamrelcorelib_p_1433929353_sub_1766935666_2016609789(char*, int32_t v, int32_t x, int32_t e1, int32_t e2) {
    return x != 1 && e1 != 0 && e2 != 0 ? v : 0;
}

uint8_t tamrelcorelib_p_1433929353_sub_2555255884_2016609789(char*, int32_t v) { return v == 2; }

int32_t tamrelcorelib_p_1433929353_sub_3402582363_2016609789(char*, int32_t a, int32_t b) { return b >= a ? b : a; }

int32_t tamrelcorelib_p_1433929353_sub_1444896949_2016609789(char* image, int32_t fa, int32_t fb, int32_t,
                                                             int32_t wa, int32_t wb) {
    const int64_t m = tamrelcorelib_p_1433929353_sub_3402582363_2016609789(image, wa, wb);
    // An unsigned operand at least as wide as the signed one needs a further bit.
    const bool extra = (fa == 1 && fb != 1 && wa >= wb) || (fa != 1 && fb == 1 && wa <= wb);
    const int64_t width = m + (extra ? 2 : 1);
    if (!fits_integer(width)) {
        report_text(image, T::width_overflow, severity_failure);
        return 0;
    }
    return int32_t(width);
}

wide_stage_map* tamrelcorelib_p_1433929353_sub_1582171695_2016609789(char* image, NELTO_PIPELINE_PARAMS) {
    char* utility = TAMRELCORELIB_P_1837083571;
    auto* map = new_record<wide_stage_map>();
    const vector_bounds positions = ascending(0, 256);
    const int32_t last = int_constant(image, L::const_last_stage_position);
    for (int32_t i = 0; i <= last; ++i) {
        check_index(&positions, i);
        map->flags[i] = 0;
    }
    if (r3 == 0) {
        int64_t n = r10;
        if (r10 == -1) {
            std::size_t size = L::const_stage_size_other;
            if (cu::family_class_three_groups(utility, r2, r2_bounds) > 0) size = L::const_stage_size_three_groups;
            else if (cu::family_class_by_base(utility, r2, r2_bounds) > 0) size = L::const_stage_size_by_base;
            else if (cu::family_class_two_groups(utility, r2, r2_bounds) > 0) size = L::const_stage_size_two_groups;
            n = (int64_t(r6) - 1) / int_constant(image, size) + 1;
        }
        map->count = int32_t(n);
        for (int64_t i = 1; i <= n; ++i) {  // a count above 256 fails the index check
            check_index(&positions, int32_t(i));
            map->flags[i] = 1;
        }
    } else {  // fixed positions 4 and 3
        int64_t left = r10;
        if (left != 0) {
            map->flags[4] = 1;
            --left;
            ++map->count;
        }
        if (left != 0) {
            map->flags[3] = 1;
            --left;
            ++map->count;
        }
        if (left > 0) report_text(image, T::map_too_many, severity_error);
    }
    (void)r1, (void)r4, (void)r5, (void)r7, (void)r8, (void)r9, (void)r11, (void)r12, (void)r13, (void)r13_bounds,
        (void)r14, (void)r14_bounds, (void)r15, (void)r15_bounds, (void)r16, (void)r17, (void)r18, (void)r19, (void)r20,
        (void)r21, (void)r22, (void)r23, (void)r24, (void)r25;
    return map;
}

resource_counts* tamrelcorelib_p_1433929353_sub_117709884_2016609789(char* image, NELTO_PIPELINE_PARAMS) {
    const int64_t stages = tamrelcorelib_p_1433929353_sub_1582171695_2016609789(image, NELTO_PIPELINE_ARGS)->count;
    auto* r = new_record<resource_counts>();
    if (r3 != 0) {
        r->c0 = 1;
        return r;
    }
    // Both factors lie within 2**31, so the products stay inside 64 bits.
    const int64_t c2 = int64_t(r6) * (stages + 1) / 2, c3 = int64_t(r6) * stages;
    if (!fits_integer(c2) || !fits_integer(c3)) {
        report_text(image, T::count_overflow, severity_failure);
        return r;
    }
    r->c2 = int32_t(c2);
    r->c3 = int32_t(c3);
    return r;
}

}  // extern "C"
