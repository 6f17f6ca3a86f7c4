// main_ram_process: initial outputs, write modes, set/reset and its priority, the global
// set/reset, controls that are not exactly '1' or '0', and the parameter checks.
#include <gtest/gtest.h>

#include "block_ram_bench.h"
#include "direct_models.h"
#include "layout/bram_test_2x2_bad.h"
#include "test_units.h"

using namespace block_ram_test;

namespace {

// Port A of bram_test_2x2_wf_rf writes first and sets/resets with its enable; port B reads
// first and sets/resets whatever its enable. Initial outputs ...01 (A) and ...10 (B); set/reset
// values ...10 (A) and ...01 (B).
class MainProcess : public ::testing::Test {
protected:
    void SetUp() override { b.elaborate(); }
    void write(char port, unsigned word, const std::string& bits) {
        b.address(port, word << 1);
        b.set(port, "enable", "1");
        b.set(port, "write_enable", "0001");
        b.set(port, "data_in", std::string(30, '0') + bits);
        b.edge(std::string(1, port));
        b.set(port, "write_enable", "0000");
    }
    std::string read(char port, unsigned word) {
        b.address(port, word << 1);
        b.set(port, "enable", "1");
        b.edge(std::string(1, port));
        return b.data_out(port, 2);
    }
    std::string memory(unsigned word) {
        return memory_word(b.ram_image() + layout::bram_test_2x2_wf_rf::var_data_memory, 8192, 2, int(word));
    }
    BlockRamBench b{&bram_test_2x2_wf_rf_init, "bram_test_2x2_wf_rf"};
};

TEST_F(MainProcess, InitialOutputsAtTimeZero) {
    EXPECT_EQ(b.get("data_out", 'a'), std::string(30, '0') + "01");
    EXPECT_EQ(b.get("data_out", 'b'), std::string(30, '0') + "10");
    EXPECT_EQ(b.get("parity_out", 'a'), "0000");
    EXPECT_TRUE(b.bench.reports().empty());
}

TEST_F(MainProcess, OutputsFollowTheOutputDelay) {
    write('a', 3, "11");
    b.address('a', 3 << 1);
    b.set('a', "enable", "1");
    b.set('a', "write_enable", "0001");
    b.set('a', "data_in", std::string(30, '0') + "00");
    b.set('a', "clock", "1");
    b.bench.run_for(99 * ps);
    EXPECT_EQ(b.data_out('a', 2), "11");
    b.bench.run_for(2 * ps);
    EXPECT_EQ(b.data_out('a', 2), "00");
}

TEST_F(MainProcess, WriteModesOrderTheReadAndTheWrite) {
    write('a', 2, "01");
    // Write-first: the output shows the word as written.
    write('a', 2, "10");
    EXPECT_EQ(b.data_out('a', 2), "10");
    // Read-first: the output shows the word as it was; the memory holds the new word.
    write('b', 2, "11");
    EXPECT_EQ(b.data_out('b', 2), "10");
    EXPECT_EQ(memory(2), "11");
    EXPECT_EQ(read('b', 2), "11");
}

TEST(NoChangeMode, HoldsTheOutputWhileLaneZeroWrites) {
    BlockRamBench b(&bram_test_2x2_nc_wf_init, "bram_test_2x2_nc_wf");
    b.elaborate();
    b.address('a', 4 << 1);
    b.set('a', "enable", "1");
    b.set('a', "data_in", std::string(30, '0') + "11");
    b.set('a', "write_enable", "0001");
    b.edge("a");
    EXPECT_EQ(b.data_out('a', 2), "01");  // still the initial output
    b.set('a', "write_enable", "0000");
    b.edge("a");
    EXPECT_EQ(b.data_out('a', 2), "11");  // a read edge updates it
}

TEST_F(MainProcess, SetResetAndItsPriority) {
    write('a', 6, "01");
    write('a', 7, "00");
    struct Case {
        const char* what;
        char port;
        std::string enable, set_reset, output;
    };
    const Case cases[] = {
        {"A (with enable), enable '0': nothing", 'a', "0", "1", "00"},
        {"A, enable '1': the set/reset value", 'a', "1", "1", "10"},
        {"A, set/reset 'H': no set/reset, no read, no latch update", 'a', "1", "H", "00"},
        {"B (without enable), enable '0': the set/reset value", 'b', "0", "1", "01"},
        {"B, enable '0', no set/reset: reads, but the latches stay", 'b', "0", "0", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.port, 7), "00");  // a known output first
        b.address(c.port, 6 << 1);
        b.set(c.port, "enable", c.enable);
        b.set(c.port, "set_reset", c.set_reset);
        b.edge(std::string(1, c.port));
        b.set(c.port, "set_reset", "0");
        EXPECT_EQ(b.data_out(c.port, 2), c.output);
    }
    EXPECT_EQ(memory(6), "01");
}

