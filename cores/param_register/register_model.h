// param_register: the IP cores' register model, written once for every specialisation. A
// specialisation folds in its width, which optional controls follow their port, whether its
// power-up value is zero, and the places of its objects in the instance image (its Shape).
//
// The register honours its asynchronous controls first (clear, then set, then initialise), then
// the clock (a synchronous conflict, clear, set, initialise, then the load under the clock
// enable), and turns controls at 'X' and clock transitions through 'X' into merges of the present
// value with the value the control would load, so only the elements that could differ become 'X'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cores/models/core_unit.h"
#include "cores/models/process_access.h"

namespace nelto::cores::param_register {

// The optional controls, in port order (ports 3 to 9).
enum Control : int { kCe, kAclr, kAset, kAinit, kSclr, kSset, kSinit, kControlCount };

inline constexpr unsigned wired(Control c) { return 1u << c; }

struct Shape {
    int32_t width;
    unsigned wired;      // controls whose internal signal follows its port (wired(c) bits)
    bool power_up_zero;  // the power-up value is zeros rather than ainit_value
    std::size_t d, clk, q, q_int, ainit_value, sinit_value;
    std::size_t port[kControlCount];
    std::size_t internal[kControlCount];
    std::size_t control_driver[kControlCount];
    std::size_t control_wait[kControlCount];  // 0 for a control driven once
    std::size_t update_driver, update_wait, output_driver, output_wait;
    std::size_t output_delay, all_zeros, all_ones, all_x;
    std::size_t first_run, sync_conflict, v;
    std::size_t check_text[7];
};

// check_register_params' texts: their lengths and severities, in the order of the checks.
inline constexpr int32_t kCheckLength[7] = {53, 59, 48, 58, 58, 78, 78};

template <Shape S>
struct Model {
    static constexpr int32_t W = S.width;

    // The parameters folded into the code: the width, and which controls follow their port.
    static constexpr qni_folded_parameter folded_parameters[] = {
        {"c_width", W},
        {"c_has_ce", (S.wired & wired(kCe)) != 0},
        {"c_has_aclr", (S.wired & wired(kAclr)) != 0},
        {"c_has_aset", (S.wired & wired(kAset)) != 0},
        {"c_has_ainit", (S.wired & wired(kAinit)) != 0},
        {"c_has_sclr", (S.wired & wired(kSclr)) != 0},
        {"c_has_sset", (S.wired & wired(kSset)) != 0},
        {"c_has_sinit", (S.wired & wired(kSinit)) != 0},
    };

    static uint8_t control(char* image, Control c) { return models::logic_at(image, S.internal[c]); }

    // x_merge(v, t) = not((not(v xor t) or all_x) xor v): the common value where v and t agree,
    // 'X' where they differ.
    static const uint8_t* x_merge(char* image, const uint8_t* v, const uint8_t* t) {
        using namespace models;
        const uint8_t* all_x = reinterpret_cast<const uint8_t*>(image + S.all_x);
        return vector_not(vector_xor(vector_or(vector_not(vector_xor(v, t, W), W), all_x, W), v, W), W);
    }
    static const uint8_t* clear_merge(char* image, const uint8_t* v) {
        return models::vector_and(v, reinterpret_cast<const uint8_t*>(image + S.all_x), W);
    }
    static const uint8_t* set_merge(char* image, const uint8_t* v) {
        return models::vector_or(v, reinterpret_cast<const uint8_t*>(image + S.all_x), W);
    }

    // Processes 0 to 6: a control that follows its port copies it; the others drive their
    // inactive value once ('1' for the clock enable, '0' for the rest) and never wait.
    template <Control C>
    static void control_process(char* image) {
        if (S.wired & wired(C)) {
            models::drive_one(image, S.control_driver[C], models::logic_at(image, S.port[C]));
            models::arm(image, S.control_wait[C]);
        } else {
            models::drive_one(image, S.control_driver[C], C == kCe ? QNI_1 : QNI_0);
        }
    }

