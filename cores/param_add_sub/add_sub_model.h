// param_add_sub: the IP cores' adder/subtractor model, written once for every specialisation. A
// specialisation folds in its width, its operand-type and add-mode codes, which controls follow
// their port and its form (a counter's adder shows its sum on s and takes its carry from c_in; a
// stand-alone adder leaves s at 'X' and takes the carry from not add), and the places of its
// objects in the instance image (its Shape).
//
// The sum or difference is numeric_std arithmetic on operands extended by two elements according
// to the operand type; an operand or a tested control holding 'U', 'X', 'Z', 'W' or '-' makes the
// whole sum 'X'. The result is registered by the core's param_register instance, which the
// data file's netlist binds to reg_d and reg_q.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cores/core_utility/core_utility_package.h"
#include "cores/models/core_unit.h"
#include "cores/models/process_access.h"
#include "layout/tamrelcorelib_p_1837083571.h"
#include "platform/stdpkg/numeric_std.h"

namespace nelto::cores::param_add_sub {

// Processes 0 to 14 drive one control each (process 9 copies b, a vector).
inline constexpr int kControls = 15;
inline constexpr int kCopyB = 9, kCarryIn = 13;
// The controls that a specialisation may wire to the ports sclr, ce and add.
inline constexpr int kSclrControl = 3, kCeControl = 6, kAddControl = 10;

// The decoded positions of operand types and add modes (the core utility package's decoders).
enum : uint8_t { kSignedPosition = 0, kUnsignedPosition = 1, kPinPosition = 2 };
enum : uint8_t { kAddPosition = 0, kSubtractPosition = 1, kPinModePosition = 2 };

struct Shape {
    int32_t width;
    int32_t operand_type;  // the folded codes, compared with the core utility package's codes
    int32_t add_mode;
    bool counter;  // counter form: s shows the sum and the carry follows c_in
    std::size_t a, b, clk, add, c_in;
    // Processes 0 to 14: the port each one follows (0: it drives control_value once).
    std::size_t control_port[kControls];
    uint8_t control_value[kControls];
    std::size_t control_driver[kControls];
    std::size_t control_wait[kControls];
    std::size_t ce_int, sum_int, reg_q, sum_copy, b_int, add_reg_ce, add_int, bypass_int, bypass_via_adder, c_in_int,
        b_in_int, a_signed_int, b_signed_int, aclr_int, aclr_extra, aset_int, aset_extra;
    std::size_t flag[3];  // c_out_int, b_out_int, ovfl_int
    // Process 15.
    std::size_t reg_d_driver, reg_aclr_driver, reg_aset_driver, sum_driver, flag_driver[3], arithmetic_wait;
    std::size_t add_reg_driver, add_reg_wait, sum_wide_driver, sum_wide_wait, sum_copy_driver, sum_copy_wait,
        q_driver, q_wait, s_driver, s_wait;
    std::size_t watch_wait[3], flag_copy_driver[3], flag_copy_wait[3];
    std::size_t flag_output_driver[6];  // processes 23, 24, 27, 28, 31, 32
    std::size_t output_delay, a_type_decoded, b_type_decoded, add_mode_decoded, b_value_limit, text_string;
    std::size_t a_ext, b_ext, carry, partial, result;
    std::size_t check_text[51];  // rule 46 has two texts, 46a and 46b
};

// check_add_sub_params' texts, in image order (rule 46's two texts are entries 45 and 46).
inline constexpr int32_t kCheckLength[51] = {53, 53, 78, 78, 53, 41, 70, 70, 133, 65, 65, 68, 69, 71, 68, 69, 71,
                                             68, 70, 66, 67, 70, 61, 61, 68, 68, 69, 68, 68, 69, 68, 101, 51, 73,
                                             60, 104, 87, 47, 75, 70, 81, 79, 80, 81, 150, 67, 90, 155, 72, 94, 98};

// The larger of two widths, y when they are equal.
inline int32_t max_of_widths(char*, int32_t x, int32_t y) { return x > y ? x : y; }
inline int32_t value_if_below_two(char*, int32_t x, int32_t y) { return y < 2 ? x : 0; }
inline uint8_t either_nonzero(char*, int32_t x, int32_t y) { return x != 0 || y != 0; }

template <Shape S>
struct Model {
    static constexpr int32_t W = S.width;
    static constexpr int32_t X = S.width + 2;  // the extended operands, indexed W+1 downto 0