TEST_F(MainProcess, SetResetWithAWrite) {
    write('a', 5, "00");
    b.address('a', 5 << 1);
    b.set('a', "enable", "1");
    b.set('a', "set_reset", "1");
    b.set('a', "write_enable", "0001");
    b.set('a', "data_in", std::string(30, '0') + "11");
    b.edge("a");
    EXPECT_EQ(b.data_out('a', 2), "10");  // the set/reset value stays
    EXPECT_EQ(memory(5), "11");           // the write happened
}

TEST_F(MainProcess, ControlsThatAreNotExactlyOne) {
    write('a', 1, "10");
    struct Case {
        const char* what;
        std::string enable, write_enable, clock_from;
    };
    const Case cases[] = {
        {"enable 'H' does nothing", "H", "0001", "0"},
        {"enable 'X' does nothing", "X", "0001", "0"},
        {"write enable 'H' writes nothing", "1", "000H", "0"},
        {"write enable 'X' writes nothing", "1", "000X", "0"},
        {"a clock from 'X' to '1' is no edge", "1", "0001", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.set('a', "clock", c.clock_from);
        b.bench.run_for(1 * ns);
        b.address('a', 1 << 1);
        b.set('a', "enable", c.enable);
        b.set('a', "write_enable", c.write_enable);
        b.set('a', "data_in", std::string(30, '0') + "01");
        b.edge("a");
        EXPECT_EQ(memory(1), "10");
    }
    b.set('a', "write_enable", "0000");
    EXPECT_TRUE(b.bench.reports().empty());
}

// A top that drives the global set/reset of the declarations package from its signal gsr.
struct GlobalSetResetTop {
    static inline std::size_t gsr = 0, driver = 0, wait = 0;
    static void drive(char* image) {
        auto* d = reinterpret_cast<driver_record*>(image + driver);
        static_cast<uint8_t*>(d->transaction->value_buffer)[0] =
            static_cast<uint8_t*>(reinterpret_cast<signal_record*>(image + gsr)->value)[0];
        qni_driver_first_trans_fast(d);
        reinterpret_cast<wait_entry*>(image + wait)->armed = 1;
    }
    static std::string text() {
        std::string t = top_text("bram_test_2x2_wf_rf", "gsr_top");
        t.insert(t.find("[[instances]]"),
                 "[[signals]]\nname = \"gsr\"\ntype = \"std_ulogic\"\ninitial = \"0\"\n\n"
                 "[[processes]]\nname = \"drive_gsr\"\nwaits = [[\"gsr\"]]\n"
                 "drivers = [{ target = \"dolmin_p_0947159679.global_set_reset\" }]\n\n");
        const auto unit = nelto::engine::parse_unit(t, "gsr_top");
        const auto l = nelto::engine::compute_layout(unit);
        using K = nelto::engine::LayoutItem::Kind;
        gsr = l.find(K::signal, "gsr")->offset;
        driver = l.find(K::driver, "drive_gsr_dolmin_p_0947159679_global_set_reset")->offset;
        wait = l.find(K::wait, "drive_gsr_0")->offset;
        return t;
    }
};

TEST(GlobalSetReset, InitialOutputsWhileItHolds) {
    nelto::testbench::ModelBench bench;
    dolmin_p_0947159679_init();
    dolmin_p_3222816464_init();
    bench.register_unit(&bram_test_2x2_wf_rf_init);
    static const auto processes = qni::make_process_table(&GlobalSetResetTop::drive);
    bench.add_unit(GlobalSetResetTop::text(), processes.entries);
    bench.elaborate("gsr_top");
    bench.run_for(1 * ns);
    auto edge_a = [&] {
        bench.set("clock_a", "1");
        bench.run_for(5 * ns);
        bench.set("clock_a", "0");
        bench.run_for(5 * ns);
    };
    bench.set("enable_a", "1");
    bench.set("address_a", BlockRamBench::bits(3 << 1, 14));
    bench.set("write_enable_a", "0001");
    bench.set("data_in_a", std::string(30, '0') + "11");
    edge_a();
    EXPECT_EQ(bench.get("data_out_a").substr(30), "11");
    char* ram = bench.image("ram");
    const auto edge_time = [&] { return *reinterpret_cast<int64_t*>(ram + layout::bram_test_2x2_wf_rf::var_edge_time_a); };

    bench.set("gsr", "1");
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("data_out_a").substr(30), "01");  // the initial output again
    bench.set("data_in_a", std::string(30, '0') + "00");
    const int64_t before = edge_time();
    edge_a();
    EXPECT_EQ(memory_word(ram + layout::bram_test_2x2_wf_rf::var_data_memory, 8192, 2, 3), "11");  // no write
    EXPECT_EQ(bench.get("data_out_a").substr(30), "01");
    EXPECT_GT(edge_time(), before);  // the edge was latched all the same

    bench.set("gsr", "X");  // neither '0' nor '1': latches only
    bench.run_for(1 * ns);
    edge_a();
    EXPECT_EQ(memory_word(ram + layout::bram_test_2x2_wf_rf::var_data_memory, 8192, 2, 3), "11");

    bench.set("gsr", "0");
    bench.run_for(1 * ns);
    edge_a();
    EXPECT_EQ(bench.get("data_out_a").substr(30), "00");
    EXPECT_TRUE(bench.reports().empty());
}

