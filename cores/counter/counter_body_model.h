// counter_body: the counter core's body, written once for both specialisations. It holds the glue
// around the counter's adder/subtractor instance (which holds the register): the carry input, the
// zero operand, the feedback of the registered count, the controls, and the count output after
// the body's output delay. It has no clocked process of its own. Its subprograms map the count
// direction onto the adder's add mode and check the counter's parameters while the design is
// elaborated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cores/core_utility/core_utility_package.h"
#include "cores/models/core_unit.h"
#include "cores/models/process_access.h"
#include "layout/tamrelcorelib_p_1837083571.h"
#include "platform/stdpkg/numeric_std.h"
#include "platform/stdpkg/std_logic_unsigned.h"

namespace nelto::cores::counter_body {

struct Shape {
    int32_t width;
    bool sclr_wired;          // process 11 follows the fourth port
    bool initial_count_zero;  // initial_count_value is zeros rather than the image's constant
    std::size_t ce, sclr, count_q, count_s, limit_value, thresh0_value, count_int;
    std::size_t up_int, aclr_int, aset_int, ainit_int, sinit_int, sclr_int, sset_int, limit_hit, ce_int, load_int,
        thresh0_int;
    std::size_t driver[28];
    std::size_t wait[28];  // 0 for a process that runs once
    std::size_t output_delay, limit_width, count_ref_k1, count_ref_k2, count_ref_k3, initial_count,
        name_match_values, text_string;
    std::size_t three_way_text, two_way_text;
    std::size_t check_text[44];  // rule 1, rule 2's three pieces, rules 3 to 42
};

inline constexpr int32_t kThreeWayLength = 59, kTwoWayLength = 60;
inline constexpr int32_t kCheckLength[44] = {97, 41, 31, 1,  83, 81, 80, 82, 53, 53, 75, 85,  77,  74, 78,
                                             77, 77, 78, 77, 77, 78, 62, 75, 50, 50, 67, 82,  167, 167, 167,
                                             167, 86, 86, 75, 76, 102, 103, 81, 90, 89, 55, 69, 69, 171};

// The small functions of the table, the same in every specialisation.
inline uint8_t constant_true(char*) { return 1; }
inline uint8_t constant_false(char*) { return 0; }
inline uint8_t char_to_lower(char*, uint8_t c) { return c >= 'A' && c <= 'Z' ? uint8_t(c - 'A' + 'a') : c; }

// False when the lengths differ; true when the strings are equal, exactly or after char_to_lower
// of both, element by element over the indices 1 to their length.
inline uint8_t strings_equal_ignore_case(char* image, const uint8_t* s, const vector_bounds* sb, const uint8_t* t,
                                         const vector_bounds* tb) {
    const int32_t n = sb->length > 0 ? sb->length : 0;
    if (n != (tb->length > 0 ? tb->length : 0)) return 0;
    if (n == 0 || std::memcmp(s, t, std::size_t(n)) == 0) return 1;
    for (int32_t i = 1; i <= n; ++i) {
        qni_vhdl_check_range_of_index(sb->left, sb->right, sb->direction, i);
        qni_vhdl_check_range_of_index(tb->left, tb->right, tb->direction, i);
        const uint8_t a = s[int64_t(sb->direction) * (i - int64_t(sb->left))];
        const uint8_t b = t[int64_t(tb->direction) * (i - int64_t(tb->left))];
        if (char_to_lower(image, a) != char_to_lower(image, b)) return 0;
    }
    return 1;
}

// strings_equal_ignore_case(s, z), z a string over s's range filled with '0'.
inline uint8_t string_is_all_zero_chars(char* image, const uint8_t* s, const vector_bounds* sb) {
    const int64_t n = sb->length > 0 ? sb->length : 0;
    auto* zeros = static_cast<uint8_t*>(qni_get_memory(n));
    std::memset(zeros, '0', std::size_t(n));
    const uint8_t equal = strings_equal_ignore_case(image, s, sb, zeros, sb);
    qni_put_memory(n, zeros);
    return equal;
}

template <Shape S>
struct Model {
    static constexpr int32_t W = S.width;

    // The parameters folded into the code: the width, and whether the clear follows its port.
    static constexpr qni_folded_parameter folded_parameters[] = {{"c_width", W}, {"c_has_sclr", S.sclr_wired}};

