// clock_manager: the delay line and the phase shift (processes 8, 11, 29, 30, 31, 32), the
// feedback-delay measurement and output delay (26, 38), and the phase checks between the
// reference and the feedback clock with their glue (9, 10, 13 to 18, 20, 21, 36, 39 to 43).
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/message_line.h"
#include "primitives/clock_manager/processes.h"
#include "primitives/clock_manager/timing_arithmetic.h"

using namespace nelto::primitives::clock_manager;

namespace {

constexpr int32_t kVariableShift = 2;  // phase-shift mode code
constexpr int32_t kFeedbackNone = 0;
constexpr int32_t kFeedback1x = 1;
constexpr int32_t kFeedback2x = 2;
constexpr int32_t kFixedCountNone = 256;  // no phase shift: one whole period more
constexpr int32_t kBusyTextLength = 75;

bool reset_edge_or_high(char* image) { return rising(image, L::sig_rst_in) || is_one(image, L::sig_rst_in); }
bool reset_high(char* image) { return is_one(image, L::sig_rst_in); }

// ---- phase shifter ---------------------------------------------------------------------------

bool phase_shift_none(char* image) {
    for (int k = 0; k < 2; ++k)
        if (qni_mem_cmp(image + L::param_clkout_phase_shift, image + L::const_phase_shift_none_forms + 4 * k, 4))
            return true;
    return false;
}

// The state after reset (and at the first call): the fixed count, no request, no overflow.
void reset_phase_shift(char* image) {
    int32_t& fixed = at<int32_t>(image, L::var_fixed_phase_count);
    if (phase_shift_none(image)) fixed = kFixedCountNone;
    set_int(image, L::drv_phase_shifter_ps_fixed_count, fixed);
    set_logic(image, L::drv_phase_shifter_ps_request_pending, QNI_0);
    set_logic(image, L::drv_phase_shifter_ps_overflow, QNI_0);
    set_time(image, L::drv_phase_shifter_ps_variable_shift, 0);
    at<int32_t>(image, L::var_ps_step_count) = 0;
}

// One step request on a rising phase-shift clock edge: +1 or -1 step, refused (overflow) once the
// counter is already past the bound.
void step_request(char* image, int32_t direction) {
    int32_t& count = at<int32_t>(image, L::var_ps_step_count);
    const int32_t bound = integer(image, L::sig_ps_step_bound);
    const bool beyond = direction > 0 ? count > bound : count < -bound;
    if (beyond) {
        set_logic(image, L::drv_phase_shifter_ps_overflow, QNI_1);
    } else {
        const int64_t step = at<int64_t>(image, L::const_phase_shift_step);
        const int64_t shift = time_value(image, L::sig_ps_variable_shift);
        set_time(image, L::drv_phase_shifter_ps_variable_shift, direction > 0 ? shift + step : shift - step);
        count += direction;
        set_logic(image, L::drv_phase_shifter_ps_overflow, QNI_0);
    }
    set_logic(image, L::drv_phase_shifter_ps_request_pending, QNI_1);
}

// ---- feedback delay ----------------------------------------------------------------------

enum : int32_t { kFbMain = 0, kFbWait1x = 1, kFbWait2x = 2, kFbWaitFeedback = 3 };

// Waits for the returning feedback edge; an event of reset ends the wait as well.
void wait_feedback(char* image) {
    wait_on(image, L::proc_fb_delay_measure, L::wait_fb_delay_measure_3, kFbWaitFeedback);
}

// The interval from the output edge to the feedback edge, modulo the period at lock (half of it
// for the doubled clock).
void finish_feedback_measure(char* image) {
    int64_t& interval = at<int64_t>(image, L::var_fb_interval);
    int64_t& period = at<int64_t>(image, L::var_fb_period_used);
    interval = now() - at<int64_t>(image, L::var_fb_reference_time);
    const int64_t average = time_value(image, L::sig_period_average);
    period = integer(image, L::sig_clkfb_mode) == kFeedback2x ? average / 2 : average;
    set_time(image, L::drv_fb_delay_measure_fb_delay, time_mod(interval, period));
    set_logic(image, L::drv_fb_delay_measure_fb_delay_found, QNI_1);
}

// ---- windows and phase checks ---------------------------------------------------------------

// A pulse of the cycle tolerance's width one delta after each rising edge of `clock`.
void window_pulse(char* image, std::size_t clock, std::size_t proc, std::size_t wait, std::size_t drv) {
    enum : int32_t { kMain = 0, kOpen = 1, kClose = 2 };
    process_record& self = process(image, proc);
    switch (self.resume_point) {
        case kOpen:
            set_logic(image, drv, QNI_1);
            wait_for(image, proc, time_value(image, L::sig_cycle_tolerance), kClose);
            return;
        case kClose:
            set_logic(image, drv, QNI_0);
            break;
        default:
            if (reset_edge_or_high(image)) {
                set_logic(image, drv, QNI_0);
            } else if (rising(image, clock)) {
                wait_for(image, proc, 0, kOpen);
                return;
            }
    }
    wait_on(image, proc, wait, kMain);
}

// 1 ps after each rising edge of `clock`: in phase when the other clock's window is open and the
// feedback delay is known; held while the deskew lock holds and the lock is sampled; dropped when
// the checks are on and no phase-shift request is pending.
void phase_check(char* image, std::size_t clock, std::size_t window, std::size_t proc, std::size_t wait,
                 std::size_t drv) {
    enum : int32_t { kMain = 0, kChecked = 1 };
    process_record& self = process(image, proc);
    if (self.resume_point == kChecked) {
        if (is_one(image, window) && is_one(image, L::sig_fb_delay_found)) set_logic(image, drv, QNI_1);
        else if (is_one(image, L::sig_lock_deskew) && is_one(image, L::sig_lock_samples, 1))
            set_logic(image, drv, QNI_1);
        else if (is_one(image, L::sig_check_enable) && is_zero(image, L::sig_ps_request_pending))
            set_logic(image, drv, QNI_0);
    } else if (reset_edge_or_high(image)) {
        set_logic(image, drv, QNI_0);
    } else if (rising(image, clock)) {
        wait_for(image, proc, 1, kChecked);
        return;
    }
    wait_on(image, proc, wait, kMain);
}

// A flag set by each rising edge of `clock` and cleared by the rising check reset.
void check_seen_flag(char* image, std::size_t clock, std::size_t drv, std::size_t wait) {
    if (rising(image, clock) || rising(image, L::sig_check_reset))
        set_logic(image, drv, logic_of(!is_one(image, L::sig_check_reset)));
    arm(image, wait);
}

// ---- make-up edges of the variable phase shift -----------------------------------------------

enum : int32_t { kMakeupMain = 0, kMakeupFall = 1, kMakeupRise = 2, kMakeupFallAgain = 3 };

void makeup_outputs(char* image, uint8_t edge, uint8_t window) {
    set_logic(image, L::drv_ps_makeup_ps_makeup_edge, edge);
    set_logic(image, L::drv_ps_makeup_ps_makeup_window, window);
}

// The rest of a pass from a falling edge (also right after the wait for one).
void makeup_falling_part(char* image) {
    makeup_outputs(image, QNI_0, QNI_0);
    if (at<uint8_t>(image, L::var_makeup_crossing))
        return wait_on(image, L::proc_ps_makeup, L::wait_ps_makeup_2, kMakeupRise);
    wait_on(image, L::proc_ps_makeup, L::wait_ps_makeup_0, kMakeupMain);
}

}  // namespace

