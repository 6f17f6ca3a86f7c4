// The configuration record: filled from the parameters, then checked field by field; a table of
// configurations against the reports they make and the fields they repair.
#include <gtest/gtest.h>

#include <functional>

#include "multiplier_test_support.h"

using namespace mult_test;
using nelto::engine::RunAborted;

namespace {

// The parameters of build_mult_config.
struct Params {
    std::string family = kFamilyH;
    int32_t a_width = 8, a_type = kUnsigned, b_width = 8, b_type = kSigned, int_param_4 = 16, int_param_5 = 0;
    int32_t kind = kEmbedded, option = kEmbeddedOnly, pipelined_a = 0, pipelined_b = 0, plain = 0, latency = 1;
    int32_t kcm = 0;
    std::string coefficient;
    int32_t parallel = 0, fit = 0, int_param_16 = 0;
};

class ConfigRecord : public ::testing::Test {
protected:
    MultBench bench;
    mult_config build(const Params& p) {
        const Str f(p.family), coef(p.coefficient);
        return *mc::build_mult_config(bench.image(), f.p(), f.b(), p.a_width, p.a_type, p.b_width, p.b_type,
                                      p.int_param_4, p.int_param_5, p.kind, p.option, p.pipelined_a, p.pipelined_b,
                                      p.plain, p.latency, p.kcm, coef.p(), coef.b(), p.parallel, p.fit,
                                      p.int_param_16);
    }
};

std::string coefficient_of(const mult_config& c) { return std::string(c.coefficient, c.coefficient + 64); }

TEST_F(ConfigRecord, AValidConfigurationIsCopiedAsItStands) {
    Params p;
    p.a_width = 12;
    p.int_param_4 = 20;
    p.int_param_5 = -3;
    p.int_param_16 = 77;
    p.latency = 4;
    const mult_config c = build(p);
    EXPECT_TRUE(bench.reports().empty());
    EXPECT_EQ(c.a_width, 12);
    EXPECT_EQ(c.a_type, kUnsigned);
    EXPECT_EQ(c.b_width, 8);
    EXPECT_EQ(c.b_type, kSigned);
    EXPECT_EQ(c.int_param_4, 20);
    EXPECT_EQ(c.int_param_5, -3);
    EXPECT_EQ(c.mult_kind, kEmbedded);
    EXPECT_EQ(c.resource_option, kEmbeddedOnly);
    EXPECT_EQ(c.latency, 4);
    EXPECT_EQ(c.int_param_16, 77);
    EXPECT_EQ(coefficient_of(c), std::string(64, 'Z'));  // not a constant multiplier
}

TEST_F(ConfigRecord, ChecksAndRepairs) {
    struct Case {
        const char* what;
        std::function<void(Params&)> change;
        Shapes reports;
        std::function<bool(const mult_config&)> fields;  // the record after the checks
    };
    const auto any = [](const mult_config&) { return true; };
    const Case cases[] = {
        {"A type neither signed nor unsigned", [](Params& p) { p.a_type = 2; }, {{severity_failure, 62}},
         [](const mult_config& c) { return c.a_type == 2; }},
        {"B type", [](Params& p) { p.b_type = 5; }, {{severity_failure, 62}}, any},
        {"both types, then the kind, in order", [](Params& p) { p.a_type = 2, p.b_type = 2, p.kind = 7; },
         {{severity_failure, 62}, {severity_failure, 62}, {severity_failure, 46}}, any},
        {"embedded option repaired", [](Params& p) { p.option = 5; }, {{severity_warning, 140}},
         [](const mult_config& c) { return c.resource_option == kEmbeddedOnly; }},
        {"a LUT multiplier's option is not checked", [](Params& p) { p.kind = kLut, p.option = 5; }, {},
         [](const mult_config& c) { return c.resource_option == 5; }},
        {"pipelined A not a flag", [](Params& p) { p.pipelined_a = 2; }, {{severity_failure, 40}},
         [](const mult_config& c) { return c.pipelined_flag_a == 2; }},
        {"pipelined A at latency 0 cleared", [](Params& p) { p.pipelined_a = 1, p.latency = 0; },
         {{severity_warning, 135}}, [](const mult_config& c) { return c.pipelined_flag_a == 0; }},
        {"pipelined A not a flag at latency 0", [](Params& p) { p.pipelined_a = 2, p.latency = 0; },
         {{severity_failure, 40}, {severity_warning, 135}},
         [](const mult_config& c) { return c.pipelined_flag_a == 0; }},
        {"pipelined B not a flag", [](Params& p) { p.pipelined_b = 3; }, {{severity_failure, 42}}, any},
        {"pipelined B at latency 0 cleared", [](Params& p) { p.pipelined_b = 1, p.latency = 0; },
         {{severity_warning, 144}}, [](const mult_config& c) { return c.pipelined_flag_b == 0; }},
        {"pipelined B with the parallel kind", [](Params& p) { p.pipelined_b = 1, p.parallel = 1; },
         {{severity_failure, 79}}, any},
        {"plain flag", [](Params& p) { p.plain = 2; }, {{severity_failure, 51}}, any},
        {"latency at the maximum", [](Params& p) { p.latency = 30; }, {}, any},
        {"latency above the maximum stays", [](Params& p) { p.latency = 31; }, {{severity_failure, 87}},
         [](const mult_config& c) { return c.latency == 31; }},
        {"latency -2", [](Params& p) { p.latency = -2; }, {{severity_failure, 87}}, any},
        {"a stage mask", [](Params& p) { p.latency = (1 << 30) + 5; }, {}, any},
        {"automatic latency", [](Params& p) { p.latency = -1; }, {},
         [](const mult_config& c) { return c.latency == 2; }},
        {"automatic latency, embedded multipliers and LUTs, 8 unsigned by 8 unsigned",
         [](Params& p) { p.family = kFamilyT1, p.b_type = kUnsigned, p.option = kEmbeddedAndLuts, p.latency = -1; },
         {{severity_note, 13}}, [](const mult_config& c) { return c.latency == 3; }},
        {"constant multiplier", [](Params& p) { p.kind = kConstant, p.kcm = kLutTables, p.coefficient = "101"; }, {},
         [](const mult_config& c) {
             return c.kcm_memory_option == kLutTables && std::string(c.coefficient, c.coefficient + 3) == "101" &&
                    c.coefficient[3] == 0;
         }},
        {"constant multiplier, unknown memory option", [](Params& p) { p.kind = kConstant, p.kcm = 9; },
         {{severity_failure, 44}}, [](const mult_config& c) { return c.kcm_memory_option == 0; }},
        {"a LUT multiplier loses its coefficient silently",
         [](Params& p) { p.kind = kLut, p.kcm = kBlockTables, p.coefficient = "101"; }, {},
         [](const mult_config& c) { return c.kcm_memory_option == 0 && coefficient_of(c) == std::string(64, 'Z'); }},
        {"parallel kind on a constant multiplier cleared",
         [](Params& p) { p.kind = kConstant, p.kcm = kLutTables, p.parallel = 1; }, {{severity_warning, 76}},
         [](const mult_config& c) { return c.parallel_kind_flag == 0; }},
        {"parallel kind not a flag", [](Params& p) { p.kind = kLut, p.parallel = 2; }, {{severity_failure, 49}},
         any},
        {"embedded fit in an 18-bit family", [](Params& p) { p.family = kFamilyT1, p.fit = 1; }, {},
         [](const mult_config& c) { return c.embedded_fit_flag == 1; }},
        {"embedded fit, unsigned 18 bits is 19", [](Params& p) { p.family = kFamilyT1, p.fit = 1, p.a_width = 18; },
         {{severity_failure, 84}}, any},
        {"embedded fit not a flag", [](Params& p) { p.family = kFamilyT1, p.fit = 2; }, {{severity_failure, 46}},
         any},
        {"25-bit family, signed 25 bits fits",
         [](Params& p) { p.family = kFamilyB, p.fit = 1, p.a_width = 25, p.a_type = kSigned; }, {}, any},
        {"25-bit family, unsigned 25 bits is 26",
         [](Params& p) { p.family = kFamilyB, p.fit = 1, p.a_width = 25, p.a_type = kUnsigned; },
         {{severity_failure, 85}}, any},
        {"25-bit family, B unsigned 18 bits",
         [](Params& p) { p.family = kFamilyB, p.fit = 1, p.b_width = 18, p.b_type = kUnsigned; },
         {{severity_failure, 85}}, any},
        {"embedded fit where the family has none", [](Params& p) { p.fit = 1; }, {{severity_warning, 98}},
         [](const mult_config& c) { return c.embedded_fit_flag == 0; }},
        {"embedded fit on a LUT multiplier", [](Params& p) { p.family = kFamilyT1, p.kind = kLut, p.fit = 1; },
         {{severity_warning, 98}}, [](const mult_config& c) { return c.embedded_fit_flag == 0; }},
    };
    for (const Case& c : cases) {
        Params p;
        c.change(p);
        const mult_config record = build(p);
        EXPECT_EQ(bench.report_shapes(), c.reports) << c.what;
        EXPECT_TRUE(c.fields(record)) << c.what;
    }
}

TEST_F(ConfigRecord, MessagesShowTheirValues) {
    Params p;
    p.latency = 31;
    build(p);
    auto reports = bench.take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].second.find("30"), std::string::npos) << reports[0].second;
    EXPECT_NE(reports[0].second.find("1073741824"), std::string::npos) << reports[0].second;
    // The automatic latency is traced with its value when trace_switch_a is on.
    bench.trace(ML::const_trace_switch_a, true);
    p.latency = -1;
    EXPECT_EQ(build(p).latency, 2);
    reports = bench.take_reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, severity_note);
    EXPECT_EQ(reports.back().second.size(), 41u + 1u + 49u);
}

TEST_F(ConfigRecord, ACoefficientLongerThanItsFieldEndsTheRun) {
    Params p;
    p.kind = kConstant;
    p.kcm = kLutTables;
    p.coefficient = std::string(65, '1');
    EXPECT_THROW(build(p), RunAborted);
    p.coefficient = std::string(64, '1');
    EXPECT_EQ(coefficient_of(build(p)), std::string(64, '1'));
}

}  // namespace
