// Every one of the 159 lookup-table units, registered through its own registration function
// and run with its own data file, outputs its table entry for every combination of '0' and '1'
// on its inputs; 'L' and 'H' are known inputs that both read as 0.
#include <gtest/gtest.h>

#include <set>

#include "engine/tables.h"
#include "lut_test_bench.h"
#include "platform/engine/core/engine_state.h"

using namespace lut_test;

namespace {

std::string binary_inputs(int value, int n) {
    std::string s;
    for (int k = n - 1; k >= 0; --k) s += (value >> k) & 1 ? '1' : '0';
    return s;
}

TEST(LutUnits, EveryUnitOutputsItsTableEntries) {
    const auto units = nelto::tools::lut_contents::all_units();
    ASSERT_EQ(units.size(), 159u);
    for (const auto& u : units) {
        LutCell cell(u);
        const int n = cell.inputs();
        for (int k = 0; k < (1 << n); ++k) {
            cell.apply(binary_inputs(k, n));
            if (cell.dual()) {
                EXPECT_EQ(cell.output("o5")[0], entry(u.contents, k & 31)) << u.unit << " inputs " << k;
                EXPECT_EQ(cell.output("o6")[0], entry(u.contents, k)) << u.unit << " inputs " << k;
            } else {
                EXPECT_EQ(cell.output()[0], entry(u.contents, k)) << u.unit << " inputs " << k;
            }
        }
        EXPECT_TRUE(cell.bench().reports().empty()) << u.unit;
    }
}

TEST(LutUnits, LowAndHighInputsAreKnownAndBothReadAsZero) {
    for (const char* family : {"lut_2_input", "lut_3_input", "lut_4_input", "lut_5_input", "lut_6_input"}) {
        const auto u = code_unit(family);
        LutCell cell(u);
        const int n = cell.inputs();
        for (int k = 0; k < (1 << n); ++k) {
            // Every '1' written as 'H' and every '0' as 'L': all read as 0, so entry 0.
            std::string weak = binary_inputs(k, n);
            for (char& c : weak) c = c == '1' ? 'H' : 'L';
            EXPECT_EQ(cell.eval(weak), entry(u.contents, 0)) << family << " " << weak;
        }
    }
}

// Each unit registers its own tables; those of a family list the code unit's functions.
TEST(LutUnits, EveryUnitRegistersItsOwnCopyOfItsCodeUnitsTables) {
    nelto::testbench::ModelBench bench;
    for (const auto& [name, init] : unit_inits()) bench.register_unit(init);
    const auto& registered = nelto::engine::engine().units;
    std::set<const void*> tables;
    for (const auto& u : nelto::tools::lut_contents::all_units()) {
        const auto& unit = registered.at(u.unit);
        const auto& code = registered.at(code_unit(u.family.name).unit);
        EXPECT_EQ(unit.path, nelto::tools::lut_contents::kDolminDirectory + "a_" + u.unit.substr(9) + ".didat");
        ASSERT_NE(unit.processes, nullptr) << u.unit;
        EXPECT_TRUE(tables.insert(unit.processes).second) << u.unit << " shares a process table";
        ASSERT_EQ(qni::table_header_of(unit.processes)->length, 1u) << u.unit;
        EXPECT_EQ(unit.processes[0], code.processes[0]) << u.unit;
        const uint32_t subprograms = uint32_t(u.family.subprograms);
        if (subprograms == 0) {
            EXPECT_EQ(unit.subprograms, nullptr) << u.unit;
            continue;
        }
        ASSERT_NE(unit.subprograms, nullptr) << u.unit;
        EXPECT_TRUE(tables.insert(unit.subprograms).second) << u.unit << " shares a subprogram table";
        ASSERT_EQ(qni::table_header_of(unit.subprograms)->length, subprograms) << u.unit;
        for (uint32_t k = 0; k < subprograms; ++k) EXPECT_EQ(unit.subprograms[k], code.subprograms[k]) << u.unit;
    }
}

}  // namespace
