// addressable_shift_register_16: sixteen stages with clock enable, the output showing the stage
// that a 4-bit address selects. state(16) is an extra element shown for an address that is not
// binary; only the all-'X' fill writes it. The shift process waits, on its first activation,
// until clock and enable carry clean values, and fills everything with 'X' when the clock or
// the enable is unknown at a clock event. The parameter-set sibling runs this code on its own
// data file; the two share one layout, which the build checks against both files.
#include <cstring>

#include "layout/addressable_shift_register_16.h"
#include "primitives/flipflops/model_image.h"
#include "primitives/registrations_b.h"
#include "primitives/support/primitive_support_package.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace L = layout::addressable_shift_register_16;

constexpr int32_t kElements = 17;     // state(16 downto 0)
constexpr int32_t kOverflowIndex = 16;  // the element shown for an address that is not binary

// Element k of state(16 downto 0) lies at position 16 - k.
constexpr int32_t position_of(int32_t k) { return kOverflowIndex - k; }

// Resume points of the shift process.
enum : int32_t { kTop = 0, kAfterFirstWait = 1, kAfterClockWait = 2 };

bool is_binary_logic(uint8_t v) { return v == QNI_0 || v == QNI_1; }

// The first activation waits until the enable, the clock and the clock's last value are all
// exactly '0' or '1'.
bool clock_and_enable_clean(char* image) {
    signal_record* clk = signal_at(image, L::sig_clk);
    return is_binary_logic(logic_at(image, L::sig_ce)) &&
           is_binary_logic(*static_cast<const uint8_t*>(qni_signal_last_value(clk))) &&
           is_binary_logic(logic_at(image, L::sig_clk));
}

// Every stage moves up by one 100 ps from now, each element a transaction of its own; D enters
// stage 0. All values are read before any of them changes; state(16) is left alone.
void shift(char* image) {
    const uint8_t* state = value_at(image, L::sig_state);
    int32_t& k = at<int32_t>(image, L::var_k);
    for (k = 15; k >= 1; --k)
        drive_inertial(image, L::drv_shift_state, position_of(k), state[position_of(k - 1)], kStorageDelay);
    drive_inertial(image, L::drv_shift_state, position_of(0), logic_at(image, L::sig_d), kStorageDelay);
}

// All seventeen elements become 'X' 100 ps from now, in one transaction.
void fill_unknown(char* image) {
    auto* unknown = static_cast<uint8_t*>(qni_get_transient_memory(kElements));
    std::memset(unknown, QNI_X, kElements);
    driver_record* d = driver_at(image, L::drv_shift_state);
    std::memcpy(buffer_of(d), unknown, kElements);
    qni_driver_first_trans_delta(d, 0, kElements, kStorageDelay);
    qni_driver_intertial_reject(d, kStorageDelay, kStorageDelay);
}

// The clock events, each value compared exactly ('X' means only 'X').
void on_clock(char* image) {
    signal_record* clk_record = signal_at(image, L::sig_clk);
    if (!qni_signal_has_event(clk_record)) return;
    const uint8_t last = *static_cast<const uint8_t*>(qni_signal_last_value(clk_record));
    const uint8_t clk = logic_at(image, L::sig_clk);
    const uint8_t ce = logic_at(image, L::sig_ce);
    if (last == QNI_0) {
        if (clk == QNI_1 && ce == QNI_1) shift(image);
        else if (clk == QNI_1 && ce == QNI_X) fill_unknown(image);
        else if (clk == QNI_X && ce != QNI_0) fill_unknown(image);
    } else if (last == QNI_X && clk == QNI_1 && ce != QNI_0) {
        fill_unknown(image);
    }
}

}  // namespace

extern "C" {

// Read process: output := state(address), or state(16) when the address is not binary.
void dolmin_a_3164517798_1990404599_p_0(char* image) {
    auto* address = static_cast<uint8_t*>(qni_get_transient_memory(4));
    address[0] = logic_at(image, L::sig_a3);
    address[1] = logic_at(image, L::sig_a2);
    address[2] = logic_at(image, L::sig_a1);
    address[3] = logic_at(image, L::sig_a0);
    uint8_t* variable = &at<uint8_t>(image, L::var_address);
    std::memcpy(variable, address, 4);
    static constexpr vector_bounds kAddressBounds{3, 0, -1, 4};
    uint8_t& binary = at<uint8_t>(image, L::var_address_is_binary);
    int32_t& index = at<int32_t>(image, L::var_index);
    binary = dolmin_p_3222816464_sub_2053111517_279109243(DOLMIN_P_3222816464, variable, &kAddressBounds);
    index = binary ? dolmin_p_3222816464_sub_3182959421_279109243(DOLMIN_P_3222816464, variable, &kAddressBounds)
                   : kOverflowIndex;
    qni_vhdl_check_range_of_index(16, 0, -1, index);
    drive_port_one(image, L::drv_read_q, value_at(image, L::sig_state)[position_of(index)]);
    arm(image, L::wait_read_0);
}

// Shift process (resumable: wait point 0 is the first activation's wait, 1 the clock wait).
void dolmin_a_3164517798_1990404599_p_1(char* image) {
    process_record& self = at<process_record>(image, L::proc_shift);
    uint8_t& first_activation = at<uint8_t>(image, L::var_first_activation);
    switch (self.resume_point) {
        case kAfterFirstWait:
            if (!clock_and_enable_clean(image)) {
                arm(image, L::wait_shift_0);
                return;
            }
            at<wait_entry>(image, L::wait_shift_0).armed = 0;
            first_activation = 0;
            break;
        case kAfterClockWait:
            at<wait_entry>(image, L::wait_shift_1).armed = 0;
            [[fallthrough]];
        default:
            if (first_activation) {
                arm(image, L::wait_shift_0);
                self.resume_point = kAfterFirstWait;
                return;
            }
            break;
    }
    on_clock(image);
    arm(image, L::wait_shift_1);
    self.resume_point = kAfterClockWait;
}

}  // extern "C"

namespace {

const auto code_processes =
    qni::make_process_table(&dolmin_a_3164517798_1990404599_p_0, &dolmin_a_3164517798_1990404599_p_1);
const auto sibling_processes =
    qni::make_process_table(&dolmin_a_3164517798_1990404599_p_0, &dolmin_a_3164517798_1990404599_p_1);

}  // namespace

extern "C" {

void dolmin_a_3164517798_1990404599_init(void) {
    qni::register_unit(
        "dolmin_a_3164517798_1990404599",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_3164517798_1990404599.didat", code_processes);
}

void dolmin_a_1398595224_1990404599_init(void) {
    qni::register_unit(
        "dolmin_a_1398595224_1990404599",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1398595224_1990404599.didat", sibling_processes);
}

}  // extern "C"
