// clock_loss_detector (dolmin_a_1297477671_0429821216): learns the periods of the rising and of
// the falling clock edges and raises its lost output when, after an edge, the opposite edge does
// not come within the watchdog delay (0.91 rising periods).
#include "layout/dolmin_a_1297477671_0429821216.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/registrations.h"
#include "primitives/clock_manager/timing_arithmetic.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives::clock_manager;

namespace {

namespace D = layout::dolmin_a_1297477671_0429821216;

bool reset_high(char* image) { return is_one(image, D::sig_rst); }

// The period of one kind of edge: learned on the second edge after reset (with the edge seen
// before), kept while each new interval is within the limit, dropped to 0 otherwise.
struct EdgeKind {
    bool (*edge)(char*, std::size_t, int32_t);
    std::size_t period, limit, seen, previous, current, interval, drv;
};

void measure_period(char* image, const EdgeKind& k) {
    if (reset_high(image)) {
        set_time(image, k.drv, 0);
    } else if (k.edge(image, D::sig_clock, 0)) {
        int64_t& previous = at<int64_t>(image, k.previous);
        int64_t& current = at<int64_t>(image, k.current);
        int64_t& interval = at<int64_t>(image, k.interval);
        previous = current;
        current = now();
        interval = current - previous;
        if (time_value(image, k.period) != 0)
            set_time(image, k.drv, interval <= time_value(image, k.limit) ? interval : 0);
        else if (previous != 0 && integer(image, k.seen) == 1)
            set_time(image, k.drv, interval);
    }
}

const EdgeKind kRisingEdges{rising,
                            D::sig_rising_period,
                            D::sig_rising_limit,
                            D::sig_rising_seen,
                            D::var_rise_previous,
                            D::var_rise_this,
                            D::var_rise_interval,
                            D::drv_rising_period_measure_rising_period};
const EdgeKind kFallingEdges{falling,
                             D::sig_falling_period,
                             D::sig_falling_limit,
                             D::sig_falling_seen,
                             D::var_fall_previous,
                             D::var_fall_this,
                             D::var_fall_interval,
                             D::drv_falling_period_measure_falling_period};

// One watchdog: after each edge of its kind, clear the flag 1 ps later while the rising period
// is known, then raise it when no opposite edge came within the watchdog delay.
struct Watchdog {
    bool (*edge)(char*, std::size_t, int32_t);
    std::size_t seen, opposite_first, opposite_second, flag, drv, process, wait;
    bool needs_rising_not_longer;  // the falling watchdog also needs rising period <= falling period
};

void watchdog(char* image, const Watchdog& w) {
    enum : int32_t { kMain = 0, kCleared, kExpired };
    switch (process(image, w.process).resume_point) {
        case kCleared:
            if (time_value(image, D::sig_rising_period) != 0) set_logic(image, w.drv, QNI_0);
            return wait_for(image, w.process, time_value(image, D::sig_watchdog_delay), kExpired);
        case kExpired: {
            const bool opposite_came = integer(image, w.opposite_first) == 1 || integer(image, w.opposite_second) == 1;
            const bool periods_agree = !w.needs_rising_not_longer || time_value(image, D::sig_rising_period) <=
                                                                         time_value(image, D::sig_falling_period);
            if (!opposite_came && is_zero(image, D::sig_rst) && periods_agree) set_logic(image, w.drv, QNI_1);
            break;
        }
        default:
            if (reset_high(image)) {
                set_logic(image, w.drv, QNI_0);
            } else if (boolean(image, D::sig_enable) && integer(image, w.seen) == 1 && w.edge(image, D::sig_clock, 0)) {
                return wait_for(image, w.process, 1, kCleared);
            }
    }
    wait_on(image, w.process, w.wait, kMain);
}

const Watchdog kRisingWatchdog{rising,
                               D::sig_rising_seen,
                               D::sig_flag_a,
                               D::sig_flag_c,
                               D::sig_rising_lost,
                               D::drv_rising_watchdog_rising_lost,
                               D::proc_rising_watchdog,
                               D::wait_rising_watchdog_0,
                               false};
const Watchdog kFallingWatchdog{falling,
                                D::sig_falling_seen,
                                D::sig_flag_b,
                                D::sig_flag_d,
                                D::sig_falling_lost,
                                D::drv_falling_watchdog_falling_lost,
                                D::proc_falling_watchdog,
                                D::wait_falling_watchdog_0,
                                true};

}  // namespace

