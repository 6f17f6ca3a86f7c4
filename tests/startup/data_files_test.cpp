// The program and its data: where the data files and the files they name are found, and what
// happens when they are not where they should be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using program_run::read_text;
using program_run::Result;
using program_run::run_in;
using program_run::write_text;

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

// A data file edited after the build so that it no longer lays out as its unit's code was
// compiled: the program refuses it before anything runs, naming the file, the line and the first
// item that differs (the edits that once ran wrong or crashed: the testbench's delay constant
// retyped, a type added to std_logic_1164, a block RAM's message text shortened and its memory's
// range changed).
TEST(DataRoot, DataFilesThatNoLongerMatchTheCodeAreRefused) {
    const fs::path root = fs::temp_directory_path() / ("nelto_edited_" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "vesk", root / "vesk", fs::copy_options::recursive);
    const std::string design = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/";
    const std::string testbench = design + "work/a_2609954029_3212880686.didat";
    const std::string logic = "vesk/precompiled.exe.sim/ieee/p_2592010699.didat";
    const std::string block_ram = design + "dolmin/a_3489060177_1501512296.didat";
    const struct {
        const char* what;
        std::string file;
        std::string find, replace;
        int line;
        std::string message;  // after "<file>:<line>: "
    } cases[] = {
        {"a time constant retyped", testbench, "name = \"k\"\ntype = \"time\"\nvalue = \"10 ns\"",
         "name = \"k\"\ntype = \"integer\"\nvalue = 10", 79, "'k': the unit's code was compiled against another layout"},
        {"a type added", logic, "[[types]]\nname = \"std_logic\"",
         "[[types]]\nname = \"extra\"\ntype = \"bit\"\n\n[[types]]\nname = \"std_logic\"", 22,
         "'extra': the unit's code was compiled against another layout"},
        {"a message text shortened", block_ram, "or NO_CHANGE.\"", "\"", 777,
         "'check_write_mode_a_text': the unit's code was compiled against another layout"},
        {"a memory range changed", block_ram, "array(8191 downto 0)", "array(4095 downto 0)", 11,
         "'data_memory_type': the unit's code was compiled against another layout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = root / c.file;
        const std::string original = read_text(file);
        const size_t at = original.find(c.find);
        ASSERT_NE(at, std::string::npos);
        write_text(file, std::string(original).replace(at, c.find.size(), c.replace));
        const Result r = run_in(root, "--stop-time=10ns");
        write_text(file, original);
        EXPECT_EQ(r.exit_code, 2) << r.out;
        EXPECT_NE(r.out.find(c.file + ":" + std::to_string(c.line) + ": " + c.message), std::string::npos) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    // Untouched, the copy runs.
    EXPECT_EQ(run_in(root, "--stop-time=10ns").exit_code, 0);
    fs::remove_all(root);
}

// Data files are read ahead on several threads, the largest first; when two are faulty the
// one reported is still the one the elaboration asks for first, every time: here the top sheet
// rather than the processor system's netlist it holds (the largest file, read first).
TEST(DataRoot, OfTwoFaultyDataFilesTheOneElaboratedFirstIsReported) {
    const fs::path root = fs::temp_directory_path() / ("nelto_two_faults_" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "vesk", root / "vesk", fs::copy_options::recursive);
    const std::string design = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/";
    const std::string top_sheet = design + "a_1059125696_3212880686.didat";
    const std::string processor = design + "a_0815902788_0632001823.didat";
    for (const std::string& file : {top_sheet, processor}) std::ofstream(root / file, std::ios::app) << "bogus = [\n";
    const std::string text = read_text(root / top_sheet);  // the fault is on its last line
    const std::string expected = "nelto_sim: error: " + top_sheet + ":" +
                                 std::to_string(std::count(text.begin(), text.end(), '\n')) + ": TOML syntax error";
    for (int run = 0; run < 3; ++run) {
        const Result r = run_in(root, "--stop-time=10ns");
        EXPECT_EQ(r.exit_code, 2) << r.out;
        EXPECT_EQ(r.out.rfind(expected, 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    fs::remove_all(root);
}

}  // namespace
