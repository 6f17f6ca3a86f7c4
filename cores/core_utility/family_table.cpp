// The device-family table of core_utility_package and the class functions built on it: a fixed
// tree of 65 family names in which every family derives from its ancestors, and classes that
// test a family against lists of names. The names are the data file's; the code fixes the tree's
// shape, how many names each test uses, their lengths and the order of the tests.
#include <cstring>
#include <iterator>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

constexpr int32_t kWidth = 20;  // a family name's work string
constexpr int32_t kEntries = 65;

// A listed name of the data file: its offset in the image and its length.
struct listed_name {
    std::size_t offset;
    int32_t length;
};

constexpr listed_name k_list_01[] = {
    {L::const_list_01_0, 7}, {L::const_list_01_1, 7}, {L::const_list_01_2, 7}, {L::const_list_01_3, 6},
    {L::const_list_01_4, 4}, {L::const_list_01_5, 7}
};
constexpr listed_name k_list_02[] = {
    {L::const_list_02_0, 7}, {L::const_list_02_1, 7}, {L::const_list_02_2, 7}, {L::const_list_02_3, 6},
    {L::const_list_02_4, 4}, {L::const_list_02_5, 7}
};
constexpr listed_name k_list_03[] = {{L::const_list_03_0, 8}};
constexpr listed_name k_list_04[] = {
    {L::const_list_04_0, 7}, {L::const_list_04_1, 7}, {L::const_list_04_2, 7}, {L::const_list_04_3, 6},
    {L::const_list_04_4, 4}
};
constexpr listed_name k_list_05[] = {
    {L::const_list_05_0, 7}, {L::const_list_05_1, 7}, {L::const_list_05_2, 7}, {L::const_list_05_3, 7},
    {L::const_list_05_4, 6}, {L::const_list_05_5, 4}
};
constexpr listed_name k_list_06[] = {
    {L::const_list_06_0, 7}, {L::const_list_06_1, 7}, {L::const_list_06_2, 7}, {L::const_list_06_3, 6},
    {L::const_list_06_4, 4}
};
constexpr listed_name k_list_07[] = {
    {L::const_list_07_0, 7}, {L::const_list_07_1, 7}, {L::const_list_07_2, 7}, {L::const_list_07_3, 7},
    {L::const_list_07_4, 6}, {L::const_list_07_5, 4}
};
constexpr listed_name k_list_08[] = {{L::const_list_08_0, 12}, {L::const_list_08_1, 8}};
constexpr listed_name k_list_09[] = {
    {L::const_list_09_0, 7}, {L::const_list_09_1, 7}, {L::const_list_09_2, 7}, {L::const_list_09_3, 7},
    {L::const_list_09_4, 6}, {L::const_list_09_5, 4}, {L::const_list_09_6, 8}
};
constexpr listed_name k_list_10[] = {
    {L::const_list_10_0, 7}, {L::const_list_10_1, 7}, {L::const_list_10_2, 7}, {L::const_list_10_3, 7},
    {L::const_list_10_4, 6}, {L::const_list_10_5, 4}, {L::const_list_10_6, 8}
};
constexpr listed_name k_list_11[] = {
    {L::const_list_11_0, 8}, {L::const_list_11_1, 9}, {L::const_list_11_2, 9}, {L::const_list_11_3, 12},
    {L::const_list_11_4, 7}, {L::const_list_11_5, 7}, {L::const_list_11_6, 7}, {L::const_list_11_7, 7},
    {L::const_list_11_8, 7}, {L::const_list_11_9, 6}, {L::const_list_11_10, 4}, {L::const_list_11_11, 8}
};
constexpr listed_name k_list_12[] = {
    {L::const_list_12_0, 8}, {L::const_list_12_1, 9}, {L::const_list_12_2, 9}, {L::const_list_12_3, 12},
    {L::const_list_12_4, 7}, {L::const_list_12_5, 7}, {L::const_list_12_6, 7}, {L::const_list_12_7, 7},
    {L::const_list_12_8, 7}, {L::const_list_12_9, 6}, {L::const_list_12_10, 4}, {L::const_list_12_11, 8}
};
constexpr listed_name k_list_13[] = {
    {L::const_list_13_0, 7}, {L::const_list_13_1, 7}, {L::const_list_13_2, 7}, {L::const_list_13_3, 7},
    {L::const_list_13_4, 6}, {L::const_list_13_5, 4}, {L::const_list_13_6, 8}
};
constexpr listed_name k_list_14[] = {
    {L::const_list_14_0, 7}, {L::const_list_14_1, 7}, {L::const_list_14_2, 7}, {L::const_list_14_3, 7},
    {L::const_list_14_4, 6}, {L::const_list_14_5, 4}, {L::const_list_14_6, 8}
};
constexpr listed_name k_list_15[] = {
    {L::const_list_15_0, 8}, {L::const_list_15_1, 9}, {L::const_list_15_2, 9}, {L::const_list_15_3, 12},
    {L::const_list_15_4, 7}, {L::const_list_15_5, 7}, {L::const_list_15_6, 7}, {L::const_list_15_7, 7},
    {L::const_list_15_8, 7}, {L::const_list_15_9, 6}, {L::const_list_15_10, 4}, {L::const_list_15_11, 8}
};
constexpr listed_name k_list_16[] = {{L::const_list_16_0, 8}};
constexpr listed_name k_list_17[] = {{L::const_list_17_0, 3}};
constexpr listed_name k_not_in_list[] = {
    {L::const_not_in_list_0, 7}, {L::const_not_in_list_1, 7}, {L::const_not_in_list_2, 7},
    {L::const_not_in_list_3, 7}, {L::const_not_in_list_4, 6}, {L::const_not_in_list_5, 4},
    {L::const_not_in_list_6, 8}
};
constexpr listed_name k_class_a_two[] = {{L::const_class_a_two_0, 12}, {L::const_class_a_two_1, 8}};
constexpr listed_name k_class_a_one[] = {{L::const_class_a_one_0, 9}};
constexpr listed_name k_class_b_two[] = {
    {L::const_class_b_two_0, 7}, {L::const_class_b_two_1, 8}, {L::const_class_b_two_2, 7},
    {L::const_class_b_two_3, 7}, {L::const_class_b_two_4, 7}, {L::const_class_b_two_5, 6},
    {L::const_class_b_two_6, 4}, {L::const_class_b_two_7, 7}, {L::const_class_b_two_8, 12},
    {L::const_class_b_two_9, 9}
};
constexpr listed_name k_class_b_one[] = {{L::const_class_b_one_0, 9}, {L::const_class_b_one_1, 8}};
constexpr listed_name k_class_c_two[] = {
    {L::const_class_c_two_0, 7}, {L::const_class_c_two_1, 8}, {L::const_class_c_two_2, 7},
    {L::const_class_c_two_3, 7}, {L::const_class_c_two_4, 7}, {L::const_class_c_two_5, 6},
    {L::const_class_c_two_6, 4}, {L::const_class_c_two_7, 12}, {L::const_class_c_two_8, 9},
    {L::const_class_c_two_9, 9}, {L::const_class_c_two_10, 8}
};
constexpr listed_name k_class_c_one[] = {{L::const_class_c_one_0, 7}};
constexpr listed_name k_class_d_two[] = {
    {L::const_class_d_two_0, 7}, {L::const_class_d_two_1, 7}, {L::const_class_d_two_2, 7},
    {L::const_class_d_two_3, 7}, {L::const_class_d_two_4, 6}, {L::const_class_d_two_5, 4},
    {L::const_class_d_two_6, 8}
};
constexpr listed_name k_class_f_two[] = {{L::const_class_f_two_0, 9}, {L::const_class_f_two_1, 9}};
constexpr listed_name k_class_g_two[] = {{L::const_class_g_two_0, 8}};
constexpr listed_name k_base_tests[] = {
    {L::const_base_test_0, 8}, {L::const_base_test_1, 8}, {L::const_base_test_2, 7}, {L::const_base_test_3, 7},
    {L::const_base_test_4, 7}, {L::const_base_test_5, 7}, {L::const_base_test_6, 7}, {L::const_base_test_7, 6},
    {L::const_base_test_8, 4}
};
constexpr listed_name k_base_results[] = {
    {L::const_base_result_0, 8}, {L::const_base_result_1, 8}, {L::const_base_result_2, 7},
    {L::const_base_result_3, 7}, {L::const_base_result_4, 7}, {L::const_base_result_5, 7},
    {L::const_base_result_6, 7}, {L::const_base_result_7, 6}, {L::const_base_result_8, 4}
};
constexpr listed_name k_base_list[] = {
    {L::const_base_list_0, 7}, {L::const_base_list_1, 7}, {L::const_base_list_2, 7}, {L::const_base_list_3, 6},
    {L::const_base_list_4, 4}
};
// Parent of each family-tree entry (entry 0, the root, has none).
constexpr int8_t kParent[65] = {
    -1, 0, 1, 1, 3, 1, 5, 5, 7, 0, 9, 9, 9, 9, 9, 9, 9, 0, 17, 17, 17, 0, 21, 21, 21, 21, 25, 25, 25, 25, 25, 25, 25,
    25, 33, 33, 33, 33, 33, 33, 33, 25, 41, 41, 41, 41, 41, 41, 41, 25, 49, 49, 49, 49, 49, 49, 49, 25, 57, 57, 57,
    57, 57, 57, 57
};

