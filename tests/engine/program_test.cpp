// The fixture program from the command line: options, exit codes, reports and the waveform.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct Result {
    int exit_code = -1;
    std::string out;  // stdout and stderr together
};

Result run(const std::string& arguments, const std::string& top = "fx_top") {
    std::string command = "cd " + std::string(NELTO_SOURCE_DIR) + " && NELTO_FIXTURE_TOP=" + top + " " +
                          ENGINE_FIXTURE_PATH + " " + arguments + " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
    int status = pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string without_date(const std::string& vcd) {
    std::string out;
    std::istringstream in(vcd);
    std::string line;
    bool in_date = false;
    while (std::getline(in, line)) {
        if (line.rfind("$date", 0) == 0) in_date = line.find("$end") == std::string::npos;
        else if (in_date) in_date = line.find("$end") == std::string::npos;
        else out += line + "\n";
    }
    return out;
}

TEST(Program, ExitCodesFollowWhatHappened) {
    struct Case {
        const char* name;
        const char* arguments;
        const char* top;
        int exit_code;
        const char* output;  // a piece of what is printed
    };
    std::vector<Case> cases = {
        {"clean run", "--stop-time=200ns", "fx_top", 0, "@150ns+1:(report note): :fx_top:u_cnt: counter wrapped"},
        {"error report", "--stop-time=100ns", "fx_top_error", 1, "fx_counter.vhd:25:@20ns+1:(report error)"},
        {"failed check", "--stop-time=100ns", "fx_top_check", 1, "index 5 out of range 3 downto 0"},
        {"delta limit", "--stop-time=10ns --stop-delta=100", "fx_loop", 1, "delta cycle limit (100) reached at 0ps"},
        {"assert level", "--stop-time=200ns --assert-level=note", "fx_top", 1, "by a report of severity note"},
        {"no stop time", "", "fx_top", 0, "counter wrapped"},
        {"unknown option", "--frobnicate", "fx_top", 2, "unknown option '--frobnicate'"},
        {"bad time", "--stop-time=10parsecs", "fx_top", 2, "--stop-time: bad time"},
        {"bad level", "--assert-level=fatal", "fx_top", 2, "bad level 'fatal'"},
        {"positional", "extra", "fx_top", 2, "unexpected argument 'extra'"},
        {"help", "--help", "fx_top", 0, "--stop-time"},
        {"version", "--version", "fx_top", 0, "nelto_sim "},
        {"bad data root", "--data-root=/nonexistent", "fx_top", 2, "cannot open"},
        {"unknown top", "", "no_such_top", 2, "'no_such_top' is not registered"},
        {"unwritable waveform", "--vcd=/nonexistent/dir/x.vcd", "fx_top", 2, "cannot write waveform file"},
    };
    for (const Case& c : cases) {
        Result r = run(c.arguments, c.top);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(c.output), std::string::npos) << c.name << "\n" << r.out;
    }
}

TEST(Program, UsageErrorsAreOneLine) {
    Result r = run("--stop-delta=zero");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_EQ(r.out.rfind("nelto_sim: error: ", 0), 0u) << r.out;
}

TEST(Program, StatisticsAndDeterminism) {
    Result first = run("--stop-time=1us --stats");
    Result second = run("--stop-time=1us --stats");
    ASSERT_EQ(first.exit_code, 0) << first.out;
    for (const char* line : {"events:", "delta cycles:", "process calls:", "wall time:", "events per second:"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line;
    // Everything but the wall-clock figures is the same from run to run.
    auto stable = [](const std::string& s) {
        std::string out;
        std::istringstream in(s);
        std::string line;
        while (std::getline(in, line))
            if (line.find("wall time") == std::string::npos && line.find("per second") == std::string::npos)
                out += line + "\n";
        return out;
    };
    EXPECT_EQ(stable(first.out), stable(second.out));
}

TEST(Program, WaveformMatchesTheGoldenFile) {
    auto dir = std::filesystem::temp_directory_path() / ("nelto_vcd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto vcd = dir / "run.vcd";
    Result r = run("--stop-time=30ns --vcd=" + vcd.string());
    ASSERT_EQ(r.exit_code, 0) << r.out;
    std::string golden = read_file(std::string(NELTO_SOURCE_DIR) + "/tests/fixtures/vcd/fx_top_30ns.vcd");
    EXPECT_EQ(without_date(read_file(vcd)), without_date(golden));

    auto filtered = dir / "clk.vcd";
    r = run("--stop-time=30ns --wave-include=*:clk --vcd=" + filtered.string());
    ASSERT_EQ(r.exit_code, 0) << r.out;
    std::string text = read_file(filtered);
    EXPECT_NE(text.find(" clk $end"), std::string::npos) << text;
    EXPECT_EQ(text.find(" count $end"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

}  // namespace
