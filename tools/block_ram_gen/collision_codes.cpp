#include "tools/block_ram_gen/collision_codes.h"

#include "block_ram/collision_sites.h"

namespace nelto::block_ram_gen::codes {

namespace S = block_ram::sites;

std::vector<std::string> call_codes() {
    std::vector<std::string> c(S::call_site_count, quiet_fill);
    for (auto b : {S::both_edges, S::edge_a, S::edge_b}) {
        bool single = b != S::both_edges;
        c[S::same_site(b, S::same_fill_a)] = fill_and_report;
        c[S::same_site(b, S::same_fill_b)] = fill_and_report;
        c[S::same_site(b, S::same_update_a)] = single ? update_single_edge : update_by_modes;
        c[S::same_site(b, S::same_update_b)] = single ? update_single_edge : update_by_modes;
        c[S::same_site(b, S::same_data_a)] = own_data;
        c[S::same_site(b, S::same_data_b)] = own_data;
        c[S::same_site(b, S::same_reupdate_a)] = update_write_first;
        c[S::same_site(b, S::same_reupdate_b)] = update_write_first;
        if (single) {
            c[S::same_site(b, S::same_refill_a)] = quiet_fill;
            c[S::same_site(b, S::same_refill_b)] = quiet_fill;
        }
        c[S::group_site(b, S::group_fill_a)] = fill_and_report;
        c[S::group_site(b, S::group_fill_b)] = fill_and_report;
        c[S::group_site(b, S::group_data_a)] = own_data;
        c[S::group_site(b, S::group_data_b)] = own_data;
        c[S::group_site(b, S::group_reupdate_a)] = update_write_first;
        c[S::group_site(b, S::group_reupdate_b)] = update_write_first;
        if (single) {
            c[S::group_site(b, S::group_substitute_a)] = quiet_fill;
            c[S::group_site(b, S::group_substitute_b)] = quiet_fill;
        }
    }
    return c;
}

std::vector<std::string> mode_test_codes() {
    std::vector<std::string> c(S::mode_test_count, read_first);
    for (auto b : {S::edge_a, S::edge_b}) {
        c[S::same_mode_test(b, S::same_test_refill_a)] = no_write_mode;
        c[S::same_mode_test(b, S::same_test_refill_b)] = no_write_mode;
    }
    return c;
}

std::vector<std::string> case_values() {
    std::vector<std::string> v(S::case_count);
    for (auto b : {S::both_edges, S::edge_a, S::edge_b}) {
        v[S::case_index(b, S::same_address)] = b == S::both_edges ? case_both_same : case_single_same;
        v[S::case_index(b, S::collision_address)] = case_group;
    }
    return v;
}

std::vector<std::string> substitute_write_enables() {
    return std::vector<std::string>(S::substitute_count, "11111111");
}

}  // namespace nelto::block_ram_gen::codes