    // The clock step: a rising edge, or a transition that may have been one.
    static void clock_step(char* image, uint8_t* v) {
        using models::logic_at;
        bool& conflict = models::at<bool>(image, S.sync_conflict);
        conflict = false;
        if (!models::has_event(image, S.clk)) return;
        const uint8_t now = logic_at(image, S.clk), last = models::last_logic_at(image, S.clk);
        const uint8_t ce = control(image, kCe), sclr = control(image, kSclr), sset = control(image, kSset),
                      sinit = control(image, kSinit);
        const uint8_t* d = models::value_at(image, S.d);
        const uint8_t* sinit_value = models::value_at(image, S.sinit_value);
        const auto set_to = [&](const uint8_t* value) { std::memcpy(v, value, W); };
        const auto constant = [&](std::size_t offset) { return reinterpret_cast<const uint8_t*>(image + offset); };
        const bool none_active = sclr != QNI_1 && sset != QNI_1 && sinit != QNI_1;
        if (last == QNI_0 && now == QNI_1) {
            if (sset != QNI_0 && sclr == QNI_X) {
                set_to(constant(S.all_x));
                conflict = true;
            }
            if (none_active && !conflict) {
                if (ce == QNI_1) set_to(d);
                else if (ce == QNI_X) set_to(x_merge(image, v, d));
            }
            if (sinit == QNI_1) {
                if (!conflict) set_to(sinit_value);
            } else if (sinit == QNI_X) {
                set_to(x_merge(image, v, sinit_value));
            }
            if (sclr == QNI_1) {
                if (!conflict) set_to(constant(S.all_zeros));
            } else if (sclr == QNI_X) {
                set_to(clear_merge(image, v));
            }
            if (sclr == QNI_0 && sset == QNI_1) {
                if (!conflict) set_to(constant(S.all_ones));
            } else if (sclr == QNI_0 && sset == QNI_X) {
                set_to(set_merge(image, v));
            }
        } else if ((last == QNI_0 && now == QNI_X) || (last == QNI_X && now == QNI_1)) {
            if (sset != QNI_0 && sclr == QNI_X) set_to(constant(S.all_x));
            if (ce != QNI_0 && none_active) set_to(x_merge(image, v, d));
            if (sinit != QNI_0) set_to(x_merge(image, v, sinit_value));
            if (sclr != QNI_0) set_to(clear_merge(image, v));
            if (sclr == QNI_0 && sset != QNI_0) set_to(set_merge(image, v));
        }
    }

    // Process 7: the register.
    static void update(char* image) {
        using models::logic_at;
        bool& first_run = models::at<bool>(image, S.first_run);
        if (first_run) {
            first_run = false;
            const uint8_t* power_up =
                S.power_up_zero ? models::filled(W, QNI_0) : models::value_at(image, S.ainit_value);
            models::drive(image, S.update_driver, power_up, W);
            models::arm(image, S.update_wait);
            return;
        }
        uint8_t* v = &models::at<uint8_t>(image, S.v);
        std::memcpy(v, models::value_at(image, S.q_int), W);
        const uint8_t aclr = control(image, kAclr), aset = control(image, kAset), ainit = control(image, kAinit);
        const auto set_to = [&](std::size_t offset) { std::memcpy(v, image + offset, W); };
        if (aclr == QNI_1) {
            set_to(S.all_zeros);
        } else if (aclr == QNI_0 && aset == QNI_1) {
            set_to(S.all_ones);
        } else if (ainit == QNI_1) {
            std::memcpy(v, models::value_at(image, S.ainit_value), W);
        } else if (aclr == QNI_X && aset != QNI_0) {
            set_to(S.all_x);
        } else if (released_together(image, aclr, aset)) {
            set_to(S.all_x);
        } else {
            clock_step(image, v);
            if (aclr == QNI_0 && aset == QNI_X) std::memcpy(v, set_merge(image, v), W);
            else if (aclr == QNI_X && aset == QNI_0) std::memcpy(v, clear_merge(image, v), W);
            else if (ainit == QNI_X) std::memcpy(v, x_merge(image, v, models::value_at(image, S.ainit_value)), W);
        }
        models::drive(image, S.update_driver, v, W);
        models::arm(image, S.update_wait);
    }

