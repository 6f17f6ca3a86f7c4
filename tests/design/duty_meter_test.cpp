// The duty meter with its window and ratio instances: captured period and high time, the level
// shown for pulse trains, and the levels forced for a static input.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

constexpr const char* kDutyMeter = "work_a_3341522975_3212880686";
constexpr const char* kLimit20 = "0000000000000000010100";

std::string count_bits(unsigned value) {
    std::string out;
    for (int b = 21; b >= 0; --b) out += (value >> b) & 1 ? '1' : '0';
    return out;
}

// The meter as top, from its data file or from a variant of it.
class MeterBench {
public:
    explicit MeterBench(const std::string& data_file = "") {
        bench.register_unit(&work_a_2598651374_3212880686_init);
        bench.register_unit(&work_a_0672956740_3212880686_init);
        if (data_file.empty())
            bench.register_unit(&work_a_3341522975_3212880686_init);
        else
            bench.add_unit(data_file, tables::duty_meter.entries);
        bench.elaborate(kDutyMeter);
        bench.set("clk", "0");
        bench.set("pulse_in", "0");
        bench.run_for(1 * ns);
    }

    static MeterBench with_limit(const std::string& limit) {
        return MeterBench(replaced(data_file_text("3341522975_3212880686"), "value = \"1111111111111111111111\"",
                                   "value = \"" + limit + "\""));
    }

    // `cycles` clock cycles of a pulse train, '1' for the first `high` cycles of each `period`.
    void pulse_train(int period, int high, int cycles) {
        for (int i = 0; i < cycles; ++i) {
            bench.set("pulse_in", i % period < high ? "1" : "0");
            clock_cycle(bench, "clk");
        }
    }

    void hold(const char* value, int cycles) {
        bench.set("pulse_in", value);
        for (int i = 0; i < cycles; ++i) clock_cycle(bench, "clk");
    }

    ModelBench bench;
};

TEST(DutyMeter, CapturesPeriodAndHighTimeAndShowsTheirRatio) {
    struct Row {
        int period, high;
        const char* level;
    };
    const Row kRows[] = {
        {16, 8, "0111"},  {32, 16, "0111"}, {32, 8, "0011"},     {100, 25, "0011"}, {100, 75, "1011"},
        {20, 19, "1111"}, {256, 1, "0000"}, {1000, 999, "1111"}, {10, 5, "0110"},  // fewer than 16 counts: the windows
                                                                                   // are the last four elements
        {6, 3, "0010"}};
    for (const Row& r : kRows) {
        MeterBench m;
        m.pulse_train(r.period, r.high, 3 * r.period + 2);
        // The count restarts at each rising edge: the period reads P - 1 and the high time H - 1.
        EXPECT_EQ(m.bench.get("period"), count_bits(r.period - 1)) << r.period << "/" << r.high;
        EXPECT_EQ(m.bench.get("high_t"), count_bits(r.high - 1)) << r.period << "/" << r.high;
        EXPECT_EQ(m.bench.get("level"), r.level) << r.period << "/" << r.high;
    }
}

TEST(DutyMeter, LevelChangesTwoEdgesAfterTheInputRises) {
    MeterBench m;
    m.pulse_train(16, 4, 3 * 16);
    ASSERT_EQ(m.bench.get("level"), "0011");
    m.pulse_train(16, 12, 16);  // one period of 12/16, still showing the previous ratio
    ASSERT_EQ(m.bench.get("level"), "0011");
    // Edge 1 samples the rising input, edge 2 sees the synchronised rise, edge 3 shows 11/15.
    m.bench.set("pulse_in", "1");
    for (const char* level : {"0011", "0011", "1011"}) {
        clock_cycle(m.bench, "clk");
        EXPECT_EQ(m.bench.get("level"), level);
    }
}

TEST(DutyMeter, StaticInputShowsTheFixedLevelsOnceTheCountReachesTheLimit) {
    MeterBench m = MeterBench::with_limit(kLimit20);
    m.pulse_train(16, 8, 2 * 16 + 2);
    ASSERT_EQ(m.bench.get("level"), "0111");
    m.bench.set("pulse_in", "0");
    int timeout_cycles = 0;
    for (int i = 0; i < 40; ++i) {
        clock_cycle(m.bench, "clk");
        timeout_cycles += m.bench.get("timeout") == "1";
    }
    EXPECT_EQ(timeout_cycles, 1) << "the count passes the limit once";
    EXPECT_EQ(m.bench.get("level"), "0000");
    m.pulse_train(16, 8, 2 * 16 + 2);
    EXPECT_EQ(m.bench.get("level"), "0111");
    m.hold("1", 40);
    EXPECT_EQ(m.bench.get("level"), "1111");
}

TEST(DutyMeter, StaticInputOtherThanExactZeroOrOneKeepsTheLevel) {
    MeterBench m = MeterBench::with_limit(kLimit20);
    m.pulse_train(16, 8, 2 * 16 + 2);
    ASSERT_EQ(m.bench.get("level"), "0111");
    for (const char* value : {"X", "H", "L"}) {
        m.hold(value, 40);
        EXPECT_EQ(m.bench.get("level"), "0111") << value;
    }
}

TEST(DutyMeter, CountWrapsFromAllOnesToZero) {
    MeterBench m(replaced(data_file_text("3341522975_3212880686"),
                          "initial = \"0000000000000000000000\"\n\n[[signals]]\nname = \"r1\"",
                          "initial = \"1111111111111111111110\"\n\n[[signals]]\nname = \"r1\""));
    for (const char* count : {"1111111111111111111111", "0000000000000000000000", "0000000000000000000001"}) {
        clock_cycle(m.bench, "clk");
        EXPECT_EQ(m.bench.get("cnt"), count);
    }
}

}  // namespace
}  // namespace nelto::design::test
