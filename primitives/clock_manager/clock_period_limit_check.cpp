// clock_period_limit_check: a warning on every rising clock edge while the gate input is '0' and
// the last period is longer than the longest period allowed. Two units carry this code, each
// with its own data file (dolmin_a_0714155612_2768510774 on the clock manager's input clock,
// dolmin_a_0018426790_2768510774 on its synthesised clock); the two lay out alike (the family
// clock_period_limit_check, checked by the build).
#include "layout/clock_period_limit_check.h"
#include "primitives/clock_manager/image_access.h"
#include "primitives/clock_manager/message_line.h"
#include "primitives/clock_manager/registrations.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives::clock_manager;

namespace {

constexpr int32_t kTextLengths[] = {33, 8, 5, 6, 20, 26, 20};
constexpr uint8_t kLineFeed = 10;

namespace Unit = layout::clock_period_limit_check;
constexpr std::size_t kTexts[] = {Unit::const_text_1, Unit::const_text_2, Unit::const_text_3, Unit::const_text_4,
                              Unit::const_text_5, Unit::const_text_6, Unit::const_text_7};

void period_limit_check(char* image) {
    if (rising(image, Unit::sig_clock)) {
        int64_t& previous = at<int64_t>(image, Unit::var_previous_edge);
        int64_t& current = at<int64_t>(image, Unit::var_this_edge);
        int64_t& period = at<int64_t>(image, Unit::var_period);
        previous = current;
        current = now();
        if (previous > 0) period = current - previous;
        const int64_t longest = at<int64_t>(image, Unit::const_longest_period);
        if (period > longest && is_zero(image, Unit::sig_gate)) {
            MessageLine m{&process(image, Unit::proc_check)};
            m.text(image, kTexts[0], kTextLengths[0]).time_ns(period);
            for (int k = 1; k <= 5; ++k) m.text(image, kTexts[k], kTextLengths[k]);
            m.time_ns(longest).text(image, kTexts[6], kTextLengths[6]).time_ns(now());
            vector_bounds stop_bounds{};
            const auto* stop = static_cast<const uint8_t*>(qni_base_array_concat(
                nullptr, &stop_bounds, &at<qni_type>(image, Unit::type_text), 'c', int32_t('.'), 'c',
                int32_t(kLineFeed), 'e'));
            m.string(stop, stop_bounds.length).report(severity_warning);
        }
    }
    arm(image, Unit::wait_check_0);
}

}  // namespace

extern "C" {

void dolmin_a_0714155612_2768510774_p_0(char* image) { period_limit_check(image); }
void dolmin_a_0018426790_2768510774_p_0(char* image) { period_limit_check(image); }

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
