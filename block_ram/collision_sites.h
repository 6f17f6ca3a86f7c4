// The call sites of the collision dispatch and the places of their codes in the code tables of
// the data file. Every call of a collision procedure or collision output update passes its own
// call code, every mode test compares with its own mode constant, and every dispatch sequence
// writes its own case value: the tables hold them per site, in the order fixed here.
#pragma once

#include <cstdint>

namespace nelto::block_ram::sites {

// The three branches of the dispatch: both clocks rose (or the edges are at most 100 ps apart),
// only port A's clock rose, only port B's clock rose.
enum Branch : int32_t { both_edges = 0, edge_a = 1, edge_b = 2 };
// The two paths: both ports at one memory word, or at one collision-address group.
enum Path : int32_t { same_address = 0, collision_address = 1 };

// Calls of the same-address path, relative to the branch's first site.
enum SameCall : int32_t {
    same_fill_a, same_fill_b, same_update_a, same_update_b, same_data_a, same_data_b,
    same_reupdate_a, same_reupdate_b, same_refill_a, same_refill_b  // the last two: single-edge branches only
};
// Calls of the collision-address path.
enum GroupCall : int32_t {
    group_fill_a, group_fill_b, group_data_a, group_data_b, group_reupdate_a, group_reupdate_b,
    group_substitute_a, group_substitute_b  // single-edge branches only
};
inline constexpr int32_t same_first_site[3] = {0, 8, 18};
inline constexpr int32_t group_first_site[3] = {28, 34, 42};
inline constexpr int32_t call_site_count = 50;

// Mode tests, relative to the branch's first mode test.
enum SameModeTest : int32_t { same_test_reupdate_a, same_test_reupdate_b, same_test_refill_a, same_test_refill_b };
enum GroupModeTest : int32_t { group_test_a, group_test_b, group_test_reupdate_a, group_test_reupdate_b };
inline constexpr int32_t same_first_mode_test[3] = {0, 2, 6};
inline constexpr int32_t group_first_mode_test[3] = {10, 14, 18};
inline constexpr int32_t mode_test_count = 22;

constexpr int32_t case_index(Branch b, Path p) { return int32_t(b) * 2 + int32_t(p); }
inline constexpr int32_t case_count = 6;

// The substitute write enables of the last two calls of the single-edge collision-address paths.
constexpr int32_t substitute_index(Branch b, GroupCall c) {
    return (b == edge_a ? 0 : 2) + (c == group_substitute_a ? 0 : 1);
}
inline constexpr int32_t substitute_count = 4;

constexpr int32_t same_site(Branch b, SameCall c) { return same_first_site[b] + c; }
constexpr int32_t group_site(Branch b, GroupCall c) { return group_first_site[b] + c; }
constexpr int32_t same_mode_test(Branch b, SameModeTest t) { return same_first_mode_test[b] + t; }
constexpr int32_t group_mode_test(Branch b, GroupModeTest t) { return group_first_mode_test[b] + t; }

static_assert(same_first_site[1] - same_first_site[0] == 8 && same_first_site[2] - same_first_site[1] == 10 &&
              group_first_site[0] - same_first_site[2] == 10 && group_first_site[1] - group_first_site[0] == 6 &&
              group_first_site[2] - group_first_site[1] == 8 && call_site_count - group_first_site[2] == 8);
static_assert(same_first_mode_test[1] == 2 && same_first_mode_test[2] == 6 && group_first_mode_test[0] == 10 &&
              group_first_mode_test[2] + 4 == mode_test_count);

}  // namespace nelto::block_ram::sites