    static int32_t utility_code(std::size_t offset) {
        int32_t v;
        std::memcpy(&v, TAMRELCORELIB_P_1837083571 + offset, sizeof v);
        return v;
    }
    static const uint8_t* constant(char* image, std::size_t offset) {
        return reinterpret_cast<const uint8_t*>(image + offset);
    }

    // ---- processes ----

    template <int P>
    static void once(char* image, uint8_t value) {
        models::drive_one(image, S.driver[P], value);
    }
    template <int P>
    static void copy_one(char* image, std::size_t source) {
        models::drive_one(image, S.driver[P], models::logic_at(image, source));
        models::arm(image, S.wait[P]);
    }
    template <int P>
    static void copy_vector(char* image, std::size_t source) {
        models::drive(image, S.driver[P], models::value_at(image, source), W);
        models::arm(image, S.wait[P]);
    }
    template <int P>
    static void or_of_three(char* image, std::size_t a, std::size_t b, std::size_t c) {
        using models::logic_at;
        using models::logic_or;
        models::drive_one(image, S.driver[P],
                          logic_or(logic_or(logic_at(image, a), logic_at(image, b)), logic_at(image, c)));
        models::arm(image, S.wait[P]);
    }

    template <int P>
    static void process(char* image) {
        using namespace models;
        if constexpr (P == 0 || P == 1 || P == 2) {
            once<P>(image, QNI_1);
        } else if constexpr (P == 3) {
            drive_one(image, S.driver[P], logic_not(logic_at(image, S.up_int)));
            arm(image, S.wait[P]);
        } else if constexpr (P == 4) {
            drive(image, S.driver[P], filled(W, QNI_0), W);
        } else if constexpr (P == 5 || P == 26) {
            copy_vector<P>(image, S.count_q);
        } else if constexpr (P == 11 && S.sclr_wired) {
            copy_one<P>(image, S.sclr);
        } else if constexpr (P == 14 || P == 19) {
            or_of_three<P>(image, S.sinit_int, S.sclr_int, S.sset_int);
        } else if constexpr (P == 16) {
            copy_one<P>(image, S.ce);
        } else if constexpr (P == 18) {
            const uint8_t hit_enabled = logic_and(logic_at(image, S.limit_hit), logic_at(image, S.ce_int));
            drive_one(image, S.driver[P],
                      logic_or(logic_at(image, S.sinit_int), logic_and(hit_enabled, logic_not(logic_at(image, S.load_int)))));
            arm(image, S.wait[P]);
        } else if constexpr (P == 20) {
            or_of_three<P>(image, S.aclr_int, S.aset_int, S.ainit_int);
        } else if constexpr (P == 21) {
            drive_port_one(image, S.driver[P], logic_at(image, S.thresh0_int));
            arm(image, S.wait[P]);
        } else if constexpr (P == 22) {
            copy_vector<P>(image, S.count_s);
        } else if constexpr (P == 23) {
            copy_vector<P>(image, S.limit_value);
        } else if constexpr (P == 24) {
            copy_one<P>(image, S.thresh0_int);
        } else if constexpr (P == 25) {
            copy_vector<P>(image, S.thresh0_value);
        } else if constexpr (P == 27) {
            drive_inertial(image, S.driver[P], value_at(image, S.count_int), W, time_at(image, S.output_delay));
            arm(image, S.wait[P]);
        } else {  // 6 to 10, 11 unwired, 12, 13, 15, 17: a control driven '0' once
            once<P>(image, QNI_0);
        }
    }

    // ---- subprograms ----

    // 0, 1, 2 for the core utility package's three operand-type codes, read here as the count
    // directions up, down and from a pin; otherwise a failure and 0.
    static uint8_t decode_three_way_code(char* image, int32_t x) {
        namespace U = layout::tamrelcorelib_p_1837083571;
        if (x == utility_code(U::const_operand_signed_code)) return 0;
        if (x == utility_code(U::const_operand_unsigned_code)) return 1;
        if (x == utility_code(U::const_operand_pin_code)) return 2;
        models::report_text(image, S.three_way_text, kThreeWayLength, severity_failure);
        return 0;
    }

    static int32_t direction_to_add_mode(char*, uint8_t direction) {
        namespace U = layout::tamrelcorelib_p_1837083571;
        qni_vhdl_check_range_of_index(0, 2, 1, direction);
        switch (direction) {
            case 0: return utility_code(U::const_mode_add_code);
            case 1: return utility_code(U::const_mode_subtract_code);
            default: return utility_code(U::const_mode_pin_code);
        }
    }