    // Clear and set both fell from '1' to '0' in this cycle.
    static bool released_together(char* image, uint8_t aclr, uint8_t aset) {
        const std::size_t c = S.internal[kAclr], s = S.internal[kAset];
        return aclr == QNI_0 && aset == QNI_0 && models::has_event(image, c) && models::has_event(image, s) &&
               models::last_logic_at(image, c) == QNI_1 && models::last_logic_at(image, s) == QNI_1;
    }

    // Process 8: q follows q_int after the output delay, inertial.
    static void output(char* image) {
        models::drive_inertial(image, S.output_driver, models::value_at(image, S.q_int), W,
                               models::time_at(image, S.output_delay));
        models::arm(image, S.output_wait);
    }

    // check_register_params: the width and the two initial values against the controls.
    static int32_t check(char* image, int32_t width, const uint8_t*, const vector_bounds* ainit_bounds,
                         const uint8_t*, const vector_bounds* sinit_bounds, int32_t has_aclr, int32_t has_aset,
                         int32_t has_ainit, int32_t has_sclr, int32_t has_sset, int32_t has_sinit, int32_t enable_rlocs,
                         int32_t sync_priority, uint8_t, uint8_t) {
        const auto report = [&](int k, int32_t severity) {
            models::report_text(image, S.check_text[k - 1], kCheckLength[k - 1], severity);
        };
        if (enable_rlocs != 0) report(1, severity_warning);
        if (sync_priority != 1) report(2, severity_failure);
        if (width < 1 || width > 258) report(3, severity_failure);
        if (has_ainit != 0 && (has_aclr != 0 || has_aset != 0)) report(4, severity_failure);
        if (has_sinit != 0 && (has_sclr != 0 || has_sset != 0)) report(5, severity_failure);
        if (has_ainit != 0 && (has_ainit != 1 || ainit_bounds->length != width)) report(6, severity_warning);
        if (has_sinit != 0 && (has_sinit != 1 || sinit_bounds->length != width)) report(7, severity_warning);
        return 0;
    }
};

}  // namespace nelto::cores::param_register

// The Shape of a register unit whose data file names its objects as the generator writes them;
// `waits` lists the control processes' wait entries (0 for a control driven once).
#define NELTO_PARAM_REGISTER_SHAPE(L, shape_width, shape_wiring, shape_power_up_zero, ...)                                 \
    ::nelto::cores::param_register::Shape {                                                                     \
        shape_width, shape_wiring, shape_power_up_zero, L::sig_d, L::sig_clk, L::sig_q, L::sig_q_int, L::sig_ainit_value, \
            L::sig_sinit_value, {L::sig_ce, L::sig_aclr, L::sig_aset, L::sig_ainit, L::sig_sclr, L::sig_sset,   \
                                 L::sig_sinit},                                                                  \
            {L::sig_ce_int, L::sig_aclr_int, L::sig_aset_int, L::sig_ainit_int, L::sig_sclr_int,               \
             L::sig_sset_int, L::sig_sinit_int},                                                                \
            {L::drv_ce_control_ce_int, L::drv_aclr_control_aclr_int, L::drv_aset_control_aset_int,            \
             L::drv_ainit_control_ainit_int, L::drv_sclr_control_sclr_int, L::drv_sset_control_sset_int,      \
             L::drv_sinit_control_sinit_int},                                                                   \
            {__VA_ARGS__}, L::drv_update_q_int, L::wait_update_0, L::drv_output_q, L::wait_output_0,             \
            L::const_output_delay, L::const_all_zeros, L::const_all_ones, L::const_all_x, L::var_first_run,     \
            L::var_sync_conflict, L::var_v,                                                                     \
        {                                                                                                       \
            L::const_check_1, L::const_check_2, L::const_check_3, L::const_check_4, L::const_check_5,           \
                L::const_check_6, L::const_check_7                                                              \
        }                                                                                                       \
    }

