// The device-family tree and its classes: lineage, the lower-case retry, names outside the
// table, and every class over a table of families.
#include <gtest/gtest.h>

#include "core_test_values.h"
#include "cores/core_utility/core_utility_package.h"

using namespace core_test;
namespace cu = nelto::cores::core_utility;
using nelto::engine::RunAborted;

namespace {

class FamilyTable : public ::testing::Test {
protected:
    CoreBench c;
    char* image() { return c.utility(); }
    bool derives(const std::string& family, const std::string& ancestor) {
        const Str f(family), a(ancestor);
        return cu::family_derives_from(image(), f.p(), f.b(), a.p(), a.b()) != 0;
    }
};

// Every name of the tree, in entry order.
const char* const kTree[65] = {
    "any",       "corva",      "corva2",    "corva3",    "corva3a",    "corva3e",   "corva3ea",  "corva3dsp",
    "corva3dspa", "kelvar",    "kelvar2",   "kelvar2p",  "kelvar3",    "kelvar4",   "kelvar4f",  "kelvar4fx",
    "kelvar4fxrad", "tarnis",  "tarnis2",   "tarnis3",   "tarnis3l",   "arcane",    "kelvar5",   "kelvar5fx",
    "corva6lp",  "arcane7",    "kelvar6",   "kelvar6lx", "kelvar6hx",  "kelvar6q",  "corva6",    "corva6a",
    "corva6q",   "kelvar7",    "kelvar7q",  "kelvar7a",  "kelvar7ht",  "kelvar7lv", "kelvar7i",  "kelvar7rad",
    "kelvar7m",  "ostrin7",    "ostrin7q",  "ostrin7a",  "ostrin7i",   "ostrin7lv", "ostrin7ht", "ostrin7rad",
    "ostrin7m",  "arlow7",     "arlow7q",   "arlow7a",   "arlow7i",    "arlow7lv",  "arlow7l",   "arlow7rad",
    "arlow7m",   "zeta",       "zetaq",     "zetaa",     "zetai",      "zetalv",    "zetaev",    "zetarad",
    "zetam"};

TEST_F(FamilyTable, EveryTableNameDerivesFromItselfAndTheRoot) {
    for (const char* name : kTree) {
        EXPECT_TRUE(derives(name, name)) << name;
        EXPECT_TRUE(derives(name, "any")) << name;
    }
    EXPECT_FALSE(derives("nonesuch", "nonesuch"));  // not in the table: derives from nothing
    EXPECT_FALSE(derives("nonesuch", "any"));
    EXPECT_FALSE(derives("", ""));
}

TEST_F(FamilyTable, Lineage) {
    struct Case {
        const char* family;
        const char* ancestor;
        bool derives;
    };
    const Case cases[] = {
        {kTree[8], kTree[5], true},     // corva3dspa -> corva3dsp -> corva3e
        {kTree[8], kTree[1], true},
        {kTree[5], kTree[8], false},    // a parent does not derive from its child
        {kTree[10], kTree[1], false},   // different branches
        {kTree[34], kTree[33], true},   // kelvar7q -> kelvar7 -> arcane7 -> arcane
        {kTree[34], kTree[25], true},
        {kTree[34], kTree[21], true},
        {kTree[34], kTree[26], false},  // a sibling of its parent
        {kTree[4], kTree[5], false},
        {kTree[64], kTree[57], true},
        {"kelvar7 ", "kelvar7", true},  // trailing blanks are the template's
    };
    for (const auto& c : cases) EXPECT_EQ(derives(c.family, c.ancestor), c.derives) << c.family << " " << c.ancestor;
}

TEST_F(FamilyTable, UpperCaseMatchesThroughTheLowerCaseRetry) {
    EXPECT_TRUE(derives("KELVAR7Q", "Kelvar7"));
    const Str f("KELVAR7Q"), a("kelvar7");
    EXPECT_EQ(cu::family_table_match(image(), f.p(), f.b(), a.p(), a.b(), 0), 0);
    EXPECT_EQ(cu::family_table_match(image(), f.p(), f.b(), a.p(), a.b(), 1), 1);
    // A descending name is laid over the template in its own left-to-right order.
    const Str down("zeta", vector_bounds{4, 1, -1, 4});
    const Str root("any");
    EXPECT_EQ(cu::family_derives_from(image(), down.p(), down.b(), root.p(), root.b()), 1);
}

TEST_F(FamilyTable, NamesLongerThanTwentyCharactersEndTheRun) {
    const Str longer(std::string(21, 'a')), twenty(std::string(20, 'a')), root("any");
    EXPECT_EQ(cu::family_derives_from(image(), twenty.p(), twenty.b(), root.p(), root.b()), 0);
    EXPECT_THROW(cu::family_derives_from(image(), longer.p(), longer.b(), root.p(), root.b()), RunAborted);
    EXPECT_THROW(cu::family_derives_from(image(), root.p(), root.b(), longer.p(), longer.b()), RunAborted);
}

TEST_F(FamilyTable, BaseFamilyName) {
    const std::pair<const char*, const char*> cases[] = {
        {"kelvar7q", "kelvar7"}, {"ZETARAD", "zeta"},    {"arlow7", "arlow7"},  {"kelvar4", "kelvar4"},
        {"corva6lp", "corva6lp"}, {"kelvar5fx", "unknown base family"}, {"nonesuch", "unknown base family"},
    };
    for (const auto& [family, base] : cases) {
        const Str f(family);
        vector_bounds b{};
        const uint8_t* text = cu::base_family_name(image(), &b, f.p(), f.b());
        EXPECT_EQ(chars(text, b.length), base) << family;
        EXPECT_TRUE(same_bounds(b, vector_bounds{1, int32_t(std::string(base).size()), 1, int32_t(std::string(base).size())}));
    }
}

// Every class of a family, in one row.
struct Classes {
    const char* family;
    int a, b, c, d, e, f, g, two_groups, by_base, three_groups;
    bool base_in_list, is_a, is_b, any_group, not_in_list, list_13, list_16, list_17;
};

TEST_F(FamilyTable, ClassesOverFamilies) {
    const Classes rows[] = {
        // family       a  b  c  d  e  f  g  2g bb 3g base  is_a   is_b   any    notin  l13    l16    l17
        {"kelvar4",     0, 2, 1, 1, 1, 0, 0, 1, 0, 1, false, false, true,  true,  true,  false, false, true},
        {"kelvar4f",    2, 0, 2, 1, 1, 0, 0, 1, 0, 0, false, false, false, true,  true,  false, false, true},
        {"kelvar4fx",   1, 2, 2, 1, 1, 0, 0, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"kelvar4fxrad", 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"kelvar5",     0, 2, 2, 2, 2, 0, 0, 0, 1, 2, false, true,  false, true,  false, true,  false, true},
        {"kelvar5fx",   0, 1, 2, 1, 1, 2, 0, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"kelvar7q",    0, 2, 2, 2, 2, 0, 0, 0, 2, 2, true,  false, false, true,  false, true,  false, true},
        {"ZETAQ",       0, 2, 2, 2, 2, 0, 0, 0, 2, 2, true,  false, false, true,  false, true,  false, true},
        {"tarnis3l",    0, 1, 0, 1, 1, 0, 0, 2, 0, 0, false, false, false, true,  true,  false, true,  true},
        {"corva2",      0, 0, 0, 1, 1, 1, 0, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"CORVA2",      0, 0, 0, 1, 1, 0, 0, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"corva3dspa",  0, 0, 0, 1, 1, 2, 0, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"corva3e",     0, 0, 0, 1, 1, 0, 1, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"corva3ea",    0, 0, 0, 1, 1, 0, 2, 0, 0, 0, false, false, false, false, true,  false, false, true},
        {"corva6lp",    0, 2, 2, 2, 2, 0, 0, 0, 0, 0, false, false, false, false, false, true,  false, true},
        {"nonesuch",    0, 0, 0, 1, 1, 0, 0, 0, 0, 0, false, false, false, false, true,  false, false, false},
    };
    char* img = image();
    for (const Classes& r : rows) {
        SCOPED_TRACE(r.family);
        const Str f(r.family);
        EXPECT_EQ(cu::family_class_a(img, f.p(), f.b()), r.a);
        EXPECT_EQ(cu::family_class_b(img, f.p(), f.b()), r.b);
        EXPECT_EQ(cu::family_class_c(img, f.p(), f.b()), r.c);
        EXPECT_EQ(cu::family_class_d(img, f.p(), f.b()), r.d);
        EXPECT_EQ(cu::family_class_e(img, f.p(), f.b()), r.e);
        EXPECT_EQ(cu::family_class_f(img, f.p(), f.b()), r.f);
        EXPECT_EQ(cu::family_class_g(img, f.p(), f.b()), r.g);
        EXPECT_EQ(cu::family_class_g_alias(img, f.p(), f.b()), r.g);
        EXPECT_EQ(cu::family_class_two_groups(img, f.p(), f.b()), r.two_groups);
        EXPECT_EQ(cu::family_class_by_base(img, f.p(), f.b()), r.by_base);
        EXPECT_EQ(cu::family_class_three_groups(img, f.p(), f.b()), r.three_groups);
        EXPECT_EQ(cu::base_family_in_list(img, f.p(), f.b()), r.base_in_list);
        EXPECT_EQ(cu::base_family_in_list_alias(img, f.p(), f.b()), r.base_in_list);
        EXPECT_EQ(cu::base_family_is_a(img, f.p(), f.b()), r.is_a);
        EXPECT_EQ(cu::base_family_is_b(img, f.p(), f.b()), r.is_b);
        EXPECT_EQ(cu::family_in_any_group(img, f.p(), f.b()), r.any_group);
        EXPECT_EQ(cu::family_not_in_list(img, f.p(), f.b()), r.not_in_list);
        EXPECT_EQ(cu::family_in_list_13(img, f.p(), f.b()), r.list_13);
        EXPECT_EQ(cu::family_in_list_16(img, f.p(), f.b()), r.list_16);
        EXPECT_EQ(cu::family_in_list_16_alias(img, f.p(), f.b()), r.list_16);
        EXPECT_EQ(cu::family_in_list_17(img, f.p(), f.b()), r.list_17);
    }
    EXPECT_TRUE(c.reports().empty());
}

// The boolean list classes on a family of each kind: which lists hold it.
TEST_F(FamilyTable, ListClasses) {
    using list_fn = uint8_t (*)(char*, const uint8_t*, const vector_bounds*);
    const list_fn lists[] = {cu::family_in_list_01, cu::family_in_list_02, cu::family_in_list_03, cu::family_in_list_04,
                             cu::family_in_list_05, cu::family_in_list_06, cu::family_in_list_07, cu::family_in_list_08,
                             cu::family_in_list_09, cu::family_in_list_10, cu::family_in_list_11, cu::family_in_list_12,
                             cu::family_in_list_14, cu::family_in_list_15};
    const std::pair<const char*, std::string> rows[] = {
        // lists 01 02 03 04 05 06 07 08 09 10 11 12 14 15
        {"kelvar7a", "11011110111111"},
        {"kelvar5", "11001010111111"},
        {"corva6lp", "00100000111111"},
        {"kelvar4f", "00000001001101"},
        {"kelvar4", "00000000001101"},
        {"tarnis", "00000000000000"},
    };
    for (const auto& [family, expected] : rows) {
        const Str f(family);
        std::string got;
        for (list_fn fn : lists) got += fn(image(), f.p(), f.b()) ? '1' : '0';
        EXPECT_EQ(got, expected) << family;
    }
}

}  // namespace
