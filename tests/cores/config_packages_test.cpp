// The stage configuration, implementation select and family constant packages: stage maps and
// splits, resource estimates, width limits, and each parameter check as a table of inputs to the
// reports it makes.
#include <gtest/gtest.h>

#include "core_test_values.h"
#include "cores/family_constant/family_constant_package.h"
#include "cores/family_constant/family_constant_texts.h"
#include "cores/impl_select/core_impl_select_package.h"
#include "cores/impl_select/impl_select_texts.h"
#include "cores/stage_config/core_stage_config_package.h"
#include "cores/stage_config/stage_config_texts.h"

using namespace core_test;
using namespace nelto::cores;
namespace sc = nelto::cores::core_stage_config;
namespace is = nelto::cores::core_impl_select;
namespace fc = nelto::cores::family_constant;
namespace ST = nelto::cores::stage_config_texts;
namespace IT = nelto::cores::impl_select_texts;

namespace {

// The fifteen parameters of a configuration, with defaults that pass the check.
struct Config {
    std::string family = "kelvar7";
    int32_t p2 = 0, p3 = 0, p4 = 1, p5 = 0, p6 = 8, p7 = 0;
    std::string step = "1";
    int32_t p10 = 1;
    std::string start = "0";
    int32_t p12 = 0, p13 = 0, p14 = 0, p15 = 1;

    template <class F>
    auto call(F f, char* image = TAMRELCORELIB_P_2147798235) const {
        const Str p1(family), p9(step), p11(start);
        const Slv p8("");
        return f(image, p1.p(), p1.b(), p2, p3, p4, p5, p6, p7, p8.p(), p8.b(), p9.p(), p9.b(), p10, p11.p(),
                 p11.b(), p12, p13, p14, p15);
    }
    template <class F>
    auto call_impl(F f) const {
        return call(f, TAMRELCORELIB_P_0914797037);
    }
};

std::vector<int> positions(const stage_map& m) {
    std::vector<int> out;
    for (int i = 0; i <= 32; ++i)
        if (m.flags[i]) out.push_back(i);
    return out;
}

using Reports = std::vector<std::pair<int, std::string>>;

class ConfigPackages : public ::testing::Test {
protected:
    CoreBench c;
    // The reports of the stage configuration check's numbered texts.
    Reports stage_checks(const std::vector<int>& checks) {
        Reports out;
        for (int k : checks)
            out.emplace_back(k == 13 ? severity_warning : severity_error,
                             image_text(TAMRELCORELIB_P_2147798235, ST::check[k]));
        return out;
    }
    Reports stage_text(const package_text& t, int severity) {
        return {{severity, image_text(TAMRELCORELIB_P_2147798235, t)}};
    }
};

TEST_F(ConfigPackages, StageMap) {
    struct Case {
        int32_t p3, p4, p6, p7, p14;
        const char* family;
        int32_t count;
        std::vector<int> positions;
        bool reports;
    };
    const Case cases[] = {
        {1, 2, 8, 0, 0, "kelvar7", 2, {3, 4}, false},
        {1, 3, 8, 0, 0, "kelvar7", 2, {3, 4}, true},          // more than the two positions
        {1, 3, 8, 1, 0, "kelvar7", 2, {3, 4}, true},          // the third position needs p7 and p14
        {1, 3, 8, 1, 1, "kelvar7", 3, {2, 3, 4}, false},
        {1, -1, 8, 1, 1, "kelvar7", 3, {2, 3, 4}, false},     // automatic: every position, no report
        {1, -1, 8, 0, 0, "kelvar7", 2, {3, 4}, false},
        {1, 0, 8, 0, 0, "kelvar7", 0, {}, false},
        {0, -1, 1, 0, 0, "nonesuch", 1, {1}, false},          // one stage whatever the family
        {0, -1, 1, 0, 0, "kelvar4", 1, {1}, false},
        {0, -1, 49, 0, 0, "kelvar4", 4, {1, 2, 3, 4}, false},  // base family b: 16 bits a stage
        {0, -1, 49, 0, 0, "kelvar5", 3, {1, 2, 3}, false},     // a base class: 24
        {0, -1, 49, 0, 0, "tarnis3l", 5, {1, 2, 3, 4, 5}, false},  // two groups: 12
        {0, -1, 49, 0, 0, "nonesuch", 7, {1, 2, 3, 4, 5, 6, 7}, false},  // others: 8
        {0, 5, 8, 0, 0, "kelvar7", 5, {1, 2, 3, 4, 5}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.family) + " p3 " + std::to_string(k.p3) + " p4 " + std::to_string(k.p4));
        Config cfg;
        cfg.p3 = k.p3, cfg.p4 = k.p4, cfg.p6 = k.p6, cfg.p7 = k.p7, cfg.p14 = k.p14, cfg.family = k.family;
        const stage_map m = *cfg.call(sc::build_stage_map);
        EXPECT_EQ(m.count, k.count);
        EXPECT_EQ(positions(m), k.positions);
        EXPECT_EQ(c.take_reports(), k.reports ? stage_text(ST::map_too_many, severity_error) : Reports{});
    }
}

