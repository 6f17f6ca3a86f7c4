// clock_manager: measurement of the internal input clock's period and the period lock
// (processes 19, 22, 23, 24, 33, 34, 35 and 37).
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/message_line.h"
#include "primitives/clock_manager/processes.h"
#include "primitives/clock_manager/timing_arithmetic.h"

using namespace nelto::primitives::clock_manager;

namespace {

constexpr int64_t kStoppedPeriod = 100'000'000'000;  // 100 ms
constexpr uint8_t kWarning = severity_warning;

bool reset_edge_or_high(char* image) { return rising(image, L::sig_rst_in) || is_one(image, L::sig_rst_in); }

// Takes a newly measured period d when it is at most 1.5 times the accepted one, or when nothing
// is accepted yet and this is not the first edge after reset.
void accept_period(char* image, std::size_t accepted_signal, std::size_t drv, int64_t previous, int64_t d) {
    const int64_t accepted = time_value(image, accepted_signal);
    const int64_t limit = truncate_to_time(1.5 * double(accepted));
    if (d <= limit) set_time(image, drv, d);
    else if (accepted == 0 && previous != 0) set_time(image, drv, d);
}

// Resume points of the period lock.
enum : int32_t { kLockMain = 0, kAfterWarning = 1 };

// Wait points after each warning; the fall of reset_history(0) ends them.
constexpr std::size_t kWarningWaits[] = {L::wait_period_lock_1, L::wait_period_lock_2, L::wait_period_lock_3};

// A warning: report, drop the lock and stay blind until a full reset sequence has ended.
void lock_warning(char* image, MessageLine& m, int warning) {
    m.report(kWarning);
    set_logic(image, L::drv_period_lock_lock_period, QNI_0);
    wait_on(image, L::proc_period_lock, kWarningWaits[warning], kAfterWarning + warning);
}

void* lock_context(char* image) { return &process(image, L::proc_period_lock); }

void warn_stopped(char* image, int64_t e2) {
    MessageLine m{lock_context(image)};
    m.text(image, L::const_stopped_1, 46).text(image, L::const_stopped_2, 1).text(image, L::const_stopped_3, 9);
    m.text(image, L::const_stopped_4, 8).text(image, L::const_stopped_5, 24).time_ns(e2);
    lock_warning(image, m, 0);
}

void warn_drift(char* image, int64_t average, int64_t e2) {
    MessageLine m{lock_context(image)};
    m.text(image, L::const_drift_1, 49).text(image, L::const_drift_2, 1).text(image, L::const_drift_3, 9);
    m.time_ns(time_value(image, L::sig_period_tolerance)).text(image, L::const_drift_4, 24).time_ns(average);
    m.text(image, L::const_drift_5, 25).time_ns(e2);
    lock_warning(image, m, 1);
}

void warn_jump(char* image, int64_t e1, int64_t e2) {
    MessageLine m{lock_context(image)};
    m.text(image, L::const_jump_1, 51).text(image, L::const_jump_2, 1).text(image, L::const_jump_3, 9);
    m.time_ns(time_value(image, L::sig_cycle_tolerance)).text(image, L::const_jump_4, 26).time_ns(e1);
    m.text(image, L::const_jump_5, 25).time_ns(e2);
    lock_warning(image, m, 2);
}

// One falling edge of the internal input clock while locked. Returns false when a warning ended
// the pass (the process then waits for the reset sequence).
bool check_locked_period(char* image) {
    const int64_t e1 = time_value(image, L::sig_period_history, 1);
    const int64_t e2 = time_value(image, L::sig_period_history, 2);
    const int64_t average = time_value(image, L::sig_period_average);
    const int64_t cycle = time_value(image, L::sig_cycle_tolerance);
    const int64_t tolerance = time_value(image, L::sig_period_tolerance);
    if (e2 > kStoppedPeriod) {
        warn_stopped(image, e2);
        return false;
    }
    if (e2 > multiply_saturated(average, 2) && is_zero(image, L::sig_clock_missed)) {
        // One missed edge is absorbed: the doubled period is replaced by the one before it.
        set_time(image, L::drv_period_lock_period_replacement, e1);
        set_bool(image, L::drv_period_lock_replacement_toggle, !boolean(image, L::sig_replacement_toggle));
        set_logic(image, L::drv_period_lock_clock_missed, QNI_1);
        return true;
    }
    if (e2 < average - tolerance || e2 > average + tolerance) {
        warn_drift(image, average, e2);
        return false;
    }
    if (e2 < e1 - cycle || e2 > e1 + cycle) {
        warn_jump(image, e1, e2);
        return false;
    }
    set_time(image, L::drv_period_lock_period, e2);
    set_logic(image, L::drv_period_lock_clock_missed, QNI_0);
    return true;
}

// Searching: lock when the last three periods agree within the cycle tolerance.
void try_lock(char* image) {
    const int64_t e0 = time_value(image, L::sig_period_history, 0);
    const int64_t e1 = time_value(image, L::sig_period_history, 1);
    const int64_t e2 = time_value(image, L::sig_period_history, 2);
    const int64_t cycle = time_value(image, L::sig_cycle_tolerance);
    if (e2 != 0 && e2 - cycle <= e1 && e1 <= e2 + cycle && e1 - cycle <= e0 && e0 <= e1 + cycle) {
        set_logic(image, L::drv_period_lock_lock_period, QNI_1);
        set_time(image, L::drv_period_lock_period_average, (e0 + e1 + e2) / 3);
        set_time(image, L::drv_period_lock_period, e2);
    }
}

}  // namespace