    // 1 for the core utility package's yes code, 0 for its no code; otherwise a failure and 0.
    static uint8_t decode_two_way_code(char* image, int32_t x) {
        namespace U = layout::tamrelcorelib_p_1837083571;
        if (x == utility_code(U::const_yes_code)) return 1;
        if (x == utility_code(U::const_no_code)) return 0;
        models::report_text(image, S.two_way_text, kTwoWayLength, severity_failure);
        return 0;
    }

    static uint8_t* initial_count_value(char* image, vector_bounds* result) {
        *result = models::downto(W);
        if constexpr (S.initial_count_zero) return models::filled(W, QNI_0);
        auto* out = static_cast<uint8_t*>(qni_get_transient_memory(W));
        std::memcpy(out, image + S.initial_count, W);
        return out;
    }

    // True when flag is 1 and v equals count_ref_k2 (std_logic_unsigned "=").
    static uint8_t vector_equals_limit_const(char* image, int32_t flag, const uint8_t* v, const vector_bounds* vb) {
        if (flag != 1) return 0;
        const vector_bounds kb = models::downto(W);
        return ieee_std_logic_unsigned_equal_stdv_stdv(IEEE_P_3620187407, v, vb, constant(image, S.count_ref_k2), &kb);
    }

    // A one-element array (1 to 1): the first of the image's two values when flag is 1 and s and t
    // are equal (exactly), else the second.
    static uint8_t* select_on_name_match(char* image, vector_bounds* result, const uint8_t* s, const vector_bounds* sb,
                                         const uint8_t* t, const vector_bounds* tb, int32_t flag) {
        const int32_t n = sb->length > 0 ? sb->length : 0;
        const bool match = flag == 1 && n == (tb->length > 0 ? tb->length : 0) &&
                           (n == 0 || std::memcmp(s, t, std::size_t(n)) == 0);
        *result = {1, 1, 1, 1};
        auto* out = static_cast<uint8_t*>(qni_get_transient_memory(1));
        out[0] = constant(image, S.name_match_values)[match ? 0 : 1];
        return out;
    }

    struct Vector {
        const uint8_t* data;
        const vector_bounds* bounds;
    };

    static bool not_equal(Vector l, Vector r) {
        return ieee_std_logic_unsigned_not_equal_stdv_stdv(IEEE_P_3620187407, l.data, l.bounds, r.data, r.bounds);
    }
    static bool equal(Vector l, Vector r) {
        return ieee_std_logic_unsigned_equal_stdv_stdv(IEEE_P_3620187407, l.data, l.bounds, r.data, r.bounds);
    }
    // (x mod step) = 0, numeric_std on UNSIGNED.
    static bool multiple_of(Vector x, Vector step) {
        vector_bounds rb{};
        const uint8_t* r = ieee_numeric_std_mod_unsigned(IEEE_P_1242562249, &rb, x.data, x.bounds, step.data, step.bounds);
        return ieee_numeric_std_equal_unsigned_natural(IEEE_P_1242562249, r, &rb, 0);
    }
    static bool reachable_up(Vector x, Vector limit, Vector step) {
        return multiple_of(x, step) &&
               ieee_std_logic_unsigned_less_equal_stdv_stdv(IEEE_P_3620187407, x.data, x.bounds, limit.data, limit.bounds);
    }
    static bool reachable_down(Vector top, Vector x, Vector limit, Vector step) {
        vector_bounds db{};
        const uint8_t* distance =
            ieee_numeric_std_sub_unsigned(IEEE_P_1242562249, &db, top.data, top.bounds, x.data, x.bounds);
        return multiple_of({distance, &db}, step) &&
               ieee_std_logic_unsigned_greater_equal_stdv_stdv(IEEE_P_3620187407, x.data, x.bounds, limit.data,
                                                               limit.bounds);
    }

