// The program and its data: where the data files and the files they name are found, and what
// happens when they are not where they should be.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
    int exit_code = -1;
    std::string out;  // stdout and stderr together
};

Result run_in(const fs::path& directory, const std::string& arguments) {
    const std::string command = "cd '" + directory.string() + "' && " + NELTO_SIM_PATH + " " + arguments + " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Started anywhere, the program reads every file of the design below the data root: the data
// files and the block RAMs' initialisation files alike. An unusable root is named.
TEST(DataRoot, EveryFileOfTheDesignIsFoundBelowTheDataRoot) {
    const fs::path elsewhere = fs::temp_directory_path() / ("nelto_elsewhere_" + std::to_string(::getpid()));
    fs::create_directories(elsewhere);
    const std::string source = NELTO_SOURCE_DIR;
    const struct {
        const char* what;
        std::string arguments;
        int exit_code;
        std::string output;  // a piece of what is printed
    } cases[] = {
        {"the repository as data root", "--data-root=" + source + " --stop-time=10ns", 0, ""},
        {"an empty directory", "--data-root=" + elsewhere.string(), 2,
         "cannot open data file " + elsewhere.string() + "/vesk/"},
        {"no data root where there is no data", "", 2, "below the working directory '" + elsewhere.string() + "'"},
        {"a data root that is not there", "--data-root=" + (elsewhere / "none").string(), 2,
         "nelto_sim: error: --data-root: cannot use '" + (elsewhere / "none").string() + "': No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run_in(elsewhere, c.arguments);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
        EXPECT_NE(r.out.find(c.output), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Cannot open the memory initialisation file"), std::string::npos) << r.out;
    }
    fs::remove_all(elsewhere);
}

}  // namespace
