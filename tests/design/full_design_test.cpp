// The whole design under the testbench: which units its netlists elaborate, that the
// registration order is the elaboration order the netlists give, the lab run with stand-ins
// for the IP cores (their wrappers without the core instance), and a data file edited since the
// build refused as the program refuses it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "design_bench.h"
#include "reference_cores.h"
#include "support/program_run.h"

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

// The whole design under its testbench, on the bench's data root: every unit of the program
// registered, the testbench elaborated (a data file that no longer lays out as its unit's code
// was compiled is refused there, as the program refuses it).
void elaborate_full_design(ModelBench& bench) {
    register_program_units();
    bench.elaborate(kTestbench);
}

class FullDesign : public ::testing::Test {
protected:
    void SetUp() override { elaborate_full_design(bench); }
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
        elaborate_full_design(bench);
    }
    ModelBench bench;
};

TEST_F(LabWithReferenceCores, TheStimulusGoesThroughTheLabToItsOutputs) { expect_lab_outputs(bench); }

// A data file edited since the build (the processor flow regenerated the netlist, the program is
// not rebuilt yet) would have the units' code read and write at stale offsets. The design's
// set-up refuses it as the program does, with the program's own message, before anything runs.
TEST(FullDesignSetUp, ADataFileThatNoLongerMatchesTheBuildIsRefusedAsTheProgramRefusesIt) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("nelto_stale_layout_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "vesk", root / "vesk", fs::copy_options::recursive);
    const std::string design = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/";
    const struct {
        const char* what;
        std::string file;
        std::string find, replace;
        const char* item;  // the first item that differs
    } cases[] = {
        {"the processor system's netlist with a net more", design + "work/a_0815902788_0632001823.didat",
         "[[signals]]\n", "[[signals]]\nname = \"extra_net\"\ntype = \"std_logic_vector(31 downto 0)\"\n\n[[signals]]\n",
         "extra_net"},
        {"a block RAM's memory shortened", design + "dolmin/a_3489060177_1501512296.didat", "array(8191 downto 0)",
         "array(4095 downto 0)", "data_memory_type"},
        {"std_logic_1164 with a type more", "vesk/precompiled.exe.sim/ieee/p_2592010699.didat",
         "[[types]]\nname = \"std_logic\"", "[[types]]\nname = \"extra\"\ntype = \"bit\"\n\n[[types]]\nname = \"std_logic\"",
         "extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = program_run::read_text(root / c.file);
        const size_t at = original.find(c.find);
        ASSERT_NE(at, std::string::npos);
        program_run::write_text(root / c.file, std::string(original).replace(at, c.find.size(), c.replace));
        const program_run::Result program = program_run::run_in(root, "--stop-time=10ns");
        // The program's refusal: one line naming the file, its line and the first item that differs.
        const std::string error = "nelto_sim: error: ";
        EXPECT_EQ(program.exit_code, 2);
        ASSERT_EQ(program.out.rfind(error + c.file + ":", 0), 0u) << program.out;
        ASSERT_EQ(std::count(program.out.begin(), program.out.end(), '\n'), 1) << program.out;
        const std::string message = program.out.substr(error.size(), program.out.size() - error.size() - 1);
        EXPECT_NE(message.find(": '" + std::string(c.item) + "': the unit's code was compiled against another layout"),
                  std::string::npos)
            << message;
        try {
            ModelBench bench;
            bench.set_data_root(root.string());
            elaborate_full_design(bench);
            ADD_FAILURE() << "elaborated";
        } catch (const engine::DataFileError& e) {
            // A package's fault is met as its image is fetched, and the bench gives it as a
            // registration fault: the program's message ends the bench's either way.
            EXPECT_TRUE(std::string(e.what()).ends_with(message)) << e.what() << "\n" << message;
        }
        program_run::write_text(root / c.file, original);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace nelto::design::test
