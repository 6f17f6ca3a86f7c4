// pipeline_stage_package: the small functions, the output width, the wide stage map, the resource
// estimate, and the parameter check as a table of inputs to the report sequence it makes.
#include <gtest/gtest.h>

#include "core_test_values.h"
#include "cores/pipeline_stage/pipeline_stage_package.h"
#include "cores/pipeline_stage/pipeline_stage_texts.h"

using namespace core_test;
using namespace nelto::cores;
namespace ps = nelto::cores::pipeline_stage;
namespace PT = nelto::cores::pipeline_stage_texts;

namespace {

using Reports = std::vector<std::pair<int, std::string>>;

// The parameters r1 .. r26, with defaults that pass every check in lookup-table mode: two
// unsigned 8-bit operands and a 9-bit output.
struct Pipeline {
    int32_t r1 = 0;
    std::string r2 = "kelvar7";
    int32_t r3 = 0, r4 = 8, r5 = 8, r6 = 9, r7 = 0, r8 = 1, r9 = 1, r10 = 0, r11 = 0, r12 = 0;
    int32_t r16 = 0, r17 = 0, r18 = 1, r19 = 0, r20 = 0, r21 = 0, r22 = 0, r23 = 0, r24 = 0, r25 = 0, r26 = 0;

    template <class F, class... Extra>
    auto call(F f, Extra... extra) const {
        const Str family(r2);
        const Slv none("");
        return f(TAMRELCORELIB_P_1433929353, r1, family.p(), family.b(), r3, r4, r5, r6, r7, r8, r9, r10, r11, r12,
                 none.p(), none.b(), none.p(), none.b(), none.p(), none.b(), r16, r17, r18, r19, r20, r21, r22, r23,
                 r24, r25, extra...);
    }
    int32_t check() const { return call(ps::check_pipeline_params, r26); }
};

// One expected report of the check.
struct Expected {
    int check;
    const char* value = nullptr;  // appended after the prefix and text ("": none); nullptr: the text alone
    const char* limit = nullptr;  // checks 19 and 20: the limit, then the connecting text and value
};

class PipelineStage : public ::testing::Test {
protected:
    CoreBench c;
    char* image() { return TAMRELCORELIB_P_1433929353; }
    std::string text(const package_text& t) { return image_text(image(), t); }

