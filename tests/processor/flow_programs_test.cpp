// The flow's programs as commands: their exit status (0 done, 1 bad input or a file that cannot
// be read or written, 2 bad command line) and the message that names the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "elf_fixture.h"
#include "tests/support/hostile_files.h"

namespace {

using test_files::quoted;
using test_files::run_command;

const std::string kSplit = IMAGE_SPLIT_PATH, kConvert = NETLIST_CONVERT_PATH;
const std::string kBoundary = std::string(NELTO_SOURCE_DIR) + "/processor/flow/vindarelle_nelto_boundary.didat";

struct Case {
    std::string what;
    std::string command;
    int status;
    std::string message;
};

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto r = run_command(c.command);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << c.command << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << c.command << "\n" << r.output;
    }
}

// A program of `bytes` bytes of code at address 0.
std::string program_file(const test_files::HostileInputs& files, const std::string& name, uint32_t bytes) {
    const auto elf = elf_fixture::elf_file({{".text", 0, bytes, true, 0x13}});
    return files.text(name, std::string(elf.begin(), elf.end())).string();
}

TEST(FlowPrograms, ExitStatusAndMessages) {
    const std::string missing = (std::filesystem::temp_directory_path() / "no_such_program.elf").string();
    expect_cases({
        {"no arguments", kSplit, 2, "usage: image_split <program.elf> <output directory> [<program name>]"},
        {"a missing program", kSplit + " " + missing + " out", 1,
         "image_split: " + missing + ": cannot open the program file: No such file or directory"},
        {"not a program", kSplit + " " + std::string(NELTO_SOURCE_DIR) + "/processor/firmware/main.c out", 1,
         "main.c: not an ELF file"},
        {"too few arguments", kConvert + " a b", 2, "usage: netlist_convert"},
        {"a missing netlist", kConvert + " " + missing + " " + kBoundary + " . x y", 1,
         "netlist_convert: " + missing + ": cannot open the synthesis result"},
        {"a missing boundary file", kConvert + " x " + missing + " . x y", 1,
         "netlist_convert: " + missing + ": cannot open the boundary file"},
    });
}

// Inputs that are not regular files, or larger than the bound, are refused before they are read:
// neither program waits on a FIFO or reads a device without end.
TEST(FlowPrograms, RefuseInputsThatAreNotRegularFilesOrTooLarge) {
    const test_files::HostileInputs files("nelto_flow_inputs");
    const std::string out = quoted((files.dir / "out").string());
    const struct {
        std::string what, path, problem;
    } inputs[] = {
        {"a FIFO", files.fifo.string(), "it is a FIFO"},
        {"a link to /dev/zero", files.zero.string(), "it is a character device"},
        {"a directory", files.dir.string(), "it is a directory"},
    };
    std::vector<Case> cases;
    for (const auto& in : inputs) {
        cases.push_back({"program: " + in.what, kSplit + " " + quoted(in.path) + " " + out, 1,
                         "image_split: " + in.path + ": cannot open the program file: " + in.problem});
        cases.push_back({"netlist: " + in.what, kConvert + " " + quoted(in.path) + " " + kBoundary + " . x y", 1,
                         "netlist_convert: " + in.path + ": cannot open the synthesis result: " + in.problem});
        cases.push_back({"boundary: " + in.what, kConvert + " x " + quoted(in.path) + " . x y", 1,
                         "netlist_convert: " + in.path + ": cannot open the boundary file: " + in.problem});
    }
    const std::string huge_program = files.sized("huge.elf", (uint64_t{16} << 20) + 1).string();
    const std::string huge_netlist = files.sized("huge.json", (uint64_t{256} << 20) + 1).string();
    cases.push_back({"a program larger than the bound", kSplit + " " + quoted(huge_program) + " " + out, 1,
                     huge_program + ": cannot open the program file: it has 16777217 bytes, more than the 16777216"});
    cases.push_back({"a netlist larger than the bound", kConvert + " " + quoted(huge_netlist) + " " + kBoundary + " . x y",
                     1, huge_netlist + ": cannot open the synthesis result: it has 268435457 bytes, more than the 268435456"});
    expect_cases(cases);
    EXPECT_FALSE(std::filesystem::exists(files.dir / "out")) << "nothing is written for a refused program";
}