    // The parameters folded into the code: the widths and the output's index range, the operand
    // type, the add mode, the form (a counter's adder shows its sum on s and takes its carry from
    // c_in) and the controls that follow their port.
    static constexpr qni_folded_parameter folded_parameters[] = {
        {"c_a_width", W},
        {"c_b_width", W},
        {"c_out_width", W},
        {"c_low_bit", 0},
        {"c_high_bit", W - 1},
        {"c_a_type", S.operand_type},
        {"c_b_type", S.operand_type},
        {"c_add_mode", S.add_mode},
        {"c_has_s", S.counter},
        {"c_has_c_in", S.counter},
        {"c_has_add", S.control_port[kAddControl] != 0},
        {"c_has_ce", S.control_port[kCeControl] != 0},
        {"c_has_sclr", S.control_port[kSclrControl] != 0},
    };

    static int32_t utility_code(std::size_t offset) {
        int32_t v;
        std::memcpy(&v, TAMRELCORELIB_P_1837083571 + offset, sizeof v);
        return v;
    }

    // Processes 0 to 14.
    template <int P>
    static void control_process(char* image) {
        using namespace models;
        if constexpr (P == kCopyB) {
            drive(image, S.control_driver[P], value_at(image, S.b), W);
            arm(image, S.control_wait[P]);
        } else if constexpr (P == kCarryIn && !S.counter) {
            drive_one(image, S.control_driver[P], logic_not(logic_at(image, S.add_int)));
            arm(image, S.control_wait[P]);
        } else if constexpr (S.control_port[P] != 0) {
            drive_one(image, S.control_driver[P], logic_at(image, S.control_port[P]));
            arm(image, S.control_wait[P]);
        } else {
            drive_one(image, S.control_driver[P], S.control_value[P]);
        }
    }

    // The two extension elements of an operand: sign or zero extension by its type.
    static void extend(uint8_t* ext, const uint8_t* operand, uint8_t sign_select, bool type_signed,
                       bool type_unsigned) {
        if (type_signed || (!type_unsigned && sign_select == QNI_1)) {
            ext[0] = ext[1] = operand[0];
        } else if (type_unsigned) {
            ext[0] = ext[1] = QNI_0;
        } else if (sign_select == QNI_0) {
            ext[0] = ext[1] = QNI_0;
        } else if (sign_select == QNI_X) {
            ext[0] = ext[1] = QNI_X;
        }  // any other value keeps the two elements as they were
        std::memcpy(ext + 2, operand, W);
    }

    static const uint8_t* arithmetic_op(decltype(&ieee_numeric_std_add_signed) op, const uint8_t* l,
                                        const uint8_t* r) {
        const vector_bounds b = models::downto(X);
        vector_bounds result{};
        const uint8_t* out = op(IEEE_P_1242562249, &result, l, &b, r, &b);
        models::check_length(X, result);
        return out;
    }

    static void drive_flags(char* image, uint8_t value) {
        for (std::size_t driver : S.flag_driver) models::drive_one(image, driver, value);
    }

