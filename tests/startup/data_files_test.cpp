// The program and its data: where the data files and the files they name are found, and what
// happens when they are not where they should be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// A block RAM's initialisation file is taken by its real path: a symbolic link in the data root
// may lead to a file elsewhere in it, not out of it (the file is then not opened: a warning that
// says why, the model's error, and an all-'0' memory).
TEST(DataRoot, AnInitialisationFileLinkedFromOutsideIsNotRead) {
    const fs::path base = fs::temp_directory_path() / ("nelto_linked_" + std::to_string(::getpid()));
    const fs::path root = base / "root";
    const fs::path init_files = fs::path(NELTO_SOURCE_DIR) / "vesk/bram_init";
    fs::create_directories(root / "kept");
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "vesk", root / "vesk", fs::copy_options::recursive);
    fs::copy(init_files, base / "outside");
    const std::string name = "vesk/bram_init/imem_slice_00.hex";
    fs::copy_file(root / name, root / "kept" / "imem_slice_00.hex");
    const struct {
        const char* what;
        fs::path target;
        int exit_code;
        std::string output;  // a piece of what is printed; empty: no file error
    } cases[] = {
        {"a link to a file outside the data root", base / "outside" / "imem_slice_00.hex", 1,
         "STD.TEXTIO.FILE_OPEN: \"" + name + "\" not opened: through a symbolic link it leads outside the data root"},
        {"a link to a file inside the data root", root / "kept" / "imem_slice_00.hex", 0, ""},
        {"a link to a directory outside, the files in it", base / "outside", 1,
         "STD.TEXTIO.FILE_OPEN: \"" + name + "\" not opened: through a symbolic link it leads outside the data root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "vesk/bram_init");
        fs::copy(init_files, root / "vesk/bram_init");
        if (fs::is_directory(c.target)) {
            fs::remove_all(root / "vesk/bram_init");
            fs::create_directory_symlink(c.target, root / "vesk/bram_init");
        } else {
            fs::remove(root / name);
            fs::create_symlink(c.target, root / name);
        }
        const Result r = run_in(root, "--stop-time=10ns");
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
        if (c.output.empty())
            EXPECT_EQ(r.out.find("Cannot open the memory initialisation file"), std::string::npos) << r.out;
        else
            EXPECT_NE(r.out.find(c.output), std::string::npos) << r.out;
    }
    fs::remove_all(base);
}

using Edits = std::vector<std::pair<std::string, std::string>>;  // find, replace

// A copy of the design's data files (vesk/) in a new directory of the temporary one.
fs::path copy_of_the_data(const std::string& name) {
    const fs::path root = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "vesk", root / "vesk", fs::copy_options::recursive);
    return root;
}

// Makes each edit of `text` at the first place its `find` appears; false (and a test failure
// naming it) where one does not appear.
bool make_edits(std::string& text, const Edits& edits) {
    for (const auto& [find, replace] : edits) {
        const size_t at = text.find(find);
        if (at == std::string::npos) {
            ADD_FAILURE() << "not in the file: " << find;
            return false;
        }
        text.replace(at, find.size(), replace);
    }
    return true;
}

// One edit of a copy of the design's data files (of the first place `find` appears) that the
// program must refuse before anything runs, naming the file, the line and the item.
struct RefusedEdit {
    const char* what;
    std::string file;
    std::string find, replace;
    int line;
    std::string message;  // after "<file>:<line>: "
    Edits more = {};  // further edits of the file
};

