// clock_manager: the lock pipeline on the reference clock (processes 25, 44), the internal output
// clocks (45 to 49), the output stage (52), the status bits (53), the lock and done outputs and
// the remaining copies (12, 50, 51, 54 to 57).
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/processes.h"
#include "primitives/clock_manager/timing_arithmetic.h"

using namespace nelto::primitives::clock_manager;

namespace {

constexpr int64_t kCopyDelay = 100;  // ps
constexpr int32_t kFeedbackNone = 0;
constexpr int32_t kStatusPositions[] = {7, 6, 5};  // status(0), status(1), status(2)

bool reset_edge_or_high(char* image) { return rising(image, L::sig_rst_in) || is_one(image, L::sig_rst_in); }
bool reset_high(char* image) { return is_one(image, L::sig_rst_in); }
bool lock_sampled(char* image) { return is_one(image, L::sig_lock_samples, 1); }

// ---- synthesised clock ----------------------------------------------------------------------

enum : int32_t {
    kFxMain = 0,
    kFxStopReset,      // stopped: waiting for a rising reset
    kFxStopHistory,    // then for the fall of reset_history(0)
    kFxHalfPeriod,     // inside a burst
    kFxTail,           // the rest of the reference half period
    kFxStopResetAfterBurst,
    kFxStopHistoryAfterBurst,
};

void fx_main_wait(char* image) { wait_on(image, L::proc_clkfx_gen, L::wait_clkfx_gen_0, kFxMain); }

// After a burst (or a reference edge without a confirmed lock): stop when the input clock is lost.
void fx_after_burst(char* image) {
    if (is_one(image, L::sig_clkin_lost_status))
        return wait_on(image, L::proc_clkfx_gen, L::wait_clkfx_gen_3, kFxStopResetAfterBurst);
    fx_main_wait(image);
}

// The rest of a burst: 2 M' - 1 toggles, one per synthesised half period, then the wait for the
// rest of the reference half period.
void fx_continue_burst(char* image) {
    int32_t& count = at<int32_t>(image, L::var_fx_loop_count);
    if (count < at<int32_t>(image, L::var_fx_loop_limit))
        return wait_for(image, L::proc_clkfx_gen, time_value(image, L::sig_period_fx_half), kFxHalfPeriod);
    const int64_t half = time_value(image, L::sig_period_fx_half);
    const int64_t reference_half = time_value(image, L::sig_period_half);
    if (half > reference_half) return wait_for(image, L::proc_clkfx_gen, half - reference_half, kFxTail);
    fx_after_burst(image);
}

// A stop sequence: wait for a rising reset, output '0', wait for the reset history to fall.
bool fx_stop_step(char* image, int32_t resume, std::size_t reset_wait, std::size_t history_wait, int32_t next) {
    if (resume == kFxStopReset || resume == kFxStopResetAfterBurst) {
        if (!rising(image, L::sig_rst_in)) {
            arm(image, reset_wait);
            return true;
        }
        set_logic(image, L::drv_clkfx_gen_clkfx_int, QNI_0);
        wait_on(image, L::proc_clkfx_gen, history_wait, next);
        return true;
    }
    if (!falling(image, L::sig_reset_history, 0)) {
        arm(image, history_wait);
        return true;
    }
    return false;  // the sequence is over
}

// ---- output stage ---------------------------------------------------------------------------

void delayed(char* image, std::size_t drv, uint8_t v, int64_t delay) { set_logic_transport(image, drv, v, delay); }

}  // namespace