// Every file is written or the program fails naming it: an output that is not a regular file, a
// directory that cannot be made, and a write that fails (here past the file size limit).
TEST(FlowPrograms, ImageSplitReportsEveryFileItCannotWrite) {
    const test_files::HostileInputs files("nelto_flow_outputs");
    // 200 words: each initialisation file has about 650 bytes, more than the size limit below (one
    // block of 512 bytes) and less than a file stream writes at once, so only the close can fail.
    const std::string program = quoted(program_file(files, "p.elf", 800));
    const auto out = files.dir / "out";
    std::filesystem::create_directories(out / "imem_slice_03.hex");
    ::mkfifo((out / "imem_slice_05.hex").c_str(), 0600);
    const std::string not_a_directory = files.text("plain", "").string();
    expect_cases({
        {"an initialisation file that is a directory", kSplit + " " + program + " " + quoted(out.string()), 1,
         (out / "imem_slice_03.hex").string() + ": cannot write the file: it is a directory"},
        {"an output directory that is a file", kSplit + " " + program + " " + quoted(not_a_directory), 1,
         not_a_directory + ": cannot write imem_slice_00.hex into it: it is not a directory"},
        {"writes past the file size limit",
         "sh -c \"trap '' XFSZ; ulimit -f 1; exec " + kSplit + " " + program + " " +
             quoted((files.dir / "limited").string()) + "\"",
         1, (files.dir / "limited" / "imem_slice_00.hex").string() + ": cannot write the file: File too large"},
    });
    std::filesystem::remove_all(out / "imem_slice_03.hex");
    expect_cases({{"an initialisation file that is a FIFO", kSplit + " " + program + " " + quoted(out.string()), 1,
                   (out / "imem_slice_05.hex").string() + ": cannot write the file: it is a FIFO"}});
    std::filesystem::remove(out / "imem_slice_05.hex");
    expect_cases({{"a directory with a space in its name", kSplit + " " + program + " " + quoted((out / "a b").string()),
                   0, ""}});
    const auto text = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(text(out / "a b" / "imem_slice_04.hex"), text(out / "imem_slice_04.hex"));
    EXPECT_GT(text(out / "a b" / "imem_slice_15.hex").size(), 600u);
}

// The program name goes into every file's heading line: a name that would break it is a bad
// command line, and nothing is written.
TEST(FlowPrograms, ImageSplitRefusesAProgramNameThatBreaksTheHeading) {
    const test_files::HostileInputs files("nelto_flow_names");
    const std::string program = quoted(program_file(files, "p.elf", 16));
    const std::string out = quoted((files.dir / "out").string());
    const std::string newline_file = program_file(files, "fw\n@0\n3", 16);
    expect_cases({
        {"a line break", kSplit + " " + program + " " + out + " \"$(printf 'fw\\n@00000000\\n3 3')\"", 2,
         "image_split: program name 'fw?@00000000?3 3': the control character 0x0a"},
        {"an empty name", kSplit + " " + program + " " + out + " ''", 2, "image_split: the program name is empty"},
        {"a file name with a line break, the default name", kSplit + " " + quoted(newline_file) + " " + out, 2,
         "image_split: program name 'fw?@0?3': the control character 0x0a"},
    });
    EXPECT_FALSE(std::filesystem::exists(files.dir / "out"));
    expect_cases({{"quotes, spaces and a semicolon", kSplit + " " + program + " " + out + " \"it's a; \\\"test\\\"\"", 0, ""}});
    std::ifstream first(files.dir / "out" / "imem_slice_00.hex");
    std::string heading, program_line;
    std::getline(first, heading);
    std::getline(first, program_line);
    EXPECT_EQ(program_line, "// Program it's a; \"test\", split by tools/processor_flow/image_split; do not edit.");
}

}  // namespace
