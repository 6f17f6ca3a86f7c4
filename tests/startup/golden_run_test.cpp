// The full program for a fixed time against committed files: its reports, its exit code and a VCD
// of the top sheet's ports and of the soft processor's ports (its reset, the register-interface
// bus it drives, its outputs). After a change that is meant to change the run, regenerate them with
//
//     NELTO_UPDATE_GOLDEN=1 build/tests/startup_tests --gtest_filter='GoldenRun.*'
//
// and read the diff before committing it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/data_files/data_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStopTime = "40us";
const fs::path kGolden = fs::path(NELTO_SOURCE_DIR) / "tests/golden";
constexpr const char* kTopSheet = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_1059125696_3212880686.didat";
constexpr const char* kProcessor = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_0815902788_0632001823.didat";

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// --wave-include for every port of a unit at `scope`.
std::string port_waves(const char* data_file, const std::string& scope) {
    const fs::path path = fs::path(NELTO_SOURCE_DIR) / data_file;
    const auto unit = nelto::engine::parse_unit(read_file(path), data_file);
    std::string options;
    for (const auto& port : unit.ports) options += " --wave-include=" + scope + port.name;
    return options;
}

// The top sheet (instance dut of the testbench) and the processor system (its instance cpu).
std::string recorded_waves() {
    return port_waves(kTopSheet, ":sim_top:dut:") + port_waves(kProcessor, ":sim_top:dut:cpu:");
}

// The VCD without its $date line, which changes from run to run, and without the scopes of
// instances that hold no recorded signal (every instance of the design has a scope), so that
// the file holds the recorded ports and changes only when they do.
std::string normalised(const std::string& vcd) {
    std::istringstream in(vcd);
    std::string line;
    std::vector<std::string> out;
    std::vector<size_t> open_scopes;  // where each open scope's line is in `out`
    while (std::getline(in, line)) {
        if (line.rfind("$date", 0) == 0) continue;
        if (line.rfind("$upscope", 0) == 0 && !open_scopes.empty() && open_scopes.back() == out.size() - 1) {
            out.pop_back();  // an empty scope
            open_scopes.pop_back();
            continue;
        }
        if (line.rfind("$scope", 0) == 0) open_scopes.push_back(out.size());
        else if (line.rfind("$upscope", 0) == 0 && !open_scopes.empty()) open_scopes.pop_back();
        out.push_back(line);
    }
    std::string text;
    for (const auto& l : out) text += l + "\n";
    return text;
}

struct ProgramRun {
    int exit_code;
    std::string reports;
    std::string vcd;
};

ProgramRun run_program() {
    const fs::path dir = fs::temp_directory_path() / ("nelto_golden_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = "cd " + std::string(NELTO_SOURCE_DIR) + " && " + NELTO_SIM_PATH +
                                " --stop-time=" + kStopTime + " --vcd=" + (dir / "run.vcd").string() +
                                recorded_waves() + " > " + (dir / "reports.txt").string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(dir / "reports.txt"),
            normalised(read_file(dir / "run.vcd"))};
    fs::remove_all(dir);
    return run;
}

// The first line where two texts differ, for the failure message.
std::string first_difference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string el, al;
    for (int line = 1;; ++line) {
        const bool more_e = bool(std::getline(e, el)), more_a = bool(std::getline(a, al));
        if (!more_e && !more_a) return "no difference";
        if (el != al || more_e != more_a)
            return "line " + std::to_string(line) + ": expected '" + (more_e ? el : "<end>") + "', got '" +
                   (more_a ? al : "<end>") + "'";
    }
}

TEST(GoldenRun, ReportsExitCodeAndWaveformsMatchTheCommittedRun) {
    const ProgramRun run = run_program();
    const std::string reports = "exit code " + std::to_string(run.exit_code) + "\n" + run.reports;
    if (std::getenv("NELTO_UPDATE_GOLDEN")) {
        fs::create_directories(kGolden);
        std::ofstream(kGolden / "full_run.reports") << reports;
        std::ofstream(kGolden / "full_run.vcd") << run.vcd;
        GTEST_SKIP() << "golden files written to " << kGolden;
    }
    const std::string hint = "\n(after a change meant to change the run: NELTO_UPDATE_GOLDEN=1 "
                             "build/tests/startup_tests --gtest_filter='GoldenRun.*', then read the diff)";
    const std::string expected_reports = read_file(kGolden / "full_run.reports");
    EXPECT_TRUE(reports == expected_reports) << "reports, " << first_difference(expected_reports, reports) << hint;
    const std::string expected_vcd = read_file(kGolden / "full_run.vcd");
    EXPECT_TRUE(run.vcd == expected_vcd) << "VCD, " << first_difference(expected_vcd, run.vcd) << hint;
}

}  // namespace
