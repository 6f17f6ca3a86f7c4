// The configuration of the design's multiplier (8 by 8, operand A unsigned, B signed, one output
// register, embedded multipliers of the corva3e family), end to end: a unit's elaboration calls
// reach the package through its subprogram table, as the multiplier unit's will, and keep the
// record results in the unit's image.
#include <gtest/gtest.h>

#include <cstring>

#include "multiplier_test_support.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/layout/layout.h"

using namespace mult_test;
using nelto::engine::LayoutItem;

namespace {

// The calls use the package's table positions: 0 build_mult_config, 7 automatic_latency_entry,
// 62 embedded_mult_geometry, 9 assign_operand_ports, 56 embedded_mult_count,
// 61 estimate_resources, 59 resource_embedded_total.
const char* kUser = R"d(format = 1
unit = "fx_multiplier_user"
kind = "architecture"
source = "fx_multiplier_user.vhd"

[[types]]
name = "mult_config"
type = """record(a_width: integer, a_type: integer, b_width: integer, b_type: integer,
  int_param_4: integer, int_param_5: integer, mult_kind: integer, resource_option: integer,
  pipelined_flag_a: integer, pipelined_flag_b: integer, plain_flag: integer, latency: integer,
  kcm_memory_option: integer, coefficient: string(1 to 64), parallel_kind_flag: integer,
  embedded_fit_flag: integer, int_param_16: integer)"""

[[types]]
name = "embedded_geometry"
type = "record(a_port: integer, b_port: integer, product: integer, accumulator_a: integer, accumulator_b: integer)"

[[types]]
name = "operand_ports"
type = "record(a_width: integer, b_width: integer, a_type: integer, b_type: integer, swapped: boolean)"

[[types]]
name = "mult_resources"
type = "record(luts: integer, embedded_new: integer, embedded_other: integer, memories: integer)"

[[parameters]]
name = "c_family"
type = "string"
value = "corva3e"

[[variables]]
name = "config"
type = "mult_config"

[[variables]]
name = "automatic"
type = "integer"

[[variables]]
name = "multipliers"
type = "integer"

[[variables]]
name = "resources"
type = "mult_resources"

[[variables]]
name = "embedded_total"
type = "integer"

[[elaborate]]
name = "config"
table = "tamrelcorelib_p_1705937335"
position = 0
signature = "p(p,a,i,i,i,i,i,i,i,i,i,i,i,i,i,a,i,i,i)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" },
        { int = 8 }, { int = 1 }, { int = 8 }, { int = 0 }, { int = 16 }, { int = 0 },
        { int = 1 }, { int = 1 }, { int = 0 }, { int = 0 }, { int = 0 }, { int = 1 }, { int = 0 },
        { string = "" }, { int = 0 }, { int = 0 }, { int = 0 }]
result = { constant = "config" }
result_type = "mult_config"

[[elaborate]]
table = "tamrelcorelib_p_1705937335"
position = 7
signature = "i(p,a,i,i,i,i,i,i,i,a)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" },
        { int = 8 }, { int = 1 }, { int = 8 }, { int = 0 }, { int = 1 }, { int = 1 }, { int = 0 },
        { string = "" }]
result = { constant = "automatic" }
result_type = "integer"

[[elaborate]]
name = "geometry"
table = "tamrelcorelib_p_1705937335"
position = 62
signature = "p(p,a)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" }]
result_type = "embedded_geometry"

[[elaborate]]
name = "ports"
table = "tamrelcorelib_p_1705937335"
position = 9
signature = "p(p,a,i,i,i,i,p)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" },
        { int = 8 }, { int = 8 }, { int = 1 }, { int = 0 }, { result = "geometry" }]
result_type = "operand_ports"

[[elaborate]]
table = "tamrelcorelib_p_1705937335"
position = 56
signature = "i(p,a,p)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" }, { result = "ports" }]
result = { constant = "multipliers" }
result_type = "integer"

