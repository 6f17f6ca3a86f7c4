// The program from the command line: the testbench's clock and its last stimulus in the VCD.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
