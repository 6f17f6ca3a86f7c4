// ctrl_multip_cpmpl: an eight-state sequencer with seven outputs and a 3-bit hold counter.
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design/state_actions.h"
#include "layout/work_a_4060464455_0036344260.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_4060464455_0036344260;
using namespace nelto::design;

namespace {

constexpr const char* kSource = "ctrl_multip_cpmpl.vhd";

void mark(int32_t line) { qni_set_current_line(line, kSource); }

enum State : uint8_t { S0, S1, S2, S3, S4, S5, S6, S7 };

constexpr Action next(int32_t line, State s) { return {line, L::drv_control_state, s, false}; }
constexpr Action o1(int32_t line, uint8_t v) { return {line, L::drv_control_o1, v, true}; }
constexpr Action o2(int32_t line, uint8_t v) { return {line, L::drv_control_o2, v, true}; }
constexpr Action o3(int32_t line, uint8_t v) { return {line, L::drv_control_o3, v, true}; }
constexpr Action o4(int32_t line, uint8_t v) { return {line, L::drv_control_o4, v, true}; }
constexpr Action o5(int32_t line, uint8_t v) { return {line, L::drv_control_o5, v, true}; }
constexpr Action o6(int32_t line, uint8_t v) { return {line, L::drv_control_o6, v, true}; }
constexpr Action o7(int32_t line, uint8_t v) { return {line, L::drv_control_o7, v, true}; }

constexpr int32_t kCountLength = 3;

uint8_t* count(char* image) { return &at<uint8_t>(image, L::var_cnt); }

void clear_count(char* image, int32_t line) {
    mark(line);
    std::memcpy(count(image), all_zeros(kCountLength), kCountLength);
}

void increment_count(char* image, int32_t line) {
    mark(line);
    std::memcpy(count(image), increment(count(image), kCountLength), kCountLength);
}

// Every output '0' from `first_line` on, then the counter cleared.
void clear_all(char* image, int32_t first_line) {
    run_actions(image, kSource,
                {o1(first_line, QNI_0), o2(first_line + 1, QNI_0), o3(first_line + 2, QNI_0), o4(first_line + 3, QNI_0),
                 o5(first_line + 4, QNI_0), o6(first_line + 5, QNI_0), o7(first_line + 6, QNI_0)});
    clear_count(image, first_line + 7);
}

void on_clock(char* image) {
    const uint8_t go = logic_at(image, L::sig_go);
    mark(86);
    switch (logic_at(image, L::sig_state)) {
        case S0:
            mark(88);
            if (go == QNI_1) {
                run_actions(image, kSource, {next(89, S1)});
                increment_count(image, 90);
            }
            break;
        case S1: {
            constexpr vector_bounds kCount = downto(kCountLength);
            mark(93);
            if (go == QNI_1) {
                run_actions(image, kSource, {next(94, S1)});
                increment_count(image, 95);
            } else {
                mark(96);
                if (ieee_std_logic_unsigned_greater_stdv_int(IEEE_P_3620187407, count(image), &kCount, 3))
                    run_actions(image, kSource, {next(97, S2), o3(98, QNI_1)});
            }
            break;
        }
        case S2:
            run_actions(image, kSource, {next(101, S3), o1(102, QNI_1), o2(103, QNI_1)});
            break;
        case S3:
            run_actions(image, kSource, {next(105, S4), o5(106, QNI_1), o1(107, QNI_0)});
            break;
        case S4:
            run_actions(image, kSource,
                        {next(109, S5), o5(110, QNI_0), o6(111, QNI_1), o1(112, QNI_1), o2(113, QNI_0)});
            break;
        case S5:
            run_actions(image, kSource,
                        {next(115, S6), o4(116, QNI_1), o5(117, QNI_1), o6(118, QNI_0), o3(119, QNI_0)});
            break;
        case S6:
            run_actions(image, kSource, {next(121, S7), o5(122, QNI_0), o7(123, QNI_1)});
            break;
        case S7:
            run_actions(image, kSource, {next(125, S0)});
            clear_all(image, 126);
            break;
        default:
            break;
    }
}

}  // namespace

// Asynchronous reset (exactly '1'), tested before the rising clock edge.
extern "C" void work_a_4060464455_0036344260_p_0(char* image) {
    mark(72);
    if (logic_at(image, L::sig_reset) == QNI_1) {
        run_actions(image, kSource, {next(73, S0)});
        clear_all(image, 74);
    } else {
        mark(82);
        if (clock_rose(image, L::sig_clk)) on_clock(image);
    }
    arm(image, L::wait_control_0);
}

namespace nelto::design::tables {
const qni::process_table<1> ctrl_multip_cpmpl = qni::make_process_table(&work_a_4060464455_0036344260_p_0);
}

extern "C" void work_a_4060464455_0036344260_init(void) {
    qni::register_unit("work_a_4060464455_0036344260", NELTO_WORK_DATA_FILE("4060464455_0036344260"),
                                  nelto::design::tables::ctrl_multip_cpmpl);
}