[[elaborate]]
table = "tamrelcorelib_p_1705937335"
position = 61
signature = "p(p,a,i,i,i,i,i,i,i,i,a)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" },
        { int = 8 }, { int = 1 }, { int = 8 }, { int = 0 }, { int = 1 }, { int = 1 }, { int = 0 }, { int = 0 },
        { string = "" }]
result = { constant = "resources" }
result_type = "mult_resources"

[[elaborate]]
table = "tamrelcorelib_p_1705937335"
position = 59
signature = "i(p,a,i,i,i,i,i,i,i,i,a)"
args = [{ image = "tamrelcorelib_p_1705937335" }, { param = "c_family" },
        { int = 8 }, { int = 1 }, { int = 8 }, { int = 0 }, { int = 1 }, { int = 1 }, { int = 0 }, { int = 0 },
        { string = "" }]
result = { constant = "embedded_total" }
result_type = "integer"
)d";

template <class T>
T variable(char* image, const char* name) {
    const auto& layout = nelto::engine::engine().layout_of("fx_multiplier_user");
    T value;
    std::memcpy(&value, image + layout.find(LayoutItem::Kind::variable, name)->offset, sizeof value);
    return value;
}

TEST(DesignMultiplierConfiguration, ElaborationCallsBuildAndSizeIt) {
    MultBench bench;
    bench.bench.add_unit(kUser);
    bench.bench.elaborate("fx_multiplier_user");
    EXPECT_FALSE(bench.bench.stopped());
    EXPECT_TRUE(bench.reports().empty()) << bench.reports().front().message;  // the configuration is valid
    char* image = bench.bench.image("");

    const auto config = variable<mult_config>(image, "config");
    EXPECT_EQ(config.a_width, 8);
    EXPECT_EQ(config.a_type, kUnsigned);
    EXPECT_EQ(config.b_width, 8);
    EXPECT_EQ(config.b_type, kSigned);
    EXPECT_EQ(config.int_param_4, 16);
    EXPECT_EQ(config.mult_kind, kEmbedded);
    EXPECT_EQ(config.resource_option, kEmbeddedOnly);
    EXPECT_EQ(config.latency, 1);  // one output register
    EXPECT_EQ(config.kcm_memory_option, 0);
    EXPECT_EQ(std::string(config.coefficient, config.coefficient + 64), std::string(64, 'Z'));
    EXPECT_EQ(config.parallel_kind_flag, 0);
    EXPECT_EQ(config.embedded_fit_flag, 0);

    // The automatic choice would take two stages: one multiplier, ceil_log2(1) + 2.
    EXPECT_EQ(variable<int32_t>(image, "automatic"), 2);
    // One 18 by 18 multiplier of the older generation, no LUTs, no memories.
    EXPECT_EQ(variable<int32_t>(image, "multipliers"), 1);
    const auto resources = variable<mult_resources>(image, "resources");
    EXPECT_EQ(resources.luts, 0);
    EXPECT_EQ(resources.embedded_new, 0);
    EXPECT_EQ(resources.embedded_other, 1);
    EXPECT_EQ(resources.memories, 0);
    EXPECT_EQ(variable<int32_t>(image, "embedded_total"), 1);
}

// A wrong parameter of the design's configuration makes the report its check gives, before the
// first process runs, and stops the elaboration at the failure.
TEST(DesignMultiplierConfiguration, AWrongOperandTypeFailsTheElaboration) {
    MultBench bench;
    std::string text = kUser;
    const std::string good = "{ int = 8 }, { int = 1 }, { int = 8 }, { int = 0 }, { int = 16 }";
    text.replace(text.find(good), good.size(), "{ int = 8 }, { int = 3 }, { int = 8 }, { int = 0 }, { int = 16 }");
    bench.bench.add_unit(text);
    bench.bench.elaborate("fx_multiplier_user");
    EXPECT_TRUE(bench.bench.stopped());
    ASSERT_FALSE(bench.reports().empty());
    EXPECT_EQ(bench.reports()[0].severity, severity_failure);
    EXPECT_EQ(bench.reports()[0].message.size(), 62u);
    EXPECT_EQ(bench.reports()[0].path, ":fx_multiplier_user:");
}

}  // namespace
