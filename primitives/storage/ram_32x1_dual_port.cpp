// ram_32_bits_dual_port: 32 one-bit words, one write port and two asynchronous read ports.
// Address bits convert with the support package's rule (only '1' counts as one), so an unknown
// address reads and writes a real word; a write needs WE exactly '1' and a WCLK event from
// exactly '0' to exactly '1', and lands on its one word 100 ps later (inertial).
#include <cstring>

#include "layout/dolmin_a_0863692722_2147434028.h"
#include "primitives/flipflops/model_image.h"
#include "primitives/registrations_b.h"
#include "primitives/support/primitive_support_package.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace L = layout::dolmin_a_0863692722_2147434028;

constexpr int32_t kHighestElement = 32;  // mem(32 downto 0); mem(32) is never reached

// Element k of mem(32 downto 0) lies at position 32 - k.
constexpr int32_t position_of(int32_t k) { return kHighestElement - k; }

// The five address bits (bit 4 first) copied through transient memory into the variable, and
// their value.
int32_t address_value(char* image, const std::size_t (&bits)[5], std::size_t variable) {
    auto* address = static_cast<uint8_t*>(qni_get_transient_memory(5));
    for (int i = 0; i < 5; ++i) address[i] = logic_at(image, bits[4 - i]);
    uint8_t* stored = &at<uint8_t>(image, variable);
    std::memcpy(stored, address, 5);
    static constexpr vector_bounds kAddressBounds{4, 0, -1, 5};
    return dolmin_p_3222816464_sub_3182959421_279109243(DOLMIN_P_3222816464, stored, &kAddressBounds);
}

constexpr std::size_t kWriteAddress[5] = {L::sig_a0, L::sig_a1, L::sig_a2, L::sig_a3, L::sig_a4};
constexpr std::size_t kReadAddress[5] = {L::sig_dpra0, L::sig_dpra1, L::sig_dpra2, L::sig_dpra3, L::sig_dpra4};

void read_word(char* image, int32_t index, std::size_t driver) {
    qni_vhdl_check_range_of_index(32, 0, -1, index);
    drive_port_one(image, driver, value_at(image, L::sig_mem)[position_of(index)]);
}

}  // namespace

extern "C" {

// Read process: SPO := mem(write address), then DPO := mem(second read address).
void dolmin_a_0863692722_2147434028_p_0(char* image) {
    int32_t& spo_index = at<int32_t>(image, L::var_spo_index);
    int32_t& dpo_index = at<int32_t>(image, L::var_dpo_index);
    spo_index = address_value(image, kWriteAddress, L::var_spo_address);
    dpo_index = address_value(image, kReadAddress, L::var_dpo_address);
    read_word(image, spo_index, L::drv_read_spo);
    read_word(image, dpo_index, L::drv_read_dpo);
    arm(image, L::wait_read_0);
}

// Write process: mem(address) := D 100 ps after a clean rising WCLK edge with WE = '1'.
void dolmin_a_0863692722_2147434028_p_1(char* image) {
    int32_t& index = at<int32_t>(image, L::var_write_index);
    index = address_value(image, kWriteAddress, L::var_write_address);
    signal_record* wclk = signal_at(image, L::sig_wclk);
    if (logic_at(image, L::sig_we) == QNI_1 && qni_signal_has_event(wclk) &&
        *static_cast<const uint8_t*>(qni_signal_last_value(wclk)) == QNI_0 && logic_at(image, L::sig_wclk) == QNI_1) {
        qni_vhdl_check_range_of_index(32, 0, -1, index);
        drive_inertial(image, L::drv_write_mem, position_of(index), logic_at(image, L::sig_d), kStorageDelay);
    }
    arm(image, L::wait_write_0);
}

}  // extern "C"

namespace {

const auto processes =
    qni::make_process_table(&dolmin_a_0863692722_2147434028_p_0, &dolmin_a_0863692722_2147434028_p_1);

}  // namespace

extern "C" void dolmin_a_0863692722_2147434028_init(void) {
    qni::register_unit(
        "dolmin_a_0863692722_2147434028",
        "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0863692722_2147434028.didat", processes);
}