extern "C" {

void dolmin_a_1297477671_0429821216_p_0(char* image) {
    measure_period(image, kRisingEdges);
    arm(image, D::wait_rising_period_measure_0);
}

// Rising limit 1.5 periods; watchdog delay trunc(trunc(9.1 x period) / 10).
void dolmin_a_1297477671_0429821216_p_1(char* image) {
    const double period = double(time_value(image, D::sig_rising_period));
    set_time(image, D::drv_rising_limits_rising_limit, truncate_to_time(1.5 * period));
    set_time(image, D::drv_rising_limits_watchdog_delay, truncate_to_time(9.1 * period) / 10);
    arm(image, D::wait_rising_limits_0);
}

void dolmin_a_1297477671_0429821216_p_2(char* image) {
    measure_period(image, kFallingEdges);
    arm(image, D::wait_falling_period_measure_0);
}

void dolmin_a_1297477671_0429821216_p_3(char* image) {
    set_time(image, D::drv_falling_limits_falling_limit,
             truncate_to_time(1.5 * double(time_value(image, D::sig_falling_period))));
    arm(image, D::wait_falling_limits_0);
}

// Edge flags: a rising edge clears A and C and sets B and D; a falling edge the reverse.
void dolmin_a_1297477671_0429821216_p_4(char* image) {
    int32_t a = -1, b = -1;  // values of A/C and B/D, when assigned
    if (reset_high(image)) a = b = 0;
    else if (rising(image, D::sig_clock)) a = 0, b = 1;
    else if (falling(image, D::sig_clock)) a = 1, b = 0;
    if (a >= 0) {
        set_int(image, D::drv_edge_flags_flag_a, a);
        set_int(image, D::drv_edge_flags_flag_b, b);
        set_int(image, D::drv_edge_flags_flag_c, a);
        set_int(image, D::drv_edge_flags_flag_d, b);
    }
    arm(image, D::wait_edge_flags_0);
}

// Edge seen: set by the first edge of each kind after reset.
void dolmin_a_1297477671_0429821216_p_5(char* image) {
    if (reset_high(image)) {
        set_int(image, D::drv_edge_seen_rising_seen, 0);
        set_int(image, D::drv_edge_seen_falling_seen, 0);
    } else if (rising(image, D::sig_clock)) {
        set_int(image, D::drv_edge_seen_rising_seen, 1);
    } else if (falling(image, D::sig_clock)) {
        set_int(image, D::drv_edge_seen_falling_seen, 1);
    }
    arm(image, D::wait_edge_seen_0);
}

void dolmin_a_1297477671_0429821216_p_6(char* image) { watchdog(image, kRisingWatchdog); }
void dolmin_a_1297477671_0429821216_p_7(char* image) { watchdog(image, kFallingWatchdog); }

// Lost output: while enabled, the watchdog flag that changed (the falling one when both did).
void dolmin_a_1297477671_0429821216_p_8(char* image) {
    if (boolean(image, D::sig_enable)) {
        if (event(image, D::sig_rising_lost)) set_port(image, D::drv_output_lost, logic(image, D::sig_rising_lost));
        if (event(image, D::sig_falling_lost)) set_port(image, D::drv_output_lost, logic(image, D::sig_falling_lost));
    }
    arm(image, D::wait_output_0);
}

}  // extern "C"

namespace {

const auto processes = qni::make_process_table(
    &dolmin_a_1297477671_0429821216_p_0, &dolmin_a_1297477671_0429821216_p_1, &dolmin_a_1297477671_0429821216_p_2,
    &dolmin_a_1297477671_0429821216_p_3, &dolmin_a_1297477671_0429821216_p_4, &dolmin_a_1297477671_0429821216_p_5,
    &dolmin_a_1297477671_0429821216_p_6, &dolmin_a_1297477671_0429821216_p_7, &dolmin_a_1297477671_0429821216_p_8);

}  // namespace

extern "C" void dolmin_a_1297477671_0429821216_init(void) {
    qni::register_unit("dolmin_a_1297477671_0429821216",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1297477671_0429821216.didat",
                                  processes);
}
