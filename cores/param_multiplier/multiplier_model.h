// param_multiplier: the IP cores' multiplier model, written once over its Shape (operand widths,
// the places of its objects in the instance image). Operand A is extended on the left by the
// image's one-element constant (zero extension: unsigned), operand B by its own leftmost element
// (signed); the two's complement product is resized to the configuration package's internal
// product width, registered at a rising clock edge under the clock enable, with the clear first,
// and a 16-element slice of it drives the output. Every assignment has zero delay.
//
// Three control processes feed the register's enable and clear: one copies the clock-enable
// input, one drives '0' once, one copies the link signal; the data file binds each to its target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cores/core_utility/core_utility_package.h"
#include "cores/models/core_unit.h"
#include "cores/models/process_access.h"
#include "cores/multiplier_config/multiplier_config_package.h"
#include "layout/ieee_p_2592010699.h"
#include "layout/tamrelcorelib_p_1705937335.h"
#include "layout/tamrelcorelib_p_1837083571.h"
#include "platform/stdpkg/numeric_std.h"
#include "platform/stdpkg/std_logic_signed.h"

namespace nelto::cores::param_multiplier {

// Width of the product signals: the package's internal_product_width must equal it.
inline constexpr int32_t kProduct = 128;
// Elements of the output slice.
inline constexpr int32_t kSlice = 16;
// Entries of latency_stage_count's stage array.
inline constexpr int32_t kStageEntries = 30;
// The core utility package's code of a signed operand (operand B is sign-extended).
inline constexpr int32_t kSignedOperandCode = 0;
// Registered stages: the one output register.
inline constexpr int32_t kLatency = 1;

struct Shape {
    int32_t a_width, b_width;
    std::size_t clk, a, b, ce;
    std::size_t a_ext, b_ext, ce_int, ctrl_link, product_full, product_stage, product_reg, sclr_int, product_out;
    std::size_t a_extension, slice_width, slice_low, output_left;
    std::size_t driver[10];
    std::size_t wait[10];  // 0 for process 3, which runs once
};

inline int32_t package_integer(const char* image, std::size_t offset) {
    int32_t v;
    std::memcpy(&v, image + offset, sizeof v);
    return v;
}

// An index of a (127 downto 0) signal, tested against its range; an index beyond INTEGER fails
// the same test.
inline int32_t checked_bit(int64_t index) {
    const int32_t i = index < 0 ? -1 : index > kProduct - 1 ? kProduct : int32_t(index);
    qni_vhdl_check_range_of_index(kProduct - 1, 0, -1, i);
    return i;
}

// RESIZE(SIGNED, internal_product_width), which must give kProduct elements.
inline const uint8_t* resized_to_product(const uint8_t* v, const vector_bounds& b) {
    namespace P = layout::tamrelcorelib_p_1705937335;
    vector_bounds rb{};
    const uint8_t* out = ieee_numeric_std_resize_signed(
        IEEE_P_1242562249, &rb, v, &b, package_integer(TAMRELCORELIB_P_1705937335, P::const_internal_product_width));
    models::check_length(kProduct, rb);
    return out;
}

// ---- subprograms (reached while the design is elaborated) ----

// The number of registered stages of a latency code: a code below latency_mask_base is the
// count itself; one at or above it is a bit mask of stages offset by the base, and the count is
// its number of ones among its bits_for_value low bits.
inline int32_t latency_stage_count(char*, int32_t code) {
    namespace P = layout::tamrelcorelib_p_1705937335;
    const char* package = TAMRELCORELIB_P_1705937335;
    const int32_t base = package_integer(package, P::const_latency_mask_base);
    const int32_t max_latency = package_integer(package, P::const_max_latency);
    if (code < base) return code;
    const auto m = int32_t(uint32_t(code) - uint32_t(base));  // base is 2**30: m lies in 0 .. 2**30 - 1
    int32_t stages[kStageEntries] = {};
    vector_bounds vb{};
    const uint8_t* mask = core_utility::int_to_bits(TAMRELCORELIB_P_1837083571, &vb, m, max_latency);
    for (int32_t i = 0; i < max_latency; ++i) {
        qni_vhdl_check_range_of_index(0, kStageEntries - 1, 1, i);
        qni_vhdl_check_range_of_index(vb.left, vb.right, vb.direction, i);
        const uint8_t element = mask[int64_t(vb.direction) * (int64_t(i) - vb.left)];
        stages[i] = multiplier_config::std_logic_is_one(TAMRELCORELIB_P_1705937335, element);
    }
    const int32_t n = core_utility::bits_for_value(TAMRELCORELIB_P_1837083571, m);
    int32_t sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        qni_vhdl_check_range_of_index(0, kStageEntries - 1, 1, i);
        sum += stages[i];
    }
    return sum;
}