    // Process 15: the arithmetic.
    static void arithmetic(char* image) {
        using namespace models;
        const bool type_signed = S.operand_type == utility_code(layout::tamrelcorelib_p_1837083571::const_operand_signed_code);
        const bool type_unsigned =
            S.operand_type == utility_code(layout::tamrelcorelib_p_1837083571::const_operand_unsigned_code);
        const bool mode_add = S.add_mode == utility_code(layout::tamrelcorelib_p_1837083571::const_mode_add_code);
        const bool mode_subtract =
            S.add_mode == utility_code(layout::tamrelcorelib_p_1837083571::const_mode_subtract_code);
        const bool mode_pin = S.add_mode == utility_code(layout::tamrelcorelib_p_1837083571::const_mode_pin_code);
        const uint8_t add = logic_at(image, S.add_int), bypass = logic_at(image, S.bypass_int);
        const uint8_t via_adder = logic_at(image, S.bypass_via_adder), c_in = logic_at(image, S.c_in_int),
                      b_in = logic_at(image, S.b_in_int);
        const bool is_add = (mode_pin && add == QNI_1) || mode_add;
        const bool is_sub = (mode_pin && add == QNI_0) || mode_subtract;

        // 1, 2: the register's data and its two asynchronous controls.
        drive(image, S.reg_d_driver, bypass == QNI_1 ? value_at(image, S.b) : value_at(image, S.sum_copy), W);
        drive_one(image, S.reg_aclr_driver, logic_or(logic_at(image, S.aclr_int), logic_at(image, S.aclr_extra)));
        drive_one(image, S.reg_aset_driver, logic_or(logic_at(image, S.aset_int), logic_at(image, S.aset_extra)));

        // 3: the carry into bit 0 (element position X - 1).
        uint8_t* carry = &at<uint8_t>(image, S.carry);
        std::memset(carry, QNI_0, X);
        if (bypass == QNI_1) {
            carry[X - 1] = c_in;
        } else if (c_in != QNI_0) {
            if (is_add) carry[X - 1] = c_in;
        } else if ((mode_pin && add == QNI_0) || (b_in != QNI_1 && mode_subtract)) {
            carry[X - 1] = logic_not(b_in);
        }

        // 4: the extended operands.
        uint8_t* a_ext = &at<uint8_t>(image, S.a_ext);
        uint8_t* b_ext = &at<uint8_t>(image, S.b_ext);
        extend(a_ext, value_at(image, S.a), logic_at(image, S.a_signed_int), type_signed, type_unsigned);
        extend(b_ext, value_at(image, S.b_int), logic_at(image, S.b_signed_int), type_signed, type_unsigned);

        uint8_t* partial = &at<uint8_t>(image, S.partial);
        uint8_t* result = &at<uint8_t>(image, S.result);
        if (via_adder == QNI_0 && bypass == QNI_1) {  // 5: bypass without the adder
            drive(image, S.sum_driver, b_ext + 2, W);
            drive_flags(image, is_x(b_ext, X) ? QNI_X : QNI_0);
        } else if (is_x(a_ext, X) || is_x(b_ext, X) || is_x(add) || is_x(bypass) || is_x(carry, X)) {  // 6
            drive(image, S.sum_driver, filled(W, QNI_X), W);
            drive_flags(image, QNI_X);
        } else if (via_adder == QNI_1 && bypass == QNI_1) {  // 7: bypass through the adder
            std::memcpy(partial, arithmetic_op(&ieee_numeric_std_add_signed, b_ext, carry), X);
            drive(image, S.sum_driver, partial + 2, W);
        } else {  // 8
            if (is_add || is_sub) std::memcpy(partial, arithmetic_op(&ieee_numeric_std_add_signed, b_ext, carry), X);
            if (is_add) std::memcpy(result, arithmetic_op(&ieee_numeric_std_add_signed, a_ext, partial), X);
            else if (is_sub) std::memcpy(result, arithmetic_op(&ieee_numeric_std_sub_signed, a_ext, partial), X);
            drive(image, S.sum_driver, result + 2, W);
        }
        arm(image, S.arithmetic_wait);
    }

    // Process 16: add_reg takes add_int while its enable is '1', clk is '1' and clk was '0'.
    static void add_register(char* image) {
        using namespace models;
        if (logic_at(image, S.add_reg_ce) == QNI_1 && logic_at(image, S.clk) == QNI_1 &&
            last_logic_at(image, S.clk) == QNI_0)
            drive_one(image, S.add_reg_driver, logic_at(image, S.add_int));
        arm(image, S.add_reg_wait);
    }

    // Process 17: the low half of the 2W-element signal follows the sum.
    static void sum_wide_copy(char* image) {
        models::drive_elements(image, S.sum_wide_driver, W, models::value_at(image, S.sum_int), W);
        models::arm(image, S.sum_wide_wait);
    }

    static void sum_copy(char* image) {
        models::drive(image, S.sum_copy_driver, models::value_at(image, S.sum_int), W);
        models::arm(image, S.sum_copy_wait);
    }

    // Process 19: q follows the register after the output delay, inertial.
    static void output(char* image) {
        models::drive_inertial(image, S.q_driver, models::value_at(image, S.reg_q), W,
                               models::time_at(image, S.output_delay));
        models::arm(image, S.q_wait);
    }

    // Process 20: s shows the sum in a counter; a stand-alone adder drives it 'X' once.
    static void s_output(char* image) {
        if constexpr (S.counter) {
            models::drive_port(image, S.s_driver, models::value_at(image, S.sum_int), W);
            models::arm(image, S.s_wait);
        } else {
            models::drive_port(image, S.s_driver, models::filled(W, QNI_X), W);
        }
    }

    // Processes 21, 25, 29: they look at the clock and the clock enable of a registered flag
    // that this form does not build, and drive nothing.
    template <int K>
    static void flag_watch(char* image) {
        const bool clocked = models::rising_edge(image, S.clk) && models::logic_at(image, S.ce_int) == QNI_1;
        (void)clocked;
        models::arm(image, S.watch_wait[K]);
    }

    // Processes 22, 26, 30.
    template <int K>
    static void flag_copy(char* image) {
        models::drive_one(image, S.flag_copy_driver[K], models::logic_at(image, S.flag[K]));
        models::arm(image, S.flag_copy_wait[K]);
    }

    // Processes 23, 24, 27, 28, 31, 32: the six flag outputs are 'X'.
    template <int K>
    static void flag_output(char* image) {
        models::drive_port_one(image, S.flag_output_driver[K], QNI_X);
    }