TEST_F(ConfigPackages, StageMapBeyondItsPositionsEndsTheRun) {
    Config too_many;
    too_many.p4 = 33;
    EXPECT_THROW(too_many.call(sc::build_stage_map), nelto::engine::RunAborted);
    Config computed;  // 257 bits at 8 a stage: 33 stages
    computed.p4 = -1, computed.p6 = 257, computed.family = "nonesuch";
    EXPECT_THROW(computed.call(sc::build_stage_map), nelto::engine::RunAborted);
}

TEST_F(ConfigPackages, StageSplit) {
    struct Case {
        int32_t p5, p6, p7;
        const char* family;
        stage_split expected;
    };
    const Case cases[] = {
        {3, 10, 1, "corva", {3, 1, 1, 1}},     // a 4-input family, 10 bits: tree limit 1
        {-1, 10, 1, "corva", {2, 1, 1, 0}},    // automatic: 1 + the limit
        {0, 10, 1, "corva", {0, 0, 0, 0}},
        {1, 10, 1, "corva", {1, 0, 1, 0}},
        {4, 4, 1, "corva", {4, 0, 1, 3}},      // 4 bits: limit 0
        {4, 100, 1, "corva", {4, 3, 1, 0}},    // limit 3
        {-1, 100, 1, "kelvar7", {3, 2, 1, 0}},  // a 6-input family: limit 2 for 100 bits
        {4, 6, 1, "kelvar7", {4, 0, 1, 3}},
        {4, 300, 1, "kelvar7", {4, 3, 1, 0}},
        {3, 10, 0, "corva", {0, 0, 0, 0}},     // no adder tree: nothing to split
        {INT32_MIN, 10, 1, "corva", {2, 1, 1, 0}},
    };
    for (const auto& k : cases) {
        Config cfg;
        cfg.p5 = k.p5, cfg.p6 = k.p6, cfg.p7 = k.p7, cfg.family = k.family;
        const stage_split s = *cfg.call(sc::split_pipeline_stages);
        EXPECT_EQ(std::vector<int>({s.total, s.tree, s.first, s.rest}),
                  std::vector<int>({k.expected.total, k.expected.tree, k.expected.first, k.expected.rest}))
            << k.family << " p5 " << k.p5 << " p6 " << k.p6;
    }
    // The map is built first, for its report only.
    Config fixed;
    fixed.p3 = 1, fixed.p4 = 3, fixed.p7 = 1, fixed.p5 = 1;
    fixed.call(sc::split_pipeline_stages);
    EXPECT_EQ(c.take_reports(), stage_text(ST::map_too_many, severity_error));
}