// A 20-character work string taken with qni_get_memory: the template with `name` over its
// first characters (a name of more than 20 characters fails the slice check).
uint8_t* new_work_string(const char* image, const uint8_t* name, const vector_bounds* name_bounds) {
    auto* work = static_cast<uint8_t*>(qni_get_memory(kWidth));
    std::memcpy(work, constant(image, L::const_family_template), kWidth);
    const int32_t n = length_of(name_bounds);
    if (n > 0) {
        qni_vhdl_check_range_of_slice(1, kWidth, 1, 1, n, 1);
        std::memcpy(work, name, std::size_t(n));  // in the name's own left-to-right order
    }
    return work;
}

bool in_lineage(const uint8_t* const* entries, int32_t k, const uint8_t* ancestor) {
    for (int32_t e = k; e >= 0; e = kParent[e])
        if (qni_mem_cmp(ancestor, entries[e], kWidth)) return true;
    return false;
}

// One pass of family_table_match, without the retry.
bool match_once(const char* image, const uint8_t* family, const vector_bounds* family_bounds,
                const uint8_t* ancestor, const vector_bounds* ancestor_bounds) {
    // The table entries, built afresh for every call, then the two work strings.
    const uint8_t* entries[kEntries];
    for (int32_t k = 0; k < kEntries; ++k) {
        auto* entry = static_cast<uint8_t*>(qni_get_memory(kWidth));
        std::memcpy(entry, constant(image, L::const_family_tree) + k * kWidth, kWidth);
        entries[k] = entry;
    }
    uint8_t* w1 = new_work_string(image, family, family_bounds);
    uint8_t* w2 = new_work_string(image, ancestor, ancestor_bounds);
    bool found = false;
    for (int32_t step = 1; step <= kEntries && !found; ++step) {
        const int32_t k = step % kEntries;  // entries 1 to 64, then 0
        found = qni_mem_cmp(w1, entries[k], kWidth) && in_lineage(entries, k, w2);
    }
    qni_put_memory(kWidth, w2);
    qni_put_memory(kWidth, w1);
    for (int32_t k = kEntries - 1; k >= 0; --k) qni_put_memory(kWidth, const_cast<uint8_t*>(entries[k]));
    return found;
}