    // Severities of the checks as the check reports them.
    static int severity_of(int k) {
        switch (k) {
            case 14: case 15: case 16: case 39: case 40: return severity_failure;
            case 1: case 17: case 24: case 25: case 26: case 27: case 41: return severity_warning;
            default: return severity_error;
        }
    }
    Reports expected(const std::vector<Expected>& list) {
        Reports out;
        for (const Expected& e : list) {
            const int severity = severity_of(e.check);
            std::string message;
            if (!e.value) {
                message = text(PT::check[e.check]);
            } else {
                message = text(severity == severity_warning ? PT::warning_prefix : PT::error_prefix) +
                          text(PT::check[e.check]);
                if (e.limit) message += std::string(e.limit) + text(PT::width_connector);
                message += e.value;
            }
            out.emplace_back(severity, message);
        }
        return out;
    }
};

TEST_F(PipelineStage, SmallFunctions) {
    char* img = image();
    EXPECT_EQ(ps::value_if_all_one(img, 7, 1, 1, 1), 7);
    EXPECT_EQ(ps::value_if_all_one(img, 7, 1, 0, 1), 0);
    EXPECT_EQ(ps::value_if_all_one(img, 7, 1, 1, 2), 0);
    EXPECT_EQ(ps::value_if_enabled(img, 7, 1, 1, 1), 0);
    EXPECT_EQ(ps::value_if_enabled(img, 7, 0, 1, 1), 7);
    EXPECT_EQ(ps::value_if_enabled(img, 7, 2, -1, 3), 7);
    EXPECT_EQ(ps::value_if_enabled(img, 7, 0, 1, 0), 0);
    EXPECT_EQ(ps::value_if_enabled(img, 7, 0, 0, 1), 0);
    EXPECT_TRUE(ps::is_two(img, 2));
    EXPECT_FALSE(ps::is_two(img, 3));
    EXPECT_EQ(ps::int_max(img, 5, 5), 5);
    EXPECT_EQ(ps::int_max(img, 3, 4), 4);
    EXPECT_EQ(ps::int_max(img, 4, 3), 4);
    EXPECT_EQ(ps::int_max(img, -1, INT32_MIN), -1);
}

TEST_F(PipelineStage, OperandOutputWidth) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t> cases[] = {
        // fa, fb, mode, wa, wb, width
        {1, 0, 0, 8, 8, 10},   // unsigned A at least as wide as signed B: a further bit
        {1, 0, 0, 7, 8, 9},    // the unsigned operand is the narrower
        {0, 1, 0, 7, 8, 10},
        {0, 1, 2, 8, 8, 10},   // the mode changes nothing
        {1, 1, 0, 8, 16, 17},  // both unsigned
        {0, 0, 1, 8, 16, 17},  // both signed
        {2, 0, 0, 8, 8, 9},    // a flag other than 1 is signed
        {0, 0, 0, INT32_MAX - 1, 0, INT32_MAX},
    };
    for (const auto& [fa, fb, mode, wa, wb, width] : cases)
        EXPECT_EQ(ps::operand_output_width(image(), fa, fb, mode, wa, wb), width) << fa << fb << " " << wa << " " << wb;
    EXPECT_TRUE(c.take_reports().empty());
    EXPECT_EQ(ps::operand_output_width(image(), 1, 0, 0, INT32_MAX, 8), 0);  // outside INTEGER
    EXPECT_EQ(c.take_reports(), Reports({{severity_failure, text(PT::width_overflow)}}));
}

TEST_F(PipelineStage, WideStageMap) {
    struct Case {
        int32_t r3, r10, r6;
        const char* family;
        int32_t count;
        std::vector<int> positions;
        bool reports;
    };
    const Case cases[] = {
        {1, 3, 9, "kelvar7", 2, {3, 4}, true},   // no third fixed position here
        {1, 2, 9, "kelvar7", 2, {3, 4}, false},
        {1, 1, 9, "kelvar7", 1, {4}, false},
        {1, 0, 9, "kelvar7", 0, {}, false},
        {1, -1, 9, "kelvar7", 2, {3, 4}, false},  // automatic: both positions, no report
        {0, -1, 49, "kelvar7", 2, {1, 2}, false},       // three groups: 32 bits a stage
        {0, -1, 49, "kelvar4", 2, {1, 2}, false},
        {0, -1, 49, "kelvar4f", 3, {1, 2, 3}, false},   // two groups: 24
        {0, -1, 49, "nonesuch", 4, {1, 2, 3, 4}, false},  // others: 16
        {0, -1, 1, "nonesuch", 1, {1}, false},
        {0, 5, 9, "kelvar7", 5, {1, 2, 3, 4, 5}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.family) + " r3 " + std::to_string(k.r3) + " r10 " + std::to_string(k.r10));
        Pipeline p;
        p.r3 = k.r3, p.r10 = k.r10, p.r6 = k.r6, p.r2 = k.family;
        const wide_stage_map m = *p.call(ps::build_wide_stage_map);
        std::vector<int> set;
        for (int i = 0; i <= 256; ++i)
            if (m.flags[i]) set.push_back(i);
        EXPECT_EQ(m.count, k.count);
        EXPECT_EQ(set, k.positions);
        EXPECT_EQ(c.take_reports(), k.reports ? Reports({{severity_error, text(PT::map_too_many)}}) : Reports{});
    }
    Pipeline all;
    all.r10 = 256;
    EXPECT_EQ(all.call(ps::build_wide_stage_map)->count, 256);
    all.r10 = 257;  // beyond the map
    EXPECT_THROW(all.call(ps::build_wide_stage_map), nelto::engine::RunAborted);
}

