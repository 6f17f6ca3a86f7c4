// The 24 processes around main_ram_process: copies of the one-bit inputs and of the global
// set/reset, widening of the vector inputs, the collision-address forms, the two edge-test
// processes, the output stages and the output drive.
#pragma once

#include "block_ram/model.h"
#include "block_ram/text_layout.h"

#if __has_include("layout/dolmin_p_0947159679.h")
#include "layout/dolmin_p_0947159679.h"
#endif

namespace nelto::block_ram {

namespace io {

// One std_logic copied unchanged, zero delay.
inline void copy_bit(char* image, std::size_t source, std::size_t driver, std::size_t wait) {
    buffer_of(image, driver)[0] = value_of(image, source)[0];
    qni_driver_first_trans_fast(driver_at(image, driver));
    arm(image, wait);
}

// prefix & input: the prefix constant fills the high elements, the port's value the low ones.
inline void widen(char* image, std::size_t prefix, int32_t prefix_length, std::size_t input, int32_t input_length,
                  std::size_t driver, std::size_t wait) {
    uint8_t* buffer = buffer_of(image, driver);
    std::memcpy(buffer, bytes_at(image, prefix), size_t(prefix_length));
    std::memcpy(buffer + prefix_length, value_of(image, input), size_t(input_length));
    qni_driver_first_trans_fast(driver_at(image, driver));
    arm(image, wait);
}

// The global set/reset signal of the primitive library's declarations package.
inline const uint8_t* global_set_reset_value() {
#if __has_include("layout/dolmin_p_0947159679.h")
    constexpr std::size_t place = layout::dolmin_p_0947159679::sig_global_set_reset;
#else
    constexpr std::size_t place = sizeof(image_header);  // the package's one signal: its first record
#endif
    return static_cast<const uint8_t*>(reinterpret_cast<signal_record*>(DOLMIN_P_0947159679 + place)->value);
}

}  // namespace io

template <class G, class L>
void Model<G, L>::p_0(char* image) { io::copy_bit(image, L::sig_clock_a, L::drv_copy_clock_a_clock_a_int, L::wait_copy_clock_a_0); }
template <class G, class L>
void Model<G, L>::p_1(char* image) { io::copy_bit(image, L::sig_clock_b, L::drv_copy_clock_b_clock_b_int, L::wait_copy_clock_b_0); }
template <class G, class L>
void Model<G, L>::p_2(char* image) {
    io::copy_bit(image, L::sig_enable_a, L::drv_copy_enable_a_enable_a_int, L::wait_copy_enable_a_0);
}
template <class G, class L>
void Model<G, L>::p_3(char* image) {
    io::copy_bit(image, L::sig_enable_b, L::drv_copy_enable_b_enable_b_int, L::wait_copy_enable_b_0);
}
template <class G, class L>
void Model<G, L>::p_4(char* image) {
    io::copy_bit(image, L::sig_aux_control_a, L::drv_copy_aux_control_a_aux_control_a_int,
                 L::wait_copy_aux_control_a_0);
}
template <class G, class L>
void Model<G, L>::p_5(char* image) {
    io::copy_bit(image, L::sig_aux_control_b, L::drv_copy_aux_control_b_aux_control_b_int,
                 L::wait_copy_aux_control_b_0);
}
template <class G, class L>
void Model<G, L>::p_6(char* image) {
    io::copy_bit(image, L::sig_set_reset_a, L::drv_copy_set_reset_a_set_reset_a_int, L::wait_copy_set_reset_a_0);
}
template <class G, class L>
void Model<G, L>::p_7(char* image) {
    io::copy_bit(image, L::sig_set_reset_b, L::drv_copy_set_reset_b_set_reset_b_int, L::wait_copy_set_reset_b_0);
}
template <class G, class L>
void Model<G, L>::p_8(char* image) {
    constexpr std::size_t driver = L::drv_copy_global_set_reset_global_set_reset_int;
    buffer_of(image, driver)[0] = io::global_set_reset_value()[0];
    qni_driver_first_trans_fast(driver_at(image, driver));
    arm(image, L::wait_copy_global_set_reset_0);
}
template <class G, class L>
void Model<G, L>::p_9(char* image) {
    io::widen(image, L::const_data_in_prefix_a, 32, L::sig_data_in_a, 32, L::drv_widen_data_in_a_data_in_a_wide,
              L::wait_widen_data_in_a_0);
}
template <class G, class L>
void Model<G, L>::p_10(char* image) {
    io::widen(image, L::const_data_in_prefix_b, 32, L::sig_data_in_b, 32, L::drv_widen_data_in_b_data_in_b_wide,
              L::wait_widen_data_in_b_0);
}
template <class G, class L>
void Model<G, L>::p_11(char* image) {
    io::widen(image, L::const_parity_in_prefix_a, 4, L::sig_parity_in_a, 4, L::drv_widen_parity_in_a_parity_in_a_wide,
              L::wait_widen_parity_in_a_0);
}
template <class G, class L>
void Model<G, L>::p_12(char* image) {
    io::widen(image, L::const_parity_in_prefix_b, 4, L::sig_parity_in_b, 4, L::drv_widen_parity_in_b_parity_in_b_wide,
              L::wait_widen_parity_in_b_0);
}
template <class G, class L>
void Model<G, L>::p_13(char* image) {
    io::widen(image, L::const_write_enable_prefix_a, 4, L::sig_write_enable_a, 4,
              L::drv_widen_write_enable_a_write_enable_a_wide, L::wait_widen_write_enable_a_0);
}
template <class G, class L>
void Model<G, L>::p_14(char* image) {
    io::widen(image, L::const_write_enable_prefix_b, 4, L::sig_write_enable_b, 4,
              L::drv_widen_write_enable_b_write_enable_b_wide, L::wait_widen_write_enable_b_0);
}
template <class G, class L>
void Model<G, L>::p_15(char* image) {
    io::widen(image, L::const_address_prefix_a, 2, L::sig_address_a, 14, L::drv_widen_address_a_address_a_wide,
              L::wait_widen_address_a_0);
}
template <class G, class L>
void Model<G, L>::p_16(char* image) {
    io::widen(image, L::const_address_prefix_b, 2, L::sig_address_b, 14, L::drv_widen_address_b_address_b_wide,
              L::wait_widen_address_b_0);
}

namespace io {

// The collision address: with a read-first port on the device model that groups addresses,
// w(13 downto 6) & '0' & w(4) & tail; otherwise w(13 downto 0).
template <class L>
void form_collision_address(char* image, std::size_t wide, std::size_t tail, std::size_t driver, std::size_t wait) {
    namespace T = texts;
    const Text mode_a = parameter_text(image, L::param_write_mode_a, L::type_write_mode_a_type);
    const Text mode_b = parameter_text(image, L::param_write_mode_b, L::type_write_mode_b_type);
    const Text handling = parameter_text(image, L::param_collision_handling, L::type_collision_handling_type);
    const bool grouped =
        (same_text(mode_a, text_at(image, L::const_address_form_mode_text_a, T::address_form_mode_length)) ||
         same_text(mode_b, text_at(image, L::const_address_form_mode_text_b, T::address_form_mode_length))) &&
        same_text(handling, text_at(image, L::const_address_form_handling_text, T::address_form_handling_length));
    const uint8_t* w = value_of(image, wide);
    uint8_t* out = buffer_of(image, driver);
    std::memcpy(out, w + position(16, 13), 14);  // w(13 downto 0)
    if (grouped) {
        out[position(14, 5)] = k0;
        std::memcpy(out + position(14, 3), bytes_at(image, tail), 4);  // tail(0 to 3) at 3 downto 0
    }
    qni_driver_first_trans_delta(driver_at(image, driver), 0, 14, 0);
    arm(image, wait);
}

}  // namespace io

template <class G, class L>
void Model<G, L>::p_17(char* image) {
    io::form_collision_address<L>(image, L::sig_address_a_wide, L::const_address_tail_a,
                                  L::drv_form_collision_address_a_collision_address_a,
                                  L::wait_form_collision_address_a_0);
}
template <class G, class L>
void Model<G, L>::p_18(char* image) {
    io::form_collision_address<L>(image, L::sig_address_b_wide, L::const_address_tail_b,
                                  L::drv_form_collision_address_b_collision_address_b,
                                  L::wait_form_collision_address_b_0);
}

// The edge-test processes evaluate edge tests whose outcome nothing uses and schedule no
// transaction: they only arm their wait entry (their sensitivity list is empty, so they run
// once).
template <class G, class L>
void Model<G, L>::p_20(char* image) { arm(image, L::wait_edge_test_a_0); }
template <class G, class L>
void Model<G, L>::p_22(char* image) { arm(image, L::wait_edge_test_b_0); }

namespace io {

// The port's data bits (and parity bits) of its latches into its output stages, zero delay.
inline void output_stage(char* image, int32_t data_bits, int32_t parity_bits, std::size_t data_latch,
                         std::size_t parity_latch, std::size_t data_driver, std::size_t parity_driver,
                         std::size_t wait) {
    drive_slice(image, data_driver, 64, data_bits - 1, data_bits, value_of(image, data_latch) + position(64, data_bits - 1));
    drive_slice(image, parity_driver, 8, parity_bits - 1, parity_bits,
                value_of(image, parity_latch) + position(8, parity_bits - 1));
    arm(image, wait);
}

// Low elements of a stage to an output port, inertial after the output delay.
inline void drive_output(char* image, std::size_t stage, int32_t stage_length, int32_t count, std::size_t driver,
                         std::size_t output_delay) {
    const int64_t delay = at<int64_t>(image, output_delay);
    std::memcpy(buffer_of(image, driver), value_of(image, stage) + (stage_length - count), size_t(count));
    qni_driver_first_trans_delta(driver_at(image, driver), 0, count, delay);
    qni_driver_intertial_reject(driver_at(image, driver), delay, delay);
}

}  // namespace io

template <class G, class L>
void Model<G, L>::p_21(char* image) {
    io::output_stage(image, G::data_bits_a, G::parity_bits_a, L::sig_data_latch_a, L::sig_parity_latch_a,
                     L::drv_output_stage_a_data_out_a_stage, L::drv_output_stage_a_parity_out_a_stage,
                     L::wait_output_stage_a_0);
}
template <class G, class L>
void Model<G, L>::p_23(char* image) {
    io::output_stage(image, G::data_bits_b, G::parity_bits_b, L::sig_data_latch_b, L::sig_parity_latch_b,
                     L::drv_output_stage_b_data_out_b_stage, L::drv_output_stage_b_parity_out_b_stage,
                     L::wait_output_stage_b_0);
}
template <class G, class L>
void Model<G, L>::p_24(char* image) {
    io::drive_output(image, L::sig_data_out_a_stage, 64, 32, L::drv_output_drive_data_out_a, L::const_output_delay);
    io::drive_output(image, L::sig_parity_out_a_stage, 8, 4, L::drv_output_drive_parity_out_a, L::const_output_delay);
    io::drive_output(image, L::sig_data_out_b_stage, 64, 32, L::drv_output_drive_data_out_b, L::const_output_delay);
    io::drive_output(image, L::sig_parity_out_b_stage, 8, 4, L::drv_output_drive_parity_out_b, L::const_output_delay);
    arm(image, L::wait_output_drive_0);
}

}  // namespace nelto::block_ram