    static int32_t check(char* image, int32_t p1, int32_t p2, const uint8_t* v1, const vector_bounds* v1b,
                         const uint8_t* v2, const vector_bounds* v2b, uint8_t p7, const uint8_t* v3,
                         const vector_bounds* v3b, int32_t p10, const uint8_t* v4, const vector_bounds* v4b,
                         const uint8_t* v5, const vector_bounds* v5b, uint8_t, uint8_t, uint8_t, int32_t, int32_t p19,
                         int32_t p20, int32_t p21, int32_t p22, int32_t p23, int32_t p24, int32_t p25, int32_t p26,
                         int32_t p27, int32_t p28, int32_t p29, int32_t p30, int32_t p31, int32_t p32, int32_t p33,
                         int32_t p34, int32_t) {
        // Rule 1 is text 0, rule 2 texts 1 to 3, rule r >= 3 text r + 1.
        const auto report = [&](int rule, int32_t severity) {
            const int entry = rule == 1 ? 0 : rule + 1;
            models::report_text(image, S.check_text[entry], kCheckLength[entry], severity);
        };
        const auto not_flag = [](int32_t v) { return v != 0 && v != 1; };
        const vector_bounds wb = models::downto(W);
        const Vector limit{v1, v1b}, step{v2, v2b}, thresh0{v3, v3b}, sinit{v4, v4b}, ainit{v5, v5b};
        const Vector k1{constant(image, S.count_ref_k1), &wb}, k2{constant(image, S.count_ref_k2), &wb},
            k3{constant(image, S.count_ref_k3), &wb};
        const bool up = p7 == 0, down = p7 == 1, restricted = p2 != 0;

        if (p26 != 0 && (p32 != 0 || p33 != 0 || p34 != 0)) report(1, severity_warning);
        const int32_t limit_width = models::at<int32_t>(image, S.limit_width);
        if (p1 > limit_width) report_width(image, p1, limit_width);
        if (not_flag(p2)) report(3, severity_failure);
        if (not_flag(p10)) report(4, severity_failure);
        if (not_flag(p19)) report(5, severity_failure);
        if (not_flag(p20)) report(6, severity_failure);
        if (p21 != 0) report(7, severity_failure);
        if (p22 != 0) report(8, severity_failure);
        if (not_flag(p23)) report(9, severity_failure);
        if (p25 != 0) report(10, severity_failure);
        if (not_flag(p27)) report(11, severity_failure);
        if (not_flag(p26)) report(12, severity_failure);
        if (p28 != 0) report(13, severity_failure);
        const int32_t controls[] = {p29, p30, p31, p32, p33, p34};
        for (int k = 0; k < 6; ++k)
            if (not_flag(controls[k])) report(14 + k, severity_failure);
        if (restricted && p7 == 2) report(20, severity_failure);
        if (restricted && p25 != 0) report(21, severity_failure);
        if (p25 == 0 && !not_equal(step, k1)) report(22, severity_failure);
        if (restricted && !not_equal(limit, k1)) report(23, severity_failure);
        if (restricted && up && !multiple_of(limit, step)) report(24, severity_failure);
        if (restricted && down) {
            vector_bounds db{};
            const uint8_t* d = ieee_numeric_std_sub_unsigned(IEEE_P_1242562249, &db, k3.data, k3.bounds, v1, v1b);
            if (!multiple_of({d, &db}, step)) report(25, severity_failure);
        }
        if (restricted && p31 != 0 && up && !reachable_up(sinit, limit, step)) report(26, severity_failure);
        if (restricted && p31 != 0 && down && !equal(sinit, k1) && !reachable_down(k3, sinit, limit, step))
            report(27, severity_failure);
        if (restricted && p34 != 0 && up && !reachable_up(ainit, limit, step)) report(28, severity_failure);
        if (restricted && p34 != 0 && down && !equal(ainit, k1) && !reachable_down(k3, ainit, limit, step))
            report(29, severity_failure);
        if (restricted && (up || down)) {
            vector_bounds ib{};
            const Vector initial{initial_count_value(image, &ib), &ib};
            if (up && !reachable_up(initial, limit, step)) report(30, severity_failure);
            if (down && !equal(initial, k1) && !reachable_down(k3, initial, limit, step)) report(31, severity_failure);
        }
        if (restricted && !(not_equal(limit, k2) && not_equal(limit, k1))) report(32, severity_failure);
        if (restricted && (p30 != 0 || p33 != 0)) report(33, severity_failure);
        if (restricted && (p27 != 0 || p26 != 0)) report(34, severity_warning);
        if (restricted && (p27 != 0 || p26 != 0) &&
            (p25 != 0 || !ieee_numeric_std_equal_unsigned_natural(IEEE_P_1242562249, v2, v2b, 1)))
            report(35, severity_warning);
        if ((p24 == 1) != (p7 == 2)) report(36, severity_failure);
        if (restricted && up && p20 != 0 &&
            !ieee_std_logic_unsigned_less_equal_stdv_stdv(IEEE_P_3620187407, v3, v3b, v1, v1b))
            report(37, severity_failure);
        if (restricted && down && p20 != 0 && !equal(thresh0, k1) &&
            !ieee_std_logic_unsigned_greater_equal_stdv_stdv(IEEE_P_3620187407, v3, v3b, v1, v1b))
            report(38, severity_failure);
        if ((p27 == 1) != (p26 == 1)) report(39, severity_failure);
        if (p31 != 0 && (p29 != 0 || p30 != 0)) report(40, severity_failure);
        if (p34 != 0 && (p32 != 0 || p33 != 0)) report(41, severity_failure);
        if ((p29 != 0 || p30 != 0 || p31 != 0) && (p32 != 0 || p33 != 0 || p34 != 0)) report(42, severity_warning);
        return 0;
    }

