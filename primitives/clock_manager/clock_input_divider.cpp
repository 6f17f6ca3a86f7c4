// clock_input_divider (dolmin_a_0850834979_2152628908): the clock manager's internal input clock,
// the input clock or half of it, held low through reset and released without a short pulse.
#include "layout/dolmin_a_0850834979_2152628908.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/registrations.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives::clock_manager;

namespace {

namespace D = layout::dolmin_a_0850834979_2152628908;

constexpr int32_t kDivideByTwo = 1;

}  // namespace

extern "C" {

// Toggle on every rising input edge.
void dolmin_a_0850834979_2152628908_p_0(char* image) {
    if (rising(image, D::sig_clkin))
        set_logic(image, D::drv_toggle_flip_toggle, logic_not(logic(image, D::sig_toggle)));
    arm(image, D::wait_toggle_flip_0);
}

// Reset history: element 0 rises only after three rising input edges in reset.
void dolmin_a_0850834979_2152628908_p_1(char* image) {
    if (rising(image, D::sig_clkin)) {
        const uint8_t h1 = logic(image, D::sig_reset_history, 1);
        const uint8_t h2 = logic(image, D::sig_reset_history, 2);
        const uint8_t rst = logic(image, D::sig_rst);
        constexpr std::size_t d = D::drv_reset_history_shift_reset_history;
        set_logic_element(image, d, 2, rst);
        set_logic_element(image, d, 1, logic_and(h2, rst));
        set_logic_element(image, d, 0, logic_and(logic_and(h1, h2), rst));
    }
    arm(image, D::wait_reset_history_shift_0);
}

// Clock select: the toggle or the input clock.
void dolmin_a_0850834979_2152628908_p_2(char* image) {
    const uint8_t v = integer(image, D::sig_divide_select) == kDivideByTwo ? logic(image, D::sig_toggle)
                                                                          : logic(image, D::sig_clkin);
    set_logic(image, D::drv_clock_select_selected, v);
    arm(image, D::wait_clock_select_0);
}

// Output: the selected clock out of reset; in reset '0', then after the reset history has fallen
// and the selected clock has had a low phase, back to following it.
void dolmin_a_0850834979_2152628908_p_3(char* image) {
    enum : int32_t { kMain = 0, kHistoryFall, kSelectedFall };
    constexpr std::size_t P = D::proc_output;
    switch (process(image, P).resume_point) {
        case kHistoryFall:
            if (!falling(image, D::sig_reset_history, 0)) return arm(image, D::wait_output_1);
            if (is_one(image, D::sig_selected)) return wait_on(image, P, D::wait_output_2, kSelectedFall);
            break;
        case kSelectedFall:
            if (!falling(image, D::sig_selected)) return arm(image, D::wait_output_2);
            break;
        default: {
            const uint8_t rst = logic(image, D::sig_rst);
            if (rst == QNI_0) {
                set_port(image, D::drv_output_clkout, logic(image, D::sig_selected));
            } else if (rst == QNI_1) {
                set_port(image, D::drv_output_clkout, QNI_0);
                return wait_on(image, P, D::wait_output_1, kHistoryFall);
            }
        }
    }
    wait_on(image, P, D::wait_output_0, kMain);
}

}  // extern "C"

namespace {

const auto processes =
    qni::make_process_table(&dolmin_a_0850834979_2152628908_p_0, &dolmin_a_0850834979_2152628908_p_1,
                            &dolmin_a_0850834979_2152628908_p_2, &dolmin_a_0850834979_2152628908_p_3);

}  // namespace

extern "C" void dolmin_a_0850834979_2152628908_init(void) {
    qni::register_unit("dolmin_a_0850834979_2152628908",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0850834979_2152628908.didat",
                                  processes);
}
