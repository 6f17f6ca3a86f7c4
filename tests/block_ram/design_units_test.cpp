// The sixteen block RAM units of the design, together: each registers its own data file and
// tables, reads an initialisation file at elaboration (the test program's, given as the
// parameter), and the sixteen 2-bit slices read back as a 32-bit program.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "block_ram/registrations.h"
#include "block_ram_bench.h"
#include "engine/tables.h"
#include "platform/engine/core/engine_state.h"
#include "tools/block_ram_gen/program.h"
#include "tools/block_ram_gen/unit_spec.h"

using namespace block_ram_test;
namespace gen = nelto::block_ram_gen;

namespace {

using Init = void (*)();
const Init kInits[16] = {
    &dolmin_a_3489060177_1501512296_init, &dolmin_a_2216317236_1501512296_init, &dolmin_a_2901199438_1501512296_init,
    &dolmin_a_3875556907_1501512296_init, &dolmin_a_0993378948_1501512296_init, &dolmin_a_1893287649_1501512296_init,
    &dolmin_a_2964354291_1501512296_init, &dolmin_a_4217172118_1501512296_init, &dolmin_a_3780985351_1501512296_init,
    &dolmin_a_2863777378_1501512296_init, &dolmin_a_1988381389_1501512296_init, &dolmin_a_1030278824_1501512296_init,
    &dolmin_a_0362698194_1501512296_init, &dolmin_a_1584583095_1501512296_init, &dolmin_a_2185714968_1501512296_init,
    &dolmin_a_3383482749_1501512296_init};

// A top with the sixteen units side by side: common inputs, port A's data output of unit k on
// word_k (the processor's instruction side reads through port A); each reads the test
// program's file for its slice.
std::string design_top() {
    std::string t = "format = 1\nunit = \"program_memory\"\nkind = \"architecture\"\nsource = \"top.vhd\"\n\n";
    auto signal = [&](const std::string& name, int width) {
        t += "[[signals]]\nname = \"" + name + "\"\ntype = \"" +
             (width == 1 ? std::string("std_logic") : "std_logic_vector(" + std::to_string(width - 1) + " downto 0)") +
             "\"\ninitial = \"" + std::string(size_t(width), '0') + "\"\n\n";
    };
    signal("clock", 1);
    signal("enable", 1);
    signal("address", 14);
    for (int k = 0; k < 16; ++k) signal("word_" + std::to_string(k), 32);
    const auto units = gen::design_units();
    for (int k = 0; k < 16; ++k) {
        // Ports under the unit's own names.
        const gen::Naming& n = gen::naming(units[size_t(k)].names);
        const std::pair<const char*, std::string> ports[] = {
            {"clock_a", "\"clock\""},
            {"enable_a", "\"enable\""},
            {"address_a", "\"address\""},
            {"data_out_a", "\"word_" + std::to_string(k) + "\""},
            {"data_in_a", "'x\"00000000\"'"},
            {"parity_in_a", "'x\"0\"'"},
            {"write_enable_a", "'x\"0\"'"},
            {"aux_control_a", "\"'0'\""},
            {"set_reset_a", "\"'0'\""},
            {"clock_b", "\"'0'\""},
            {"enable_b", "\"'0'\""},
            {"address_b", "'\"00000000000000\"'"},
            {"data_in_b", "'x\"00000000\"'"},
            {"parity_in_b", "'x\"0\"'"},
            {"write_enable_b", "'x\"0\"'"},
            {"aux_control_b", "\"'0'\""},
            {"set_reset_b", "\"'0'\""},
            {"data_out_b", "\"open\""},
            {"parity_out_a", "\"open\""},
            {"parity_out_b", "\"open\""}};
        t += "[[instances]]\nname = \"slice_" + std::to_string(k) + "\"\nunit = \"" + units[size_t(k)].unit +
             "\"\nports = { ";
        for (const auto& [port, actual] : ports) t += (port == ports[0].first ? "" : ", ") + n(port) + " = " + actual;
        t += " }\nparameters = { " + n("init_file_name") + " = \"" + gen::test_program_file_name(k) + "\" }\n\n";
    }
    return t;
}

class DesignUnits : public ::testing::Test {
protected:
    void SetUp() override {
        dolmin_p_0947159679_init();
        dolmin_p_3222816464_init();
        for (Init init : kInits) bench.register_unit(init);
        bench.add_unit(design_top());
        bench.elaborate("program_memory");
    }
    nelto::testbench::ModelBench bench;
};

TEST_F(DesignUnits, RegisterTheirOwnDataFilesAndTables) {
    const auto units = gen::design_units();
    auto& e = nelto::engine::engine();
    ASSERT_EQ(units.size(), 16u);
    const qni_process_fn* first_processes = nullptr;
    for (size_t k = 0; k < units.size(); ++k) {
        const auto it = e.units.find(units[k].unit);
        ASSERT_NE(it, e.units.end()) << units[k].unit;
        EXPECT_EQ(it->second.path, units[k].data_file);
        ASSERT_NE(it->second.processes, nullptr);
        ASSERT_NE(it->second.subprograms, nullptr);
        EXPECT_EQ(qni::table_header_of(it->second.processes)->length, 25u);
        EXPECT_EQ(qni::table_header_of(it->second.subprograms)->length, 35u);
        EXPECT_EQ(units[k].position, 191 + int(k));
        // Each unit its own table of its own functions.
        if (first_processes) {
            EXPECT_NE(it->second.processes[19], first_processes[19]);
        }
        first_processes = it->second.processes;
    }
}

// Each unit's data file names its objects as its group of units does; the model finds them
// through the unit's layout traits.
TEST(DesignUnitNames, EachDataFileUsesItsGroupsNames) {
    using Kind = nelto::engine::LayoutItem::Kind;
    struct Case {
        int position;
        Kind kind;
        const char* name;
    };
    const Case cases[] = {
        {191, Kind::signal, "clock_a_int"},          {192, Kind::variable, "collision_report_armed_1"},
        {193, Kind::signal, "clk_a_copy"},           {194, Kind::parameter, "set_reset_mode_b"},
        {195, Kind::variable, "write_write_flag"},   {196, Kind::process, "register_stage_a"},
        {197, Kind::constant, "port_data_width_a"},  {198, Kind::parameter, "model_variant"},
        {199, Kind::signal, "ram_data_out_a"},       {201, Kind::process, "drive_output_ports"},
        {202, Kind::variable, "last_edge_time_b"},   {204, Kind::process, "read_data_align_a_process"},
        {205, Kind::variable, "memory"},             {206, Kind::constant, "collision_address_pad_b"},
    };
    const auto units = gen::design_units();
    for (const Case& c : cases) {
        const auto& unit = units[size_t(c.position - 191)];
        SCOPED_TRACE(unit.unit + " " + c.name);
        EXPECT_NO_THROW(place_in_image(unit.data_file, c.kind, c.name));
    }
}

TEST_F(DesignUnits, ReadTheirInitialisationFilesAtElaboration) {
    EXPECT_TRUE(bench.reports().empty());
    const auto program = gen::program_words();
    const auto units = gen::design_units();
    for (int k = 0; k < 16; ++k) {
        const std::string& unit = units[size_t(k)].unit;
        const char* data = bench.image("slice_" + std::to_string(k)) + variable_place(units[size_t(k)].data_file, gen::naming(units[size_t(k)].names)("data_memory"));
        int mismatches = 0;
        for (int a = 0; a < gen::kProgramWords && mismatches < 5; ++a) {
            const unsigned bits = (program[size_t(a)] >> (2 * k)) & 3;
            const std::string expected = BlockRamBench::bits(bits, 2);
            if (memory_word(data, 8192, 2, a) != expected) {
                ++mismatches;
                ADD_FAILURE() << unit << " word " << a << ": " << memory_word(data, 8192, 2, a) << ", expected "
                              << expected;
            }
        }
    }
}

// The first block RAM given its data file as text (a test bench's own, so no compiled layout
// holds it), its call that reads the initialisation file declaring words of 256, 3 or 1
// elements where the model builds words of 2: the engine reads no further than the block the
// model built, and refuses the call on its line, saying both sizes.
TEST(DesignUnitCalls, AResultDeclaredOtherwiseThanTheModelBuildsItIsRefused) {
    const auto units = gen::design_units();
    const std::string& unit = units[0].unit;
    const qni_process_fn* processes = nullptr;
    const qni_subprogram* subprograms = nullptr;
    {
        nelto::testbench::ModelBench tables;
        tables.register_unit(kInits[0]);
        const auto& registered = nelto::engine::engine().units.at(unit);
        processes = registered.processes;
        subprograms = registered.subprograms;
    }
    std::ifstream in(std::string(NELTO_SOURCE_DIR) + "/" + units[0].data_file, std::ios::binary);
    std::stringstream original;
    original << in.rdbuf();
    const std::string declared = "result_type = \"init_file_contents_type\"";
    ASSERT_NE(original.str().find(declared), std::string::npos);
    for (const int elements : {256, 3, 1}) {
        SCOPED_TRACE(elements);
        std::string text = original.str();
        text.replace(text.find(declared), declared.size(),
                     "result_type = \"array(8191 downto 0) of std_logic_vector(" + std::to_string(elements - 1) +
                         " downto 0)\"");
        nelto::testbench::ModelBench bench;
        dolmin_p_0947159679_init();
        dolmin_p_3222816464_init();
        bench.add_unit(text, processes, subprograms);
        for (size_t k = 1; k < 16; ++k) bench.register_unit(kInits[k]);
        bench.add_unit(design_top());
        try {
            bench.elaborate("program_memory");
            ADD_FAILURE() << "accepted";
        } catch (const nelto::engine::DataFileError& e) {
            EXPECT_EQ(e.file(), "<text of " + unit + ">") << e.what();
            EXPECT_EQ(e.line(), 1307) << e.what();
            EXPECT_EQ(e.item(), "file_contents") << e.what();
            EXPECT_EQ(e.detail(), "the callee returned 8192 elements in 16384 bytes, 2 bytes each, where result_type "
                                  "declares elements of array(" + std::to_string(elements - 1) +
                                      " downto 0) of std_ulogic, " + std::to_string(elements) +
                                      (elements == 1 ? " byte each" : " bytes each"))
                << e.what();
        }
    }
}

TEST_F(DesignUnits, ReadTheProgramThroughPortA) {
    const auto program = gen::program_words();
    bench.set("enable", "1");
    for (unsigned a : {0u, 1u, 0x0BFFu, 0x0C00u, 0x1000u, 0x13FFu, 0x1F00u, 0x1FFFu}) {
        bench.set("address", BlockRamBench::bits(a << 1, 14));  // a 2-bit port: word address in bits 13 downto 1
        bench.set("clock", "1");
        bench.run_for(5 * ns);
        bench.set("clock", "0");
        bench.run_for(5 * ns);
        uint32_t word = 0;
        for (int k = 0; k < 16; ++k) {
            const std::string out = bench.get("word_" + std::to_string(k));
            word |= uint32_t((out[30] == '1' ? 2 : 0) | (out[31] == '1' ? 1 : 0)) << (2 * k);
        }
        EXPECT_EQ(word, program[a]) << "address " << a;
    }
    EXPECT_TRUE(bench.reports().empty());
}

}  // namespace
