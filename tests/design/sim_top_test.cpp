// The testbench: its clock edges, its stimulus values and the release of reset at 20 x K.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

constexpr const char* kSimTop = "work_a_2609954029_3212880686";

// The testbench with a probe on one of its signals and, optionally, another K.
void elaborate_with_probe(ModelBench& bench, std::string_view watched, std::string_view k = "10 ns") {
    add_probe(bench);
    std::string text = replaced(without_instances(data_file_text("2609954029_3212880686")), "value = \"10 ns\"",
                                "value = \"" + std::string(k) + "\"");
    text +=
        "\n[[instances]]\nname = \"probe\"\nunit = \"test_probe\"\nports = { s = \"" + std::string(watched) + "\" }\n";
    bench.add_unit(text, tables::sim_top.entries);
    bench.elaborate(kSimTop);
}

std::vector<std::pair<int64_t, std::string>> changes() {
    std::vector<std::pair<int64_t, std::string>> out;
    for (const auto& r : probe_records()) out.emplace_back(r.time, r.value);
    return out;
}

TEST(SimTop, ClockIsLowFor4nsThenRisesEvery10nsHighFor5ns) {
    ModelBench bench;
    elaborate_with_probe(bench, "clk");
    bench.run_for(100 * ns);
    std::vector<std::pair<int64_t, std::string>> expected{{0, "0"}};  // the initialisation call
    for (int64_t rise = 4 * ns; rise < 100 * ns; rise += 10 * ns) {
        expected.emplace_back(rise, "1");
        expected.emplace_back(rise + 5 * ns, "0");
    }
    EXPECT_EQ(changes(), expected);
}

TEST(SimTop, StimulusIsSetAtTimeZeroAndNeverChanges) {
    ModelBench bench;
    bench.add_unit(without_instances(data_file_text("2609954029_3212880686")), tables::sim_top.entries);
    bench.elaborate(kSimTop);
    const std::pair<const char*, const char*> kExpected[] = {
        {"sw_a", "0101"},        {"sw_b", "0011"}, {"btn_1", "0"}, {"btn_2", "0"}, {"btn_3", "0"}, {"btn_4", "0"},
        {"sw_byte", "10100101"}, {"btn_5", "0"},   {"btn_6", "0"}, {"btn_7", "0"}, {"enable", "1"}};
    for (int64_t at : {int64_t{0}, 1 * testbench::ms}) {
        bench.run_for(at - bench.now());
        for (const auto& [signal, value] : kExpected) EXPECT_EQ(bench.get(signal), value) << signal << " at " << at;
    }
}

TEST(SimTop, ResetIsHeldFor20TimesKThenFallsForGood) {
    ModelBench bench;
    elaborate_with_probe(bench, "reset");
    EXPECT_EQ(bench.run_until_quiet(10 * testbench::us), testbench::RunEnd::reached_time);  // the clock never stops
    EXPECT_EQ(changes(), (std::vector<std::pair<int64_t, std::string>>{{0, "U"}, {0, "1"}, {200 * ns, "0"}}));
}

TEST(SimTop, ResetWithKZeroStillLastsOneDeltaCycle) {
    ModelBench bench;
    elaborate_with_probe(bench, "reset", "0 ns");
    bench.run_for(1 * ns);
    const auto& r = probe_records();
    ASSERT_EQ(changes(), (std::vector<std::pair<int64_t, std::string>>{{0, "U"}, {0, "1"}, {0, "0"}}));
    EXPECT_LT(r[1].delta, r[2].delta);
}

TEST(SimTop, ProcessesMarkTheirSourceLines) {
    // A failure raised inside the stimulus process carries the line it last marked.
    ModelBench bench;
    std::string text =
        replaced(without_instances(data_file_text("2609954029_3212880686")), "value = \"10 ns\"", "value = \"-1 ns\"");
    bench.add_unit(text, tables::sim_top.entries);
    bench.elaborate(kSimTop);
    bench.run_for(1 * ns);
    ASSERT_TRUE(bench.stopped());
    ASSERT_FALSE(bench.reports().empty());
    EXPECT_EQ(bench.reports().back().source, "sim_top.vhd");
    EXPECT_EQ(bench.reports().back().line, 131);  // the wait for 20 x K with a negative K
}

}  // namespace
}  // namespace nelto::design::test
