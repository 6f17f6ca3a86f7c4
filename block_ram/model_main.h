// main_ram_process: parameter checks at the first activation, edge latching, the global
// set/reset, each port's set/reset, reads and writes in the order of its write mode, and the
// update of the output latches.
#pragma once

#include "block_ram/model.h"
#include "block_ram/text_layout.h"

namespace nelto::block_ram {

namespace main_process {

// One parameter check: the parameter against its legal texts; on no match one failure report
// through the support package. Returns the matching legal text's number, or -1.
struct Legal {
    std::size_t place;
    int32_t length;
};

template <std::size_t N>
int32_t check_parameter(char* image, void* context, Text value, const Legal (&legal)[N], std::size_t message,
                        const texts::CheckText& lengths) {
    for (std::size_t k = 0; k < N; ++k)
        if (same_text(value, text_at(image, legal[k].place, legal[k].length))) return int32_t(k);
    const uint8_t* t = bytes_at(image, message);
    const vector_bounds header = text_bounds(lengths.header), name = text_bounds(lengths.name),
                        model = text_bounds(lengths.model), expected = text_bounds(lengths.expected),
                        legal_values = text_bounds(lengths.legal), empty = text_bounds(0),
                        value_bounds = text_bounds(value.length);
    const uint8_t* name_text = t + lengths.header;
    const uint8_t* model_text = name_text + lengths.name;
    const uint8_t* expected_text = model_text + lengths.model;
    const uint8_t* legal_text = expected_text + lengths.expected;
    dolmin_p_3222816464_sub_3472237771_279109243(DOLMIN_P_3222816464, context, t, &header, name_text, &name,
                                                 model_text, &model, t, &empty, value.data, &value_bounds, t, &empty,
                                                 expected_text, &expected, legal_text, &legal_values, t, &empty,
                                                 severity_failure);
    return -1;
}

}  // namespace main_process

template <class G, class L>
void Model<G, L>::parameter_checks(char* image) {
    namespace T = texts;
    using main_process::Legal;
    void* ctx = context(image);
    const Legal modes[] = {{L::const_write_mode_text_1, T::write_mode_lengths[0]},
                           {L::const_write_mode_text_2, T::write_mode_lengths[1]},
                           {L::const_write_mode_text_3, T::write_mode_lengths[2]}};
    auto check_mode = [&](Text value, std::size_t message, const T::CheckText& lengths, std::size_t code) {
        const int32_t k = main_process::check_parameter(image, ctx, value, modes, message, lengths);
        if (k >= 0) std::memcpy(bytes_at(image, code), bytes_at(image, L::table_write_mode_codes) + 2 * k, 2);
    };
    check_mode(parameter_text(image, L::param_write_mode_a, L::type_write_mode_a_type), L::const_check_write_mode_a_text,
               T::check_write_mode_a, L::var_mode_code_a);
    check_mode(parameter_text(image, L::param_write_mode_b, L::type_write_mode_b_type), L::const_check_write_mode_b_text,
               T::check_write_mode_b, L::var_mode_code_b);
    const Legal checks[] = {{L::const_collision_check_text_1, T::collision_check_lengths[0]},
                            {L::const_collision_check_text_2, T::collision_check_lengths[1]},
                            {L::const_collision_check_text_3, T::collision_check_lengths[2]},
                            {L::const_collision_check_text_4, T::collision_check_lengths[3]}};
    main_process::check_parameter(image, ctx, parameter_text(image, L::param_collision_check, L::type_collision_check_type),
                                  checks, L::const_check_collision_check_text, T::check_collision_check);
    // One legal device model: the one the collision dispatch handles. Another would leave every
    // detected collision without its reads and writes.
    const Legal handlings[] = {{L::const_collision_handling_text, T::collision_handling_length}};
    main_process::check_parameter(image, ctx,
                                  parameter_text(image, L::param_collision_handling, L::type_collision_handling_type),
                                  handlings, L::const_check_collision_handling_text, T::check_collision_handling);
    // A set/reset priority of neither legal text would disable the port's set/reset, reads and
    // writes without a word: it is reported like the other parameters.
    const Legal priorities[] = {{L::const_with_enable_value, T::set_reset_priority_length},
                                {L::const_without_enable_value, T::set_reset_priority_length}};
    main_process::check_parameter(
        image, ctx, parameter_text(image, L::param_set_reset_priority_a, L::type_set_reset_priority_a_type), priorities,
        L::const_check_set_reset_priority_a_text, T::check_set_reset_priority_a);
    main_process::check_parameter(
        image, ctx, parameter_text(image, L::param_set_reset_priority_b, L::type_set_reset_priority_b_type), priorities,
        L::const_check_set_reset_priority_b_text, T::check_set_reset_priority_b);
}

template <class G, class L>
template <Port P>
void Model<G, L>::latch_port(char* image, bool edge) {
    using Pl = PortPlaces<L, P>;
    if (!edge || value_of(image, Pl::enable_int)[0] != k1) return;
    at<int64_t>(image, Pl::edge_time) = qni_get_sim_current_time();
    std::memcpy(bytes_at(image, Pl::latched_address), value_of(image, Pl::address_wide), 16);
    std::memcpy(bytes_at(image, Pl::latched_write_enable), value_of(image, Pl::write_enable_wide), 8);
    std::memcpy(bytes_at(image, Pl::latched_data), value_of(image, Pl::data_in_wide), 64);
    std::memcpy(bytes_at(image, Pl::latched_parity), value_of(image, Pl::parity_in_wide), 8);
    std::memcpy(bytes_at(image, Pl::latched_collision_address), value_of(image, Pl::collision_address), 14);
}

// A 36-element value (init_output or set_reset_value) on the port's latches: its data elements
// (data bits - 1 downto 0) and, for a port with parity, the parity elements right above them,
// zero delay.
template <class G, class L>
template <Port P>
void Model<G, L>::drive_port_value(char* image, const uint8_t* value36) {
    using Pl = PortPlaces<L, P>;
    using F = FoldedPort<G, P>;
    drive_slice(image, Pl::data_latch_driver, 64, F::data_bits - 1, F::data_bits, value36 + position(36, F::data_bits - 1));
    if (F::data_bits > 7)
        drive_slice(image, Pl::parity_latch_driver, 8, F::parity_bits - 1, F::parity_bits,
                    value36 + position(36, F::data_bits + F::parity_bits - 1));
}

template <class G, class L>
template <Port P>
void Model<G, L>::initial_outputs(char* image) {
    drive_port_value<P>(image, value_of(image, PortPlaces<L, P>::init_output));
}

template <class G, class L>
template <Port P>
void Model<G, L>::port_step(char* image) {
    namespace T = texts;
    using Pl = PortPlaces<L, P>;
    using F = FoldedPort<G, P>;
    const uint8_t enable = value_of(image, Pl::enable_int)[0], set_reset = value_of(image, Pl::set_reset_int)[0];
    const Text priority = parameter_text(image, Pl::set_reset_priority, Pl::set_reset_priority_type);
    const bool go = (enable == k1 && same_text(priority, text_at(image, L::const_with_enable_value,
                                                                  T::set_reset_priority_length))) ||
                    same_text(priority, text_at(image, L::const_without_enable_value, T::set_reset_priority_length));
    if (!go) return;
    uint8_t* data_out = bytes_at(image, Pl::data_out_word);
    uint8_t* parity_out = bytes_at(image, Pl::parity_out_word);
    if (set_reset == k1) {
        const uint8_t* value = value_of(image, Pl::set_reset_value);
        std::memcpy(data_out + position(64, F::data_bits - 1), value + position(36, F::data_bits - 1),
                    size_t(F::data_bits));
        if (F::data_bits > 7 && F::parity_bits > 0)
            std::memcpy(parity_out + position(8, F::parity_bits - 1),
                        value + position(36, F::data_bits + F::parity_bits - 1), size_t(F::parity_bits));
        drive_port_value<P>(image, value);
    }
    if (integer_at(image, L::var_collision_class) != 0) return;
    const uint8_t* mode = bytes_at(image, Pl::mode_code);
    const uint8_t* address = value_of(image, Pl::address_wide);
    auto read = [&]() {
        if constexpr (P == Port::a)
            read_port_a(image, context(image), address, data_out, parity_out, data_memory(image), parity_memory(image));
        else
            read_port_b(image, context(image), address, data_out, parity_out, data_memory(image), parity_memory(image));
    };
    if (code_equal(mode, bytes_at(image, L::const_read_before_write_code)) && set_reset == k0) read();
    if (enable == k1) {
        const uint8_t* we = value_of(image, Pl::write_enable_wide);
        const uint8_t* data = value_of(image, Pl::data_in_wide);
        const uint8_t* parity = value_of(image, Pl::parity_in_wide);
        if constexpr (P == Port::a)
            write_port_a(image, context(image), we, data, parity, address, data_memory(image), parity_memory(image));
        else
            write_port_b(image, context(image), we, data, parity, address, data_memory(image), parity_memory(image));
    }
    if (!code_equal(mode, bytes_at(image, L::const_no_read_after_write_code)) && set_reset == k0) read();
}

template <class G, class L>
template <Port P>
void Model<G, L>::output_update(char* image, bool edge) {
    using Pl = PortPlaces<L, P>;
    if (value_of(image, Pl::enable_int)[0] != k1) return;
    if (!edge && integer_at(image, L::var_collision_class) == 0) return;
    if (value_of(image, Pl::set_reset_int)[0] != k0) return;
    if (code_equal(bytes_at(image, Pl::mode_code), bytes_at(image, L::const_output_hold_code)) &&
        value_of(image, Pl::write_enable_wide)[position(8, 0)] != k0)
        return;
    drive_whole(image, Pl::data_latch_driver, bytes_at(image, Pl::data_out_word), 64);
    drive_whole(image, Pl::parity_latch_driver, bytes_at(image, Pl::parity_out_word), 8);
}

template <class G, class L>
ReportFlags Model<G, L>::report_flags(char* image) {
    return {bytes_at(image, L::var_collision_report_armed_1), bytes_at(image, L::var_collision_report_armed_2),
            bytes_at(image, L::var_collision_report_armed_3), &at<int32_t>(image, L::var_collision_report_select_3),
            &at<int32_t>(image, L::var_collision_report_select_2), &at<int32_t>(image, L::var_collision_report_select_1)};
}

template <class G, class L>
void Model<G, L>::p_19(char* image) {
    uint8_t& first = at<uint8_t>(image, L::var_first_activation);
    if (first) parameter_checks(image);
    if (!geometry_ok(image)) {  // nothing of the instance is touched
        first = 0;
        arm(image, L::wait_main_ram_process_0);
        return;
    }
    const bool edge_a = rising_edge(image, L::sig_clock_a_int), edge_b = rising_edge(image, L::sig_clock_b_int);
    latch_port<Port::a>(image, edge_a);
    latch_port<Port::b>(image, edge_b);
    const uint8_t global_set_reset = value_of(image, L::sig_global_set_reset_int)[0];
    if (global_set_reset == k1 || first) {
        initial_outputs<Port::a>(image);
        initial_outputs<Port::b>(image);
        first = 0;
    } else if (global_set_reset == k0) {
        if (edge_a || edge_b) collision_step(image, edge_a, edge_b);
        if (edge_a) port_step<Port::a>(image);
        if (edge_b) port_step<Port::b>(image);
        output_update<Port::a>(image, edge_a);
        output_update<Port::b>(image, edge_b);
        at<int32_t>(image, L::var_collision_class) = 0;
        std::memcpy(bytes_at(image, L::var_collision_case), bytes_at(image, L::const_collision_case_rest_value), 2);
        *bytes_at(image, L::var_collision_report_armed_1) = k1;
        *bytes_at(image, L::var_collision_report_armed_2) = k1;
        *bytes_at(image, L::var_collision_report_armed_3) = k1;
    }
    arm(image, L::wait_main_ram_process_0);
}

}  // namespace nelto::block_ram
