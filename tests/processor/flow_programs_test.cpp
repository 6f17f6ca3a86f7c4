// The flow's programs as commands: their exit status (0 done, 1 bad input, 2 bad command line)
// and the message that names the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Result {
    int status;
    std::string output;
};

Result run(const std::string& command) {
    Result r{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(FlowPrograms, ExitStatusAndMessages) {
    const std::string split = IMAGE_SPLIT_PATH, convert = NETLIST_CONVERT_PATH;
    const std::string missing = (std::filesystem::temp_directory_path() / "no_such_program.elf").string();
    struct Case {
        std::string command;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {split, 2, "usage: image_split <program.elf> <output directory> [<program name>]"},
        {split + " " + missing + " out", 1, "image_split: " + missing + ": cannot open the program file"},
        {split + " " + std::string(NELTO_SOURCE_DIR) + "/processor/firmware/main.c out", 1, "main.c: not an ELF file"},
        {convert + " a b", 2, "usage: netlist_convert"},
        {convert + " " + missing + " " + NELTO_SOURCE_DIR + "/processor/flow/vindarelle_nelto_boundary.didat . x y", 1,
         "netlist_convert: " + missing + ": cannot open the file"},
        {convert + " x " + missing + " . x y", 1, "netlist_convert: " + missing + ": cannot open the file"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.command);
        EXPECT_EQ(r.status, c.status) << c.command << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.command << "\n" << r.output;
    }
}

}  // namespace
