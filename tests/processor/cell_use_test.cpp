// The processor system's netlist as committed: every instance is a unit that start-up registers
// before the processor system (the primitives and block RAMs), and every one of those units has
// at least one instance; the tables file counts the lookup-table units' instances as the data
// file does, and each block RAM unit is one slice. The test prints the instances of each unit.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/engine/data_files/data_file.h"
#include "startup/registration_list.h"
#include "tools/lut_contents/lut_contents.h"

namespace {

constexpr const char* kDataFile = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_0815902788_0632001823.didat";
constexpr int kFirstCellPosition = 12;  // the constant drivers: the processor system's cells begin here
constexpr int kProcessorSystemPosition = 207;

TEST(ProcessorSystemCells, EveryInstanceIsAPrimitiveOrBlockRamUnitAndEveryOneIsUsed) {
    const auto unit = nelto::engine::load_unit(std::string(NELTO_SOURCE_DIR) + "/" + kDataFile, kDataFile);
    std::map<std::string, int> instances;
    for (const auto& i : unit.instances) ++instances[i.unit];

    std::size_t count = 0;
    const nelto::startup::Registration* list = nelto::startup::registrations(count);
    std::map<std::string, int> position;
    for (std::size_t k = 0; k < count; ++k) position[list[k].unit] = list[k].position;

    std::cout << "instances per unit (registration position, unit, instances):\n";
    for (std::size_t k = 0; k < count; ++k)
        if (instances.count(list[k].unit))
            std::cout << "  " << list[k].position << " " << list[k].unit << " " << instances[list[k].unit] << "\n";
    std::cout << "  total " << unit.instances.size() << "\n";

    for (const auto& [name, n] : instances) {
        ASSERT_TRUE(position.count(name)) << name << " is not a unit of the program";
        EXPECT_LT(position[name], kProcessorSystemPosition) << name;
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (list[k].position >= kFirstCellPosition && list[k].position < kProcessorSystemPosition) {
            EXPECT_GE(instances[list[k].unit], 1) << list[k].position << " " << list[k].unit << " has no instance";
        }
    }

    // The instances column of the tables file.
    std::map<std::string, int> listed;
    std::ifstream tables(std::string(NELTO_SOURCE_DIR) + "/" + nelto::tools::lut_contents::kTablesFile);
    std::string line;
    while (std::getline(tables, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, family, contents, inputs;
        int n = -1;
        fields >> name >> family >> contents >> inputs >> n;
        listed[name] = n;
    }
    const auto luts = nelto::tools::lut_contents::all_units();
    ASSERT_EQ(luts.size(), 159u);
    for (const auto& u : luts) {
        EXPECT_GE(instances[u.unit], 1) << u.unit << " (" << u.family.name << ") has no instance";
        EXPECT_EQ(listed[u.unit], instances[u.unit]) << u.unit;
    }
    for (int k = 0; k < 16; ++k) EXPECT_EQ(instances[list[190 + k].unit], 1) << list[190 + k].unit;
}

}  // namespace
