// Start-up registers every unit built into the program in the elaboration order, each with
// its data file and the tables it should have.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/package_images.h"
#include "startup/package_images.h"
#include "engine/tables.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/testbench/testbench.h"
#include "startup/registration_list.h"

namespace {

struct Expected {
    int position;
    const char* unit;
    const char* data_file;
    int processes;    // 0: no table; -1: not checked yet
    int subprograms;
};

const Expected kExpected[] = {
#include "expected_registrations.inc"
};

int table_length(const void* table) {
    if (!table) return 0;
    const qni_table_header* h = qni::table_header_of(table);
    return h ? int(h->length) : -2;
}

TEST(Startup, RegistersEveryBuiltUnitInOrderWithItsFileAndTables) {
    ASSERT_EQ(sizeof kExpected / sizeof kExpected[0], 310u);
    nelto::testbench::TestBench bench;  // a clean engine
    nelto::startup::register_all_units();
    auto& e = nelto::engine::engine();
    EXPECT_TRUE(e.pending_error.empty()) << e.pending_error;

    std::map<std::string, const Expected*> by_name;
    for (const Expected& x : kExpected) by_name[x.unit] = &x;
    int previous = 0;
    for (const std::string& name : e.registration_order) {
        auto it = by_name.find(name);
        ASSERT_NE(it, by_name.end()) << name << " is not in the start-up list";
        const Expected& x = *it->second;
        EXPECT_GT(x.position, previous) << name << " registered out of order";
        previous = x.position;
        const auto& reg = e.units.at(name);
        EXPECT_EQ(reg.path, x.data_file) << name;
        if (x.processes >= 0) {
            EXPECT_EQ(table_length(reg.processes), x.processes) << name;
        }
        if (x.subprograms >= 0) {
            EXPECT_EQ(table_length(reg.subprograms), x.subprograms) << name;
        }
    }
    // The list in the program and the units the engine saw agree one to one.
    std::size_t count = 0;
    const auto* list = nelto::startup::registrations(count);
    ASSERT_EQ(count, e.registration_order.size());
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(list[i].unit, e.registration_order[i]);
        EXPECT_EQ(list[i].position, by_name.at(list[i].unit)->position);
    }
}

TEST(Startup, StandardLogicPackageRegistersItsResolutionFunction) {
    nelto::testbench::TestBench bench;
    nelto::startup::register_all_units();
    auto& e = nelto::engine::engine();
    EXPECT_NE(e.resolution, nullptr);
    EXPECT_EQ(e.resolution_unit, "ieee_p_2592010699");
}

}  // namespace

namespace {

// Start-up's 24 look-ups: with every package registered none fails; a package missing from the
// program stops the run before time 0 with exit code 2, naming it.
TEST(Startup, FetchesAllPackageImages) {
    nelto::testbench::TestBench bench;
    nelto::startup::register_all_units();
    nelto_fetch_all_package_images();
    EXPECT_TRUE(nelto::engine::engine().pending_error.empty()) << nelto::engine::engine().pending_error;
    EXPECT_NE(TAMRELCORELIB_P_3155556343, nullptr);
    EXPECT_NE(STD_STANDARD, nullptr);
}

TEST(Startup, APackageMissingFromTheProgramStopsTheRunNamingIt) {
    nelto::testbench::TestBench bench;
    std::size_t count = 0;
    const auto* list = nelto::startup::registrations(count);
    for (std::size_t i = 0; i < count; ++i)
        if (std::string(list[i].unit) != "tamrelcorelib_p_0661866964") list[i].init();
    qni_register_tops("work_a_2609954029_3212880686");
    nelto_fetch_all_package_images();
    char program[] = "nelto_sim";
    char* argv[] = {program, nullptr};
    testing::internal::CaptureStderr();
    const int32_t code = qni_run_simulation(1, argv);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("tamrelcorelib_p_0661866964"), std::string::npos) << err;
    EXPECT_TRUE(bench.reports().empty());
}

}  // namespace