// 48 elements (47 downto 0): elements 0 to n - 2 are '1', the rest '0'; n = 0 or 1 gives all
// '0', n < 0 or n > 48 all '1'. The first argument does not count.
inline uint8_t* low_ones_vector48(char*, vector_bounds* result, int32_t, int32_t n) {
    constexpr int32_t kWidth = 48;
    uint8_t* out = models::filled(kWidth, QNI_0);
    if (n != 0) {
        for (int32_t i = 0; i < kWidth; ++i) {
            if (i == int64_t(n) - 1) break;
            out[kWidth - 1 - i] = QNI_1;
        }
    }
    *result = models::downto(kWidth);
    return out;
}

// True when kind is the core utility package's unsigned operand code and the text holds one
// '1' between its runs of leading and trailing '0' (other characters are passed over uncounted):
// for a text of '0' and '1', a power of two.
inline uint8_t is_single_one_string(char*, const uint8_t* text, const vector_bounds* tb, int32_t kind) {
    namespace U = layout::tamrelcorelib_p_1837083571;
    if (kind != package_integer(TAMRELCORELIB_P_1837083571, U::const_operand_unsigned_code)) return 0;
    const int64_t n = tb->length > 0 ? tb->length : 0;
    int64_t leading = 0, trailing = 0;
    for (int64_t i = 0; i < n && text[i] != '1'; ++i) leading += text[i] == '0';
    for (int64_t i = n - 1; i >= 0 && text[i] != '1'; --i) trailing += text[i] == '0';
    return n - leading - trailing == 1;
}

template <Shape S>
struct Model {
    static constexpr int32_t AE = S.a_width + 1, BE = S.b_width + 1;

    // The parameters folded into the code: the operand widths, B's type, the output width and
    // the latency.
    static constexpr qni_folded_parameter folded_parameters[] = {{"c_a_width", S.a_width},
                                                                 {"c_b_width", S.b_width},
                                                                 {"c_b_type", kSignedOperandCode},
                                                                 {"c_out_width", kSlice},
                                                                 {"c_latency", kLatency}};

    static const qni_type* logic_vector_type() {
        return reinterpret_cast<const qni_type*>(IEEE_P_2592010699 + layout::ieee_p_2592010699::type_std_logic_vector);
    }

    // head & operand (E - 1 elements), E elements; the head is one element.
    template <int P, int32_t E>
    static void extend(char* image, uint8_t head, std::size_t operand) {
        const vector_bounds ob = models::downto(E - 1);
        vector_bounds jb{};
        const auto* joined = static_cast<const uint8_t*>(qni_base_array_concat(
            nullptr, &jb, logic_vector_type(), 'c', int32_t(head), 'a', models::value_at(image, operand), &ob, 'e'));
        models::check_length(E, jb);
        models::drive(image, S.driver[P], joined, E);
        models::arm(image, S.wait[P]);
    }

