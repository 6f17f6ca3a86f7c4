// core_stage_config_package: the parameter check, the stage map and split, the stage pair and
// the resource estimate of one core configuration. Counts are worked out in 64 bits; a resource
// count outside INTEGER ends the run with a failure report.
#include <cstring>

#include "cores/common/config_support.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/stage_config/core_stage_config_package.h"
#include "cores/stage_config/stage_config_texts.h"
#include "platform/stdpkg/std_logic_unsigned.h"

using namespace nelto::cores;
namespace cu = nelto::cores::core_utility;
namespace T = nelto::cores::stage_config_texts;

namespace {

namespace L = layout::tamrelcorelib_p_2147798235;

#define NELTO_STAGE_CONFIG_ARGS \
    p1, p1_bounds, p2, p3, p4, p5, p6, p7, p8, p8_bounds, p9, p9_bounds, p10, p11, p11_bounds, p12, p13, p14, p15

// text & the decimal image of value, as a note.
void note_count(const char* image, const package_text& text, int32_t value) {
    report(concat(type_at(image, L::type_text_string), text_of(image, text),
                  integer_image(type_at(image, L::type_int_type), value)),
           severity_note);
}

// The counts c2 and c3 of an estimate while it is worked out.
struct wide_counts {
    int64_t c2 = 0, c3 = 0;
};

// The tree term of the estimate: `lut`-input lookup tables over n inputs, y stages in the split.
void add_tree_term(wide_counts& r, int64_t n, int64_t lut, int64_t y) {
    const int64_t m = n - 1;
    const int64_t m1 = m / lut, m2 = m1 / lut, m3 = m2 / lut;
    if (n <= lut) {
        r.c2 += 1;
        if (y == 1) r.c3 += 1;
    } else if (n <= lut * lut) {
        r.c2 += 1 + (m1 + 1);
        if (y > 1) r.c3 += m1 + 2;
    } else if (n <= lut * lut * lut) {
        r.c2 += 1 + (m2 + 1) + (m1 + 1);
        if (y > 2) r.c3 += m1 + m2 + 3;
    } else {
        r.c2 += 1 + (m3 + 1) + (m2 + 1) + (m1 + 1);
        if (y > 2) r.c3 += m1 + m2 + m3 + 4;
    }
}

}  // namespace

extern "C" {

int32_t tamrelcorelib_p_2147798235_sub_1830794544_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS) {
    // Every check runs; each reports on its own.
    const bool failed[14] = {false,
                             not_flag(p3),
                             not_flag(p7),
                             not_flag(p13),
                             not_flag(p14),
                             not_flag(p15),
                             not_flag(p12),
                             p4 < -1 || p4 == 0 || p4 > 32,
                             p5 < -1 || p5 > 4,
                             p6 < 1 || p6 > 256,
                             p10 < 0 || p10 > 2,
                             p10 == 2 && p13 == 1,
                             p10 == 2 && p7 == 1,
                             false};
    for (int k = 1; k <= 12; ++k)
        if (failed[k]) report_text(image, T::check[k], severity_error);
    if (p2 > 0 && ((p15 == 0 && p3 == 0) ||
                   (p15 == 1 && p3 == 1 && cu::family_class_two_groups(TAMRELCORELIB_P_1837083571, p1, p1_bounds) > 0)))
        report_text(image, T::check[13], severity_warning);
    (void)p8, (void)p8_bounds, (void)p9, (void)p9_bounds, (void)p11, (void)p11_bounds;
    return 0;
}

stage_map* tamrelcorelib_p_2147798235_sub_1339097479_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS) {
    char* utility = TAMRELCORELIB_P_1837083571;
    auto* map = new_record<stage_map>();
    const vector_bounds positions = ascending(0, 32);
    const int32_t last = int_constant(image, L::const_last_stage_position);
    for (int32_t i = 0; i <= last; ++i) {
        check_index(&positions, i);
        map->flags[i] = 0;
    }
    if (p3 != 0) {  // fixed positions 4, 3 and (with p7 and p14) 2
        int64_t left = p4;
        const auto take = [&](int32_t position) {
            map->flags[position] = 1;
            --left;
            ++map->count;
        };
        if (left != 0) take(4);
        if (left != 0) take(3);
        if (p7 == 1 && p14 == 1 && left != 0) take(2);
        if (left > 0) report_text(image, T::map_too_many, severity_error);
    } else {
        int64_t n = p4;
        if (p4 == -1) {
            std::size_t size = L::const_stage_size_other;
            if (cu::base_family_is_b(utility, p1, p1_bounds)) size = L::const_stage_size_base_b;
            else if (cu::family_class_by_base(utility, p1, p1_bounds) > 0) size = L::const_stage_size_by_base;
            else if (cu::family_class_two_groups(utility, p1, p1_bounds) > 0) size = L::const_stage_size_two_groups;
            n = (int64_t(p6) - 1) / int_constant(image, size) + 1;
        }
        map->count = int32_t(n);
        for (int64_t i = 1; i <= n; ++i) {  // a count above 32 fails the index check
            check_index(&positions, int32_t(i));
            map->flags[i] = 1;
        }
    }
    (void)p2, (void)p5, (void)p8, (void)p8_bounds, (void)p9, (void)p9_bounds, (void)p10, (void)p11, (void)p11_bounds,
        (void)p12, (void)p13, (void)p15;
    return map;
}