bool derives_from(char* image, const uint8_t* family, const vector_bounds* family_bounds, const listed_name& name) {
    const vector_bounds name_bounds = ascending(1, name.length);
    return tamrelcorelib_p_1837083571_sub_3371919807_2256494746(image, family, family_bounds, constant(image, name.offset), &name_bounds);
}

template <std::size_t N>
bool derives_from_any(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                      const listed_name (&names)[N]) {
    for (const listed_name& name : names)
        if (derives_from(image, family, family_bounds, name)) return true;
    return false;
}

// base_family_name(family) = the listed name, length included.
bool base_name_is(char* image, const uint8_t* family, const vector_bounds* family_bounds, const listed_name& name) {
    vector_bounds base_bounds;
    const uint8_t* base = tamrelcorelib_p_1837083571_sub_1850588233_2256494746(image, &base_bounds, family, family_bounds);
    return base_bounds.length == name.length && qni_mem_cmp(base, constant(image, name.offset), name.length);
}

// The family's work string equals one of `count` twenty-character names (no tree).
bool work_string_is_one_of(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                           std::size_t names, int32_t count) {
    uint8_t* work = new_work_string(image, family, family_bounds);
    bool equal = false;
    for (int32_t k = 0; k < count && !equal; ++k) {
        equal = true;
        for (int32_t i = 0; i < kWidth; ++i)  // character by character
            if (work[i] != constant(image, names)[k * kWidth + i]) equal = false;
    }
    qni_put_memory(kWidth, work);
    return equal;
}

}  // namespace

