// Standard operations and engine services called from a process of a child instance: their
// reports carry the process's instance path, a division by zero ends the run, and the
// instance's path name is what the engine built.
#include <gtest/gtest.h>

#include <functional>

#include "engine/package_images.h"
#include "engine/qni_services.h"
#include "engine/tables.h"
#include "platform/stdpkg/numeric_std.h"
#include "platform/stdpkg/std_logic_unsigned.h"
#include "probe_units.h"
#include "stdpkg_test_support.h"
#include "support/model_bench.h"

using nelto::testbench::ModelBench;
using nelto::testbench::ns;
using namespace stdpkg_test;

namespace {

constexpr const char* kChildUnit = R"toml(format = 1
unit = "service_probe"
kind = "architecture"
source = "service_probe.vhd"

[[processes]]
name = "body"
waits = []
drivers = []
)toml";

constexpr const char* kTopUnit = R"toml(format = 1
unit = "service_top"
kind = "architecture"
source = "service_top.vhd"

[[instances]]
name = "u_probe"
unit = "service_probe"
)toml";

// What the child's process does at its one run, with its instance image.
std::function<void(char* image)> body;
int calls_after_failure = 0;

void run_body(char* image) { body(image); }
const auto kChildProcesses = qni::make_process_table(&run_body);

class ProcessServices : public ::testing::Test {
protected:
    void run(std::function<void(char*)> what) {
        body = std::move(what);
        bench.add_unit(kChildUnit, kChildProcesses.entries);
        bench.add_unit(kTopUnit);
        bench.elaborate("service_top");
        bench.run_for(1 * ns);
    }
    ModelBench bench;
};

}  // namespace

TEST_F(ProcessServices, ReportsOfOperationsCarryTheProcesssPath) {
    run([](char*) {
        const Slv x("0X10"), one("0001");
        vector_bounds out{};
        ieee_std_logic_unsigned_plus_stdv_stdv(IEEE_P_3620187407, &out, x.p(), x.b(), one.p(), one.b());
        ieee_numeric_std_equal_unsigned_natural(IEEE_P_1242562249, x.p(), x.b(), 3);
    });
    const auto& reports = bench.reports();
    ASSERT_EQ(reports.size(), 2u);
    const char* expected[] = {"There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).",
                              "NUMERIC_STD.\"=\": metavalue detected, returning FALSE"};
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].message, expected[i]);
        EXPECT_EQ(reports[i].severity, severity_warning);
        EXPECT_EQ(reports[i].path, ":service_top:u_probe:");
        EXPECT_EQ(reports[i].time, 0);
    }
    EXPECT_FALSE(bench.stopped());
}

TEST_F(ProcessServices, ModByZeroEndsTheRunWithAFailure) {
    calls_after_failure = 0;
    run([](char*) {
        const Slv l("0110"), zero("0000");
        vector_bounds out{};
        ieee_numeric_std_mod_unsigned(IEEE_P_1242562249, &out, l.p(), l.b(), zero.p(), zero.b());
        ++calls_after_failure;  // never reached: the failure does not return
    });
    EXPECT_TRUE(bench.stopped());
    EXPECT_EQ(calls_after_failure, 0);
    ASSERT_FALSE(bench.reports().empty());
    const auto& failure = bench.reports().back();
    EXPECT_EQ(failure.severity, severity_failure);
    EXPECT_NE(failure.message.find("NUMERIC_STD.\"mod\": DIV, MOD, or REM by zero"), std::string::npos)
        << failure.message;
    EXPECT_EQ(failure.path, ":service_top:u_probe:");
}

TEST_F(ProcessServices, PathNameOfTheCallingInstance) {
    std::string path;
    vector_bounds bounds{};
    run([&](char* image) {
        const uint8_t* data = qni_string_variable_get_path_name(101, &bounds, image);
        path = char_text(data, bounds.length);
    });
    EXPECT_EQ(path, ":service_top:u_probe:");
    EXPECT_TRUE(same_bounds(bounds, vector_bounds{1, 21, 1, 21}));
}