// Makes each edit on a copy of vesk/ (alone), runs the program there and expects exit 2 with one
// line naming the file and line; the untouched copy then runs.
void expect_edits_refused(const std::string& copy_name, const std::vector<RefusedEdit>& edits) {
    const fs::path root = copy_of_the_data(copy_name);
    for (const auto& c : edits) {
        SCOPED_TRACE(c.what);
        const fs::path file = root / c.file;
        const std::string original = read_text(file);
        std::string edited = original;
        Edits edits = {{c.find, c.replace}};
        edits.insert(edits.end(), c.more.begin(), c.more.end());
        ASSERT_TRUE(make_edits(edited, edits));
        write_text(file, edited);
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

const std::string kDesign = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/";

// A data file edited after the build so that it no longer lays out as its unit's code was
// compiled: the program refuses it before anything runs, naming the file, the line and the first
// item that differs (the edits that once ran wrong or crashed: the testbench's delay constant
// retyped, a type added to std_logic_1164, a block RAM's message text shortened and its memory's
// range changed).
TEST(DataRoot, DataFilesThatNoLongerMatchTheCodeAreRefused) {
    const std::string testbench = kDesign + "work/a_2609954029_3212880686.didat";
    const std::string logic = "vesk/precompiled.exe.sim/ieee/p_2592010699.didat";
    const std::string block_ram = kDesign + "dolmin/a_3489060177_1501512296.didat";
    expect_edits_refused(
        "nelto_edited",
        {
            {"a time constant retyped", testbench, "name = \"k\"\ntype = \"time\"\nvalue = \"10 ns\"",
             "name = \"k\"\ntype = \"integer\"\nvalue = 10", 79, "'k': the unit's code was compiled against another layout"},
            {"a type added", logic, "[[types]]\nname = \"std_logic\"",
             "[[types]]\nname = \"extra\"\ntype = \"bit\"\n\n[[types]]\nname = \"std_logic\"", 22,
             "'extra': the unit's code was compiled against another layout"},
            {"a message text shortened", block_ram, "or NO_CHANGE.\"", "\"", 777,
             "'check_write_mode_a_text': the unit's code was compiled against another layout"},
            {"a memory range changed", block_ram, "array(8191 downto 0)", "array(4095 downto 0)", 11,
             "'data_memory_type': the unit's code was compiled against another layout"},
        });
}

// An elaboration call that does not fit the subprogram it calls is refused before it is made:
// an image argument that is not the callee's package (the callee would read another unit's image
// at its own offsets), a first argument that is no image at all or an image in a later place (the
// callee would read its unit's objects at offsets from a constant, or an image as a constant), in
// the event counter's adder and in the multiplier, a name that is no unit at all, a result type
// that is not its target's.
TEST(DataRoot, ElaborationCallsThatDoNotFitTheirCalleeAreRefused) {
    const std::string adder = kDesign + "tamrelcorelib/a_1103054423_3212880686.didat";
    const std::string multiplier = kDesign + "tamrelcorelib/a_2196066563_3212880686.didat";
    const std::string utility = "tamrelcorelib_p_1837083571";
    const std::string image_line = "  { image = \"" + utility + "\" },\n  { param = \"c_add_mode\" },";
    const std::string wanted = "'args': argument 1: a subprogram of package '" + utility + "' takes that package's image, ";
    const std::string own = "'args': argument 1: the unit's own subprogram takes the unit's own image (\"self\") here, ";
    expect_edits_refused(
        "nelto_calls",
        {
            {"a constant's address for the package's image", adder, "  { image = \"" + utility + "\" },",
             "  { constant = \"a_type_decoded\", address = true },", 232,
             "'args': argument 1: a subprogram of package '" + utility +
                 "' takes that package's image here, not the address of 'a_type_decoded'"},
            {"a constant's address for the unit's own image", adder,
             "  { image = \"self\" },\n  { param = \"c_a_width\" },",
             "  { constant = \"a_type_decoded\", address = true },\n  { param = \"c_a_width\" },", 265,
             own + "not the address of 'a_type_decoded'"},
            {"the multiplier: a constant's address for its package's image", multiplier,
             "  { image = \"tamrelcorelib_p_1705937335\" },", "  { constant = \"config\", address = true },", 93,
             "'args': argument 1: a subprogram of package 'tamrelcorelib_p_1705937335' takes that package's image "
             "here, not the address of 'config'"},
            {"the multiplier: a constant's address for its own image", multiplier,
             "  { image = \"self\" },\n  { param = \"c_latency\" },",
             "  { constant = \"stage_count\", address = true },\n  { param = \"c_latency\" },", 121,
             own + "not the address of 'stage_count'"},
            {"the multiplier: a parameter for its own image", multiplier,
             "  { image = \"self\" },\n  { param = \"c_latency\" },", "  { param = \"c_a_width\" },\n  { param = \"c_latency\" },",
             121, own + "not parameter 'c_a_width'"},
            {"the multiplier: its own image in a later place", multiplier,
             "  { image = \"self\" },\n  { param = \"c_a_width\" },", "  { image = \"self\" },\n  { image = \"self\" },",
             133,
             "'args': argument 2: only argument 1 passes an image, the callee's own; here the subprogram takes an "
             "integer (i)"},
            {"another package's image", adder, image_line,
             "  { image = \"tamrelcorelib_p_3381355550\" },\n  { param = \"c_add_mode\" },", 254,
             wanted + "not the image of 'tamrelcorelib_p_3381355550'"},
            {"the unit's own image", adder, image_line, "  { image = \"self\" },\n  { param = \"c_add_mode\" },", 254,
             wanted + "not the unit's own image (\"self\")"},
            {"an image that is no unit", adder, image_line, "  { image = \"nopkg\" },\n  { param = \"c_add_mode\" },",
             254, wanted + "not the image of 'nopkg'"},
            {"a package that is no unit", adder,
             "table = \"" + utility + "\"\nposition = 102\nsignature = \"b(p,i)\"\nargs = [\n" + image_line,
             "table = \"nopkg\"\nposition = 102\nsignature = \"b(p,i)\"\nargs = [\n  { image = \"nopkg\" },\n"
             "  { param = \"c_add_mode\" },",
             249, "'add_mode_decoded': unknown package 'nopkg' (not registered)"},
            {"a boolean result for an enumeration", adder,
             "result = { constant = \"add_mode_decoded\" }\nresult_type = \"add_kind\"",
             "result = { constant = \"add_mode_decoded\" }\nresult_type = \"boolean\"", 258,
             "'result_type': the result's type, boolean, is not the type of 'add_mode_decoded' (add_kind)"},
        });
}

// An elaboration call's result goes into its target only as an assignment would take it: the
// multiplier's stage count declared natural and given -1, or of a range 0 to 3 and given 100, is
// refused on the call's line, naming the target and the value (it was held, and the run went on).
TEST(DataRoot, ElaborationCallResultsOutsideTheirTargetsSubtypeAreRefused) {
    const std::string multiplier = kDesign + "tamrelcorelib/a_2196066563_3212880686.didat";
    const std::string declared = "{ name = \"stage_count\", type = \"integer\", value = 0 }";
    const std::string given = "  { image = \"self\" },\n  { param = \"c_latency\" },";
    const auto declare = [&](const std::string& type) {
        return "{ name = \"stage_count\", type = \"" + type + "\", value = 0 }";
    };
    const auto give = [](const std::string& value) { return "  { image = \"self\" },\n  { int = " + value + " },"; };
    const std::string refused = "'stage_count': the call's result does not fit constant 'stage_count': ";
    expect_edits_refused(
        "nelto_results",
        {
            {"natural given -1", multiplier, declared, declare("natural"), 116,
             refused + "-1 is outside natural (0 to 2147483647)", {{given, give("-1")}}},
            {"a range of 0 to 3 given 100", multiplier, declared, declare("integer range 0 to 3"), 116,
             refused + "100 is outside integer range 0 to 3", {{given, give("100")}}},
        });
}

// A block RAM's call that reads its initialisation file, its result_type edited to words of 256,
// 3 or 1 elements where the callee builds words of 2: the result type is part of the layout the
// unit's code was compiled against, so the edit is refused on the call's line, both layouts
// named, before any call is made. (Copied as declared, the result was read 2 MB or 8 KB past the
// 16 KB block the callee built, or held short of what the next callee reads.)
TEST(DataRoot, ElaborationCallResultsLaidOutOtherwiseThanTheirCalleeBuildsThemAreRefused) {
    const std::string block_ram = kDesign + "dolmin/a_3489060177_1501512296.didat";
    const std::string declared = "result_type = \"init_file_contents_type\"";
    const auto words_of = [](int elements) {
        return "array(8191 downto 0) of std_logic_vector(" + std::to_string(elements - 1) + " downto 0)";
    };
    const auto refused = [](int elements) {
        const std::string result = "the result of subprogram 16 of the unit's own table (array(8191 downto 0) of array(";
        return "'file_contents': the unit's code was compiled against another layout: the data file has " + result +
               std::to_string(elements - 1) + " downto 0) of std_ulogic, " + std::to_string(8192 * elements) +
               " bytes) where the code has " + result + "1 downto 0) of std_ulogic, 16384 bytes)";
    };
    const std::pair<const char*, int> words[] = {{"wider words", 256}, {"words of three", 3}, {"narrower words", 1}};
    std::vector<RefusedEdit> edits;
    for (const auto& [what, elements] : words)
        edits.push_back({what, block_ram, declared, "result_type = \"" + words_of(elements) + "\"", 1307,
                         refused(elements)});
    expect_edits_refused("nelto_built", edits);
}

// The block RAM's call that fills its data memory reads the initialisation file's words without
// bounds, as the 16,384 std_logic elements its code was compiled to read: an argument of fewer
// bytes (one element short, none at all, a short literal) or of other elements (a string) is
// refused on the argument's line, before any call is made. (Passed as it stood, the callee read
// past it: the memory's last bit, or the whole memory, came from whatever followed.)
TEST(DataRoot, ElaborationCallArgumentsReadOtherwiseThanTheirCalleeReadsThemAreRefused) {
    const std::string block_ram = kDesign + "dolmin/a_3489060177_1501512296.didat";
    const std::string passed = "{ param = \"init_data\" }, { result = \"file_contents\" }]";
    const auto pass = [](const std::string& argument) { return "{ param = \"init_data\" }, " + argument + "]"; };
    const auto refused = [](const std::string& type, int bytes, const std::string& element) {
        const std::string argument = "argument 5 of subprogram 17 of the unit's own table (";
        return "'data_memory': the unit's code was compiled against another layout: the data file has " + argument +
               type + ": " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + " of " + element +
               ") where the code has " + argument + "16384 bytes of std_ulogic)";
    };
    expect_edits_refused(
        "nelto_arguments",
        {
            {"one element short", block_ram, passed, pass("{ vector = \"" + std::string(16383, '0') + "\" }"), 1319,
             refused("array(16382 downto 0) of std_ulogic", 16383, "std_ulogic")},
            {"a constant of no bytes", block_ram, passed, pass("{ constant = \"parity_memory\" }"), 1319,
             refused("array(2047 downto 0) of array(-1 downto 0) of std_ulogic", 0, "std_ulogic")},
            {"a short literal", block_ram, passed, pass("{ vector = \"0101\" }"), 1319,
             refused("array(3 downto 0) of std_ulogic", 4, "std_ulogic")},
            {"a string", block_ram, passed, pass("{ string = \"abc\" }"), 1319,
             refused("array(1 to 3) of character", 3, "character")},
            {"one element", block_ram, passed, pass("{ vector = \"0\" }"), 1319,
             refused("array(0 downto 0) of std_ulogic", 1, "std_ulogic")},
        });
}

// The block RAM's call that fills its data memory takes the initial-value vector with its bounds
// (`a`): its length is the file's to give, but its elements are read as the std_logic the code
// was compiled to read. Elements of another size or kind (the initialisation file's two-bit
// words, passed in its place with the vector in theirs; characters; integers) are refused on the
// argument's line, as are std_logic elements where a core reads characters (the adder's
// c_ainit_val). (The swapped call ran to its stop time with a memory of zeros: the processor
// never started.)
TEST(DataRoot, ElaborationCallArraysOfOtherElementsThanTheirCalleeReadsAreRefused) {
    const std::string block_ram = kDesign + "dolmin/a_3489060177_1501512296.didat";
    const std::string adder = kDesign + "tamrelcorelib/a_1103054423_3212880686.didat";
    const std::string passed = "{ param = \"init_data\" }, { result = \"file_contents\" }]";
    const auto pass = [](const std::string& argument) { return argument + ", { result = \"file_contents\" }]"; };
    const auto refused = [](const std::string& type, int bytes, const std::string& element) {
        const std::string argument = "argument 4 of subprogram 17 of the unit's own table (";
        return "'data_memory': the unit's code was compiled against another layout: the data file has " + argument +
               type + ": elements of " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + " of " +
               element + ") where the code has " + argument + "elements of 1 byte of std_ulogic)";
    };
    expect_edits_refused(
        "nelto_elements",
        {
            {"the initialisation file's words and the vector swapped", block_ram, passed,
             "{ result = \"file_contents\" }, { param = \"init_data\" }]", 1319,
             refused("array(8191 downto 0) of array(1 downto 0) of std_ulogic", 2, "std_ulogic")},
            {"a string for std_logic", block_ram, passed, pass("{ string = \"abc\" }"), 1319,
             refused("array(1 to 3) of character", 1, "character")},
            {"an integer array for std_logic", block_ram, passed,
             pass("{ vector = [1, 2, 3], type = \"array(0 to 2) of integer\" }"), 1319,
             refused("array(0 to 2) of integer", 4, "integer")},
            {"std_logic for a string", adder, "  { param = \"c_ainit_val\" },",
             "  { vector = \"0000000000000000\" },", 276,
             "'i(p,i,i,i,i,i,b,b,b,i,a,a,a,b,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i)': "
             "the unit's code was compiled against another layout: the data file has argument 12 of subprogram 2 of "
             "the unit's own table (array(15 downto 0) of std_ulogic: elements of 1 byte of std_ulogic) where the "
             "code has argument 12 of subprogram 2 of the unit's own table (elements of 1 byte of character)"},
        });
}

// The block RAM's calls that build its memories take integers from the data file: the
// initialisation file's word bits, the data and parity word counts, the parity width and its
// offset in a file word (read with a parity width of 1). Around 0 and at INTEGER's ends the run
// goes on (no word is taken, nothing copied: exit 0) or ends as the language ends it, with a
// failure that names the value the file gave (exit 1). A bound that leaves INTEGER ends it too:
// it was computed as a wrapped number (undefined behaviour), which the next check then named.
TEST(DataRoot, BlockRamIntegerArgumentsEndTheRunAsTheLanguageDoes) {
    const fs::path root = copy_of_the_data("nelto_integers");
    const fs::path block_ram = root / kDesign / "dolmin/a_3489060177_1501512296.didat";
    const std::string original = read_text(block_ram);
    const std::string file_call = "args = [{ image = \"self\" }, { constant = \"init_contents_word_bits\" }]";
    const std::string data_call = "{ int = 8192 }, { constant = \"max_data_bits\" }";
    const std::string parity_call = "{ int = 2048 }, { constant = \"max_parity_bits\" }";
    const std::string parity_offset = "{ result = \"file_contents\" }, { constant = \"max_data_bits\" }]";
    // Each argument as a function of its value: the edits of the file.
    const struct {
        const char* what;
        std::function<Edits(const std::string&)> edits;
        std::string failures[4];  // at -2^31, -1, 0, 2^31 - 1; empty: the run goes on
    } arguments[] = {
        {"the initialisation file's word bits",
         [&](const std::string& v) { return Edits{{file_call, "args = [{ image = \"self\" }, { int = " + v + " }]"}}; },
         {"integer overflow in -2147483648 - 1: -2147483649 is outside integer (-2147483648 to 2147483647)", "", "",
          "slice 2147483646 downto 0 out of range 3 downto 0"}},
        {"the data word count",
         [&](const std::string& v) {
             return Edits{{data_call, "{ int = " + v + " }, { constant = \"max_data_bits\" }"}};
         },
         {"", "", "", "index 8192 out of range 8191 downto 0"}},
        {"the data word bits",
         [&](const std::string& v) { return Edits{{data_call, "{ int = 8192 }, { int = " + v + " }"}}; },
         {"integer overflow in -2147483648 - 1: -2147483649 is outside integer (-2147483648 to 2147483647)", "", "",
          "slice 2147483646 downto 0 out of range 1 downto 0"}},
        {"the parity word count, of one bit",
         [&](const std::string& v) { return Edits{{parity_call, "{ int = " + v + " }, { int = 1 }"}}; },
         {"", "", "", "slice 2 downto 2 out of range 1 downto 0"}},
        {"the parity word bits",
         [&](const std::string& v) { return Edits{{parity_call, "{ int = 2048 }, { int = " + v + " }"}}; },
         {"", "", "", "integer overflow in 2 + 2147483647: 2147483649 is outside integer (-2147483648 to 2147483647)"}},
        {"the parity offset, of one bit",
         [&](const std::string& v) {
             return Edits{{parity_call, "{ int = 2048 }, { int = 1 }"},
                          {parity_offset, "{ result = \"file_contents\" }, { int = " + v + " }]"}};
         },
         {"slice -2147483648 downto -2147483648 out of range 1 downto 0", "slice -1 downto -1 out of range 1 downto 0",
          "slice 0 downto 0 out of range -1 downto 0",
          "integer overflow in 2147483647 + 1: 2147483648 is outside integer (-2147483648 to 2147483647)"}},
    };
    const std::string values[] = {"-2147483648", "-1", "0", "2147483647"};
    for (const auto& a : arguments) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string(a.what) + " at " + values[k]);
            std::string edited = original;
            ASSERT_TRUE(make_edits(edited, a.edits(values[k])));
            write_text(block_ram, edited);
            const Result r = run_in(root, "--stop-time=10ns");
            const std::string& failure = a.failures[k];
            EXPECT_EQ(r.exit_code, failure.empty() ? 0 : 1) << r.out;
            if (failure.empty())
                EXPECT_EQ(r.out.find("(failure)"), std::string::npos) << r.out;
            else
                EXPECT_NE(r.out.find("@0ps+0:(failure): :sim_top:dut:cpu:memory_slice_0_memory: " + failure + "\n"),
                          std::string::npos)
                    << r.out;
        }
    }
    fs::remove_all(root);
}