extern "C" {

uint8_t tamrelcorelib_p_1837083571_sub_1986644140_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                               const uint8_t* ancestor, const vector_bounds* ancestor_bounds, uint8_t retry) {
    if (match_once(image, family, family_bounds, ancestor, ancestor_bounds)) return 1;
    if (!retry) return 0;
    vector_bounds lower_family_bounds, lower_ancestor_bounds;
    const uint8_t* lower_family = tamrelcorelib_p_1837083571_sub_3351506486_2256494746(image, &lower_family_bounds, family, family_bounds);
    const uint8_t* lower_ancestor = tamrelcorelib_p_1837083571_sub_3351506486_2256494746(image, &lower_ancestor_bounds, ancestor, ancestor_bounds);
    return tamrelcorelib_p_1837083571_sub_1986644140_2256494746(image, lower_family, &lower_family_bounds, lower_ancestor, &lower_ancestor_bounds, 0);
}

uint8_t tamrelcorelib_p_1837083571_sub_3371919807_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                                const uint8_t* ancestor, const vector_bounds* ancestor_bounds) {
    return tamrelcorelib_p_1837083571_sub_1986644140_2256494746(image, family, family_bounds, ancestor, ancestor_bounds, 1);
}

uint8_t* tamrelcorelib_p_1837083571_sub_1850588233_2256494746(char* image, vector_bounds* result, const uint8_t* family,
                              const vector_bounds* family_bounds) {
    for (std::size_t i = 0; i < std::size(k_base_tests); ++i)
        if (derives_from(image, family, family_bounds, k_base_tests[i]))
            return copy_result(result, ascending(1, k_base_results[i].length),
                               constant(image, k_base_results[i].offset));
    return copy_result(result, ascending(1, 19), constant(image, L::const_base_default));
}

// Boolean classes: the family derives from one of the listed names, tested in list order.

uint8_t tamrelcorelib_p_1837083571_sub_3781858284_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_01);
}

uint8_t tamrelcorelib_p_1837083571_sub_3832191141_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_02);
}

uint8_t tamrelcorelib_p_1837083571_sub_3815413522_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_03);
}

uint8_t tamrelcorelib_p_1837083571_sub_3731525427_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_04);
}

uint8_t tamrelcorelib_p_1837083571_sub_3714747808_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_05);
}

uint8_t tamrelcorelib_p_1837083571_sub_3765080665_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_06);
}

uint8_t tamrelcorelib_p_1837083571_sub_3748303046_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_07);
}

uint8_t tamrelcorelib_p_1837083571_sub_3932856855_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_08);
}

uint8_t tamrelcorelib_p_1837083571_sub_3916079236_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_09);
}

uint8_t tamrelcorelib_p_1837083571_sub_3697823094_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_10);
}

uint8_t tamrelcorelib_p_1837083571_sub_3714600713_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_11);
}

uint8_t tamrelcorelib_p_1837083571_sub_3664267856_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_12);
}

uint8_t tamrelcorelib_p_1837083571_sub_3681045475_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_13);
}

uint8_t tamrelcorelib_p_1837083571_sub_3764933570_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_14);
}

uint8_t tamrelcorelib_p_1837083571_sub_3781711189_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_15);
}

uint8_t tamrelcorelib_p_1837083571_sub_3731378332_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_16);
}

uint8_t tamrelcorelib_p_1837083571_sub_3748155951_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_list_17);
}

