// The core shells, written once for both cores of each kind. A counter_shell has no processes:
// its ports are bound to the counter body's by the netlist. An add_sub_shell copies the
// adder/subtractor's registered result and its registered overflow flag to its ports with zero
// delay and checks the shell's parameters while the design is elaborated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cores/models/core_unit.h"
#include "cores/models/process_access.h"

namespace nelto::cores::shells {

// True when x is neither 0 nor 1 (compared as unsigned, so every negative x gives true).
inline uint8_t not_zero_or_one(char*, int32_t x) { return uint32_t(x) > 1u; }

inline uint8_t both_one(char*, int32_t x, int32_t y) { return x == 1 && y == 1; }
inline uint8_t first_one_second_zero(char*, int32_t x, int32_t y) { return x == 1 && y == 0; }
inline uint8_t second_one_first_zero(char*, int32_t x, int32_t y) { return y == 1 && x == 0; }

inline constexpr int32_t kShellCheckLength = 103;

struct AddSubShellShape {
    int32_t width;
    std::size_t q_int, q_ovfl_int, output_driver, output_wait, flag_driver, flag_wait, check_text;
};

template <AddSubShellShape S>
struct AddSubShell {
    // The parameters folded into the code: the widths of the adder/subtractor it holds.
    static constexpr qni_folded_parameter folded_parameters[] = {
        {"c_a_width", S.width}, {"c_b_width", S.width}, {"c_out_width", S.width}};

    static void output(char* image) {
        models::drive_port(image, S.output_driver, models::value_at(image, S.q_int), S.width);
        models::arm(image, S.output_wait);
    }
    static void flag_output(char* image) {
        models::drive_port_one(image, S.flag_driver, models::logic_at(image, S.q_ovfl_int));
        models::arm(image, S.flag_wait);
    }
    // Parameter 4 (the bypass) with parameter 29 or 30 (the asynchronous clear or set): a warning.
    static int32_t check(char* image, int32_t, int32_t, int32_t, int32_t p4, int32_t p29, int32_t p30) {
        if (p4 != 0 && (p29 != 0 || p30 != 0))
            models::report_text(image, S.check_text, kShellCheckLength, severity_warning);
        return 0;
    }
};

}  // namespace nelto::cores::shells

// A counter shell unit tamrelcorelib_a_<h>: its one subprogram, its table and its registration.
#define NELTO_COUNTER_SHELL_UNIT(h)                                                                               \
    extern "C" uint8_t tamrelcorelib_a_##h##_sub_3553033647_3212880686(char* image, int32_t x) {                  \
        return ::nelto::cores::shells::not_zero_or_one(image, x);                                                 \
    }                                                                                                             \
    namespace {                                                                                                   \
    const auto subprograms_##h = qni::make_subprogram_table(&tamrelcorelib_a_##h##_sub_3553033647_3212880686);   \
    }                                                                                                             \
    extern "C" void tamrelcorelib_a_##h##_init(void) {                                                            \
        qni::register_unit("tamrelcorelib_a_" #h, NELTO_CORE_DATA_FILE(h), subprograms_##h);                      \
    }

// An adder/subtractor shell unit tamrelcorelib_a_<h> of `width` elements: its two processes, its
// four subprograms, its tables and its registration.
#define NELTO_ADD_SUB_SHELL_UNIT(h, shell_width)                                                                  \
    namespace {                                                                                                   \
    namespace L_##h = layout::tamrelcorelib_a_##h;                                                                \
    using shell_##h = ::nelto::cores::shells::AddSubShell<::nelto::cores::shells::AddSubShellShape{               \
        shell_width, L_##h::sig_q_int, L_##h::sig_q_ovfl_int, L_##h::drv_output_s, L_##h::wait_output_0,          \
        L_##h::drv_flag_output_q_ovfl, L_##h::wait_flag_output_0, L_##h::const_check_1}>;                         \
    }                                                                                                             \
    extern "C" {                                                                                                  \
    void tamrelcorelib_a_##h##_p_0(char* image) { shell_##h::output(image); }                                    \
    void tamrelcorelib_a_##h##_p_1(char* image) { shell_##h::flag_output(image); }                               \
    uint8_t tamrelcorelib_a_##h##_sub_2778757103_3212880686(char* image, int32_t x, int32_t y) {                  \
        return ::nelto::cores::shells::both_one(image, x, y);                                                     \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_904795573_3212880686(char* image, int32_t x, int32_t y) {                   \
        return ::nelto::cores::shells::first_one_second_zero(image, x, y);                                        \
    }                                                                                                             \
    uint8_t tamrelcorelib_a_##h##_sub_14343470_3212880686(char* image, int32_t x, int32_t y) {                    \
        return ::nelto::cores::shells::second_one_first_zero(image, x, y);                                        \
    }                                                                                                             \
    int32_t tamrelcorelib_a_##h##_sub_828876571_3212880686(                                                       \
        char* image, int32_t p1, int32_t p2, int32_t p3, int32_t p4, int32_t, int32_t, int32_t, const uint8_t*,   \
        const vector_bounds*, const uint8_t*, const vector_bounds*, const uint8_t*, const vector_bounds*,         \
        const uint8_t*, const vector_bounds*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,      \
        int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t p29,    \
        int32_t p30) {                                                                                            \
        return shell_##h::check(image, p1, p2, p3, p4, p29, p30);                                                 \
    }                                                                                                             \
    }                                                                                                             \
    namespace {                                                                                                   \
    const auto processes_##h =                                                                                    \
        qni::make_folded_process_table(shell_##h::folded_parameters, &tamrelcorelib_a_##h##_p_0,                  \
                                       &tamrelcorelib_a_##h##_p_1);                                               \
    const auto subprograms_##h = qni::make_subprogram_table(                                                      \
        &tamrelcorelib_a_##h##_sub_2778757103_3212880686, &tamrelcorelib_a_##h##_sub_904795573_3212880686,        \
        &tamrelcorelib_a_##h##_sub_14343470_3212880686, &tamrelcorelib_a_##h##_sub_828876571_3212880686);         \
    }                                                                                                             \
    extern "C" void tamrelcorelib_a_##h##_init(void) {                                                            \
        qni::register_unit("tamrelcorelib_a_" #h, NELTO_CORE_DATA_FILE(h), processes_##h, subprograms_##h);       \
    }