extern "C" {

// Reset or missed edge.
void dolmin_a_0614484431_2584565154_p_19(char* image) {
    const bool on = is_one(image, L::sig_rst_in) || is_one(image, L::sig_clock_missed);
    set_logic(image, L::drv_check_reset_flag_check_reset, logic_of(on));
    arm(image, L::wait_check_reset_flag_0);
}

// Period measurement of the internal input clock.
void dolmin_a_0614484431_2584565154_p_22(char* image) {
    int64_t& previous = at<int64_t>(image, L::var_measure_previous);
    int64_t& current = at<int64_t>(image, L::var_measure_this);
    if (reset_edge_or_high(image)) {
        previous = current = 0;
        set_time(image, L::drv_period_measure_period_accepted, 0);
    } else if (rising(image, L::sig_clkin_div)) {
        previous = current;
        current = now();
        accept_period(image, L::sig_period_accepted, L::drv_period_measure_period_accepted, previous,
                      current - previous);
    }
    arm(image, L::wait_period_measure_0);
}

// Quarter and half period: the half period is twice the truncated quarter.
void dolmin_a_0614484431_2584565154_p_23(char* image) {
    const int64_t quarter = time_value(image, L::sig_period) / 4;
    set_time(image, L::drv_period_fractions_period_quarter, quarter);
    set_time(image, L::drv_period_fractions_period_half, 2 * quarter);
    arm(image, L::wait_period_fractions_0);
}

// Period of the delayed reference clock: the edge times at the edge, the rest one delta later.
void dolmin_a_0614484431_2584565154_p_24(char* image) {
    enum : int32_t { kMain = 0, kNextDelta = 1 };
    process_record& self = process(image, L::proc_period_ps_measure);
    int64_t& previous = at<int64_t>(image, L::var_measure_ps_previous);
    int64_t& current = at<int64_t>(image, L::var_measure_ps_this);
    if (self.resume_point == kNextDelta) {
        accept_period(image, L::sig_period_ps_accepted, L::drv_period_ps_measure_period_ps_accepted, previous,
                      current - previous);
    } else if (reset_edge_or_high(image)) {
        previous = current = 0;
        set_time(image, L::drv_period_ps_measure_period_ps_accepted, 0);
    } else if (rising(image, L::sig_clkin_ps)) {
        previous = current;
        current = now();
        wait_for(image, L::proc_period_ps_measure, 0, kNextDelta);
        return;
    }
    wait_on(image, L::proc_period_ps_measure, L::wait_period_ps_measure_0, kMain);
}

// Period history: the last three periods, e2 the newest; a change of the replacement toggle puts
// the replacement period in e2.
void dolmin_a_0614484431_2584565154_p_33(char* image) {
    int64_t& previous = at<int64_t>(image, L::var_history_previous);
    int64_t& current = at<int64_t>(image, L::var_history_this);
    constexpr std::size_t d = L::drv_period_history_shift_period_history;
    if (reset_edge_or_high(image)) {
        set_time_element(image, d, 2, 0);
        set_time_element(image, d, 1, 0);
        set_time_element(image, d, 0, 0);
        previous = current = 0;
    } else if (rising(image, L::sig_clkin_div)) {
        previous = current;
        current = now();
        set_time_element(image, d, 0, time_value(image, L::sig_period_history, 1));
        set_time_element(image, d, 1, time_value(image, L::sig_period_history, 2));
        if (previous != 0) set_time_element(image, d, 2, current - previous);
    }
    if (event(image, L::sig_replacement_toggle))
        set_time_element(image, d, 2, time_value(image, L::sig_period_replacement));
    arm(image, L::wait_period_history_shift_0);
}

// Period lock: searching until three periods agree, then checks every period; a warning drops
// the lock until a reset of three input edges has been applied and released.
void dolmin_a_0614484431_2584565154_p_34(char* image) {
    process_record& self = process(image, L::proc_period_lock);
    const int32_t resume = self.resume_point;
    if (resume >= kAfterWarning) {
        const int warning = resume - kAfterWarning;
        if (!falling(image, L::sig_reset_history, 0)) {
            arm(image, kWarningWaits[warning]);
            return;
        }
    } else if (reset_edge_or_high(image)) {
        set_logic(image, L::drv_period_lock_lock_period, QNI_0);
        set_logic(image, L::drv_period_lock_clock_missed, QNI_1);
        set_time(image, L::drv_period_lock_period_replacement, 0);
    } else if (falling(image, L::sig_clkin_div)) {
        const uint8_t lock = logic(image, L::sig_lock_period);
        if (lock == QNI_0) try_lock(image);
        else if (lock == QNI_1 && !check_locked_period(image)) return;
    }
    wait_on(image, L::proc_period_lock, L::wait_period_lock_0, kLockMain);
}

// Period lock delayed by 1 ps, transport.
void dolmin_a_0614484431_2584565154_p_35(char* image) {
    set_logic_transport(image, L::drv_lock_period_delay_lock_period_1ps, logic(image, L::sig_lock_period), 1);
    arm(image, L::wait_lock_period_delay_0);
}

// Lock settling: period lock while the confirmed lock has not yet come back delayed.
void dolmin_a_0614484431_2584565154_p_37(char* image) {
    const bool on = is_one(image, L::sig_lock_period) && is_zero(image, L::sig_lock_confirmed_delayed);
    set_logic(image, L::drv_lock_settling_flag_lock_settling, logic_of(on));
    arm(image, L::wait_lock_settling_flag_0);
}

}  // extern "C"