uint8_t tamrelcorelib_p_1837083571_sub_3237561739_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return tamrelcorelib_p_1837083571_sub_3731378332_2256494746(image, family, family_bounds);
}

uint8_t tamrelcorelib_p_1837083571_sub_994108840_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return !derives_from_any(image, family, family_bounds, k_not_in_list);
}

// Tests on the base family name (computed anew for every comparison).

uint8_t tamrelcorelib_p_1837083571_sub_3230297314_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    for (const listed_name& name : k_base_list)
        if (base_name_is(image, family, family_bounds, name)) return 1;
    return 0;
}

uint8_t tamrelcorelib_p_1837083571_sub_513120209_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return tamrelcorelib_p_1837083571_sub_3230297314_2256494746(image, family, family_bounds);
}

uint8_t tamrelcorelib_p_1837083571_sub_1183530350_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return base_name_is(image, family, family_bounds, {L::const_base_is_a_name, 7});
}

uint8_t tamrelcorelib_p_1837083571_sub_1166752731_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return base_name_is(image, family, family_bounds, {L::const_base_is_b_name, 7});
}

uint8_t tamrelcorelib_p_1837083571_sub_2475644348_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (tamrelcorelib_p_1837083571_sub_1166752731_2256494746(image, family, family_bounds) || tamrelcorelib_p_1837083571_sub_1183530350_2256494746(image, family, family_bounds) ||
        tamrelcorelib_p_1837083571_sub_3230297314_2256494746(image, family, family_bounds) || tamrelcorelib_p_1837083571_sub_2732503979_2256494746(image, family, family_bounds))
        return 1;
    return tamrelcorelib_p_1837083571_sub_3731378332_2256494746(image, family, family_bounds);
}

// Integer classes: the first rule that holds gives the result.

int32_t tamrelcorelib_p_1837083571_sub_4171673826_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (derives_from_any(image, family, family_bounds, k_class_a_two)) return 2;
    return derives_from_any(image, family, family_bounds, k_class_a_one) ? 1 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4154896207_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (derives_from_any(image, family, family_bounds, k_class_b_two)) return 2;
    return derives_from_any(image, family, family_bounds, k_class_b_one) ? 1 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4138118588_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (derives_from_any(image, family, family_bounds, k_class_c_two)) return 2;
    return derives_from_any(image, family, family_bounds, k_class_c_one) ? 1 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4121340969_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return derives_from_any(image, family, family_bounds, k_class_d_two) ? 2 : 1;
}

int32_t tamrelcorelib_p_1837083571_sub_4104563350_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (tamrelcorelib_p_1837083571_sub_994108840_2256494746(image, family, family_bounds)) return 1;
    return tamrelcorelib_p_1837083571_sub_3681045475_2256494746(image, family, family_bounds) ? 2 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_3757135760_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (tamrelcorelib_p_1837083571_sub_2732503979_2256494746(image, family, family_bounds)) return 1;
    return tamrelcorelib_p_1837083571_sub_3731378332_2256494746(image, family, family_bounds) ? 2 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4155006826_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (tamrelcorelib_p_1837083571_sub_1183530350_2256494746(image, family, family_bounds)) return 1;
    return tamrelcorelib_p_1837083571_sub_3230297314_2256494746(image, family, family_bounds) ? 2 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_3320692230_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (tamrelcorelib_p_1837083571_sub_1166752731_2256494746(image, family, family_bounds)) return 1;
    if (tamrelcorelib_p_1837083571_sub_1183530350_2256494746(image, family, family_bounds) || tamrelcorelib_p_1837083571_sub_3230297314_2256494746(image, family, family_bounds))
        return 2;
    return 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4087785731_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (work_string_is_one_of(image, family, family_bounds, L::const_class_f_exact, 4)) return 1;
    return derives_from_any(image, family, family_bounds, k_class_f_two) ? 2 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4071008112_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    if (work_string_is_one_of(image, family, family_bounds, L::const_class_g_exact, 2)) return 1;
    return derives_from_any(image, family, family_bounds, k_class_g_two) ? 2 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_2097217375_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return tamrelcorelib_p_1837083571_sub_4071008112_2256494746(image, family, family_bounds);
}

}  // extern "C"