stage_split* tamrelcorelib_p_2147798235_sub_758016672_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS) {
    char* utility = TAMRELCORELIB_P_1837083571;
    tamrelcorelib_p_2147798235_sub_1339097479_1490087393(image, NELTO_STAGE_CONFIG_ARGS);  // only its report shows
    auto* r = new_record<stage_split>();
    if (p7 == 0) return r;
    int32_t limit = 0;  // stages the adder tree can take
    if (cu::family_not_in_list(utility, p1, p1_bounds)) limit = p6 <= 4 ? 0 : p6 <= 16 ? 1 : p6 <= 64 ? 2 : 3;
    if (cu::family_in_list_13(utility, p1, p1_bounds)) limit = p6 <= 6 ? 0 : p6 <= 36 ? 1 : p6 <= 216 ? 2 : 3;
    int64_t s = p5;
    if (s != 0) {
        --s;
        r->first = 1;
        ++r->total;
    }
    for (int k = 0; k < 4; ++k) {
        if (s != 0 && r->tree < limit) {
            --s;
            ++r->tree;
            ++r->total;
        }
    }
    if (s > 0) {  // s <= INT_MAX - total here
        r->total += int32_t(s);
        r->rest = int32_t(s);
    }
    return r;
}

stage_pair* tamrelcorelib_p_2147798235_sub_4077906343_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS) {
    char* utility = TAMRELCORELIB_P_1837083571;
    char* unsigned_image = IEEE_P_3620187407;
    const stage_split split = *tamrelcorelib_p_2147798235_sub_758016672_1490087393(image, NELTO_STAGE_CONFIG_ARGS);
    auto* r = new_record<stage_pair>();
    r->tree = split.tree;
    r->first = split.first;
    vector_bounds a_bounds, d_bounds;
    const uint8_t* a = cu::string_to_vector_zero_fill(utility, &a_bounds, p11, p11_bounds, p6);
    const uint8_t* d = cu::string_to_vector_zero_fill(utility, &d_bounds, p9, p9_bounds, p6);
    for (int32_t k = 0; k < split.tree + split.first; ++k) {
        vector_bounds sum_bounds;
        a = p10 != 0 ? ieee_std_logic_unsigned_plus_stdv_stdv(unsigned_image, &sum_bounds, a, &a_bounds, d, &d_bounds)
                     : ieee_std_logic_unsigned_minus_stdv_stdv(unsigned_image, &sum_bounds, a, &a_bounds, d, &d_bounds);
        a_bounds = sum_bounds;
    }
    const int32_t n = length_of(&a_bounds);
    // In this order: the comparison with zero may report a metavalue even when p2 is 0.
    if (n > 0 && length_of(&d_bounds) > 0 && a[0] != d[0]) {
        auto* zeros = static_cast<uint8_t*>(qni_get_transient_memory(n));
        std::memset(zeros, QNI_0, std::size_t(n));
        const vector_bounds zero_bounds = downto_zero(n);
        if (!ieee_std_logic_unsigned_not_equal_stdv_stdv(unsigned_image, a, &a_bounds, zeros, &zero_bounds) && p2 > 0)
            report_text(image, T::pair_warning, severity_warning);
    }
    return r;
}

resource_counts* tamrelcorelib_p_2147798235_sub_2564159628_1490087393(char* image, NELTO_STAGE_CONFIG_PARAMS) {
    char* utility = TAMRELCORELIB_P_1837083571;
    const int64_t n = p6;
    const uint8_t code = cu::family_name_code(utility, p1, p1_bounds);
    const int32_t s = tamrelcorelib_p_2147798235_sub_1339097479_1490087393(image, NELTO_STAGE_CONFIG_ARGS)->count;
    auto* r = new_record<resource_counts>();
    if (s < 1) return r;  // no stage (excluded by the check): nothing to estimate
    const int64_t t = (n - 1) / s + 1;
    const int32_t y = tamrelcorelib_p_2147798235_sub_758016672_1490087393(image, p1, p1_bounds, p2, p3, s, p5, p6, p7, p8,
                                                                         p8_bounds, p9, p9_bounds, p10, p11, p11_bounds,
                                                                         p12, p13, p14, p15)
                          ->total;
    int32_t c0 = 0;
    wide_counts w;
    if (p3 == 1) {
        c0 = 1;
        if (s == 3 && cu::family_class_two_groups(utility, p1, p1_bounds) > 0 && n > 36) w.c3 += n - 36;
    } else {
        w.c2 = n + 2 * s - 2;
        w.c3 = n + s - 1;
        if (s > 1) w.c3 += (s - 1) * t;
        if (s > 2) w.c2 += (s - 2) * t;
        if (p14 == 1) {
            if (s > 1) w.c3 += n - t;
            if (s > 2) w.c2 += n - 2 * t;
            w.c3 += s - 1;
        }
        if (p10 == 2) w.c3 += s - 1;
        if (p7 == 1) w.c3 += s - 1;
    }
    const int64_t lut = cu::lut_inputs_for_family(utility, code);
    if (p7 == 1) add_tree_term(w, n, lut, y);
    if (p13 == 1) add_tree_term(w, n, lut, y);
    if (!fits_integer(w.c2) || !fits_integer(w.c3)) {
        report_text(image, T::count_overflow, severity_failure);
        return r;
    }
    r->c0 = c0;
    r->c2 = int32_t(w.c2);
    r->c3 = int32_t(w.c3);
    if (p2 > 1) {
        note_count(image, T::count_note[0], r->c0);
        note_count(image, T::count_note[1], r->c1);
        note_count(image, T::count_note[2], r->c2);
        note_count(image, T::count_note[3], r->c3);
    }
    return r;
}

}  // extern "C"