    template <int P>
    static void process(char* image) {
        using namespace models;
        if constexpr (P == 0) {
            extend<P, AE>(image, at<uint8_t>(image, S.a_extension), S.a);  // the extension constant (0 to 0)
        } else if constexpr (P == 1) {
            extend<P, BE>(image, logic_at(image, S.b), S.b);  // B's leftmost element
        } else if constexpr (P == 2) {
            drive_one(image, S.driver[P], logic_at(image, S.ce));
            arm(image, S.wait[P]);
        } else if constexpr (P == 3) {
            drive_one(image, S.driver[P], QNI_0);
        } else if constexpr (P == 4) {
            const vector_bounds ab = downto(AE), bb = downto(BE);
            vector_bounds pb{};
            const uint8_t* product = ieee_std_logic_signed_mult_stdv_stdv(
                IEEE_P_0774719531, &pb, value_at(image, S.a_ext), &ab, value_at(image, S.b_ext), &bb);
            drive(image, S.driver[P], resized_to_product(product, pb), kProduct);
            arm(image, S.wait[P]);
        } else if constexpr (P == 5) {
            drive(image, S.driver[P], value_at(image, S.product_full), kProduct);
            arm(image, S.wait[P]);
        } else if constexpr (P == 6) {
            drive_one(image, S.driver[P], logic_at(image, S.ctrl_link));
            arm(image, S.wait[P]);
        } else if constexpr (P == 7) {
            output_register(image);
        } else if constexpr (P == 8) {
            // The 16 elements from bit slice_width + slice_low - 1 down, as SIGNED(15 downto 0).
            const int64_t left = int64_t(at<int32_t>(image, S.slice_width)) + at<int32_t>(image, S.slice_low) - 1;
            const int32_t first = checked_bit(left);
            checked_bit(left - (kSlice - 1));
            drive(image, S.driver[P], resized_to_product(value_at(image, S.product_reg) + (kProduct - 1 - first), downto(kSlice)),
                  kProduct);
            arm(image, S.wait[P]);
        } else {
            // The output port: bits output_left down to output_left - 15 of product_out.
            const int64_t left = at<int32_t>(image, S.output_left);
            const int32_t first = checked_bit(left);
            checked_bit(left - (kSlice - 1));
            drive_port(image, S.driver[P], value_at(image, S.product_out) + (kProduct - 1 - first), kSlice);
            arm(image, S.wait[P]);
        }
    }

    // Process 7: at a rising edge, the clear loads zeros, else the enable loads the product; both
    // act only at '1'.
    static void output_register(char* image) {
        using namespace models;
        if (rising_edge(image, S.clk)) {
            if (logic_at(image, S.sclr_int) == QNI_1)
                drive(image, S.driver[7], filled(kProduct, QNI_0), kProduct);
            else if (logic_at(image, S.ce_int) == QNI_1)
                drive(image, S.driver[7], value_at(image, S.product_stage), kProduct);
        }
        arm(image, S.wait[7]);
    }
};

}  // namespace nelto::cores::param_multiplier

// The Shape of a multiplier unit whose data file names its objects as the generator writes them;
// ce_driver, once_driver, copy_driver: the drivers of the processes enable_copy, control_once and
// control_copy, whose targets the data file binds.
#define NELTO_PARAM_MULTIPLIER_SHAPE(L, shape_a_width, shape_b_width, ce_driver, once_driver, copy_driver)          \
    ::nelto::cores::param_multiplier::Shape {                                                                      \
        shape_a_width, shape_b_width, L::sig_clk, L::sig_a, L::sig_b, L::sig_ce, L::sig_a_ext, L::sig_b_ext,         \
            L::sig_ce_int, L::sig_ctrl_link, L::sig_product_full, L::sig_product_stage, L::sig_product_reg,         \
            L::sig_sclr_int, L::sig_product_out, L::const_a_extension, L::const_slice_width, L::const_slice_low,    \
            L::const_output_left,                                                                                  \
            {L::drv_a_extend_a_ext, L::drv_b_extend_b_ext, ce_driver, once_driver,                                 \
             L::drv_multiply_product_full, L::drv_product_copy_product_stage, copy_driver,                        \
             L::drv_product_register_product_reg, L::drv_slice_select_product_out, L::drv_output_p},              \
        {                                                                                                          \
            L::wait_a_extend_0, L::wait_b_extend_0, L::wait_enable_copy_0, 0, L::wait_multiply_0,                  \
                L::wait_product_copy_0, L::wait_control_copy_0, L::wait_product_register_0,                        \
                L::wait_slice_select_0, L::wait_output_0                                                           \
        }                                                                                                          \
    }