    // full_precision_width: the width of the exact result for the decoded types and mode.
    static int32_t full_precision_width(char* image) {
        const uint8_t a_type = models::at<uint8_t>(image, S.a_type_decoded);
        const uint8_t b_type = models::at<uint8_t>(image, S.b_type_decoded);
        const uint8_t mode = models::at<uint8_t>(image, S.add_mode_decoded);
        const int32_t m = max_of_widths(image, W, W);
        const bool a_unsigned = a_type == kUnsignedPosition, b_unsigned = b_type == kUnsignedPosition;
        if (a_unsigned && b_unsigned) return mode == kPinModePosition ? m + 2 : m + 1;
        if (a_type == kSignedPosition && b_type == kSignedPosition) return m + 1;
        if (a_unsigned != b_unsigned) return m + 2;
        return m + 1;
    }

    static int32_t check(char* image, int32_t p1, int32_t p2, int32_t p3, int32_t p4, int32_t p5, uint8_t p6,
                         uint8_t p7, uint8_t p8, int32_t p9, const uint8_t*, const vector_bounds*, const uint8_t*,
                         const vector_bounds*, const uint8_t*, const vector_bounds*, uint8_t p16, int32_t p17,
                         int32_t, int32_t, int32_t p20, int32_t p21, int32_t p22, int32_t p23, int32_t p24,
                         int32_t p25, int32_t p26, int32_t p27, int32_t p28, int32_t p29, int32_t p30, int32_t p31,
                         int32_t p32, int32_t p33, int32_t p34, int32_t p35, int32_t p36, int32_t p37, int32_t p38,
                         int32_t p39, int32_t p40, int32_t p41, int32_t p42, int32_t p43, int32_t p44) {
        const auto text = [&](int entry) { return image + S.check_text[entry]; };
        // Rules 1 to 45 use entries 0 to 44; rule 46 entries 45 and 46; rules 47 to 50 entries 47 to 50.
        const auto report = [&](int rule, int32_t severity) {
            const int entry = rule <= 45 ? rule - 1 : rule;
            qni_report(text(entry), kCheckLength[entry], severity);
        };
        const auto not_flag = [](int32_t v) { return v != 0 && v != 1; };
        const bool add_or_pin = p6 == kAddPosition || p6 == kPinModePosition;
        if (p1 < 1 || p1 > 258) report(1, severity_failure);
        if (p2 < 1 || p2 > 258) report(2, severity_failure);
        if (p1 <= 1 && (p7 == kSignedPosition || p7 == kPinPosition)) report(3, severity_failure);
        if (p2 <= 1 && (p8 == kSignedPosition || p8 == kPinPosition)) report(4, severity_failure);
        if (p5 != int64_t(p3) - 1) report(5, severity_failure);  // in 64 bits: P3 may be INTEGER'LOW
        if (p4 != 0) report(6, severity_failure);
        if (not_flag(p9)) report(7, severity_failure);
        if (not_flag(p17)) report(8, severity_failure);
        if (not_flag(p20)) report(9, severity_warning);
        const int32_t flags[] = {p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34};
        for (int k = 0; k < 13; ++k)
            if (not_flag(flags[k])) report(10 + k, severity_failure);
        if (p35 != 0) report(23, severity_failure);
        if (p36 != 0) report(24, severity_failure);
        const int32_t controls[] = {p37, p38, p39, p40, p41, p42};
        for (int k = 0; k < 6; ++k)
            if (not_flag(controls[k])) report(25 + k, severity_failure);
        if (p44 != 0) report(31, severity_failure);
        if (p43 != 0) report(32, severity_warning);
        if (p22 != 1 && p23 != 1) report(33, severity_warning);
        if (p6 == kPinModePosition && p33 == 0) report(34, severity_failure);
        if (p6 != kPinModePosition && p33 == 1) report(35, severity_failure);
        if (add_or_pin && (p27 != 0 || p28 != 0 || p29 != 0)) report(36, severity_failure);
        if (!add_or_pin && (p24 != 0 || p25 != 0 || p26 != 0)) report(37, severity_failure);
        if (p3 < max_of_widths(image, p1, p2)) report(38, severity_error);
        const int32_t full = full_precision_width(image);
        if (p3 > full) report(39, severity_failure);
        if ((p30 == 1 || p31 == 1) && (p7 != kSignedPosition || p8 != kSignedPosition)) report(40, severity_failure);
        if ((p25 == 1 || p28 == 1 || p26 == 1 || p29 == 1) && (p7 != kUnsignedPosition || p8 != kUnsignedPosition))
            report(41, severity_failure);
        if (p3 >= full && (p30 != 0 || p31 != 0)) report(42, severity_failure);
        if (p3 >= full && (p25 != 0 || p26 != 0)) report(43, severity_failure);
        if (p3 >= full && (p28 != 0 || p29 != 0)) report(44, severity_failure);
        const int32_t limit = models::at<int32_t>(image, S.b_value_limit);
        if (p9 == 1 && p8 == kSignedPosition && uint32_t(limit) < uint32_t(p2)) report(45, severity_warning);
        if ((p37 != 0 || p38 != 0 || p39 != 0) && (p40 != 0 || p41 != 0 || p42 != 0)) {
            const auto* string_type = reinterpret_cast<const qni_type*>(image + S.text_string);
            const vector_bounds first{1, kCheckLength[45], 1, kCheckLength[45]};
            const vector_bounds second{1, kCheckLength[46], 1, kCheckLength[46]};
            vector_bounds joined{};
            const auto* message = static_cast<const char*>(qni_base_array_concat(
                nullptr, &joined, string_type, 'a', text(45), &first, 'a', text(46), &second, 'e'));
            qni_report(message, kCheckLength[45] + kCheckLength[46], severity_warning);
        }
        if (p21 > 1 && (p22 != 0 || p25 != 0 || p28 != 0 || p30 != 0)) report(47, severity_failure);
        if (p21 > 1 && p32 == 1 && p34 == 1 && p16 != 1) report(48, severity_failure);
        if (p21 > 1 && (p37 == 1 || p38 == 1 || p39 == 1)) report(49, severity_warning);
        if (p21 > 1 && (p41 == 1 || p42 == 1)) report(50, severity_warning);
        return 0;
    }
};

}  // namespace nelto::cores::param_add_sub