extern "C" {

// Locked once: set by the first rising edge of the internal lock, never cleared.
void dolmin_a_0614484431_2584565154_p_12(char* image) {
    if (!boolean(image, L::sig_locked_once) && rising(image, L::sig_lock_int))
        set_bool(image, L::drv_locked_once_flag_locked_once, true);
    arm(image, L::wait_locked_once_flag_0);
}

// Lock pipeline on the reference clock: lock_ps, lock_ps_delayed, lock_fb, lock_fb_pipe one stage
// per rising edge, and lock_fb_delayed 3/4 period after a falling edge.
void dolmin_a_0614484431_2584565154_p_25(char* image) {
    if (reset_edge_or_high(image)) {
        set_logic(image, L::drv_lock_pipeline_lock_ps, QNI_0);
        set_logic(image, L::drv_lock_pipeline_lock_ps_delayed, QNI_0);
        set_logic(image, L::drv_lock_pipeline_lock_fb, QNI_0);
        set_logic(image, L::drv_lock_pipeline_lock_fb_pipe, QNI_0);
        set_logic(image, L::drv_lock_pipeline_lock_fb_delayed, QNI_0);
    } else if (rising(image, L::sig_clkin_ps)) {
        set_logic(image, L::drv_lock_pipeline_lock_ps, logic(image, L::sig_lock_period));
        set_logic(image, L::drv_lock_pipeline_lock_ps_delayed, logic(image, L::sig_lock_ps));
        set_logic(image, L::drv_lock_pipeline_lock_fb, logic(image, L::sig_lock_ps_delayed));
        set_logic(image, L::drv_lock_pipeline_lock_fb_pipe, logic(image, L::sig_lock_fb));
    } else if (falling(image, L::sig_clkin_ps)) {
        const int64_t delay = truncate_to_time(0.75 * double(time_value(image, L::sig_period)));
        set_logic_inertial(image, L::drv_lock_pipeline_lock_fb_delayed, logic(image, L::sig_lock_fb_pipe), delay);
    }
    arm(image, L::wait_lock_pipeline_0);
}

// Lock sampler: the period lock sampled twice on the reference clock, then confirmed and passed
// to the internal lock while the lock pipeline is up.
void dolmin_a_0614484431_2584565154_p_44(char* image) {
    constexpr std::size_t samples = L::drv_lock_sampler_lock_samples;
    if (reset_high(image)) {
        driver_record* d = driver_at(image, samples);
        std::memcpy(d->transaction->value_buffer, image + L::const_lock_samples_reset, 2);
        qni_driver_first_trans_fast(d);
        set_logic(image, L::drv_lock_sampler_lock_confirmed, QNI_0);
        set_logic(image, L::drv_lock_sampler_lock_int, QNI_0);
        set_logic(image, L::drv_lock_sampler_lock_confirmed_fall, QNI_0);
    } else if (rising(image, L::sig_clkin_ps)) {
        const uint8_t newer = logic(image, L::sig_lock_samples, 1);
        set_logic_element(image, samples, 1, logic(image, L::sig_lock_period));
        set_logic_element(image, samples, 0, newer);
        if (is_one(image, L::sig_lock_fb_pipe)) {
            set_logic(image, L::drv_lock_sampler_lock_confirmed, logic(image, L::sig_lock_samples, 0));
            set_logic(image, L::drv_lock_sampler_lock_int, logic(image, L::sig_lock_confirmed));
        }
    } else if (falling(image, L::sig_clkin_ps)) {
        set_logic(image, L::drv_lock_sampler_lock_confirmed_fall, logic(image, L::sig_lock_confirmed));
    }
    arm(image, L::wait_lock_sampler_0);
}

// Internal 1x clock: follows the reference; with duty-cycle correction, once the lock is
// sampled, each rising edge makes a pulse of half a period.
void dolmin_a_0614484431_2584565154_p_45(char* image) {
    constexpr std::size_t drv = L::drv_clk1x_gen_clk1x_int;
    const bool correction = integer(image, L::sig_duty_cycle_correction) == 1 && lock_sampled(image);
    if (reset_edge_or_high(image)) {
        set_logic(image, drv, QNI_0);
    } else if (event(image, L::sig_clkin_ps)) {
        const uint8_t reference = logic(image, L::sig_clkin_ps);
        if (reference == QNI_1) {
            if (correction) {
                driver_record* d = filled(image, drv, uint8_t(QNI_1));
                qni_driver_first_trans_delta(d, 0, 1, 0);
                filled(image, drv, uint8_t(QNI_0));
                qni_driver_subsequent_trans_delta(d, 0, 1, time_value(image, L::sig_period_half));
            } else {
                set_logic(image, drv, QNI_1);
            }
        } else if (reference == QNI_0) {
            if (!(correction && !is_zero(image, L::sig_lock_samples, 0))) set_logic(image, drv, QNI_0);
        }
    }
    arm(image, L::wait_clk1x_gen_0);
}

// Doubled clock: a quarter-period pulse at each rising reference edge, and a second one half a
// period later once the lock is sampled. Edges during the timed waits are not seen.
void dolmin_a_0614484431_2584565154_p_46(char* image) {
    enum : int32_t { kMain = 0, kFirstHigh, kFirstLow, kSecondHigh, kRest };
    constexpr std::size_t P = L::proc_clk2x_gen;
    constexpr std::size_t drv = L::drv_clk2x_gen_clk2x_int;
    const int64_t quarter = time_value(image, L::sig_period_quarter);
    switch (process(image, P).resume_point) {
        case kFirstHigh:
            set_logic(image, drv, QNI_0);
            if (lock_sampled(image)) return wait_for(image, P, quarter, kFirstLow);
            return wait_for(image, P, time_value(image, L::sig_period_half), kRest);
        case kFirstLow:
            set_logic(image, drv, QNI_1);
            return wait_for(image, P, quarter, kSecondHigh);
        case kSecondHigh:
            set_logic(image, drv, QNI_0);
            break;
        case kRest:
            break;
        default:
            if (reset_high(image)) {
                set_logic(image, drv, QNI_0);
            } else if (rising(image, L::sig_clkin_ps)) {
                set_logic(image, drv, QNI_1);
                return wait_for(image, P, quarter, kFirstHigh);
            }
    }
    wait_on(image, P, L::wait_clk2x_gen_0, kMain);
}

// Divided clock: counts the reference edges (both kinds) once enabled; high for the first half of
// the count, low for the rest, the fall delayed by a quarter period for an odd length.
void dolmin_a_0614484431_2584565154_p_47(char* image) {
    constexpr std::size_t drv = L::drv_clkdv_gen_clkdv_int;
    if (reset_high(image)) {
        set_logic(image, drv, QNI_0);
        set_int(image, L::drv_clkdv_gen_clkdv_count, 0);
    } else if ((rising(image, L::sig_clkin_ps) || falling(image, L::sig_clkin_ps)) &&
               is_one(image, L::sig_clkdv_enable)) {
        const DividedStep step = divided_clock_step(integer(image, L::sig_clkdv_count),
                                                    integer(image, L::sig_clkdv_length),
                                                    integer(image, L::sig_quarter_mode));
        set_int(image, L::drv_clkdv_gen_clkdv_count, step.next_count);
        switch (step.output) {
            case DividedEdge::high_now: set_logic(image, drv, QNI_1); break;
            case DividedEdge::low_after_quarter:
                set_logic_inertial(image, drv, QNI_0, time_value(image, L::sig_period_quarter));
                break;
            case DividedEdge::low_now: set_logic(image, drv, QNI_0); break;
        }
    }
    arm(image, L::wait_clkdv_gen_0);
}

// Half period of the synthesised clock while locked: D' x T / (2 M').
void dolmin_a_0614484431_2584565154_p_48(char* image) {
    if (is_one(image, L::sig_lock_period)) {
        const int64_t product =
            multiply_saturated(integer(image, L::sig_fx_divide_reduced), time_value(image, L::sig_period));
        const int64_t divisor = 2 * int64_t(integer(image, L::sig_fx_multiply_reduced));
        const int64_t remainder = time_mod(product, divisor);
        set_time(image, L::drv_fx_half_period_period_fx_half, time_divide(product, divisor));
        set_time(image, L::drv_fx_half_period_period_fx_remainder, remainder);
    }
    arm(image, L::wait_fx_half_period_0);
}

// Synthesised clock: at a rising reference edge with the lock confirmed, a burst of M' periods of
// 2 x the synthesised half period, ending one reference half period before the D'-th reference
// edge after it. A lost input clock stops it at '0' until a reset sequence.
void dolmin_a_0614484431_2584565154_p_49(char* image) {
    constexpr std::size_t drv = L::drv_clkfx_gen_clkfx_int;
    const int32_t resume = process(image, L::proc_clkfx_gen).resume_point;
    switch (resume) {
        case kFxStopReset:
        case kFxStopHistory:
            if (fx_stop_step(image, resume, L::wait_clkfx_gen_1, L::wait_clkfx_gen_2, kFxStopHistory)) return;
            return fx_main_wait(image);
        case kFxStopResetAfterBurst:
        case kFxStopHistoryAfterBurst:
            if (fx_stop_step(image, resume, L::wait_clkfx_gen_3, L::wait_clkfx_gen_4, kFxStopHistoryAfterBurst)) return;
            return fx_main_wait(image);
        case kFxHalfPeriod:
            set_logic(image, drv, logic_not(logic(image, L::sig_clkfx_int)));
            ++at<int32_t>(image, L::var_fx_loop_count);
            return fx_continue_burst(image);
        case kFxTail:
            return fx_after_burst(image);
        default:
            break;
    }
    if (reset_high(image)) {
        set_logic(image, drv, QNI_0);
    } else if (is_one(image, L::sig_clkin_lost_status)) {
        return wait_on(image, L::proc_clkfx_gen, L::wait_clkfx_gen_1, kFxStopReset);
    } else if (rising(image, L::sig_clkin_ps)) {
        if (!is_one(image, L::sig_lock_confirmed)) return fx_after_burst(image);
        set_logic(image, drv, QNI_1);
        at<int32_t>(image, L::var_fx_loop_count) = 0;
        at<int32_t>(image, L::var_fx_loop_limit) = 2 * integer(image, L::sig_fx_multiply_reduced) - 1;
        return fx_continue_burst(image);
    }
    fx_main_wait(image);
}

// Taps of the input and synthesised clocks for the period-limit checks.
void dolmin_a_0614484431_2584565154_p_50(char* image) {
    set_logic_element(image, L::drv_tap_clkin_clock_taps_0_0, 0, logic(image, L::sig_clkin_in));
    arm(image, L::wait_tap_clkin_0);
}
void dolmin_a_0614484431_2584565154_p_51(char* image) {
    set_logic_element(image, L::drv_tap_clkfx_clock_taps_2_2, 2, logic(image, L::sig_clkfx_copy));
    arm(image, L::wait_tap_clkfx_0);
}

// Output stage: every output after the output delay (transport), the phases and inversions, the
// reset values, and the status bits.
void dolmin_a_0614484431_2584565154_p_52(char* image) {
    const bool reset = reset_high(image);
    const bool reset_event = event(image, L::sig_rst_in);
    const bool feedback = integer(image, L::sig_clkfb_mode) != kFeedbackNone;
    const bool quarter_on = integer(image, L::sig_quarter_mode) == 0;
    const int64_t delay = time_value(image, L::sig_clkout_delay);
    const int64_t quarter_delay = time_value(image, L::sig_period_quarter) + delay;

    if (event(image, L::sig_clk1x_int)) {
        const uint8_t v = logic(image, L::sig_clk1x_int);
        if (feedback) {
            delayed(image, L::drv_output_stage_clk0, v, delay);
            delayed(image, L::drv_output_stage_clk0_copy, v, delay);
        }
        if (quarter_on && feedback) delayed(image, L::drv_output_stage_clk90, v, quarter_delay);
    }
    if ((event(image, L::sig_clk1x_int) || reset_event) && reset) {
        set_port(image, L::drv_output_stage_clk180, QNI_0);
        set_port(image, L::drv_output_stage_clk270, QNI_0);
    } else if (event(image, L::sig_clk1x_int)) {
        const uint8_t inverted = logic_not(logic(image, L::sig_clk1x_int));
        if (feedback) delayed(image, L::drv_output_stage_clk180, inverted, delay);
        if (quarter_on && feedback) delayed(image, L::drv_output_stage_clk270, inverted, quarter_delay);
    }

    if (event(image, L::sig_clk2x_int) && quarter_on && feedback) {
        const uint8_t v = logic(image, L::sig_clk2x_int);
        delayed(image, L::drv_output_stage_clk2x, v, delay);
        delayed(image, L::drv_output_stage_clk2x_copy, v, delay);
    }
    if ((event(image, L::sig_clk2x_int) || reset_event) && reset)
        set_port(image, L::drv_output_stage_clk2x180, QNI_0);
    else if (event(image, L::sig_clk2x_int) && quarter_on && feedback)
        delayed(image, L::drv_output_stage_clk2x180, logic_not(logic(image, L::sig_clk2x_int)), delay);

    if (event(image, L::sig_clkdv_int) && feedback)
        delayed(image, L::drv_output_stage_clkdv, logic(image, L::sig_clkdv_int), delay);

    if ((event(image, L::sig_clkfx_int) || reset_event) && reset) {
        set_port(image, L::drv_output_stage_clkfx, QNI_0);
    } else if (event(image, L::sig_clkfx_int)) {
        const uint8_t v = logic(image, L::sig_clkfx_int);
        delayed(image, L::drv_output_stage_clkfx, v, delay);
        delayed(image, L::drv_output_stage_clkfx_copy, v, delay);
    }
    if (event(image, L::sig_clkfx_int) || rising(image, L::sig_rst_in) || event(image, L::sig_locked_once) ||
        event(image, L::sig_lock_int)) {
        if (!reset && boolean(image, L::sig_locked_once))
            delayed(image, L::drv_output_stage_clkfx180, logic_not(logic(image, L::sig_clkfx_int)), delay);
        else
            set_port(image, L::drv_output_stage_clkfx180, QNI_0);
    }

    for (int32_t position : kStatusPositions)
        if (event_at(image, L::sig_status_int, position))
            set_logic_element(image, L::drv_output_stage_status_2_0, position,
                              logic(image, L::sig_status_int, position));
    arm(image, L::wait_output_stage_0);
}

// Internal status: the first of overflow, input-clock lost and deskew lock that changed.
void dolmin_a_0614484431_2584565154_p_53(char* image) {
    constexpr std::size_t drv = L::drv_status_collect_status_int_2_0;
    if (reset_high(image)) {
        for (int32_t position : kStatusPositions) set_logic_element(image, drv, position, QNI_0);
    } else if (event(image, L::sig_ps_overflow)) {
        set_logic_element(image, drv, 7, logic(image, L::sig_ps_overflow));
    } else if (event(image, L::sig_clkin_lost_status)) {
        set_logic_element(image, drv, 6, logic(image, L::sig_clkin_lost_status));
    } else if (event(image, L::sig_lock_deskew_status)) {
        set_logic_element(image, drv, 5, logic(image, L::sig_lock_deskew_status));
    }
    arm(image, L::wait_status_collect_0);
}

// Lock output: 'X' after a too-short reset, else the internal lock after the output delay.
void dolmin_a_0614484431_2584565154_p_54(char* image) {
    if (is_one(image, L::sig_reset_too_short))
        set_port(image, L::drv_locked_output_locked, QNI_X);
    else
        set_logic_inertial(image, L::drv_locked_output_locked, logic(image, L::sig_lock_int),
                           time_value(image, L::sig_clkout_delay));
    arm(image, L::wait_locked_output_0);
}

void dolmin_a_0614484431_2584565154_p_55(char* image) {
    set_logic_inertial(image, L::drv_clkdv_enable_delay_clkdv_enable, logic(image, L::sig_lock_fb_delayed),
                       kCopyDelay);
    arm(image, L::wait_clkdv_enable_delay_0);
}

void dolmin_a_0614484431_2584565154_p_56(char* image) {
    set_port(image, L::drv_psdone_output_psdone, logic(image, L::sig_psdone_int));
    arm(image, L::wait_psdone_output_0);
}

void dolmin_a_0614484431_2584565154_p_57(char* image) {
    set_logic_inertial(image, L::drv_fb_check_enable_delay_fb_check_enable, logic(image, L::sig_lock_fb_delayed),
                       kCopyDelay);
    arm(image, L::wait_fb_check_enable_delay_0);
}

}  // extern "C"
