// clock_period_limit_check: a warning on every rising clock edge while the gate input is '0' and
// the last period is longer than the longest period allowed. Two units carry this code, each
// with its own data file (dolmin_a_0714155612_2768510774 on the clock manager's input clock,
// dolmin_a_0018426790_2768510774 on its synthesised clock).
#include "layout/dolmin_a_0018426790_2768510774.h"
#include "layout/dolmin_a_0714155612_2768510774.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/message_line.h"
#include "primitives/clock_manager/registrations.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives::clock_manager;

namespace {

constexpr int32_t kTextLengths[] = {33, 8, 5, 6, 20, 26, 20};
constexpr uint8_t kLineFeed = 10;

// One unit's check; `Unit` gives the offsets of that unit's image.
template <class Unit>
void period_limit_check(char* image) {
    if (rising(image, Unit::clock)) {
        int64_t& previous = at<int64_t>(image, Unit::previous_edge);
        int64_t& current = at<int64_t>(image, Unit::this_edge);
        int64_t& period = at<int64_t>(image, Unit::period);
        previous = current;
        current = now();
        if (previous > 0) period = current - previous;
        const int64_t longest = at<int64_t>(image, Unit::longest_period);
        if (period > longest && is_zero(image, Unit::gate)) {
            MessageLine m{&process(image, Unit::process)};
            m.text(image, Unit::texts[0], kTextLengths[0]).time_ns(period);
            for (int k = 1; k <= 5; ++k) m.text(image, Unit::texts[k], kTextLengths[k]);
            m.time_ns(longest).text(image, Unit::texts[6], kTextLengths[6]).time_ns(now());
            vector_bounds stop_bounds{};
            const auto* stop = static_cast<const uint8_t*>(qni_base_array_concat(
                nullptr, &stop_bounds, &at<qni_type>(image, Unit::text_type), 'c', int32_t('.'), 'c',
                int32_t(kLineFeed), 'e'));
            m.string(stop, stop_bounds.length).report(severity_warning);
        }
    }
    arm(image, Unit::wait);
}

namespace UA = layout::dolmin_a_0714155612_2768510774;
namespace UB = layout::dolmin_a_0018426790_2768510774;

struct InputClockCheck {
    static constexpr std::size_t clock = UA::sig_clock, gate = UA::sig_gate;
    static constexpr std::size_t previous_edge = UA::var_previous_edge, this_edge = UA::var_this_edge,
                                 period = UA::var_period, longest_period = UA::const_longest_period;
    static constexpr std::size_t texts[] = {UA::const_text_1, UA::const_text_2, UA::const_text_3, UA::const_text_4,
                                            UA::const_text_5, UA::const_text_6, UA::const_text_7};
    static constexpr std::size_t text_type = UA::type_text, process = UA::proc_check, wait = UA::wait_check_0;
};

struct SynthesisedClockCheck {
    static constexpr std::size_t clock = UB::sig_clock, gate = UB::sig_gate;
    static constexpr std::size_t previous_edge = UB::var_previous_edge, this_edge = UB::var_this_edge,
                                 period = UB::var_period, longest_period = UB::const_longest_period;
    static constexpr std::size_t texts[] = {UB::const_text_1, UB::const_text_2, UB::const_text_3, UB::const_text_4,
                                            UB::const_text_5, UB::const_text_6, UB::const_text_7};
    static constexpr std::size_t text_type = UB::type_text, process = UB::proc_check, wait = UB::wait_check_0;
};

}  // namespace

extern "C" {

void dolmin_a_0714155612_2768510774_p_0(char* image) { period_limit_check<InputClockCheck>(image); }
void dolmin_a_0018426790_2768510774_p_0(char* image) { period_limit_check<SynthesisedClockCheck>(image); }

}  // extern "C"

namespace {

const auto input_check_processes = qni::make_process_table(&dolmin_a_0714155612_2768510774_p_0);
const auto synthesised_check_processes = qni::make_process_table(&dolmin_a_0018426790_2768510774_p_0);

}  // namespace

extern "C" void dolmin_a_0714155612_2768510774_init(void) {
    qni::register_unit("dolmin_a_0714155612_2768510774",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0714155612_2768510774.didat",
                                  input_check_processes);
}

extern "C" void dolmin_a_0018426790_2768510774_init(void) {
    qni::register_unit("dolmin_a_0018426790_2768510774",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0018426790_2768510774.didat",
                                  synthesised_check_processes);
}