extern "C" {

// Delayed reference clock: the internal input clock after the phase-shift delay, transport.
void dolmin_a_0614484431_2584565154_p_8(char* image) {
    set_logic_transport(image, L::drv_clkin_ps_delay_clkin_ps, logic(image, L::sig_clkin_div),
                        time_value(image, L::sig_ps_delay));
    arm(image, L::wait_clkin_ps_delay_0);
}

// Reference of the phase checks: the make-up edge while its window is open.
void dolmin_a_0614484431_2584565154_p_9(char* image) {
    const uint8_t v = is_one(image, L::sig_ps_makeup_window) ? logic(image, L::sig_ps_makeup_edge)
                                                             : logic(image, L::sig_clkin_gated);
    set_logic(image, L::drv_clkin_fb_select_clkin_fb, v);
    arm(image, L::wait_clkin_fb_select_0);
}

// The delayed reference clock while lock_fb holds.
void dolmin_a_0614484431_2584565154_p_10(char* image) {
    set_logic(image, L::drv_clkin_lock_gate_clkin_gated,
              logic_and(logic(image, L::sig_clkin_ps), logic(image, L::sig_lock_fb)));
    arm(image, L::wait_clkin_lock_gate_0);
}

// Make-up edges when the variable phase shift crosses a period boundary; idle in other modes.
// Each pass starts at an edge of the internal input clock and compares the shift with the one
// the previous pass started with.
void dolmin_a_0614484431_2584565154_p_11(char* image) {
    process_record& self = process(image, L::proc_ps_makeup);
    switch (self.resume_point) {
        case kMakeupFall:
            if (!falling(image, L::sig_clkin_div)) return arm(image, L::wait_ps_makeup_1);
            makeup_outputs(image, QNI_1, QNI_0);
            return makeup_falling_part(image);
        case kMakeupRise:
            if (!rising(image, L::sig_clkin_div)) return arm(image, L::wait_ps_makeup_2);
            makeup_outputs(image, QNI_1, QNI_1);
            return wait_on(image, L::proc_ps_makeup, L::wait_ps_makeup_3, kMakeupFallAgain);
        case kMakeupFallAgain:
            if (!falling(image, L::sig_clkin_div)) return arm(image, L::wait_ps_makeup_3);
            makeup_outputs(image, QNI_1, QNI_0);
            return wait_on(image, L::proc_ps_makeup, L::wait_ps_makeup_0, kMakeupMain);
        default:
            break;
    }
    if (integer(image, L::sig_ps_mode) == kVariableShift) {
        int64_t& previous = at<int64_t>(image, L::var_makeup_previous_shift);
        const int64_t shift = time_value(image, L::sig_ps_variable_shift);
        const bool crossing = phase_crossing(previous, shift, integer(image, L::sig_period_int));
        at<uint8_t>(image, L::var_makeup_crossing) = crossing;
        previous = shift;
        if (rising(image, L::sig_clkin_div)) {
            if (crossing) {
                makeup_outputs(image, QNI_1, QNI_1);
                return wait_on(image, L::proc_ps_makeup, L::wait_ps_makeup_1, kMakeupFall);
            }
            makeup_outputs(image, QNI_0, QNI_0);
        }
        if (falling(image, L::sig_clkin_div)) return makeup_falling_part(image);
    }
    wait_on(image, L::proc_ps_makeup, L::wait_ps_makeup_0, kMakeupMain);
}

// Status enable: false in reset, true from the rising edge of lock_settling.
void dolmin_a_0614484431_2584565154_p_13(char* image) {
    if (reset_high(image)) set_bool(image, L::drv_status_enable_flag_status_enable, false);
    else if (rising(image, L::sig_lock_settling)) set_bool(image, L::drv_status_enable_flag_status_enable, true);
    arm(image, L::wait_status_enable_flag_0);
}

// Enable of the feedback divider: set on a falling feedback edge while locked and the reference
// is low.
void dolmin_a_0614484431_2584565154_p_14(char* image) {
    if (reset_high(image)) {
        set_logic(image, L::drv_clkfb_div_gate_clkfb_div_enable, QNI_0);
    } else if (falling(image, L::sig_clkfb_in) && is_one(image, L::sig_fb_check_enable) &&
               is_one(image, L::sig_lock_period) && is_one(image, L::sig_lock_fb) && is_zero(image, L::sig_clkin_ps)) {
        set_logic(image, L::drv_clkfb_div_gate_clkfb_div_enable, QNI_1);
    }
    arm(image, L::wait_clkfb_div_gate_0);
}

// The feedback clock divided by two, for a doubled-clock feedback.
void dolmin_a_0614484431_2584565154_p_15(char* image) {
    if (reset_high(image)) {
        set_logic(image, L::drv_clkfb_divider_clkfb_div, QNI_0);
    } else if (rising(image, L::sig_clkfb_in) && is_one(image, L::sig_clkfb_div_enable)) {
        set_logic(image, L::drv_clkfb_divider_clkfb_div, logic_not(logic(image, L::sig_clkfb_div)));
    }
    arm(image, L::wait_clkfb_divider_0);
}

// The feedback clock that the phase checks see.
void dolmin_a_0614484431_2584565154_p_16(char* image) {
    const uint8_t v = integer(image, L::sig_clkfb_mode) == kFeedback2x
                          ? logic(image, L::sig_clkfb_div)
                          : logic_and(logic(image, L::sig_clkfb_in), logic(image, L::sig_fb_check_enable));
    set_logic(image, L::drv_clkfb_check_select_clkfb_check, v);
    arm(image, L::wait_clkfb_check_select_0);
}

void dolmin_a_0614484431_2584565154_p_17(char* image) {
    check_seen_flag(image, L::sig_clkin_fb, L::drv_clkin_check_flag_clkin_check_seen, L::wait_clkin_check_flag_0);
}
void dolmin_a_0614484431_2584565154_p_18(char* image) {
    check_seen_flag(image, L::sig_clkfb_check, L::drv_clkfb_check_flag_clkfb_check_seen, L::wait_clkfb_check_flag_0);
}

// Phase checks on: both clocks seen, the lock pipeline and the feedback enable up.
void dolmin_a_0614484431_2584565154_p_20(char* image) {
    const bool on = is_one(image, L::sig_clkin_check_seen) && is_one(image, L::sig_clkfb_check_seen) &&
                    is_one(image, L::sig_lock_ps) && is_one(image, L::sig_fb_check_enable) &&
                    is_one(image, L::sig_lock_fb);
    set_logic(image, L::drv_check_enable_flag_check_enable, logic_of(on));
    arm(image, L::wait_check_enable_flag_0);
}

// Status flags, passed on once the lock has been reached after reset.
void dolmin_a_0614484431_2584565154_p_21(char* image) {
    const bool pass = !reset_high(image) && boolean(image, L::sig_status_enable);
    const auto gated = [&](std::size_t s) { return pass ? logic(image, s) : uint8_t(QNI_0); };
    set_logic(image, L::drv_status_gate_lock_confirmed_status, gated(L::sig_lock_confirmed_fall));
    set_logic(image, L::drv_status_gate_lock_deskew_status, gated(L::sig_lock_deskew));
    set_logic(image, L::drv_status_gate_clkin_lost_status, gated(L::sig_clkin_lost));
    arm(image, L::wait_status_gate_0);
}

// Output delay: one period minus the feedback delay, 0 while no feedback delay is known. It may
// go negative when the period shrinks below the feedback delay; the output stage then hands the
// engine a negative delay, which the engine refuses.
void dolmin_a_0614484431_2584565154_p_26(char* image) {
    const int64_t fb_delay = time_value(image, L::sig_fb_delay);
    if (reset_edge_or_high(image) || fb_delay == 0)
        set_time(image, L::drv_clkout_delay_calc_clkout_delay, 0);
    else if (event(image, L::sig_period) || event(image, L::sig_fb_delay))
        set_time(image, L::drv_clkout_delay_calc_clkout_delay, time_value(image, L::sig_period) - fb_delay);
    arm(image, L::wait_clkout_delay_calc_0);
}

// Period as an integer and the bound of the phase-shift step counter.
void dolmin_a_0614484431_2584565154_p_29(char* image) {
    const int64_t period = time_value(image, L::sig_period);
    set_int(image, L::drv_ps_bound_calc_period_int, time_as_integer(period));
    set_int(image, L::drv_ps_bound_calc_ps_step_bound,
            phase_step_bound(period, integer(image, L::sig_period_doubling)));
    arm(image, L::wait_ps_bound_calc_0);
}

// Phase-shift delay: one period plus the phase shift, computed once the feedback delay is known.
void dolmin_a_0614484431_2584565154_p_30(char* image) {
    const int64_t period = time_value(image, L::sig_period);
    if (reset_high(image)) {
        set_time(image, L::drv_ps_delay_calc_ps_delay, 0);
    } else if (is_one(image, L::sig_fb_delay_found) && period != 0) {
        int64_t delay;
        if (integer(image, L::sig_ps_mode) == kVariableShift)
            delay = period + time_mod(time_value(image, L::sig_ps_variable_shift), period);
        else
            delay = period + multiply_saturated(integer(image, L::sig_ps_fixed_count), period) / 256;
        set_time(image, L::drv_ps_delay_calc_ps_delay, delay);
    }
    arm(image, L::wait_ps_delay_calc_0);
}

// Phase shifter: the fixed shift at lock, then single steps on the phase-shift clock in variable
// mode, one request at a time.
void dolmin_a_0614484431_2584565154_p_31(char* image) {
    uint8_t& first_run = at<uint8_t>(image, L::var_ps_first_run);
    if (first_run) {
        reset_phase_shift(image);
        first_run = 0;
    }
    if (reset_edge_or_high(image)) {
        reset_phase_shift(image);
    } else if (rising(image, L::sig_lock_period_1ps)) {
        const int64_t fixed = at<int32_t>(image, L::var_fixed_phase_count);
        set_time(image, L::drv_phase_shifter_ps_variable_shift,
                 multiply_saturated(fixed, time_value(image, L::sig_period_accepted)) / 256);
    } else if (rising(image, L::sig_psclk_in) && integer(image, L::sig_ps_mode) == kVariableShift &&
               is_one(image, L::sig_psen_in)) {
        if (is_one(image, L::sig_ps_request_pending)) {
            MessageLine m{&process(image, L::proc_phase_shifter)};
            m.text(image, L::const_ps_busy_text, kBusyTextLength).report(severity_warning);
        } else if (is_one(image, L::sig_lock_ps) && is_one(image, L::sig_psincdec_in)) {
            step_request(image, +1);
        } else if (is_one(image, L::sig_lock_ps) && is_zero(image, L::sig_psincdec_in)) {
            step_request(image, -1);
        }
    }
    if (event(image, L::sig_ps_busy))
        set_logic(image, L::drv_phase_shifter_ps_request_pending, logic(image, L::sig_ps_busy));
    arm(image, L::wait_phase_shifter_0);
}

// Done pulse of a phase-shift request: busy from the request, done after one reference edge and
// three phase-shift clock edges, for one more phase-shift clock period.
void dolmin_a_0614484431_2584565154_p_32(char* image) {
    enum : int32_t { kTop = 0, kRequest, kReference, kPsClock1, kPsClock2, kPsClock3, kPsClockDone };
    constexpr std::size_t P = L::proc_phase_shift_done;
    process_record& self = process(image, P);
    switch (self.resume_point) {
        case kRequest:
            if (!rising(image, L::sig_ps_request_pending)) return arm(image, L::wait_phase_shift_done_0);
            set_logic(image, L::drv_phase_shift_done_ps_busy, QNI_1);
            return wait_on(image, P, L::wait_phase_shift_done_1, kReference);
        case kReference:
            if (!rising(image, L::sig_clkin_ps)) return arm(image, L::wait_phase_shift_done_1);
            return wait_on(image, P, L::wait_phase_shift_done_2, kPsClock1);
        case kPsClock1:
            if (!rising(image, L::sig_psclk_in)) return arm(image, L::wait_phase_shift_done_2);
            return wait_on(image, P, L::wait_phase_shift_done_3, kPsClock2);
        case kPsClock2:
            if (!rising(image, L::sig_psclk_in)) return arm(image, L::wait_phase_shift_done_3);
            return wait_on(image, P, L::wait_phase_shift_done_4, kPsClock3);
        case kPsClock3:
            if (!rising(image, L::sig_psclk_in)) return arm(image, L::wait_phase_shift_done_4);
            set_logic(image, L::drv_phase_shift_done_psdone_int, QNI_1);
            return wait_on(image, P, L::wait_phase_shift_done_5, kPsClockDone);
        case kPsClockDone:
            if (!rising(image, L::sig_psclk_in)) return arm(image, L::wait_phase_shift_done_5);
            set_logic(image, L::drv_phase_shift_done_psdone_int, QNI_0);
            set_logic(image, L::drv_phase_shift_done_ps_busy, QNI_0);
            break;
        default:
            break;
    }
    wait_on(image, P, L::wait_phase_shift_done_0, kRequest);
}

// The confirmed lock status delayed by half a period, transport.
void dolmin_a_0614484431_2584565154_p_36(char* image) {
    set_logic_transport(image, L::drv_lock_confirmed_delay_lock_confirmed_delayed,
                        logic(image, L::sig_lock_confirmed_status), time_value(image, L::sig_period_half));
    arm(image, L::wait_lock_confirmed_delay_0);
}

// Feedback delay: once per lock, the time from an output edge to its return on the feedback
// input, modulo the period.
void dolmin_a_0614484431_2584565154_p_38(char* image) {
    constexpr std::size_t P = L::proc_fb_delay_measure;
    process_record& self = process(image, P);
    const bool reset_event = event(image, L::sig_rst_in);
    switch (self.resume_point) {
        case kFbWait1x:
        case kFbWait2x: {
            const std::size_t output = self.resume_point == kFbWait1x ? L::sig_clk0_copy : L::sig_clk2x_copy;
            const std::size_t wait = self.resume_point == kFbWait1x ? L::wait_fb_delay_measure_1
                                                                    : L::wait_fb_delay_measure_2;
            if (!rising(image, output) && !reset_event) return arm(image, wait);
            at<int64_t>(image, L::var_fb_reference_time) = now();
            return wait_feedback(image);
        }
        case kFbWaitFeedback:
            if (!rising(image, L::sig_clkfb_in) && !reset_event) return arm(image, L::wait_fb_delay_measure_3);
            finish_feedback_measure(image);
            break;
        default:
            if (reset_edge_or_high(image)) {
                set_time(image, L::drv_fb_delay_measure_fb_delay, 0);
                set_logic(image, L::drv_fb_delay_measure_fb_delay_found, QNI_0);
            } else if (rising(image, L::sig_lock_samples, 1) && is_zero(image, L::sig_fb_delay_found)) {
                switch (integer(image, L::sig_clkfb_mode)) {
                    case kFeedbackNone: break;
                    case kFeedback1x: return wait_on(image, P, L::wait_fb_delay_measure_1, kFbWait1x);
                    case kFeedback2x: return wait_on(image, P, L::wait_fb_delay_measure_2, kFbWait2x);
                    default: return wait_feedback(image);
                }
            }
    }
    wait_on(image, P, L::wait_fb_delay_measure_0, kFbMain);
}

void dolmin_a_0614484431_2584565154_p_39(char* image) {
    window_pulse(image, L::sig_clkfb_check, L::proc_clkfb_window_pulse, L::wait_clkfb_window_pulse_0,
                 L::drv_clkfb_window_pulse_clkfb_window);
}
void dolmin_a_0614484431_2584565154_p_40(char* image) {
    window_pulse(image, L::sig_clkin_fb, L::proc_clkin_window_pulse, L::wait_clkin_window_pulse_0,
                 L::drv_clkin_window_pulse_clkin_window);
}
void dolmin_a_0614484431_2584565154_p_41(char* image) {
    phase_check(image, L::sig_clkin_fb, L::sig_clkfb_window, L::proc_lock_clkin_check, L::wait_lock_clkin_check_0,
                L::drv_lock_clkin_check_lock_clkin);
}
void dolmin_a_0614484431_2584565154_p_42(char* image) {
    phase_check(image, L::sig_clkfb_check, L::sig_clkin_window, L::proc_lock_clkfb_check, L::wait_lock_clkfb_check_0,
                L::drv_lock_clkfb_check_lock_clkfb);
}

// Deskew lock: either phase check holds at the falling reference edge.
void dolmin_a_0614484431_2584565154_p_43(char* image) {
    if (reset_high(image))
        set_logic(image, L::drv_lock_deskew_flag_lock_deskew, QNI_0);
    else if (falling(image, L::sig_clkin_fb))
        set_logic(image, L::drv_lock_deskew_flag_lock_deskew,
                  logic_or(logic(image, L::sig_lock_clkin), logic(image, L::sig_lock_clkfb)));
    arm(image, L::wait_lock_deskew_flag_0);
}

}  // extern "C"