    // Rule 2: text & int_image(width) & text & int_image(limit) & text.
    static void report_width(char* image, int32_t width, int32_t limit) {
        const auto* string_type = reinterpret_cast<const qni_type*>(image + S.text_string);
        const auto piece = [&](int entry, vector_bounds& b) {
            b = {1, kCheckLength[entry], 1, kCheckLength[entry]};
            return reinterpret_cast<const uint8_t*>(image + S.check_text[entry]);
        };
        vector_bounds tb1{}, tb2{}, tb3{}, ib1{}, ib2{}, j1{}, j2{}, j3{}, j4{};
        const uint8_t* t1 = piece(1, tb1);
        const uint8_t* t2 = piece(2, tb2);
        const uint8_t* t3 = piece(3, tb3);
        const uint8_t* i1 = core_utility::int_image(TAMRELCORELIB_P_1837083571, &ib1, width);
        const uint8_t* i2 = core_utility::int_image(TAMRELCORELIB_P_1837083571, &ib2, limit);
        const auto join = [&](const uint8_t* l, const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb,
                              vector_bounds* out) {
            return static_cast<const uint8_t*>(qni_base_array_concat(nullptr, out, string_type, 'a', l, lb, 'a', r, rb, 'e'));
        };
        const uint8_t* m = join(t1, &tb1, i1, &ib1, &j1);
        m = join(m, &j1, t2, &tb2, &j2);
        m = join(m, &j2, i2, &ib2, &j3);
        m = join(m, &j3, t3, &tb3, &j4);
        qni_report(reinterpret_cast<const char*>(m), kCheckLength[1] + ib1.length + kCheckLength[2] + ib2.length + kCheckLength[3],
                   severity_failure);
    }
};

}  // namespace nelto::cores::counter_body