TEST_F(ConfigPackages, StageConfigCheckReportsEveryFailedRuleInOrder) {
    struct Case {
        const char* what;
        void (*set)(Config&);
        std::vector<int> checks;
    };
    const Case cases[] = {
        {"all valid", [](Config&) {}, {}},
        {"p3", [](Config& c) { c.p3 = 2; }, {1}},
        {"p4 = 0", [](Config& c) { c.p4 = 0; }, {7}},
        {"p4 = -2", [](Config& c) { c.p4 = -2; }, {7}},
        {"p4 = 33", [](Config& c) { c.p4 = 33; }, {7}},
        {"p4 automatic and 32", [](Config& c) { c.p4 = -1; }, {}},
        {"p5 = 5", [](Config& c) { c.p5 = 5; }, {8}},
        {"p5 = -2", [](Config& c) { c.p5 = -2; }, {8}},
        {"p6 = 257", [](Config& c) { c.p6 = 257; }, {9}},
        {"p6 = 0", [](Config& c) { c.p6 = 0; }, {9}},
        {"p10 = 3", [](Config& c) { c.p10 = 3; }, {10}},
        {"mode 2 with both trees", [](Config& c) { c.p10 = 2, c.p13 = 1, c.p7 = 1; }, {11, 12}},
        {"mode 2 alone", [](Config& c) { c.p10 = 2; }, {}},
        {"several flags", [](Config& c) { c.p7 = -1, c.p12 = 7, c.p15 = 3; }, {2, 5, 6}},
        {"every rule",
         [](Config& c) {
             c.p3 = 2, c.p7 = 2, c.p13 = 2, c.p14 = 2, c.p15 = 2, c.p12 = 2, c.p4 = -2, c.p5 = -2, c.p6 = 0,
             c.p10 = -1;
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"placement warning", [](Config& c) { c.p2 = 1, c.p15 = 0; }, {13}},
        {"placement on two groups", [](Config& c) { c.p2 = 1, c.p3 = 1, c.family = "tarnis3l"; }, {13}},
        {"fixed placement elsewhere", [](Config& c) { c.p2 = 1, c.p3 = 1; }, {}},
        {"no warning at level 0", [](Config& c) { c.p15 = 0; }, {}},
    };
    for (const auto& k : cases) {
        Config cfg;
        k.set(cfg);
        EXPECT_EQ(cfg.call(sc::check_stage_config_params), 0) << k.what;
        EXPECT_EQ(c.take_reports(), stage_checks(k.checks)) << k.what;
    }
}

TEST_F(ConfigPackages, StagePairWarnsWhenTheStepsBringTheStartToZero) {
    struct Case {
        const char* start;
        const char* step;
        int32_t p10, p2;
        bool warns;
    };
    const Case cases[] = {
        {"1000", "1000", 0, 1, true},    // 8 - 8 = 0 and the leftmost elements differ
        {"0111", "1000", 0, 1, false},   // 7 - 8 = 15: leftmost elements equal
        {"1000", "1000", 0, 0, false},   // report level 0
        {"1000", "1000", 1, 1, true},    // 8 + 8 = 0 modulo 16
        {"0100", "0100", 1, 1, false},   // 4 + 4 = 8
    };
    for (const auto& k : cases) {
        Config cfg;
        cfg.p7 = 1, cfg.p5 = 1, cfg.p6 = 4, cfg.family = "corva";  // split (1, 0, 1, 0): one step
        cfg.start = k.start, cfg.step = k.step, cfg.p10 = k.p10, cfg.p2 = k.p2;
        const stage_pair r = *cfg.call(sc::pipeline_stage_pair);
        EXPECT_EQ(std::make_pair(r.tree, r.first), std::make_pair(0, 1));
        EXPECT_EQ(c.take_reports(), k.warns ? stage_text(ST::pair_warning, severity_warning) : Reports{})
            << k.start << " " << k.step << " mode " << k.p10;
    }
}

TEST_F(ConfigPackages, StageEstimates) {
    struct Case {
        const char* what;
        void (*set)(Config&);
        resource_counts expected;
    };
    const Case cases[] = {
        // Fixed positions: one embedded block.
        {"fixed", [](Config& c) { c.p3 = 1, c.p4 = 2; }, {1, 0, 0, 0}},
        // Two stages over 8 bits on a 6-input family with the tree: S = 2, T = 4, Y = 0;
        // c2 = 8 + 2 + tree (1 + 7/6 + 1) = 13, c3 = 8 + 1 + 4 + 1 = 14.
        {"two stages, tree", [](Config& c) { c.p4 = 2, c.p7 = 1; }, {0, 0, 13, 14}},
        // One stage, no tree: c2 = n, c3 = n.
        {"one stage", [](Config& c) { c.p6 = 16; }, {0, 0, 16, 16}},
        // Three stages over 16 bits with p14 and mode 2: T = 6; c2 = 16 + 4 + 6 + (16 - 12) = 30;
        // c3 = 16 + 2 + 12 + (16 - 6) + 2 + 2 = 44.
        {"three stages, p14, mode 2", [](Config& c) { c.p4 = 3, c.p6 = 16, c.p14 = 1, c.p10 = 2; }, {0, 0, 30, 44}},
        // Both trees over 8 bits on a 4-input family: L = 4, S = 1, Y = 0;
        // c2 = 8 + 2 x (1 + 7/4 + 1) = 14, c3 = 8.
        {"two trees, 4-input", [](Config& c) { c.family = "corva", c.p7 = 1, c.p13 = 1; }, {0, 0, 14, 8}},
        // The tree's stages count when the split has them: p5 = 2 on kelvar7, 8 bits: Y = 2.
        {"tree with stages", [](Config& c) { c.p7 = 1, c.p5 = 2; }, {0, 0, 11, 11}},
        // No stage at all (the check refuses it): nothing to estimate.
        {"no stage", [](Config& c) { c.p4 = 0; }, {0, 0, 0, 0}},
    };
    for (const auto& k : cases) {
        Config cfg;
        k.set(cfg);
        const resource_counts r = *cfg.call(sc::estimate_stage_resources);
        EXPECT_EQ(std::vector<int>({r.c0, r.c1, r.c2, r.c3}),
                  std::vector<int>({k.expected.c0, k.expected.c1, k.expected.c2, k.expected.c3}))
            << k.what;
    }
}

TEST_F(ConfigPackages, StageEstimateNotesEachCountAtReportLevelTwo) {
    Config cfg;
    cfg.p4 = 2, cfg.p7 = 1, cfg.p2 = 2;
    c.take_reports();
    cfg.call(sc::estimate_stage_resources);
    const auto reports = c.take_reports();
    ASSERT_EQ(reports.size(), 5u);  // family_name_code's note, then the four counts
    const char* const counts[] = {"0", "0", "13", "14"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reports[1 + i].first, severity_note);
        EXPECT_EQ(reports[1 + i].second, image_text(TAMRELCORELIB_P_2147798235, ST::count_note[i]) + counts[i]);
    }
}

