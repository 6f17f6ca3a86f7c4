// The data files of the support package and of the global set/reset package: every message
// text has its fixed length, the pattern tables are the binary codes, and the global set/reset
// signal holds '0' without any event for the whole run.
#include <gtest/gtest.h>

#include <bitset>
#include <map>

#include "engine/tables.h"
#include "layout/dolmin_p_0947159679.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"
#include "support_test_values.h"

using namespace support_test;
using nelto::testbench::us;

namespace {

const std::string kDolmin = std::string(NELTO_SOURCE_DIR) + "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/";

const nelto::engine::ObjectDecl* find_constant(const nelto::engine::UnitData& unit, const std::string& name) {
    for (const auto& c : unit.constants)
        if (c.name == name) return &c;
    return nullptr;
}

TEST(SupportPackageData, EveryTextHasItsFixedLength) {
    const std::map<std::string, size_t> lengths = {
        {"h8_warning_text", 36}, {"h4_warning_text", 36}, {"fill_x_head", 17}, {"fill_x_tail", 37},
        {"mode_x_fill", 5},      {"mode_warn", 4},        {"mode_t1", 28},     {"mode_t2", 13},
        {"mode_t3", 22},         {"mode_t4", 40},         {"mode_u1", 54},     {"mode_u2", 6},
        {"mode_u3", 20},         {"mode_u4", 13},
        {"pv_string_t1", 15},    {"pv_string_t2", 4},     {"pv_string_t3", 10},  {"pv_string_t4", 12},
        {"pv_pair_t1", 15},      {"pv_pair_t2", 4},       {"pv_pair_t3", 10},    {"pv_pair_t4", 12},
        {"pv_boolean_t1", 15},   {"pv_boolean_t2", 4},    {"pv_boolean_t3", 10}, {"pv_boolean_t4", 12},
        {"pv_integer_t1", 15},   {"pv_integer_t2", 4},    {"pv_integer_t3", 10}, {"pv_integer_t4", 12},
        {"pv_real_t1", 15},      {"pv_real_t2", 4},       {"pv_real_t3", 10},    {"pv_real_t4", 12},
        {"ta0_separator", 2},    {"ta0_time", 20},        {"ta0_stop", 1},       {"ta0_read", 33},
        {"ta0_hex", 7},          {"ta0_collided", 68},    {"ta0_advice", 91},
        {"ta1_separator", 2},    {"ta1_time", 20},        {"ta1_stop", 1},       {"ta1_read", 33},
        {"ta1_hex", 7},          {"ta1_collided", 68},    {"ta1_advice", 91},
        {"ta2_separator", 2},    {"ta2_time", 20},        {"ta2_stop", 1},       {"ta2_both", 95},
        {"ta2_port_a", 53},      {"ta2_hex_a", 7},        {"ta2_port_b", 31},    {"ta2_hex_b", 7},
        {"ta2_closing", 23},
        {"sv_t1", 30},           {"sv_t2", 59},           {"sv_t3", 26},         {"sv_t4", 57},
    };
    const auto unit = nelto::engine::load_unit(kDolmin + "p_3222816464.didat", "p_3222816464.didat");
    size_t texts = 0;
    for (const auto& c : unit.constants) {
        if (c.type->name != "string") continue;
        ++texts;
        const auto expected = lengths.find(c.name);
        ASSERT_NE(expected, lengths.end()) << "a text without a fixed length: " << c.name;
        EXPECT_EQ(c.value.bytes.size(), expected->second) << c.name;
    }
    EXPECT_EQ(texts, lengths.size());
}

TEST(SupportPackageData, PatternTablesAreTheBinaryCodes) {
    const auto unit = nelto::engine::load_unit(kDolmin + "p_3222816464.didat", "p_3222816464.didat");
    auto codes = [](int width, int count) {
        std::string all;
        for (int v = 0; v < count; ++v)
            all += width == 4 ? std::bitset<4>(v).to_string() : std::bitset<5>(v).to_string();
        return all;
    };
    const std::pair<std::string, std::string> tables[] = {
        {"h8_digit_patterns", codes(4, 16)},  {"h4_digit_patterns", codes(4, 16)},
        {"hex_digit_patterns", codes(4, 16)}, {"hex_top_digit_patterns", codes(4, 16)},
        {"index4_choices", codes(4, 16)},     {"index5_choices", codes(5, 32)},
        {"hex_pad_nibble", "0000"},
    };
    for (const auto& [name, expected] : tables) {
        const auto* c = find_constant(unit, name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(logic_text(c->value.bytes.data(), int32_t(c->value.bytes.size())), expected) << name;
    }
}

// A reader of the global set/reset signal, like the block RAM's copy process: copies it to its
// output on every run and counts its runs.
int g_reader_runs = 0;
nelto::engine::Layout g_reader_layout;

void gsr_reader(char* image) {
    ++g_reader_runs;
    auto offset = [](nelto::engine::LayoutItem::Kind kind, const char* name) {
        return g_reader_layout.find(kind, name)->offset;
    };
    auto* copy = reinterpret_cast<driver_record*>(image + offset(nelto::engine::LayoutItem::Kind::driver, "copy_q"));
    *static_cast<uint8_t*>(copy->transaction->value_buffer) =
        *static_cast<uint8_t*>(reinterpret_cast<signal_record*>(
                                   DOLMIN_P_0947159679 + layout::dolmin_p_0947159679::sig_global_set_reset)
                                   ->value);
    qni_driver_first_trans_fast(copy);
    reinterpret_cast<wait_entry*>(image + offset(nelto::engine::LayoutItem::Kind::wait, "copy_0"))->armed = 1;
}

TEST(GlobalSetReset, HoldsZeroWithoutAnEventForTheWholeRun) {
    const std::string reader = R"(
format = 1
unit = "gsr_reader"
kind = "architecture"
source = "gsr_reader.vhd"

[[signals]]
name = "q"
type = "std_logic"

[[processes]]
name = "copy"
waits = [["dolmin_p_0947159679.global_set_reset"]]
drivers = [{ target = "q" }]
)";
    g_reader_layout = nelto::engine::compute_layout(nelto::engine::parse_unit(reader, "gsr_reader"));
    g_reader_runs = 0;
    static const auto processes = qni::make_process_table(&gsr_reader);
    nelto::testbench::ModelBench bench;
    bench.register_unit(&dolmin_p_0947159679_init);
    bench.add_unit(reader, processes.entries);
    bench.elaborate("gsr_reader");
    bench.run_for(5 * us);
    EXPECT_EQ(bench.get("q"), "0");
    EXPECT_EQ(g_reader_runs, 1);  // only the initial run: the signal never has an event
    EXPECT_TRUE(bench.reports().empty());
}

}  // namespace
