// Collision detection and dispatch of main_ram_process: the two ports' latest enabled edges at
// most 3,000 ps apart collide; a collision at one word, or at one collision-address group,
// runs a fixed sequence of reads, collision writes and output updates in place of the ports'
// own accesses.
#pragma once

#include "block_ram/collision_sites.h"
#include "block_ram/model.h"
#include "block_ram/text_layout.h"

namespace nelto::block_ram {

namespace dispatch {

// The distance of two edge times in picoseconds, without overflow for any two times.
inline uint64_t distance(int64_t a, int64_t b) { return a > b ? uint64_t(a) - uint64_t(b) : uint64_t(b) - uint64_t(a); }

// Elements (13 downto low) of two vectors whose element 13 is at `first_position`.
inline bool same_elements(const uint8_t* x, const uint8_t* y, int32_t first_position, int32_t low) {
    // Both vectors are compared over the slice 13 downto low, with the same bounds on each side.
    const vector_bounds b = downto(13, low);
    return signed_equal(x + first_position, b, y + first_position, b);
}

}  // namespace dispatch

// Runs at a clock step and decides whether the ports collide, storing the class in
// collision_class. When they collide, it replaces the ports' accesses with a fixed sequence,
// either for the same word or for one collision-address group.
template <class G, class L>
void Model<G, L>::collision_step(char* image, bool edge_a, bool edge_b) {
    namespace T = texts;
    namespace S = sites;
    using A = PortPlaces<L, Port::a>;
    using B = PortPlaces<L, Port::b>;
    // When the collision check is set to its off value, the step returns before collision_class is
    // touched.
    if (same_text(parameter_text(image, L::param_collision_check, L::type_collision_check_type),
                  text_at(image, L::const_collision_check_off_value, T::collision_check_off_length)))
        return;
    int32_t& collision_class = at<int32_t>(image, L::var_collision_class);
    const uint64_t d = dispatch::distance(at<int64_t>(image, A::edge_time), at<int64_t>(image, B::edge_time));
    // Class 1 is up to 100 ps and class 2 is up to 3,000 ps; above that, collision_class keeps its
    // previous value. For example, d = 2,500 gives class 2.
    if (d <= 100) collision_class = 1;
    else if (d <= 3000) collision_class = 2;
    // A disabled port on either side clears the class.
    if (value_of(image, A::enable_int)[0] == k0 || value_of(image, B::enable_int)[0] == k0) collision_class = 0;
    // If neither port writes lane 0, the class is cleared.
    if (value_of(image, A::write_enable_wide)[position(8, 0)] == k0 &&
        value_of(image, B::write_enable_wide)[position(8, 0)] == k0)
        collision_class = 0;
    if (collision_class == 0) return;
    // When the collision handling parameter differs, the step returns with a nonzero class already
    // stored and no accesses replaced.
    if (!same_text(parameter_text(image, L::param_collision_handling, L::type_collision_handling_type),
                   text_at(image, L::const_collision_handling_value, T::collision_handling_value_length)))
        return;

    // Class 1, or edges on both ports, is treated as simultaneous. Otherwise the branch is named
    // after the port that has an edge.
    const S::Branch branch = (edge_a && edge_b) || collision_class == 1 ? S::both_edges
                             : edge_a                                  ? S::edge_a
                                                                       : S::edge_b;
    auto current = [&](auto places) {
        using Pl = decltype(places);
        return PortValues{value_of(image, Pl::address_wide), value_of(image, Pl::write_enable_wide),
                          value_of(image, Pl::data_in_wide), value_of(image, Pl::parity_in_wide),
                          value_of(image, Pl::collision_address)};
    };
    auto latched = [&](auto places) {
        using Pl = decltype(places);
        return PortValues{bytes_at(image, Pl::latched_address), bytes_at(image, Pl::latched_write_enable),
                          bytes_at(image, Pl::latched_data), bytes_at(image, Pl::latched_parity),
                          bytes_at(image, Pl::latched_collision_address)};
    };
    // The port with no edge in this step uses its latched values. For example, in the edge_b
    // branch, A is latched and B is current.
    const PortValues a = branch == S::edge_b ? latched(A{}) : current(A{});
    const PortValues b = branch == S::edge_a ? latched(B{}) : current(B{});

    void* ctx = context(image);
    uint8_t* memory = data_memory(image);
    uint8_t* parity = parity_memory(image);
    const ReportFlags flags = report_flags(image);
    uint8_t* collision_case = bytes_at(image, L::var_collision_case);
    const uint8_t* fill = value_of(image, L::sig_collision_write_value);
    // The fill parity is read from the fill vector itself, starting at element 7's position.
    const uint8_t* fill_parity = fill + position(64, 7);
    const uint8_t* mode_a = bytes_at(image, A::mode_code);
    const uint8_t* mode_b = bytes_at(image, B::mode_code);
    // Each table entry is two bytes, indexed by call site or test number.
    auto code = [&](int32_t site) { return bytes_at(image, L::table_collision_call_codes) + 2 * site; };
    auto mode_constant = [&](int32_t test) { return bytes_at(image, L::table_collision_mode_codes) + 2 * test; };
    auto set_case = [&](S::Path path) {
        // The case value chosen here is what the collision writes report and what the output
        // updates test in touched().
        std::memcpy(collision_case, bytes_at(image, L::table_collision_case_values) + 2 * S::case_index(branch, path), 2);
    };
    // Reads run only for ports whose values are current, that is, ports with an edge in this
    // branch.
    auto reads = [&]() {
        if (branch != S::edge_b)
            read_port_a(image, ctx, a.address, bytes_at(image, A::data_out_word), bytes_at(image, A::parity_out_word),
                        memory, parity);
        if (branch != S::edge_a)
            read_port_b(image, ctx, b.address, bytes_at(image, B::data_out_word), bytes_at(image, B::parity_out_word),
                        memory, parity);
    };
    // Collision writes of port A then port B; `data_*`, `parity_*` and the own write enables
    // are the arguments of each.
    auto write_pair = [&](bool keep_x, int32_t site_a, int32_t site_b, const uint8_t* data_a, const uint8_t* par_a,
                          const uint8_t* data_b, const uint8_t* par_b, const uint8_t* own_we_a,
                          const uint8_t* own_we_b) {
        // A is always written before B, so where both write a lane, B's writer sees A's result.
        if (keep_x) {
            collision_write<Port::a, true>(image, ctx, collision_case, code(site_a), b.write_enable, own_we_a, data_a,
                                           par_a, b.address, a.address, memory, parity, flags);
            collision_write<Port::b, true>(image, ctx, collision_case, code(site_b), a.write_enable, own_we_b, data_b,
                                           par_b, a.address, b.address, memory, parity, flags);
        } else {
            collision_write<Port::a, false>(image, ctx, collision_case, code(site_a), b.write_enable, own_we_a, data_a,
                                            par_a, b.address, a.address, memory, parity, flags);
            collision_write<Port::b, false>(image, ctx, collision_case, code(site_b), a.write_enable, own_we_b, data_b,
                                            par_b, a.address, b.address, memory, parity, flags);
        }
    };
    auto fill_pair = [&](int32_t site_a, int32_t site_b) {
        // A fill writes the collision fill value through both ports with keep-X, using each port's
        // own write enables.
        write_pair(true, site_a, site_b, fill, fill_parity, fill, fill_parity, a.write_enable, b.write_enable);
    };
    auto update_a = [&](int32_t site) {
        collision_output_update<Port::a>(image, ctx, collision_case, code(site), b.write_enable, a.write_enable,
                                         a.address, bytes_at(image, A::data_out_word),
                                         bytes_at(image, A::parity_out_word), memory, parity, mode_a);
    };
    auto update_b = [&](int32_t site) {
        collision_output_update<Port::b>(image, ctx, collision_case, code(site), a.write_enable, b.write_enable,
                                         b.address, bytes_at(image, B::data_out_word),
                                         bytes_at(image, B::parity_out_word), memory, parity, mode_b);
    };
    int32_t& select_1 = *flags.select_1;
    int32_t& select_2 = *flags.select_2;
    int32_t& select_3 = *flags.select_3;
    const bool both = branch == S::both_edges;
    constexpr int32_t low = G::word_address_low_bit;

    if (dispatch::same_elements(a.address, b.address, position(16, 13), low)) {
        set_case(S::same_address);
        // select_3 is set only around the fill, and only for simultaneous edges, so that only the
        // reports made during the fill see it.
        if (both) select_3 = 1;
        reads();
        fill_pair(S::same_site(branch, S::same_fill_a), S::same_site(branch, S::same_fill_b));
        if (both) select_3 = 0;
        // Outputs are updated from the filled memory before the ports' own data is written.
        update_a(S::same_site(branch, S::same_update_a));
        update_b(S::same_site(branch, S::same_update_b));
        // The ports' real data goes in after the fill, again with keep-X.
        write_pair(true, S::same_site(branch, S::same_data_a), S::same_site(branch, S::same_data_b), a.data, a.parity,
                   b.data, b.parity, a.write_enable, b.write_enable);
        // A second update, now showing the written data, runs unless the port's mode equals the
        // test constant.
        if (!code_equal(mode_a, mode_constant(S::same_mode_test(branch, S::same_test_reupdate_a))))
            update_a(S::same_site(branch, S::same_reupdate_a));
        if (!code_equal(mode_b, mode_constant(S::same_mode_test(branch, S::same_test_reupdate_b))))
            update_b(S::same_site(branch, S::same_reupdate_b));
        // A closing refill runs only for single-edge branches, and only when either port's mode
        // matches its test constant.
        if (!both && (code_equal(mode_a, mode_constant(S::same_mode_test(branch, S::same_test_refill_a))) ||
                      code_equal(mode_b, mode_constant(S::same_mode_test(branch, S::same_test_refill_b)))))
            fill_pair(S::same_site(branch, S::same_refill_a), S::same_site(branch, S::same_refill_b));
        return;
    }

    // The group path runs only if at least one port's mode matches its test. Otherwise the class
    // is reset to 0 and nothing is replaced.
    if (!code_equal(mode_a, mode_constant(S::group_mode_test(branch, S::group_test_a))) &&
        !code_equal(mode_b, mode_constant(S::group_mode_test(branch, S::group_test_b)))) {
        collision_class = 0;
        return;
    }
    // The collision addresses are 14-element vectors and are compared at 13 downto low; different
    // groups reset the class to 0.
    if (!dispatch::same_elements(a.collision_address, b.collision_address, position(14, 13), low)) {
        collision_class = 0;
        return;
    }
    set_case(S::collision_address);
    // select_1 is set for every branch and select_2 only for simultaneous edges, each cleared
    // again right after the fill.
    select_1 = 1;
    if (both) select_2 = 1;
    reads();
    fill_pair(S::group_site(branch, S::group_fill_a), S::group_site(branch, S::group_fill_b));
    select_1 = 0;
    if (both) select_2 = 0;
    // In the group path the ports' data is written without keep-X.
    write_pair(false, S::group_site(branch, S::group_data_a), S::group_site(branch, S::group_data_b), a.data, a.parity,
               b.data, b.parity, a.write_enable, b.write_enable);
    if (!code_equal(mode_a, mode_constant(S::group_mode_test(branch, S::group_test_reupdate_a))))
        update_a(S::group_site(branch, S::group_reupdate_a));
    if (!code_equal(mode_b, mode_constant(S::group_mode_test(branch, S::group_test_reupdate_b))))
        update_b(S::group_site(branch, S::group_reupdate_b));
    if (!both) {
        auto substitute = [&](S::GroupCall c) {
            // Each substitute entry is eight write enables, chosen by branch and call.
            return bytes_at(image, L::table_substitute_write_enables) + 8 * S::substitute_index(branch, c);
        };
        // Single-edge branches end with a keep-X fill through substitute enables instead of the
        // ports' own enables.
        write_pair(true, S::group_site(branch, S::group_substitute_a), S::group_site(branch, S::group_substitute_b),
                   fill, fill_parity, fill, fill_parity, substitute(S::group_substitute_a),
                   substitute(S::group_substitute_b));
    }
}

}  // namespace nelto::block_ram