TEST(ParameterChecks, ReportEachParameterWithoutALegalValue) {
    BlockRamBench b(&bram_test_2x2_bad_init, "bram_test_2x2_bad");
    b.bench.options().assert_level = 4;  // let the run go on past the failures
    b.elaborate();
    const auto& reports = b.bench.reports();
    ASSERT_EQ(reports.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"'write_mode_a'", "READ_FIRXT"},
        {"collision check level", "NONX"},
        {"device model", "SPARTAN7"},
        {"'set_reset_priority_a'", "XX"},
    };
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(reports[k].severity, severity_failure);
        EXPECT_NE(reports[k].message.find(expected[k].first), std::string::npos) << reports[k].message;
        EXPECT_NE(reports[k].message.find(expected[k].second), std::string::npos) << reports[k].message;
        EXPECT_EQ(reports[k].message.rfind("Block RAM parameter error.", 0), 0u);
    }
    EXPECT_NE(reports[0].message.find("WRITE_FIRST, READ_FIRST or NO_CHANGE."), std::string::npos) << reports[0].message;
    // The failed write mode keeps the initial code (write-first).
    const uint8_t* code = reinterpret_cast<uint8_t*>(b.ram_image() + layout::bram_test_2x2_bad::var_mode_code_a);
    EXPECT_EQ(code[0], QNI_0);
    EXPECT_EQ(code[1], QNI_0);
}

// The collision dispatch handles one device model. Another legal-looking one would find
// collisions and then drop both ports' reads and writes in silence, so it is refused like any
// illegal value.
TEST(ParameterChecks, OnlyTheHandledDeviceModelIsLegal) {
    BlockRamBench b(&bram_test_2x2_other_model_init, "bram_test_2x2_other_model");
    b.bench.options().assert_level = 4;
    b.elaborate();
    const auto& reports = b.bench.reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, severity_failure);
    EXPECT_EQ(reports[0].message,
              "Block RAM parameter error. The parameter device model of BRAM model instance  has value: "
              "SPARTAN3ADSP.\nThe device model must be SPARTAN6, the one this model handles.");
}

}  // namespace