TEST_F(PipelineStage, ResourceEstimate) {
    const std::tuple<int32_t, int32_t, int32_t, resource_counts> cases[] = {
        // r3, r6, r10, counts
        {0, 16, 3, {0, 0, 32, 48}},
        {0, 16, 0, {0, 0, 8, 0}},
        {0, 9, 2, {0, 0, 13, 18}},  // (9 x 3) / 2 truncates
        {1, 16, 2, {1, 0, 0, 0}},
    };
    for (const auto& [r3, r6, r10, expected] : cases) {
        Pipeline p;
        p.r3 = r3, p.r6 = r6, p.r10 = r10;
        const resource_counts r = *p.call(ps::estimate_pipeline_resources);
        EXPECT_EQ(std::vector<int>({r.c0, r.c1, r.c2, r.c3}),
                  std::vector<int>({expected.c0, expected.c1, expected.c2, expected.c3}))
            << r3 << " " << r6 << " " << r10;
    }
    EXPECT_TRUE(c.take_reports().empty());
    Pipeline large;
    large.r6 = INT32_MAX, large.r10 = 2;
    const resource_counts r = *large.call(ps::estimate_pipeline_resources);
    EXPECT_EQ(std::vector<int>({r.c0, r.c1, r.c2, r.c3}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(c.take_reports(), Reports({{severity_failure, text(PT::count_overflow)}}));
}

TEST_F(PipelineStage, ParameterCheckReportsEveryProblemInOrder) {
    struct Case {
        const char* what;
        void (*set)(Pipeline&);
        std::vector<Expected> reports;
    };
    const Case cases[] = {
        {"lookup-table mode, valid", [](Pipeline&) {}, {}},
        {"fixed mode, valid", [](Pipeline& p) { p.r3 = 1; }, {}},
        {"selector 3, and the checks go on", [](Pipeline& p) { p.r1 = 3, p.r11 = 5; }, {{1, "3"}, {7, "5"}}},
        {"the refused family, with the error prefix", [](Pipeline& p) { p.r2 = "kelvar7lv"; }, {{3, ""}}},
        {"a longer name is not refused", [](Pipeline& p) { p.r2 = "kelvar7lvx"; }, {}},
        {"mixed operands at full width", [](Pipeline& p) { p.r9 = 0, p.r6 = 10; }, {}},
        {"output narrower than full width", [](Pipeline& p) { p.r9 = 0, p.r6 = 9; }, {{17}}},
        {"output wider than full width", [](Pipeline& p) { p.r9 = 0, p.r6 = 11; }, {{16}, {17}}},
        {"a 1-bit signed operand", [](Pipeline& p) { p.r4 = 1, p.r8 = 0; }, {{14}, {17}}},
        {"a 1-bit signed operand B", [](Pipeline& p) { p.r5 = 1, p.r9 = 0, p.r6 = 10; }, {{15}}},
        {"a 1-bit unsigned operand", [](Pipeline& p) { p.r4 = 1; }, {}},
        {"option 21 with signed operands", [](Pipeline& p) { p.r8 = 0, p.r9 = 0, p.r21 = 1; },
         {{10, "1"}, {39}, {40}}},
        {"option 21 with an output below full width", [](Pipeline& p) { p.r21 = 1, p.r6 = 8; }, {{17}}},
        {"every flag out of range",
         [](Pipeline& p) {
             p.r7 = 2, p.r8 = 2, p.r9 = 2, p.r11 = 3, p.r12 = 2, p.r16 = 2, p.r17 = 2, p.r18 = 2, p.r19 = 2,
             p.r20 = 2, p.r22 = 2, p.r23 = 2, p.r24 = 2, p.r25 = 2, p.r26 = 2;
         },
         {{4, "2"}, {5, "2"}, {6, "2"}, {7, "3"}, {8, "2"}, {9, "2"}, {11, "2"}, {12, "2"}, {13, "2"}, {32, "2"},
          {33, "2"}, {34, "2"}, {35, "2"}, {36, "2"}, {37, "2"}, {38, "2"}}},
        {"lookup-table operand A of width 0", [](Pipeline& p) { p.r4 = 0; }, {{28, "0"}}},
        {"lookup-table operand B of 257", [](Pipeline& p) { p.r5 = 257; }, {{17}, {29, "257"}, {30, "9"}}},
        {"lookup-table output of 259", [](Pipeline& p) { p.r6 = 259; }, {{16}, {17}, {30, "259"}}},
        {"lookup-table stage count -2", [](Pipeline& p) { p.r10 = -2; }, {{31, "-2"}}},
        {"lookup-table stage count above the output", [](Pipeline& p) { p.r10 = 10; }, {{31, "10"}}},
        {"lookup-table stage count automatic", [](Pipeline& p) { p.r10 = -1; }, {}},
        {"lookup-table mode without parameter 18", [](Pipeline& p) { p.r18 = 0; }, {{32, "0"}}},
        {"fixed-mode options in lookup-table mode", [](Pipeline& p) { p.r25 = 1; }, {{41}}},
        {"fixed mode, unclassed family", [](Pipeline& p) { p.r3 = 1, p.r2 = "corva"; }, {{18, "corva"}}},
        {"fixed mode, unsigned A limit 47", [](Pipeline& p) { p.r3 = 1, p.r4 = 48, p.r6 = 49; },
         {{19, "48", "47"}, {22, "49"}}},
        // A signed A may be 48 wide (check 19 is silent); the full width is then 49.
        {"fixed mode, signed A limit 48", [](Pipeline& p) { p.r3 = 1, p.r8 = 0, p.r4 = 48, p.r6 = 48; }, {{17}}},
        {"fixed mode, B above the family's limit", [](Pipeline& p) { p.r3 = 1, p.r5 = 25, p.r6 = 26; },
         {{20, "25", "24"}}},
        {"fixed mode, B on a family without a base class",
         [](Pipeline& p) { p.r3 = 1, p.r2 = "tarnis3l", p.r5 = 18, p.r6 = 19; }, {{20, "18", "17"}}},
        {"fixed mode, mixed operands, output above 48", [](Pipeline& p) { p.r3 = 1, p.r9 = 0, p.r6 = 50; },
         {{16}, {17}, {21, "50"}}},
        {"fixed mode, stage count 3", [](Pipeline& p) { p.r3 = 1, p.r10 = 3; }, {{23, "3"}}},
        {"fixed mode, selector 1 options",
         [](Pipeline& p) { p.r3 = 1, p.r1 = 1, p.r11 = 1, p.r17 = 1, p.r25 = 1, p.r26 = 1; },
         {{24, "1"}, {25, "1"}, {26, "1"}}},
        {"fixed mode, selector 1 needs a mode", [](Pipeline& p) { p.r3 = 1, p.r1 = 1; }, {{27, "1"}}},
        {"fixed flag 2 counts as fixed, without the exemption",
         [](Pipeline& p) { p.r3 = 2, p.r1 = 1, p.r11 = 1; }, {{2, "2"}, {27, "1"}}},
        {"fixed-mode options need selector 1", [](Pipeline& p) { p.r3 = 1, p.r25 = 1, p.r17 = 1; }, {}},
        {"a limit beyond INTEGER",
         [](Pipeline& p) { p.r3 = 1, p.r8 = INT32_MIN, p.r4 = 0; },
         {{4, "-2147483648"}, {14}, {17}, {19, "0", "2147483696"}}},
    };
    for (const auto& k : cases) {
        Pipeline p;
        k.set(p);
        EXPECT_EQ(p.check(), 0) << k.what;
        EXPECT_EQ(c.take_reports(), expected(k.reports)) << k.what;
    }
}

}  // namespace
