// control_bin_bcd: a six-state load, shift and pulse controller with a 4-bit shift counter.
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design/state_actions.h"
#include "layout/work_a_2803498324_2092488584.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_2803498324_2092488584;
using namespace nelto::design;

namespace {

constexpr const char* kSource = "control_bin_bcd.vhd";

void mark(int32_t line) { qni_set_current_line(line, kSource); }

// The state is stored as one element holding 0 to 5. on_clock switches on that raw value.
enum State : uint8_t { S0, S1, S2, S3, S4, S5 };

// next targets the state driver, and q1 to q4 target the four output drivers. Each carries the
// line it marks.
constexpr Action next(int32_t line, State s) { return {line, L::drv_control_state, s, false}; }
constexpr Action q1(int32_t line, uint8_t v) { return {line, L::drv_control_q1, v, true}; }
constexpr Action q2(int32_t line, uint8_t v) { return {line, L::drv_control_q2, v, true}; }
constexpr Action q3(int32_t line, uint8_t v) { return {line, L::drv_control_q3, v, true}; }
constexpr Action q4(int32_t line, uint8_t v) { return {line, L::drv_control_q4, v, true}; }

constexpr int32_t kCountLength = 4;
// S2 repeats while cnt < 8. S1 sets cnt to 1, and S2 raises it from 1 through 7 to 8, so q1 stays
// high for eight clocks before S3.
constexpr int32_t kShifts = 8;

// cnt is a process variable kept in the image. Writing it with memcpy takes effect at once, so the
// S2 test sees the count left by the previous clock.
uint8_t* count(char* image) { return &at<uint8_t>(image, L::var_cnt); }

void increment_count(char* image, int32_t line) {
    mark(line);
    // increment returns the 4-element count plus one, so "1111" wraps to "0000".
    std::memcpy(count(image), increment(count(image), kCountLength), kCountLength);
}

// Every output '0' from `first_line` on, then the counter cleared.
void clear_all(char* image, int32_t first_line) {
    // The outputs are cleared first, then the counter, each step marking its own line.
    run_actions(
        image, kSource,
        {q1(first_line, QNI_0), q2(first_line + 1, QNI_0), q3(first_line + 2, QNI_0), q4(first_line + 3, QNI_0)});
    mark(first_line + 4);
    std::memcpy(count(image), all_zeros(kCountLength), kCountLength);
}

void on_clock(char* image) {
    // start is sampled once, before the state is examined.
    const uint8_t start = logic_at(image, L::sig_start);
    mark(74);
    // A state value outside 0 to 5 matches no case, so that clock changes nothing.
    switch (logic_at(image, L::sig_state)) {
        case S0:
            mark(76);
            if (start == QNI_1) run_actions(image, kSource, {next(77, S1), q2(78, QNI_1)});
            break;
        case S1:
            run_actions(image, kSource, {next(81, S2), q2(82, QNI_0), q1(83, QNI_1)});
            increment_count(image, 84);
            break;
        case S2: {
            constexpr vector_bounds kCount = downto(kCountLength);
            mark(86);
            if (ieee_std_logic_unsigned_less_stdv_int(IEEE_P_3620187407, count(image), &kCount, kShifts)) {
                run_actions(image, kSource, {next(87, S2), q2(88, QNI_0), q1(89, QNI_1)});
                increment_count(image, 90);
            } else {
                run_actions(image, kSource, {next(92, S3), q1(93, QNI_0), q4(94, QNI_1)});
            }
            break;
        }
        case S3:
            run_actions(image, kSource, {next(97, S4), q4(98, QNI_0), q3(99, QNI_1)});
            break;
        case S4:
            run_actions(image, kSource, {next(101, S5), q3(102, QNI_0)});
            break;
        case S5:
            mark(104);
            // S5 holds until start is exactly '0'. This keeps a start held at '1' from starting a
            // second run, because S0 needs start '1' again.
            if (start == QNI_0) {
                run_actions(image, kSource, {next(105, S0)});
                clear_all(image, 106);
            }
            break;
        default:
            break;
    }
}

}  // namespace

// Asynchronous reset (exactly '1'), tested before the rising clock edge.
extern "C" void work_a_2803498324_2092488584_p_0(char* image) {
    mark(62);
    // Only reset exactly '1' resets. Any other value, metavalues included, goes on to the clock
    // test.
    if (logic_at(image, L::sig_reset) == QNI_1) {
        run_actions(image, kSource, {next(63, S0)});
        clear_all(image, 64);
    } else {
        mark(70);
        if (clock_rose(image, L::sig_clk)) on_clock(image);
    }
    arm(image, L::wait_control_0);
}

namespace nelto::design::tables {
// The unit's single process.
const qni::process_table<1> control_bin_bcd = qni::make_process_table(&work_a_2803498324_2092488584_p_0);
}

// Registers the unit's name with its data file and its process table.
extern "C" void work_a_2803498324_2092488584_init(void) {
    qni::register_unit("work_a_2803498324_2092488584", NELTO_WORK_DATA_FILE("2803498324_2092488584"),
                                  nelto::design::tables::control_bin_bcd);
}