// Edits the compiled code reads alike are taken: the block RAM's data memory filled from a
// literal of as many std_logic elements (all '0': the run goes on, with bits 1 and 0 of every
// instruction cleared), a call of slice 12 repeated (it computes its constant again), a call
// added before the calls that build an array, and arrays passed with their bounds as literals of
// the same elements, of any length: the block RAM's initial-value vector (which a memory
// initialised from its file does not read) and the adder's c_ainit_val (the run is the same).
TEST(DataRoot, ElaborationCallEditsThatTheCodeReadsAlikeAreTaken) {
    const fs::path root = copy_of_the_data("nelto_taken");
    const std::string slice_0 = kDesign + "dolmin/a_3489060177_1501512296.didat";
    const std::string slice_12 = kDesign + "dolmin/a_0362698194_1501512296.didat";
    const std::string adder = kDesign + "tamrelcorelib/a_1103054423_3212880686.didat";
    const std::string data_bits_a = "# data bits of port A\n", data_bits_b = "# data bits of port B\n";
    const std::string slice_12_text = read_text(root / slice_12);
    const size_t from = slice_12_text.find(data_bits_a), to = slice_12_text.find(data_bits_b);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string data_bits_call = slice_12_text.substr(from, to - from);
    const struct {
        const char* what;
        std::string file, find, replace;
        bool same_run;
    } edits[] = {
        {"16,384 zeros for the initialisation file's words", slice_0,
         "{ param = \"init_data\" }, { result = \"file_contents\" }]",
         "{ param = \"init_data\" }, { vector = \"" + std::string(16384, '0') + "\" }]", false},
        {"a call repeated", slice_12, data_bits_b, data_bits_call + data_bits_b, true},
        {"a call added before the first", slice_12, "# the wider port's width",
         data_bits_call + "# the wider port's width", true},
        {"16,384 std_logic zeros for the initial-value vector", slice_0, "{ param = \"init_data\" }",
         "{ vector = \"" + std::string(16384, '0') + "\" }", true},
        {"four std_logic elements for the initial-value vector", slice_0, "{ param = \"init_data\" }",
         "{ vector = \"0101\" }", true},
        {"a string of the same characters for the adder's c_ainit_val", adder, "  { param = \"c_ainit_val\" },",
         "  { string = \"0000000000000000\" },", true},
    };
    const std::string options = "--stop-time=2us --vcd=run.vcd";
    const Result reference = run_in(root, options);
    ASSERT_EQ(reference.exit_code, 0) << reference.out;
    const std::string waveform = read_text(root / "run.vcd");
    const auto without_date = [](std::string text) { return text.erase(0, text.find("$version")); };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const std::string original = read_text(root / e.file);
        std::string edited = original;
        ASSERT_TRUE(make_edits(edited, {{e.find, e.replace}}));
        write_text(root / e.file, edited);
        const Result r = run_in(root, options);
        write_text(root / e.file, original);
        EXPECT_EQ(r.exit_code, 0) << r.out;
        EXPECT_EQ(r.out, reference.out);
        EXPECT_EQ(without_date(read_text(root / "run.vcd")) == without_date(waveform), e.same_run);
    }
    fs::remove_all(root);
}

// A netlist that breaks the language's port-mode rules is refused before anything runs: a
// child's output on an input of its parent (it would drive the testbench's reset), an input of
// a child on an output of its parent (a port that the parent may not read).
TEST(DataRoot, PortsAssociatedAgainstTheirModesAreRefused) {
    const std::string top_sheet = kDesign + "work/a_1059125696_3212880686.didat";
    expect_edits_refused(
        "nelto_modes",
        {
            {"an output on the sheet's input", top_sheet, "bit_out = \"micro_flag\"", "bit_out = \"reset\"", 400,
             "'bit_out': a port of mode out cannot be associated with 'reset', a port of mode in of this unit"},
            {"an input on the sheet's output", top_sheet, "a = \"btn_b(6)\"", "a = \"clk_out\"", 395,
             "'a': a port of mode in cannot be associated with 'clk_out', a port of mode out of this unit"},
        });
}

// Data files are read ahead on several threads, the largest first; when two are faulty the
// one reported is still the one the elaboration asks for first, every time: here the top sheet
// rather than the processor system's netlist it holds (the largest file, read first).
TEST(DataRoot, OfTwoFaultyDataFilesTheOneElaboratedFirstIsReported) {
    const fs::path root = copy_of_the_data("nelto_two_faults");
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