// The Shape of an adder/subtractor unit whose data file names its objects as the generator
// writes them. follows_*: which of add, ce and sclr the unit follows; wait_*: the wait entries of
// processes 3, 6, 10, 12 and 20 (0 where the process drives once); sum_wide: the driver of the
// 2W-element signal's slice.
#define NELTO_ADD_SUB_SHAPE(L, shape_width, shape_type, shape_mode, shape_counter, follows_add, follows_ce,      \
                            follows_sclr, wait_3, wait_6, wait_10, wait_12, wait_20, sum_wide)                    \
    [] {                                                                                                         \
        ::nelto::cores::param_add_sub::Shape s{};                                                                \
        s.width = shape_width;                                                                                   \
        s.operand_type = shape_type;                                                                             \
        s.add_mode = shape_mode;                                                                                 \
        s.counter = shape_counter;                                                                               \
        s.a = L::sig_a;                                                                                          \
        s.b = L::sig_b;                                                                                          \
        s.clk = L::sig_clk;                                                                                      \
        s.add = L::sig_add;                                                                                      \
        s.c_in = L::sig_c_in;                                                                                    \
        const std::size_t drivers[] = {                                                                          \
            L::drv_bypass_control_bypass_int,    L::drv_bypass_mode_control_bypass_via_adder,                   \
            L::drv_a_signed_control_a_signed_int, L::drv_sclr_control_sclr_int,                                  \
            L::drv_b_signed_control_b_signed_int, L::drv_aclr_control_aclr_int,                                  \
            L::drv_ce_control_ce_int,             L::drv_aclr_extra_control_aclr_extra,                          \
            L::drv_aset_control_aset_int,         L::drv_b_copy_b_int,                                           \
            L::drv_add_control_add_int,           L::drv_aset_extra_control_aset_extra,                          \
            L::drv_add_reg_ce_control_add_reg_ce, L::drv_c_in_control_c_in_int,                                  \
            L::drv_b_in_control_b_in_int};                                                                       \
        for (int k = 0; k < ::nelto::cores::param_add_sub::kControls; ++k) {                                     \
            s.control_driver[k] = drivers[k];                                                                    \
            s.control_value[k] = QNI_0;                                                                          \
        }                                                                                                        \
        s.control_value[6] = s.control_value[10] = s.control_value[12] = s.control_value[14] = QNI_1;            \
        s.control_port[3] = follows_sclr ? L::sig_sclr : 0;                                                      \
        s.control_port[6] = s.control_port[12] = follows_ce ? L::sig_ce : 0;                                     \
        s.control_port[10] = follows_add ? L::sig_add : 0;                                                       \
        s.control_port[13] = shape_counter ? L::sig_c_in : 0;                                                    \
        s.control_wait[3] = wait_3;                                                                              \
        s.control_wait[6] = wait_6;                                                                              \
        s.control_wait[9] = L::wait_b_copy_0;                                                                    \
        s.control_wait[10] = wait_10;                                                                            \
        s.control_wait[12] = wait_12;                                                                            \
        s.control_wait[13] = L::wait_c_in_control_0;                                                             \
        s.ce_int = L::sig_ce_int;                                                                                \
        s.sum_int = L::sig_sum_int;                                                                              \
        s.reg_q = L::sig_reg_q;                                                                                  \
        s.sum_copy = L::sig_sum_copy;                                                                            \
        s.b_int = L::sig_b_int;                                                                                  \
        s.add_reg_ce = L::sig_add_reg_ce;                                                                        \
        s.add_int = L::sig_add_int;                                                                              \
        s.bypass_int = L::sig_bypass_int;                                                                        \
        s.bypass_via_adder = L::sig_bypass_via_adder;                                                            \
        s.c_in_int = L::sig_c_in_int;                                                                            \
        s.b_in_int = L::sig_b_in_int;                                                                            \
        s.a_signed_int = L::sig_a_signed_int;                                                                    \
        s.b_signed_int = L::sig_b_signed_int;                                                                    \
        s.aclr_int = L::sig_aclr_int;                                                                            \
        s.aclr_extra = L::sig_aclr_extra;                                                                        \
        s.aset_int = L::sig_aset_int;                                                                            \
        s.aset_extra = L::sig_aset_extra;                                                                        \
        s.flag[0] = L::sig_c_out_int;                                                                            \
        s.flag[1] = L::sig_b_out_int;                                                                            \
        s.flag[2] = L::sig_ovfl_int;                                                                             \
        s.reg_d_driver = L::drv_arithmetic_reg_d;                                                                \
        s.reg_aclr_driver = L::drv_arithmetic_reg_aclr;                                                          \
        s.reg_aset_driver = L::drv_arithmetic_reg_aset;                                                          \
        s.sum_driver = L::drv_arithmetic_sum_int;                                                                \
        s.flag_driver[0] = L::drv_arithmetic_c_out_int;                                                          \
        s.flag_driver[1] = L::drv_arithmetic_b_out_int;                                                          \
        s.flag_driver[2] = L::drv_arithmetic_ovfl_int;                                                           \
        s.arithmetic_wait = L::wait_arithmetic_0;                                                                \
        s.add_reg_driver = L::drv_add_register_add_reg;                                                          \
        s.add_reg_wait = L::wait_add_register_0;                                                                 \
        s.sum_wide_driver = sum_wide;                                                                            \
        s.sum_wide_wait = L::wait_sum_wide_copy_0;                                                               \
        s.sum_copy_driver = L::drv_sum_copy_process_sum_copy;                                                    \
        s.sum_copy_wait = L::wait_sum_copy_process_0;                                                            \
        s.q_driver = L::drv_output_q;                                                                            \
        s.q_wait = L::wait_output_0;                                                                             \
        s.s_driver = L::drv_s_output_s;                                                                          \
        s.s_wait = wait_20;                                                                                      \
        s.watch_wait[0] = L::wait_carry_watch_0;                                                                 \
        s.watch_wait[1] = L::wait_borrow_watch_0;                                                                \
        s.watch_wait[2] = L::wait_overflow_watch_0;                                                              \
        s.flag_copy_driver[0] = L::drv_carry_copy_c_out_copy;                                                    \
        s.flag_copy_driver[1] = L::drv_borrow_copy_b_out_copy;                                                   \
        s.flag_copy_driver[2] = L::drv_overflow_copy_ovfl_copy;                                                  \
        s.flag_copy_wait[0] = L::wait_carry_copy_0;                                                              \
        s.flag_copy_wait[1] = L::wait_borrow_copy_0;                                                             \
        s.flag_copy_wait[2] = L::wait_overflow_copy_0;                                                           \
        const std::size_t flag_outputs[] = {L::drv_c_out_output_c_out,     L::drv_q_c_out_output_q_c_out,        \
                                            L::drv_b_out_output_b_out,     L::drv_q_b_out_output_q_b_out,        \
                                            L::drv_ovfl_output_ovfl,       L::drv_q_ovfl_output_q_ovfl};        \
        for (int k = 0; k < 6; ++k) s.flag_output_driver[k] = flag_outputs[k];                                   \
        s.output_delay = L::const_output_delay;                                                                  \
        s.a_type_decoded = L::const_a_type_decoded;                                                              \
        s.b_type_decoded = L::const_b_type_decoded;                                                              \
        s.add_mode_decoded = L::const_add_mode_decoded;                                                          \
        s.b_value_limit = L::const_b_value_limit;                                                                \
        s.text_string = L::type_text_string;                                                                     \
        s.a_ext = L::var_a_ext;                                                                                  \
        s.b_ext = L::var_b_ext;                                                                                  \
        s.carry = L::var_carry;                                                                                  \
        s.partial = L::var_partial;                                                                              \
        s.result = L::var_result;                                                                                \
        const std::size_t texts[] = {                                                                            \
            L::const_check_1,  L::const_check_2,  L::const_check_3,   L::const_check_4,   L::const_check_5,      \
            L::const_check_6,  L::const_check_7,  L::const_check_8,   L::const_check_9,   L::const_check_10,     \
            L::const_check_11, L::const_check_12, L::const_check_13,  L::const_check_14,  L::const_check_15,     \
            L::const_check_16, L::const_check_17, L::const_check_18,  L::const_check_19,  L::const_check_20,     \
            L::const_check_21, L::const_check_22, L::const_check_23,  L::const_check_24,  L::const_check_25,     \
            L::const_check_26, L::const_check_27, L::const_check_28,  L::const_check_29,  L::const_check_30,     \
            L::const_check_31, L::const_check_32, L::const_check_33,  L::const_check_34,  L::const_check_35,     \
            L::const_check_36, L::const_check_37, L::const_check_38,  L::const_check_39,  L::const_check_40,     \
            L::const_check_41, L::const_check_42, L::const_check_43,  L::const_check_44,  L::const_check_45,     \
            L::const_check_46a, L::const_check_46b, L::const_check_47, L::const_check_48, L::const_check_49,     \
            L::const_check_50};                                                                                  \
        for (int k = 0; k < 51; ++k) s.check_text[k] = texts[k];                                                 \
        return s;                                                                                                \
    }()