// The Shape of a counter body unit whose data file names its objects as the generator writes
// them; sclr_wait: the wait entry of process 11 (0 where it drives once).
#define NELTO_COUNTER_BODY_SHAPE(L, shape_width, shape_sclr_wired, shape_zero_count, sclr_wait)                  \
    [] {                                                                                                         \
        ::nelto::cores::counter_body::Shape s{};                                                                 \
        s.width = shape_width;                                                                                   \
        s.sclr_wired = shape_sclr_wired;                                                                         \
        s.initial_count_zero = shape_zero_count;                                                                 \
        s.ce = L::sig_ce;                                                                                        \
        s.sclr = L::sig_sclr;                                                                                    \
        s.count_q = L::sig_count_q;                                                                              \
        s.count_s = L::sig_count_s;                                                                              \
        s.limit_value = L::sig_limit_value;                                                                      \
        s.thresh0_value = L::sig_thresh0_value;                                                                  \
        s.count_int = L::sig_count_int;                                                                          \
        s.up_int = L::sig_up_int;                                                                                \
        s.aclr_int = L::sig_aclr_int;                                                                            \
        s.aset_int = L::sig_aset_int;                                                                            \
        s.ainit_int = L::sig_ainit_int;                                                                          \
        s.sinit_int = L::sig_sinit_int;                                                                          \
        s.sclr_int = L::sig_sclr_int;                                                                            \
        s.sset_int = L::sig_sset_int;                                                                            \
        s.limit_hit = L::sig_limit_hit;                                                                          \
        s.ce_int = L::sig_ce_int;                                                                                \
        s.load_int = L::sig_load_int;                                                                            \
        s.thresh0_int = L::sig_thresh0_int;                                                                      \
        const std::size_t drivers[28] = {                                                                        \
            L::drv_c_in_control_c_in_int,       L::drv_b_in_control_b_in_int,                                    \
            L::drv_up_control_up_int,           L::drv_down_select_down_int,                                     \
            L::drv_b_operand_b_int,             L::drv_a_operand_a_int,                                          \
            L::drv_aclr_control_aclr_int,       L::drv_aset_control_aset_int,                                    \
            L::drv_ainit_control_ainit_int,     L::drv_sinit_control_sinit_int,                                  \
            L::drv_sset_control_sset_int,       L::drv_sclr_control_sclr_int,                                    \
            L::drv_thresh0_control_thresh0_int, L::drv_load_control_load_int,                                    \
            L::drv_sync_any_select_sync_any,    L::drv_bypass_control_bypass_int,                                \
            L::drv_ce_copy_ce_int,              L::drv_signed_control_signed_int,                                \
            L::drv_sinit_select_sinit_load,     L::drv_sync_ctrl_select_sync_ctrl,                               \
            L::drv_async_any_select_async_any,  L::drv_thresh0_output_thresh0,                                   \
            L::drv_sum_copy_sum_int,            L::drv_limit_copy_limit_int,                                     \
            L::drv_limit_hit_copy_limit_hit,    L::drv_thresh0_level_copy_thresh0_level,                         \
            L::drv_count_copy_count_int,        L::drv_output_q};                                                \
        for (int k = 0; k < 28; ++k) s.driver[k] = drivers[k];                                                   \
        s.wait[3] = L::wait_down_select_0;                                                                       \
        s.wait[5] = L::wait_a_operand_0;                                                                         \
        s.wait[11] = sclr_wait;                                                                                  \
        s.wait[14] = L::wait_sync_any_select_0;                                                                  \
        s.wait[16] = L::wait_ce_copy_0;                                                                          \
        s.wait[18] = L::wait_sinit_select_0;                                                                     \
        s.wait[19] = L::wait_sync_ctrl_select_0;                                                                 \
        s.wait[20] = L::wait_async_any_select_0;                                                                 \
        s.wait[21] = L::wait_thresh0_output_0;                                                                   \
        s.wait[22] = L::wait_sum_copy_0;                                                                         \
        s.wait[23] = L::wait_limit_copy_0;                                                                       \
        s.wait[24] = L::wait_limit_hit_copy_0;                                                                   \
        s.wait[25] = L::wait_thresh0_level_copy_0;                                                               \
        s.wait[26] = L::wait_count_copy_0;                                                                       \
        s.wait[27] = L::wait_output_0;                                                                           \
        s.output_delay = L::const_output_delay;                                                                  \
        s.limit_width = L::const_limit_width;                                                                    \
        s.count_ref_k1 = L::const_count_ref_k1;                                                                  \
        s.count_ref_k2 = L::const_count_ref_k2;                                                                  \
        s.count_ref_k3 = L::const_count_ref_k3;                                                                  \
        s.initial_count = L::const_initial_count;                                                                \
        s.name_match_values = L::const_name_match_values;                                                        \
        s.text_string = L::type_text_string;                                                                     \
        s.three_way_text = L::const_three_way_unknown;                                                           \
        s.two_way_text = L::const_two_way_unknown;                                                               \
        const std::size_t texts[44] = {                                                                          \
            L::const_check_1,  L::const_check_2_width, L::const_check_2_limit, L::const_check_2_end,             \
            L::const_check_3,  L::const_check_4,       L::const_check_5,       L::const_check_6,                 \
            L::const_check_7,  L::const_check_8,       L::const_check_9,       L::const_check_10,                \
            L::const_check_11, L::const_check_12,      L::const_check_13,      L::const_check_14,                \
            L::const_check_15, L::const_check_16,      L::const_check_17,      L::const_check_18,                \
            L::const_check_19, L::const_check_20,      L::const_check_21,      L::const_check_22,                \
            L::const_check_23, L::const_check_24,      L::const_check_25,      L::const_check_26,                \
            L::const_check_27, L::const_check_28,      L::const_check_29,      L::const_check_30,                \
            L::const_check_31, L::const_check_32,      L::const_check_33,      L::const_check_34,                \
            L::const_check_35, L::const_check_36,      L::const_check_37,      L::const_check_38,                \
            L::const_check_39, L::const_check_40,      L::const_check_41,      L::const_check_42};               \
        for (int k = 0; k < 44; ++k) s.check_text[k] = texts[k];                                                 \
        return s;                                                                                                \
    }()

#define NELTO_COUNTER_BODY_P(h, n) \
    void tamrelcorelib_a_##h##_p_##n(char* image) { model_##h::process<n>(image); }