TEST_F(ConfigPackages, StageEstimateOutsideIntegerIsAFailure) {
    Config cfg;
    cfg.p3 = 0, cfg.p4 = 32, cfg.p6 = INT32_MAX, cfg.p14 = 1;
    const resource_counts r = *cfg.call(sc::estimate_stage_resources);
    EXPECT_EQ(std::vector<int>({r.c0, r.c1, r.c2, r.c3}), std::vector<int>({0, 0, 0, 0}));
    const auto reports = c.take_reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(int(severity_failure), image_text(TAMRELCORELIB_P_2147798235, ST::count_overflow)));
}

TEST_F(ConfigPackages, ImplementationEstimates) {
    Config plain;  // one stage, no extras: the plain formula
    plain.p6 = 16, plain.p7 = 1, plain.p13 = 1;
    const resource_counts r = *plain.call_impl(is::estimate_impl_resources);
    EXPECT_EQ(std::vector<int>({r.c0, r.c1, r.c2, r.c3}), std::vector<int>({0, 0, 24, 17}));
    EXPECT_TRUE(c.take_reports().empty());  // no family lookup on this path

    Config staged;  // otherwise the stage configuration's estimate
    staged.p4 = 2, staged.p7 = 1;
    const resource_counts s = *staged.call_impl(is::estimate_impl_resources);
    EXPECT_EQ(std::vector<int>({s.c0, s.c1, s.c2, s.c3}), std::vector<int>({0, 0, 13, 14}));
    c.take_reports();

    Config wild;
    wild.p6 = INT32_MIN, wild.p7 = INT32_MIN, wild.p13 = INT32_MIN;
    const resource_counts w = *wild.call_impl(is::estimate_impl_resources);
    EXPECT_EQ(std::vector<int>({w.c0, w.c1, w.c2, w.c3}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(c.take_reports(), Reports({{severity_failure, image_text(TAMRELCORELIB_P_0914797037, IT::count_overflow)}}));
}

TEST_F(ConfigPackages, WidthLimits) {
    const std::tuple<const char*, int32_t, int32_t> limits[] = {
        {"kelvar4", 0, 256}, {"nonesuch", 0, 256}, {"kelvar4", 1, 35}, {"kelvar4", -3, 35},
        {"kelvar7", 1, 48}, {"nonesuch", 1, 48}};
    for (const auto& [family, flag, high] : limits) {
        const Str f(family);
        const width_limit_record r = *is::width_limits(TAMRELCORELIB_P_0914797037, f.p(), f.b(), flag);
        EXPECT_EQ(std::make_pair(r.low, r.high), std::make_pair(1, high)) << family << " " << flag;
    }
    const Str any("kelvar7");
    const width_limit_record d = *is::default_width_limits(TAMRELCORELIB_P_0914797037, any.p(), any.b(), 1, 2, 3, 4);
    EXPECT_EQ(std::make_pair(d.low, d.high), std::make_pair(0, 0));
}

TEST_F(ConfigPackages, ImplementationCheckStopsAtTheFirstFailure) {
    struct Case {
        int32_t q1, q4, q5, q6, q12, q16, q17, q21, q22;
        const char* family;
        int check;  // 0: passes
        const char* value = "";
    };
    const Case cases[] = {
        {0, 256, 0, 0, 0, 0, 0, 0, 0, "kelvar7", 0},
        {0, 257, 0, 0, 0, 0, 0, 0, 0, "kelvar7", 4, "257"},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, "kelvar7", 4, "0"},
        {1, 48, 0, 0, 0, 0, 0, 0, 0, "kelvar7", 0},
        {1, 49, 0, 0, 0, 0, 0, 1, 1, "kelvar7", 4, "49"},  // checks 5 to 7 do not run
        {1, 36, 0, 0, 0, 0, 0, 0, 0, "kelvar4", 4, "36"},
        {1, 8, 0, 0, 0, 0, 0, 0, 0, "nonesuch", 5},
        {1, 8, 0, 0, 0, 0, 0, 0, 0, "tarnis3l", 0},     // a class: two groups
        {0, 8, 0, 0, 0, 0, 0, 0, 0, "nonesuch", 0},     // the class matters only for q1 = 1
        {0, 8, 0, 0, 0, 1, 0, 1, 1, "kelvar7", 0},      // exempt from checks 6 and 7
        {1, 8, 0, 0, 0, 1, 0, 1, 0, "kelvar7", 6},      // no exemption with q1 = 1
        {0, 8, 0, 0, 0, 1, 1, 1, 0, "kelvar7", 6},
        {0, 8, 0, 0, 0, 0, 0, 0, 1, "kelvar7", 7},
        {0, 8, 2, 0, 0, 0, 0, 1, 0, "kelvar7", 1},      // the first failure ends the check
        {0, 8, 0, 0, -1, 0, 0, 0, 0, "kelvar7", 2},
        {0, 8, 0, 5, 0, 0, 0, 0, 0, "kelvar7", 3},
    };
    for (const auto& k : cases) {
        const Str f(k.family);
        const Slv none("");
        const uint8_t failed = is::check_impl_select_params(
            TAMRELCORELIB_P_0914797037, k.q1, 0, f.p(), f.b(), k.q4, k.q5, k.q6, 0, none.p(), none.b(), none.p(),
            none.b(), 0, none.p(), none.b(), k.q12, 0, 0, 0, k.q16, k.q17, none.p(), none.b(), none.p(), none.b(), 0,
            k.q21, k.q22);
        const Reports expected =
            k.check ? Reports{{severity_error, image_text(TAMRELCORELIB_P_0914797037, IT::check[k.check]) + k.value}}
                    : Reports{};
        EXPECT_EQ(failed, k.check != 0) << k.family << " q1 " << k.q1 << " q4 " << k.q4;
        EXPECT_EQ(c.take_reports(), expected) << k.family << " q1 " << k.q1 << " q4 " << k.q4;
    }
}

TEST_F(ConfigPackages, ImplementationSelectCondition) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t, bool> cases[] = {
        {0, 1, 0, 2, true}, {0, 1, 0, 1, false}, {1, 1, 0, 2, false}, {0, 0, 0, 2, false}, {0, 1, 1, 2, false}};
    for (const auto& [a, b, x, d, expected] : cases)
        EXPECT_EQ(is::impl_select_condition(TAMRELCORELIB_P_0914797037, a, b, x, d), expected) << a << b << x << d;
}