#define NELTO_PARAM_MULTIPLIER_P(h, n) \
    void tamrelcorelib_a_##h##_p_##n(char* image) { model_##h::process<n>(image); }

// A multiplier unit tamrelcorelib_a_<h>: its ten process functions and three subprograms under
// the unit's own names, its tables and its registration function. The arguments after h are
// those of NELTO_PARAM_MULTIPLIER_SHAPE after L.
#define NELTO_PARAM_MULTIPLIER_UNIT(h, ...)                                                                         \
    namespace {                                                                                                    \
    using model_##h = ::nelto::cores::param_multiplier::Model<NELTO_PARAM_MULTIPLIER_SHAPE(                        \
        layout::tamrelcorelib_a_##h, __VA_ARGS__)>;                                                                \
    namespace mult_##h = ::nelto::cores::param_multiplier;                                                         \
    }                                                                                                              \
    extern "C" {                                                                                                   \
    NELTO_PARAM_MULTIPLIER_P(h, 0) NELTO_PARAM_MULTIPLIER_P(h, 1) NELTO_PARAM_MULTIPLIER_P(h, 2)                   \
    NELTO_PARAM_MULTIPLIER_P(h, 3) NELTO_PARAM_MULTIPLIER_P(h, 4) NELTO_PARAM_MULTIPLIER_P(h, 5)                   \
    NELTO_PARAM_MULTIPLIER_P(h, 6) NELTO_PARAM_MULTIPLIER_P(h, 7) NELTO_PARAM_MULTIPLIER_P(h, 8)                   \
    NELTO_PARAM_MULTIPLIER_P(h, 9)                                                                                 \
    int32_t tamrelcorelib_a_##h##_sub_1341556631_3212880686(char* image, int32_t code) {                           \
        return mult_##h::latency_stage_count(image, code);                                                         \
    }                                                                                                              \
    uint8_t* tamrelcorelib_a_##h##_sub_2601935893_3212880686(char* image, vector_bounds* result, int32_t x,        \
                                                             int32_t n) {                                          \
        return mult_##h::low_ones_vector48(image, result, x, n);                                                   \
    }                                                                                                              \
    uint8_t tamrelcorelib_a_##h##_sub_3988010789_3212880686(char* image, const uint8_t* text,                      \
                                                            const vector_bounds* bounds, int32_t kind) {           \
        return mult_##h::is_single_one_string(image, text, bounds, kind);                                          \
    }                                                                                                              \
    }                                                                                                              \
    namespace {                                                                                                    \
    const auto processes_##h = qni::make_folded_process_table(model_##h::folded_parameters,                      \
        &tamrelcorelib_a_##h##_p_0, &tamrelcorelib_a_##h##_p_1, &tamrelcorelib_a_##h##_p_2,                        \
        &tamrelcorelib_a_##h##_p_3, &tamrelcorelib_a_##h##_p_4, &tamrelcorelib_a_##h##_p_5,                        \
        &tamrelcorelib_a_##h##_p_6, &tamrelcorelib_a_##h##_p_7, &tamrelcorelib_a_##h##_p_8,                        \
        &tamrelcorelib_a_##h##_p_9);                                                                               \
    const auto subprograms_##h = qni::make_subprogram_table(&tamrelcorelib_a_##h##_sub_1341556631_3212880686,      \
                                                            &tamrelcorelib_a_##h##_sub_2601935893_3212880686,      \
                                                            &tamrelcorelib_a_##h##_sub_3988010789_3212880686);     \
    }                                                                                                              \
    extern "C" void tamrelcorelib_a_##h##_init(void) {                                                             \
        qni::register_unit("tamrelcorelib_a_" #h, NELTO_CORE_DATA_FILE(h), processes_##h, subprograms_##h);        \
    }