// A counter body unit tamrelcorelib_a_<h>: its 28 process functions and 12 subprograms under the
// unit's own names, its tables and its registration function. The arguments after h are those
// of NELTO_COUNTER_BODY_SHAPE after L.
#define NELTO_COUNTER_BODY_UNIT(h, ...)                                                                           \
    namespace {                                                                                                   \
    constexpr ::nelto::cores::counter_body::Shape shape_##h =                                                     \
        NELTO_COUNTER_BODY_SHAPE(layout::tamrelcorelib_a_##h, __VA_ARGS__);                                       \
    using model_##h = ::nelto::cores::counter_body::Model<shape_##h>;                                             \
    namespace body_##h = ::nelto::cores::counter_body;                                                            \
    }                                                                                                             \
    extern "C" {                                                                                                  \
    NELTO_COUNTER_BODY_P(h, 0) NELTO_COUNTER_BODY_P(h, 1) NELTO_COUNTER_BODY_P(h, 2) NELTO_COUNTER_BODY_P(h, 3)   \
    NELTO_COUNTER_BODY_P(h, 4) NELTO_COUNTER_BODY_P(h, 5) NELTO_COUNTER_BODY_P(h, 6) NELTO_COUNTER_BODY_P(h, 7)   \
    NELTO_COUNTER_BODY_P(h, 8) NELTO_COUNTER_BODY_P(h, 9) NELTO_COUNTER_BODY_P(h, 10)                             \
    NELTO_COUNTER_BODY_P(h, 11) NELTO_COUNTER_BODY_P(h, 12) NELTO_COUNTER_BODY_P(h, 13)                           \
    NELTO_COUNTER_BODY_P(h, 14) NELTO_COUNTER_BODY_P(h, 15) NELTO_COUNTER_BODY_P(h, 16)                           \
    NELTO_COUNTER_BODY_P(h, 17) NELTO_COUNTER_BODY_P(h, 18) NELTO_COUNTER_BODY_P(h, 19)                           \
    NELTO_COUNTER_BODY_P(h, 20) NELTO_COUNTER_BODY_P(h, 21) NELTO_COUNTER_BODY_P(h, 22)                           \
    NELTO_COUNTER_BODY_P(h, 23) NELTO_COUNTER_BODY_P(h, 24) NELTO_COUNTER_BODY_P(h, 25)                           \
    NELTO_COUNTER_BODY_P(h, 26) NELTO_COUNTER_BODY_P(h, 27)                                                       \
    uint8_t tamrelcorelib_a_##h##_sub_3948911593_3212880686(char* image, int32_t x) {                             \
        return model_##h::decode_three_way_code(image, x);                                                        \
    }                                                                                                             \
    int32_t tamrelcorelib_a_##h##_sub_2820441677_3212880686(char* image, uint8_t direction) {                     \
        return model_##h::direction_to_add_mode(image, direction);                                                \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_351677023_3212880686(char* image, int32_t x) {                              \
        return model_##h::decode_two_way_code(image, x);                                                          \
    }                                                                                                             \
    uint8_t* tamrelcorelib_a_##h##_sub_3745044725_3212880686(char* image, vector_bounds* result) {                \
        return model_##h::initial_count_value(image, result);                                                     \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_487463972_3212880686(char* image, int32_t flag, const uint8_t* v,           \
                                                           const vector_bounds* vb) {                             \
        return model_##h::vector_equals_limit_const(image, flag, v, vb);                                          \
    }                                                                                                             \
    int32_t tamrelcorelib_a_##h##_sub_4233505506_3212880686(                                                      \
        char* image, int32_t p1, int32_t p2, const uint8_t* v1, const vector_bounds* v1b, const uint8_t* v2,      \
        const vector_bounds* v2b, uint8_t p7, const uint8_t* v3, const vector_bounds* v3b, int32_t p10,           \
        const uint8_t* v4, const vector_bounds* v4b, const uint8_t* v5, const vector_bounds* v5b, uint8_t p15,     \
        uint8_t p16, uint8_t p17, int32_t p18, int32_t p19, int32_t p20, int32_t p21, int32_t p22, int32_t p23,   \
        int32_t p24, int32_t p25, int32_t p26, int32_t p27, int32_t p28, int32_t p29, int32_t p30, int32_t p31,   \
        int32_t p32, int32_t p33, int32_t p34, int32_t p35) {                                                     \
        return model_##h::check(image, p1, p2, v1, v1b, v2, v2b, p7, v3, v3b, p10, v4, v4b, v5, v5b, p15, p16,    \
                                p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32,   \
                                p33, p34, p35);                                                                   \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_1704460758_3212880686(char* image) { return body_##h::constant_true(image); } \
    uint8_t tamrelcorelib_a_##h##_sub_3622601729_3212880686(char* image) {                                        \
        return body_##h::constant_false(image);                                                                   \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_1016786276_3212880686(char* image, uint8_t c) {                             \
        return body_##h::char_to_lower(image, c);                                                                 \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_3433867965_3212880686(char* image, const uint8_t* s,                        \
                                                            const vector_bounds* sb, const uint8_t* t,            \
                                                            const vector_bounds* tb) {                            \
        return body_##h::strings_equal_ignore_case(image, s, sb, t, tb);                                          \
    }                                                                                                             \
    uint8_t* tamrelcorelib_a_##h##_sub_4289072985_3212880686(char* image, vector_bounds* result,                  \
                                                             const uint8_t* s, const vector_bounds* sb,           \
                                                             const uint8_t* t, const vector_bounds* tb,           \
                                                             int32_t flag) {                                      \
        return model_##h::select_on_name_match(image, result, s, sb, t, tb, flag);                                \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_1784850303_3212880686(char* image, const uint8_t* s,                        \
                                                            const vector_bounds* sb) {                            \
        return body_##h::string_is_all_zero_chars(image, s, sb);                                                  \
    }                                                                                                             \
    }                                                                                                             \
    namespace {                                                                                                   \
    const auto processes_##h = qni::make_folded_process_table(model_##h::folded_parameters,                     \
        &tamrelcorelib_a_##h##_p_0, &tamrelcorelib_a_##h##_p_1, &tamrelcorelib_a_##h##_p_2,                       \
        &tamrelcorelib_a_##h##_p_3, &tamrelcorelib_a_##h##_p_4, &tamrelcorelib_a_##h##_p_5,                       \
        &tamrelcorelib_a_##h##_p_6, &tamrelcorelib_a_##h##_p_7, &tamrelcorelib_a_##h##_p_8,                       \
        &tamrelcorelib_a_##h##_p_9, &tamrelcorelib_a_##h##_p_10, &tamrelcorelib_a_##h##_p_11,                     \
        &tamrelcorelib_a_##h##_p_12, &tamrelcorelib_a_##h##_p_13, &tamrelcorelib_a_##h##_p_14,                    \
        &tamrelcorelib_a_##h##_p_15, &tamrelcorelib_a_##h##_p_16, &tamrelcorelib_a_##h##_p_17,                    \
        &tamrelcorelib_a_##h##_p_18, &tamrelcorelib_a_##h##_p_19, &tamrelcorelib_a_##h##_p_20,                    \
        &tamrelcorelib_a_##h##_p_21, &tamrelcorelib_a_##h##_p_22, &tamrelcorelib_a_##h##_p_23,                    \
        &tamrelcorelib_a_##h##_p_24, &tamrelcorelib_a_##h##_p_25, &tamrelcorelib_a_##h##_p_26,                    \
        &tamrelcorelib_a_##h##_p_27);                                                                             \
    const auto subprograms_##h = qni::make_subprogram_table(                                                      \
        &tamrelcorelib_a_##h##_sub_3948911593_3212880686, &tamrelcorelib_a_##h##_sub_2820441677_3212880686,       \
        &tamrelcorelib_a_##h##_sub_351677023_3212880686, &tamrelcorelib_a_##h##_sub_3745044725_3212880686,        \
        &tamrelcorelib_a_##h##_sub_487463972_3212880686, &tamrelcorelib_a_##h##_sub_4233505506_3212880686,        \
        &tamrelcorelib_a_##h##_sub_1704460758_3212880686, &tamrelcorelib_a_##h##_sub_3622601729_3212880686,       \
        &tamrelcorelib_a_##h##_sub_1016786276_3212880686, &tamrelcorelib_a_##h##_sub_3433867965_3212880686,       \
        &tamrelcorelib_a_##h##_sub_4289072985_3212880686, &tamrelcorelib_a_##h##_sub_1784850303_3212880686);      \
    }                                                                                                             \
    extern "C" void tamrelcorelib_a_##h##_init(void) {                                                            \
        qni::register_unit("tamrelcorelib_a_" #h, NELTO_CORE_DATA_FILE(h), processes_##h, subprograms_##h);       \
    }
