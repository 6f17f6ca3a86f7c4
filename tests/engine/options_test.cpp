#include "platform/engine/command_line/options.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/time_text.h"

namespace nelto::engine {
namespace {

RunOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "nelto_sim");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return parse_command_line(int(arguments.size()), argv.data());
}

std::string usage_error_of(const std::vector<std::string>& arguments) {
    try {
        parse(arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(TimeText, ParsesValidTimes) {
    const struct {
        const char* text;
        int64_t ps;
    } cases[] = {
        {"10ns", 10'000},
        {"10 ns", 10'000},
        {" 10\tns ", 10'000},
        {"1.5us", 1'500'000},
        {"100ps", 100},
        {"2ms", 2'000'000'000},
        {"1sec", 1'000'000'000'000},
        {"0ps", 0},
        {"0.000001us", 1},
        {"1.250000000000000000000ns", 1250},  // trailing zeros beyond any resolution
        {"5000fs", 5},
        {"10NS", 10'000},
        {"007ns", 7'000},
        {"9223372036854775807ps", std::numeric_limits<int64_t>::max()},
        {"9223372036854775807000fs", std::numeric_limits<int64_t>::max()},
        {"9223372.036854775807sec", std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_time_text(c.text), std::optional<int64_t>(c.ps)) << c.text;
    }
}

TEST(TimeText, RejectsBadTimesWithAReason) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "a number is missing"},
        {"ns", "a number is missing"},
        {"10", "units: fs, ps, ns, us, ms, sec"},
        {"10 parsecs", "units: fs, ps, ns, us, ms, sec"},
        {"10 s", "units: fs, ps, ns, us, ms, sec"},
        {"10 ns x", "units: fs, ps, ns, us, ms, sec"},
        {"1e3ns", "units: fs, ps, ns, us, ms, sec"},
        {"+5ns", "a number is missing"},
        {"-5ns", "must not be negative"},
        {"5.ns", "digits must follow the '.'"},
        {".5ns", "a number is missing"},
        {"1500fs", "not a whole number of ps"},
        {"1.5ps", "not a whole number of ps"},
        {"0.0000000000000001sec", "not a whole number of ps"},
        {"9223372036854775808ps", "too large"},
        {"9223372036854776ns", "too large"},
        {"99999999999999999999999999999999999999999sec", "too large"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(parse_time_text(c.text, &why), std::nullopt) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
}

TEST(Options, DefaultsWithoutArguments) {
    RunOptions options = parse({});
    EXPECT_EQ(options.stop_time, 1'000'000);
    EXPECT_FALSE(options.stop_time_given);
    EXPECT_EQ(options.stop_delta, 5000u);
    EXPECT_EQ(options.assert_level, 3);
    EXPECT_TRUE(options.vcd_path.empty());
    EXPECT_TRUE(options.wave_include.empty());
    EXPECT_FALSE(options.stats);
    EXPECT_TRUE(options.data_root.empty());
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.version);
}

TEST(Options, AcceptsBothValueForms) {
    for (const auto& arguments : {std::vector<std::string>{"--stop-time=2us", "--stop-delta=7", "--assert-level=error",
                                                           "--vcd=out.vcd", "--data-root=/d", "--stats"},
                                  std::vector<std::string>{"--stop-time", "2us", "--stop-delta", "7", "--assert-level",
                                                           "error", "--vcd", "out.vcd", "--data-root", "/d", "--stats"}}) {
        RunOptions options = parse(arguments);
        EXPECT_EQ(options.stop_time, 2'000'000);
        EXPECT_TRUE(options.stop_time_given);
        EXPECT_EQ(options.stop_delta, 7u);
        EXPECT_EQ(options.assert_level, 2);
        EXPECT_EQ(options.vcd_path, "out.vcd");
        EXPECT_EQ(options.data_root, "/d");
        EXPECT_TRUE(options.stats);
    }
}

TEST(Options, AssertLevels) {
    const std::pair<const char*, int> cases[] = {
        {"note", 0}, {"warning", 1}, {"error", 2}, {"failure", 3}, {"none", 4}, {"WARNING", 1}};
    for (const auto& [text, level] : cases) {
        EXPECT_EQ(parse({std::string("--assert-level=") + text}).assert_level, level) << text;
    }
}

TEST(Options, RepeatedOptions) {
    RunOptions options = parse({"--wave-include=*clk*", "--stop-time=1ns", "--wave-include", ":sim_top:uut:*",
                                "--stop-time=3ns"});
    EXPECT_EQ(options.wave_include, (std::vector<std::string>{"*clk*", ":sim_top:uut:*"}));
    EXPECT_EQ(options.stop_time, 3'000);
    EXPECT_EQ(parse({"--stop-time=0ns"}).stop_time, 0);
    EXPECT_EQ(parse({"--stop-delta=4294967295"}).stop_delta, 4294967295u);
}

TEST(Options, HelpAndVersion) {
    for (const char* flag : {"-h", "--help"}) {
        RunOptions options = parse({"--stop-time=bad", flag, "--unknown"});
        EXPECT_TRUE(options.help);
        for (const char* needle : {"nelto_sim", "--stop-time=TIME", "--stop-delta=N", "--assert-level=LEVEL",
                                   "--vcd=FILE", "--wave-include=GLOB", "--stats", "--data-root=DIR", "--version",
                                   "default 1us", "Exit codes", "  0  ", "  1  ", "  2  "}) {
            EXPECT_NE(options.message.find(needle), std::string::npos) << needle;
        }
    }
    RunOptions options = parse({"--version"});
    EXPECT_TRUE(options.version);
    EXPECT_EQ(options.message.rfind("nelto_sim ", 0), 0u) << options.message;
    EXPECT_GT(options.message.size(), std::string("nelto_sim \n").size());
    EXPECT_EQ(options.message.find('\n'), options.message.size() - 1);
}

TEST(Options, BadCommandLinesGiveOneClearLine) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--foo"}, "unknown option '--foo' (see --help)"},
        {{"--foo=3"}, "unknown option '--foo' (see --help)"},
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"top"}, "unexpected argument 'top' (nelto_sim takes options only; see --help)"},
        {{"--stats", "--", "x"}, "unexpected argument 'x' (nelto_sim takes options only; see --help)"},
        {{"--", "--stats"}, "unexpected argument '--stats' (nelto_sim takes options only; see --help)"},
        {{"--stop-time=10 parsecs"}, "--stop-time: bad time '10 parsecs' (units: fs, ps, ns, us, ms, sec)"},
        {{"--stop-time=-5ns"}, "--stop-time: bad time '-5ns' (must not be negative)"},
        {{"--stop-time="}, "option '--stop-time' needs a value"},
        {{"--stop-time", ""}, "--stop-time: bad time '' (a number is missing)"},
        {{"--stop-time=1500fs"}, "--stop-time: bad time '1500fs' (not a whole number of ps)"},
        {{"--stop-time"}, "option '--stop-time' needs a value"},
        {{"--stop-time", "--stats"}, "option '--stop-time' needs a value"},
        {{"--stop-time", "-5ns"}, "--stop-time: bad time '-5ns' (must not be negative)"},
        {{"--stop-delta=0"}, "--stop-delta: bad count '0' (a whole number from 1 to 4294967295)"},
        {{"--stop-delta=-1"}, "--stop-delta: bad count '-1' (a whole number from 1 to 4294967295)"},
        {{"--stop-delta=12x"}, "--stop-delta: bad count '12x' (a whole number from 1 to 4294967295)"},
        {{"--stop-delta=4294967296"}, "--stop-delta: bad count '4294967296' (a whole number from 1 to 4294967295)"},
        {{"--assert-level=fatal"}, "--assert-level: bad level 'fatal' (note, warning, error, failure, none)"},
        {{"--vcd="}, "option '--vcd' needs a value"},
        {{"--vcd", ""}, "--vcd: the file name is empty"},
        {{"--vcd", "--stats"}, "option '--vcd' needs a value"},
        {{"--stop-delta", "--stats"}, "option '--stop-delta' needs a value"},
        {{"--assert-level", "--vcd=x"}, "option '--assert-level' needs a value"},
        {{"--vcd"}, "option '--vcd' needs a value"},
        {{"--data-root", ""}, "--data-root: the directory name is empty"},
        {{"--wave-include", ""}, "--wave-include: the pattern is empty"},
        {{"--wave-include", "--stats"}, "option '--wave-include' needs a value"},
        {{"--wave-include", "a", "b"}, "unexpected argument 'b' (nelto_sim takes options only; see --help)"},
        {{"--stats=1"}, "option '--stats' takes no value"},
        {{"--stats="}, "option '--stats' takes no value"},
        {{"--help="}, "option '--help' takes no value"},
        {{"-h="}, "option '-h' takes no value"},
        {{"--version="}, "option '--version' takes no value"},
        {{"--stop-time=1ns", "--version=", "--stats"}, "option '--version' takes no value"},
        {{"--", "--stats="}, "unexpected argument '--stats=' (nelto_sim takes options only; see --help)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usage_error_of(c.arguments), c.message) << testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace nelto::engine
