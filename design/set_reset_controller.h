// The two-state set/reset controller shared by ctrl_entz_sal and ctrl_datos_micro: reset (exactly
// '1') returns to s0 with y = '0'; on a rising clock edge, s0 goes to s1 with y = '1' when set is
// '1', and s1 back to s0 with y = '0' when clr is '1'.
//
// Unit gives the source, the image offsets and the lines of each branch.
#pragma once

#include "design/lab_support.h"
#include "design/state_actions.h"

// The image places of a controller, from its layout header L: both units' data files name
// their ports, signals, drivers and wait alike.
#define NELTO_SET_RESET_PLACES(L)                                                                            \
    static constexpr std::size_t clk = L::sig_clk, reset = L::sig_reset, set = L::sig_set, clr = L::sig_clr, \
                                 state = L::sig_state, state_driver = L::drv_control_state,                  \
                                 y_driver = L::drv_control_y, wait = L::wait_control_0;

namespace nelto::design {

struct SetResetBranch {
    int32_t test_line;  // the if on set or clr; the next state and y follow on the next two lines
};

template <class Unit>
void set_reset_control(char* image) {
    enum State : uint8_t { S0, S1 };
    auto mark = [](int32_t line) { qni_set_current_line(line, Unit::source); };
    auto take = [&](const SetResetBranch& branch, std::size_t input, State next, uint8_t y) {
        mark(branch.test_line);
        if (logic_at(image, input) == QNI_1)
            run_actions(image, Unit::source,
                        {{branch.test_line + 1, Unit::state_driver, next, false},
                         {branch.test_line + 2, Unit::y_driver, y, true}});
    };
    mark(Unit::reset_line);
    if (logic_at(image, Unit::reset) == QNI_1) {
        run_actions(image, Unit::source,
                    {{Unit::reset_line + 1, Unit::state_driver, S0, false},
                     {Unit::reset_line + 2, Unit::y_driver, QNI_0, true}});
    } else {
        mark(Unit::reset_line + 3);
        if (clock_rose(image, Unit::clk)) {
            mark(Unit::case_line);
            switch (logic_at(image, Unit::state)) {
                case S0:
                    take(Unit::s0, Unit::set, S1, QNI_1);
                    break;
                case S1:
                    take(Unit::s1, Unit::clr, S0, QNI_0);
                    break;
                default:
                    if (Unit::others_line) mark(Unit::others_line);
                    break;
            }
        }
    }
    arm(image, Unit::wait);
}

}  // namespace nelto::design
