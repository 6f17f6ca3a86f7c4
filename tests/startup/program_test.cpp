// The program from the command line: the testbench's clock and its last stimulus in the VCD; the
// program under limits of its memory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/core/sanitizer.h"
#include "tests/support/hostile_files.h"

namespace {

// Value changes of one VCD variable, by name, as (time, value) pairs.
std::vector<std::pair<long, std::string>> changes(const std::string& vcd, const std::string& name) {
    std::istringstream in(vcd);
    std::string line, id;
    std::vector<std::pair<long, std::string>> out;
    long now = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string w0, w1, w2, w3, w4;
        words >> w0 >> w1 >> w2 >> w3 >> w4;
        if (w0 == "$var" && w4 == name && id.empty()) id = w3;
        else if (!line.empty() && line[0] == '#') now = std::stol(line.substr(1));
        else if (!id.empty() && line.size() > id.size() && line.compare(line.size() - id.size(), id.size(), id) == 0 &&
                 (line[0] != 'b' || line[line.size() - id.size() - 1] == ' '))
            out.emplace_back(now, line.substr(0, line.size() - id.size()));
    }
    return out;
}

TEST(Program, TestbenchClockAndStimulusAppearInTheWaveform) {
    auto vcd = std::filesystem::temp_directory_path() / ("nelto_sim_" + std::to_string(::getpid()) + ".vcd");
    std::string command = "cd " + std::string(NELTO_SOURCE_DIR) + " && " + NELTO_SIM_PATH +
                          " --stop-time=300ns --vcd=" + vcd.string() + " > /dev/null 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(vcd);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(vcd);

    auto clk = changes(text.str(), "clk");
    ASSERT_GE(clk.size(), 4u);
    std::vector<long> rising;
    for (const auto& [time, value] : clk)
        if (value == "1") rising.push_back(time);
    ASSERT_GE(rising.size(), 3u);
    EXPECT_EQ(rising[0], 4000);
    EXPECT_EQ(rising[1], 14000);
    EXPECT_EQ(rising[2], 24000);

    auto reset = changes(text.str(), "reset");
    ASSERT_FALSE(reset.empty());
    EXPECT_EQ(reset.back(), std::make_pair(200000L, std::string("0")));  // S12 falls at 20 x K
}

// The program under a limit of its address space (`ulimit -v`, KiB) and of each thread's stack,
// which is what a helper thread's stack takes (`ulimit -s`, KiB; 0 keeps the default): exit code
// and what it printed on standard error.
test_files::CommandResult run_limited(long address_space, long stack, const std::string& arguments) {
    const std::string limits =
        "ulimit -v " + std::to_string(address_space) + (stack ? " && ulimit -s " + std::to_string(stack) : "");
    return test_files::run_command("cd " + std::string(NELTO_SOURCE_DIR) + " && " + limits + " && " +
                                       NELTO_SIM_PATH + " " + arguments,
                                   "2>&1 >/dev/null");
}

// However little memory there is, the run completes or ends with one line that says memory ran
// out and what the program was doing, exit code 1: never a signal, an abort or a second line.
// The limits start where the dynamic loader can start the program at all (below, it refuses
// with exit code 127 before any of the program's code runs) and go up in small steps through
// the C++ runtime's and the program's own initialisation, then up to where the run completes.
TEST(Program, OutOfMemoryEndsWithOneLineUnderEveryLimit) {
#ifdef NELTO_SANITIZER_ALLOCATES
    GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit here";
#endif
    const auto vcd = std::filesystem::temp_directory_path() / ("nelto_limit_" + std::to_string(::getpid()) + ".vcd");
    const std::string arguments = "--stop-time=20us --vcd=" + vcd.string();
    long loads = 4000;  // KiB
    while (loads < 32000 && run_limited(loads, 0, arguments).status == 127) loads += 50;
    std::vector<long> limits;
    for (long k = loads; k <= loads + 1000; k += 50) limits.push_back(k);
    for (const long megabytes : {12, 16, 20, 24, 32, 40, 48, 64, 96, 128, 180}) limits.push_back(megabytes * 1000000 / 1024);
    for (const long limit : limits) {
        SCOPED_TRACE(std::to_string(limit) + " KiB");
        const auto r = run_limited(limit, 0, arguments);
        ASSERT_TRUE(r.status == 0 || r.status == 1) << r.status << ": " << r.output;
        if (r.status == 0) {
            EXPECT_EQ(r.output, "");
            continue;
        }
        EXPECT_EQ(r.output.rfind("nelto_sim: error: out of memory ", 0), 0u) << r.output;
        EXPECT_TRUE(r.output.find(" while ") != std::string::npos || r.output.find(" during ") != std::string::npos)
            << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(r.output.back(), '\n');
    }
    std::filesystem::remove(vcd);
    // Start-up itself fails at the lowest limits; a run needs far less than 250 MB.
    EXPECT_EQ(run_limited(loads, 0, "--stop-time=20us").status, 1);
    EXPECT_EQ(run_limited(250 * 1000000 / 1024, 0, "--stop-time=20us").status, 0);
}

// Helper threads that cannot be started (each would take a stack of 1 GiB, more than the limit
// leaves) leave the data files to the main thread: the run is the same.
TEST(Program, RunsTheSameWhenNoHelperThreadStarts) {
#ifdef NELTO_SANITIZER_ALLOCATES
    GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit here";
#endif
    const auto whole = test_files::run_command(
        "cd " + std::string(NELTO_SOURCE_DIR) + " && " + NELTO_SIM_PATH + " --stop-time=20us", "2>/dev/null");
    const auto alone = test_files::run_command("cd " + std::string(NELTO_SOURCE_DIR) +
                                                   " && ulimit -v 500000 && ulimit -s 1048576 && " + NELTO_SIM_PATH +
                                                   " --stop-time=20us",
                                               "2>/dev/null");
    EXPECT_EQ(alone.status, 0) << alone.output;
    EXPECT_EQ(alone.output, whole.output);
}

}  // namespace