// A register unit tamrelcorelib_a_<h>: its Shape from its layout header, its process functions
// <unit>_p_0 .. _p_8 and its check under the unit's own names, its own tables and its
// registration function. The trailing arguments are the control processes' wait entries.
#define NELTO_PARAM_REGISTER_UNIT(h, unit_width, unit_wiring, unit_power_up_zero, ...)                                   \
    namespace {                                                                                                   \
    using model_##h = ::nelto::cores::param_register::Model<NELTO_PARAM_REGISTER_SHAPE(                          \
        layout::tamrelcorelib_a_##h, unit_width, unit_wiring, unit_power_up_zero, __VA_ARGS__)>;                        \
    namespace reg_##h = ::nelto::cores::param_register;                                                           \
    }                                                                                                             \
    extern "C" {                                                                                                  \
    void tamrelcorelib_a_##h##_p_0(char* image) { model_##h::control_process<reg_##h::kCe>(image); }              \
    void tamrelcorelib_a_##h##_p_1(char* image) { model_##h::control_process<reg_##h::kAclr>(image); }            \
    void tamrelcorelib_a_##h##_p_2(char* image) { model_##h::control_process<reg_##h::kAset>(image); }            \
    void tamrelcorelib_a_##h##_p_3(char* image) { model_##h::control_process<reg_##h::kAinit>(image); }           \
    void tamrelcorelib_a_##h##_p_4(char* image) { model_##h::control_process<reg_##h::kSclr>(image); }            \
    void tamrelcorelib_a_##h##_p_5(char* image) { model_##h::control_process<reg_##h::kSset>(image); }            \
    void tamrelcorelib_a_##h##_p_6(char* image) { model_##h::control_process<reg_##h::kSinit>(image); }           \
    void tamrelcorelib_a_##h##_p_7(char* image) { model_##h::update(image); }                                    \
    void tamrelcorelib_a_##h##_p_8(char* image) { model_##h::output(image); }                                    \
    int32_t tamrelcorelib_a_##h##_sub_3637940974_3212880686(                                                      \
        char* image, int32_t width, const uint8_t* ainit, const vector_bounds* ainit_bounds, const uint8_t* sinit, \
        const vector_bounds* sinit_bounds, int32_t has_aclr, int32_t has_aset, int32_t has_ainit,                 \
        int32_t has_sclr, int32_t has_sset, int32_t has_sinit, int32_t p10, int32_t p11, uint8_t p12,             \
        uint8_t p13) {                                                                                            \
        return model_##h::check(image, width, ainit, ainit_bounds, sinit, sinit_bounds, has_aclr, has_aset,       \
                                has_ainit, has_sclr, has_sset, has_sinit, p10, p11, p12, p13);                    \
    }                                                                                                             \
    }                                                                                                             \
    namespace {                                                                                                   \
    const auto processes_##h = qni::make_folded_process_table(model_##h::folded_parameters,                     \
        &tamrelcorelib_a_##h##_p_0, &tamrelcorelib_a_##h##_p_1, &tamrelcorelib_a_##h##_p_2,                       \
        &tamrelcorelib_a_##h##_p_3, &tamrelcorelib_a_##h##_p_4, &tamrelcorelib_a_##h##_p_5,                       \
        &tamrelcorelib_a_##h##_p_6, &tamrelcorelib_a_##h##_p_7, &tamrelcorelib_a_##h##_p_8);                      \
    const auto subprograms_##h = qni::make_subprogram_table(&tamrelcorelib_a_##h##_sub_3637940974_3212880686);   \
    }                                                                                                             \
    extern "C" void tamrelcorelib_a_##h##_init(void) {                                                            \
        qni::register_unit("tamrelcorelib_a_" #h, NELTO_CORE_DATA_FILE(h), processes_##h, subprograms_##h);       \
    }
