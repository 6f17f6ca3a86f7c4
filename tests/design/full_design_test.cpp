// The whole design under the testbench: which units its netlists elaborate, that the
// registration order is the elaboration order the netlists give, and the lab run with stand-ins
// for the IP cores (their wrappers without the core instance).
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "design_bench.h"
#include "reference_cores.h"

namespace nelto::design::test {
namespace {

constexpr const char* kTestbench = "work_a_2609954029_3212880686";
// Positions 12 to 206: the primitive cells and block RAMs of the processor system's own netlist.
constexpr int kProcessorCellsLast = 206;

// tools/registration_list/elaboration_order.txt: unit name -> position (1..310).
std::map<std::string, int> elaboration_order() {
    std::ifstream in(std::string(NELTO_SOURCE_DIR) + "/tools/registration_list/elaboration_order.txt");
    std::map<std::string, int> order;
    int position = 0;
    std::string name;
    while (in >> position >> name) order[name] = position;
    return order;
}

bool is_architecture(const std::string& unit) { return unit.find("_a_") != std::string::npos; }

// Every instance below `root`, depth first, children in elaboration order, each after its children.
void post_order(const qni_instance& inst, const std::function<void(const qni_instance&)>& visit) {
    for (const auto& child : inst.children) post_order(*child, visit);
    visit(inst);
}

class FullDesign : public ::testing::Test {
protected:
    void SetUp() override {
        register_program_units();
        bench.elaborate(kTestbench);
    }
    const qni_instance& root() const { return *engine::engine().root; }
    ModelBench bench;
    const std::map<std::string, int> order = elaboration_order();
};

// Every architecture unit of the list but the testbench (the top, which no netlist instantiates)
// is registered and has at least one instance: the processor system's cells (12 to 206) through
// its netlist, the units from the processor system (207) on through the lab's. The elaboration,
// with the IP cores' elaboration calls, reports nothing.
TEST_F(FullDesign, EveryArchitectureUnitOfTheListIsElaborated) {
    EXPECT_TRUE(bench.reports().empty()) << bench.reports().front().message;
    std::map<std::string, int> instances;
    post_order(root(), [&](const qni_instance& i) { ++instances[i.unit->name]; });
    ASSERT_EQ(instances[kTestbench], 1);

    std::set<std::string> expected, elaborated;
    for (const auto& [unit, position] : order) {
        if (!is_architecture(unit) || unit == kTestbench) continue;
        EXPECT_TRUE(engine::engine().units.count(unit)) << unit << " is not registered";
        expected.insert(unit);
    }
    for (const auto& [unit, count] : instances)
        if (order.count(unit) && unit != kTestbench) elaborated.insert(unit);
    EXPECT_EQ(elaborated, expected);
    for (const std::string& unit : expected)
        EXPECT_TRUE(elaborated.count(unit)) << order.at(unit) << " " << unit << " has no instance";

    size_t total = 0, processor_cells = 0, cell_units = 0;
    for (const auto& [unit, count] : instances) {
        total += count;
        if (order.count(unit) && order.at(unit) <= kProcessorCellsLast) processor_cells += count, ++cell_units;
    }
    std::cout << "elaborated: " << elaborated.size() << " architecture units (" << cell_units
              << " of them the processor system's cells) in " << total << " instances (" << processor_cells
              << " of them processor cells)\n";
}

// A unit is registered after every unit it instantiates, and a sheet closes right after the units
// it holds: in the order of first instantiation, children first, the positions of the units
// outside the processor system's inner cells rise.
TEST_F(FullDesign, RegistrationOrderIsTheNetlistsElaborationOrder) {
    std::vector<std::string> first_seen;
    std::set<std::string> seen;
    post_order(root(), [&](const qni_instance& i) {
        const std::string& unit = i.unit->name;
        ASSERT_TRUE(order.count(unit)) << unit << " is not in the elaboration order";
        for (const auto& child : i.children)
            EXPECT_LT(order.at(child->unit->name), order.at(unit)) << child->path << " inside " << i.path;
        if (seen.insert(unit).second && order.at(unit) > kProcessorCellsLast) first_seen.push_back(unit);
    });
    for (size_t k = 1; k < first_seen.size(); ++k)
        EXPECT_LT(order.at(first_seen[k - 1]), order.at(first_seen[k]))
            << first_seen[k - 1] << " is first instantiated before " << first_seen[k];
}

// The lab's outputs after 40 us: the clock manager locks at 424 ns, the reset is released two
// 5 MHz edges later (624 ns); the time base then starts the multiplication and the BCD conversion.
void expect_lab_outputs(ModelBench& bench) {
    bench.run_for(40 * testbench::us);
    const std::pair<const char*, const char*> kExpected[] = {
        {"dut.lock_led", "1"},
        {"dut.board.remote.interface.in_a", "10100101"},     // sw_byte, registered on the 5 MHz clock
        {"dut.product", "0011010101111111"},                 // x"A5" x x"53" = 13695
        {"dut.multiply.complement", "1100101010000001"},     // -13695
        {"dut.bcd", "000101100101"},                         // 165
        {"dut.check_led", "1"},                              // units digit and binary agree in their lowest bit
        {"dut.hex_seg", "0010010"},                          // the units digit, 5
        {"dut.count", "0000000000000001"},                   // one conversion so far
        {"dut.lab_status", "01001"},                         // result valid, tally 1 (the interface's in_b)
        {"dut.flag_led", "1001"},                            // 5 >= 3, 5 > 3
        {"dut.gate_led", "0110"},                            // 0 and 0: xor 0, nand 1, xnor 1, and 0
        {"dut.status_led", "1001"},                          // locked, no button, nothing busy, idle
        {"dut.board.remote.interface.nib1", "0101"},         // duty 5/16 (the meter's windowed ratio)
        {"dut.board.remote.interface.nib2", "0001"},         // duty 3/16
        {"dut.board.remote.interface.nib3", "0001"},         // both: 3/16
        {"dut.board.remote.interface.nib4", "0001"},         // a without b: 2/16
        {"dut.seg", "11101010"},                             // digit 1 (levels 1 and 5), active low
        {"dut.an", "1110"},
    };
    for (const auto& [signal, value] : kExpected) EXPECT_EQ(bench.get(signal), value) << signal;
    EXPECT_EQ(bench.worst_severity(), 1);  // the comparators' warnings at time 0 ('U' operands before the first delta)
}

// The lab with its IP cores: the multiplication and complement, the BCD conversion and the
// event count run through the cores' models.
TEST_F(FullDesign, TheStimulusGoesThroughTheLabAndItsCoresToItsOutputs) { expect_lab_outputs(bench); }

// The lab run with stand-ins for the IP cores, so that its sequences and data paths are tested
// apart from the cores' models.
class LabWithReferenceCores : public ::testing::Test {
protected:
    void SetUp() override {
        add_reference_cores(bench);
        register_program_units();
        bench.elaborate(kTestbench);
    }
    ModelBench bench;
};

TEST_F(LabWithReferenceCores, TheStimulusGoesThroughTheLabToItsOutputs) { expect_lab_outputs(bench); }

}  // namespace
}  // namespace nelto::design::test
