#include "platform/engine/services/report_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/core/time_text.h"

namespace nelto::engine {
namespace {

using namespace std::string_view_literals;

TEST(FormatTime, LargestExactUnit) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0ps"},
        {1, "1ps"},
        {1500, "1500ps"},
        {20'000, "20ns"},
        {1'250'000, "1250ns"},
        {2'000'000, "2us"},
        {3'000'000'000, "3ms"},
        {7'000'000'000'000, "7sec"},
        {-20'000, "-20ns"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807ps"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808ps"},
    };
    for (const auto& [ps, text] : cases) EXPECT_EQ(format_time(ps), text) << ps;
}

TEST(FormatTime, RoundTripsThroughTheParser) {
    for (int64_t ps : {int64_t(0), int64_t(999), int64_t(20'000), int64_t(1'000'000'000'000'000)}) {
        EXPECT_EQ(parse_time_text(format_time(ps)), ps);
    }
}

TEST(SeverityName, AllLevels) {
    EXPECT_STREQ(severity_name(0), "note");
    EXPECT_STREQ(severity_name(1), "warning");
    EXPECT_STREQ(severity_name(2), "error");
    EXPECT_STREQ(severity_name(3), "failure");
    EXPECT_STREQ(severity_name(4), "unknown");
    EXPECT_STREQ(severity_name(-1), "unknown");
}

TEST(FormatReport, Shapes) {
    const struct {
        int64_t time;
        uint64_t delta;
        std::string_view kind, path, source;
        int line;
        std::string_view message;
        const char* expected;
    } cases[] = {
        {20'000, 1, "report warning", ":sim_top:uut", "sim_top.vhd", 42, "message text",
         "sim_top.vhd:42:@20ns+1:(report warning): :sim_top:uut: message text"},
        {20'000, 1, "report warning", ":sim_top:uut", "", 0, "message text",
         "@20ns+1:(report warning): :sim_top:uut: message text"},
        {20'000, 1, "report warning", "sim_top:uut:", "", 0, "m", "@20ns+1:(report warning): :sim_top:uut: m"},
        {0, 0, "failure", "", "", 0, "index 9 out of range 0 to 7", "@0ps+0:(failure): index 9 out of range 0 to 7"},
        {1500, 3, "assertion error", ":top", "top.vhd", 0, "x", "top.vhd:@1500ps+3:(assertion error): :top: x"},
        // Control characters keep a report on one line; a closing line feed is dropped.
        {0, 0, "report note", ":a", "", 0, "period 2 ns.\n", "@0ps+0:(report note): :a: period 2 ns."},
        {0, 0, "report note", ":a", "", 0, "one\ntwo\r\n", "@0ps+0:(report note): :a: one?two"},
        {0, 0, "report note", ":a", "", 0, "nul\0byte\ttab\x1b"sv, "@0ps+0:(report note): :a: nul?byte\ttab?"},
        {0, 0, "report note", ":a", "", 0, "", "@0ps+0:(report note): :a: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_report(c.time, c.delta, c.kind, c.path, c.source, c.line, c.message), c.expected);
    }
}

TEST(FormatStats, ListsEveryCounter) {
    RunStats stats{.events = 3'400'000, .delta_cycles = 12, .process_calls = 56, .transactions = 78,
                   .wall_seconds = 2.0, .end_time_ps = 1'000'000};
    EXPECT_EQ(format_stats(stats),
              "simulated time:    1us\n"
              "events:            3400000\n"
              "delta cycles:      12\n"
              "process calls:     56\n"
              "transactions:      78\n"
              "wall time:         2.000 s\n"
              "events per second: 1.7 M\n");
    stats.wall_seconds = 0;
    EXPECT_NE(format_stats(stats).find("events per second: -\n"), std::string::npos);
}

TEST(FormatStats, PeakMemoryWhenMeasured) {
    RunStats stats{.events = 10, .wall_seconds = 1.0, .peak_memory_bytes = 48'500'000};
    EXPECT_NE(format_stats(stats).find("wall time:         1.000 s, peak memory 48.5 MB\n"), std::string::npos)
        << format_stats(stats);
}

TEST(FormatProgress, PercentAndRate) {
    const struct {
        int64_t now, stop;
        double wall;
        uint64_t events;
        const char* expected;
    } cases[] = {
        {1'250'000, 10'000'000, 2.1, 7'140'000, "@1250ns (12%), 2.1 s, 3.4 M events/s"},
        {0, 1'000'000, 0.0, 0, "@0ps (0%), 0.0 s, - events/s"},
        {5'000'000, 1'000'000, 1.0, 500, "@5us (100%), 1.0 s, 500 events/s"},
        {0, 0, 1.0, 25'000, "@0ps (100%), 1.0 s, 25.0 k events/s"},
        {std::numeric_limits<int64_t>::max() - 1, std::numeric_limits<int64_t>::max(), 1.0, 3'000'000'000,
         "@9223372036854775806ps (99%), 1.0 s, 3.0 G events/s"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_progress(c.now, c.stop, c.wall, c.events), c.expected);
}

}  // namespace
}  // namespace nelto::engine