// An adder/subtractor unit tamrelcorelib_a_<h>: its 33 process functions and 5 subprograms under
// the unit's own names, its tables and its registration function. The arguments after h are
// those of NELTO_ADD_SUB_SHAPE after L.
#define NELTO_ADD_SUB_UNIT(h, ...)                                                                                \
    namespace {                                                                                                   \
    constexpr ::nelto::cores::param_add_sub::Shape shape_##h = NELTO_ADD_SUB_SHAPE(layout::tamrelcorelib_a_##h, __VA_ARGS__); \
    using model_##h = ::nelto::cores::param_add_sub::Model<shape_##h>;                                            \
    }                                                                                                             \
    extern "C" {                                                                                                  \
    void tamrelcorelib_a_##h##_p_0(char* image) { model_##h::control_process<0>(image); }                         \
    void tamrelcorelib_a_##h##_p_1(char* image) { model_##h::control_process<1>(image); }                         \
    void tamrelcorelib_a_##h##_p_2(char* image) { model_##h::control_process<2>(image); }                         \
    void tamrelcorelib_a_##h##_p_3(char* image) { model_##h::control_process<3>(image); }                         \
    void tamrelcorelib_a_##h##_p_4(char* image) { model_##h::control_process<4>(image); }                         \
    void tamrelcorelib_a_##h##_p_5(char* image) { model_##h::control_process<5>(image); }                         \
    void tamrelcorelib_a_##h##_p_6(char* image) { model_##h::control_process<6>(image); }                         \
    void tamrelcorelib_a_##h##_p_7(char* image) { model_##h::control_process<7>(image); }                         \
    void tamrelcorelib_a_##h##_p_8(char* image) { model_##h::control_process<8>(image); }                         \
    void tamrelcorelib_a_##h##_p_9(char* image) { model_##h::control_process<9>(image); }                         \
    void tamrelcorelib_a_##h##_p_10(char* image) { model_##h::control_process<10>(image); }                       \
    void tamrelcorelib_a_##h##_p_11(char* image) { model_##h::control_process<11>(image); }                       \
    void tamrelcorelib_a_##h##_p_12(char* image) { model_##h::control_process<12>(image); }                       \
    void tamrelcorelib_a_##h##_p_13(char* image) { model_##h::control_process<13>(image); }                       \
    void tamrelcorelib_a_##h##_p_14(char* image) { model_##h::control_process<14>(image); }                       \
    void tamrelcorelib_a_##h##_p_15(char* image) { model_##h::arithmetic(image); }                                \
    void tamrelcorelib_a_##h##_p_16(char* image) { model_##h::add_register(image); }                              \
    void tamrelcorelib_a_##h##_p_17(char* image) { model_##h::sum_wide_copy(image); }                             \
    void tamrelcorelib_a_##h##_p_18(char* image) { model_##h::sum_copy(image); }                                  \
    void tamrelcorelib_a_##h##_p_19(char* image) { model_##h::output(image); }                                    \
    void tamrelcorelib_a_##h##_p_20(char* image) { model_##h::s_output(image); }                                  \
    void tamrelcorelib_a_##h##_p_21(char* image) { model_##h::flag_watch<0>(image); }                             \
    void tamrelcorelib_a_##h##_p_22(char* image) { model_##h::flag_copy<0>(image); }                              \
    void tamrelcorelib_a_##h##_p_23(char* image) { model_##h::flag_output<0>(image); }                            \
    void tamrelcorelib_a_##h##_p_24(char* image) { model_##h::flag_output<1>(image); }                            \
    void tamrelcorelib_a_##h##_p_25(char* image) { model_##h::flag_watch<1>(image); }                             \
    void tamrelcorelib_a_##h##_p_26(char* image) { model_##h::flag_copy<1>(image); }                              \
    void tamrelcorelib_a_##h##_p_27(char* image) { model_##h::flag_output<2>(image); }                            \
    void tamrelcorelib_a_##h##_p_28(char* image) { model_##h::flag_output<3>(image); }                            \
    void tamrelcorelib_a_##h##_p_29(char* image) { model_##h::flag_watch<2>(image); }                             \
    void tamrelcorelib_a_##h##_p_30(char* image) { model_##h::flag_copy<2>(image); }                              \
    void tamrelcorelib_a_##h##_p_31(char* image) { model_##h::flag_output<4>(image); }                            \
    void tamrelcorelib_a_##h##_p_32(char* image) { model_##h::flag_output<5>(image); }                            \
    int32_t tamrelcorelib_a_##h##_sub_3102770453_3212880686(char* image, int32_t x, int32_t y) {                  \
        return ::nelto::cores::param_add_sub::max_of_widths(image, x, y);                                         \
    }                                                                                                             \
    int32_t tamrelcorelib_a_##h##_sub_1526902021_3212880686(char* image) {                                        \
        return model_##h::full_precision_width(image);                                                            \
    }                                                                                                             \
    int32_t tamrelcorelib_a_##h##_sub_3054439552_3212880686(                                                      \
        char* image, int32_t p1, int32_t p2, int32_t p3, int32_t p4, int32_t p5, uint8_t p6, uint8_t p7, uint8_t p8, \
        int32_t p9, const uint8_t* p10, const vector_bounds* p11, const uint8_t* p12, const vector_bounds* p13,   \
        const uint8_t* p14, const vector_bounds* p15, uint8_t p16, int32_t p17, int32_t p18, int32_t p19,         \
        int32_t p20, int32_t p21, int32_t p22, int32_t p23, int32_t p24, int32_t p25, int32_t p26, int32_t p27,   \
        int32_t p28, int32_t p29, int32_t p30, int32_t p31, int32_t p32, int32_t p33, int32_t p34, int32_t p35,   \
        int32_t p36, int32_t p37, int32_t p38, int32_t p39, int32_t p40, int32_t p41, int32_t p42, int32_t p43,   \
        int32_t p44) {                                                                                            \
        return model_##h::check(image, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, \
                                p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33,   \
                                p34, p35, p36, p37, p38, p39, p40, p41, p42, p43, p44);                           \
    }                                                                                                             \
    int32_t tamrelcorelib_a_##h##_sub_4123556158_3212880686(char* image, int32_t x, int32_t y) {                  \
        return ::nelto::cores::param_add_sub::value_if_below_two(image, x, y);                                    \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_1993747803_3212880686(char* image, int32_t x, int32_t y) {                  \
        return ::nelto::cores::param_add_sub::either_nonzero(image, x, y);                                        \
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
        &tamrelcorelib_a_##h##_p_27, &tamrelcorelib_a_##h##_p_28, &tamrelcorelib_a_##h##_p_29,                    \
        &tamrelcorelib_a_##h##_p_30, &tamrelcorelib_a_##h##_p_31, &tamrelcorelib_a_##h##_p_32);                   \
    const auto subprograms_##h = qni::make_subprogram_table(                                                      \
        &tamrelcorelib_a_##h##_sub_3102770453_3212880686, &tamrelcorelib_a_##h##_sub_1526902021_3212880686,       \
        &tamrelcorelib_a_##h##_sub_3054439552_3212880686, &tamrelcorelib_a_##h##_sub_4123556158_3212880686,       \
        &tamrelcorelib_a_##h##_sub_1993747803_3212880686);                                                        \
    }                                                                                                             \
    extern "C" void tamrelcorelib_a_##h##_init(void) {                                                            \
        qni::register_unit("tamrelcorelib_a_" #h, NELTO_CORE_DATA_FILE(h), processes_##h, subprograms_##h);       \
    }