TEST_F(ConfigPackages, StageCountRecords) {
    Config cfg;
    cfg.p4 = -1, cfg.p6 = 49, cfg.family = "kelvar5";
    EXPECT_EQ(cfg.call_impl(is::stage_count_record_map)->count, 3);
    cfg.p4 = 7;
    const stage_map m = *cfg.call_impl(is::stage_count_record_map);
    EXPECT_EQ(m.count, 7);
    EXPECT_TRUE(positions(m).empty());  // the positions keep their default 0
    cfg.p5 = -1, cfg.p7 = 1, cfg.p6 = 10, cfg.family = "corva";
    EXPECT_EQ(cfg.call_impl(is::stage_count_record_split)->count, 2);
    cfg.p5 = 3;
    EXPECT_EQ(cfg.call_impl(is::stage_count_record_split)->count, 3);
}

TEST_F(ConfigPackages, FamilyConstants) {
    char* image = TAMRELCORELIB_P_3381355550;
    // K0 .. K7 = 0, 18, 48, 18, 3, 4, 7, 5 in the data file.
    struct Case {
        const char* family;
        int32_t by_class, by_base_a, by_base_b, flag1, flag0, flag2, class_or_base, limit, strict;
        bool strict_reports;
    };
    const Case cases[] = {
        {"nonesuch", 0, 0, 0, 0, 0, 0, 0, 18, 18, false},  // no class: K0, and K0 + K1
        {"kelvar7", 4, 7, 5, 7, 5, 0, 5, 25, 25, false},
        {"ostrin7q", 4, 7, 5, 7, 5, 0, 5, 25, 25, false},
        {"kelvar5", 0, 7, 5, 7, 5, 0, 5, 25, 25, false},
        {"kelvar4", 3, 0, 0, 0, 0, 0, 18, 18, 0, true},   // two groups: the strict limit reports
        {"tarnis3l", 3, 0, 0, 0, 0, 0, 18, 18, 0, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.family);
        const Str f(k.family);
        EXPECT_EQ(fc::family_value_by_class(image, f.p(), f.b()), k.by_class);
        EXPECT_EQ(fc::family_value_by_base_a(image, f.p(), f.b()), k.by_base_a);
        EXPECT_EQ(fc::family_value_by_base_b(image, f.p(), f.b()), k.by_base_b);
        EXPECT_EQ(fc::family_value_by_base_and_flag(image, f.p(), f.b(), 1), k.flag1);
        EXPECT_EQ(fc::family_value_by_base_and_flag(image, f.p(), f.b(), 0), k.flag0);
        EXPECT_EQ(fc::family_value_by_base_and_flag(image, f.p(), f.b(), 2), k.flag2);
        EXPECT_EQ(fc::family_value_by_class_or_base(image, f.p(), f.b()), k.class_or_base);
        EXPECT_EQ(fc::family_operand_limit(image, f.p(), f.b()), k.limit);
        EXPECT_TRUE(c.take_reports().empty());
        EXPECT_EQ(fc::family_operand_limit_strict(image, f.p(), f.b()), k.strict);
        const Reports strict_reports{{severity_error, image_text(image, family_constant_texts::strict_limit_error)}};
        EXPECT_EQ(c.take_reports(), k.strict_reports ? strict_reports : Reports{});
    }
}

}  // namespace
