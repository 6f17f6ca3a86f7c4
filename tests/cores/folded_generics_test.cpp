// The IP cores' generics folded into their code (widths, types, add mode, wiring, latency) against
// edited copies of their data files, run through the program: a value other than the code's is
// refused before anything runs, naming the data file, the line and the generic, exit code 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using program_run::line_of;
using program_run::read_text;
using program_run::Result;
using program_run::write_text;

Result run_in(const fs::path& directory) { return program_run::run_in(directory, "--stop-time=10ns"); }

const std::string kLibrary = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/";
std::string file_of(const char* unit) { return kLibrary + "a_" + unit + "_3212880686.didat"; }

std::string generic(const char* name, const std::string& type, const std::string& value) {
    return "{ name = \"" + std::string(name) + "\", type = \"" + type + "\", value = " + value + " }";
}
std::string integer(const char* name, int value) { return generic(name, "integer", std::to_string(value)); }

struct Edit {
    const char* unit;
    std::string find, replace;
};

TEST(FoldedGenerics, DataFilesGivingOtherValuesThanTheCodeAreRefused) {
    const fs::path root = fs::temp_directory_path() / ("nelto_folded_generics_" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "vesk", root / "vesk", fs::copy_options::recursive);
    const char* counter_2_body = "1893393360";
    const char* counter_2_adder = "2514406809";
    // The body's elaboration call that gives its adder the add mode.
    const std::string set_down = "[[elaborate]]\ntable = \"own\"\nposition = 1\nsignature = \"i(p,b)\"";
    const struct {
        const char* what;
        std::vector<Edit> edits;
        const char* unit;  // the file named, and the text whose line it names
        std::string at;
        std::string message;  // after "<file>:<line>: "
    } cases[] = {
        {"counter 2 made 8 bits wide, body and adder alike",
         {{counter_2_body, integer("c_width", 16), integer("c_width", 8)},
          {counter_2_adder, integer("c_a_width", 16), integer("c_a_width", 8)},
          {counter_2_adder, integer("c_b_width", 16), integer("c_b_width", 8)},
          {counter_2_adder, integer("c_out_width", 16), integer("c_out_width", 8)},
          {counter_2_adder, integer("c_high_bit", 15), integer("c_high_bit", 7)}},
         counter_2_body, integer("c_width", 8),
         "'c_width': the unit's code is compiled for c_width = 16, the data file gives 8"},
        {"counter 2's adder alone", {{counter_2_adder, integer("c_b_width", 16), integer("c_b_width", 8)}},
         counter_2_adder, integer("c_b_width", 8),
         "'c_b_width': the unit's code is compiled for c_b_width = 16, the data file gives 8"},
        {"counter 2's clear no longer wired", {{counter_2_body, integer("c_has_sclr", 1), integer("c_has_sclr", 0)}},
         counter_2_body, integer("c_has_sclr", 0),
         "'c_has_sclr': the unit's code is compiled for c_has_sclr = 1, the data file gives 0"},
        {"counter 1 counting down: its body gives the adding adder another add mode",
         {{"1854973088", integer("c_count_mode", 0), integer("c_count_mode", 1)}}, "1854973088", set_down,
         "'c_add_mode': instance adder of unit tamrelcorelib_a_1941026106_3212880686 is given c_add_mode = 1 here, "
         "its code is compiled for c_add_mode = 0"},
        {"adder/subtractor 2 in the subtract mode", {{"1103054423", integer("c_add_mode", 2), integer("c_add_mode", 1)}},
         "1103054423", integer("c_add_mode", 1),
         "'c_add_mode': the unit's code is compiled for c_add_mode = 2, the data file gives 1"},
        {"adder/subtractor 1's operands unsigned", {{"2846414582", integer("c_a_type", 0), integer("c_a_type", 1)}},
         "2846414582", integer("c_a_type", 1),
         "'c_a_type': the unit's code is compiled for c_a_type = 0, the data file gives 1"},
        {"adder/subtractor 1's register without its clock enable",
         {{"2061725686", generic("c_has_ce", "boolean", "true"), generic("c_has_ce", "boolean", "false")}},
         "2061725686", generic("c_has_ce", "boolean", "false"),
         "'c_has_ce': the unit's code is compiled for c_has_ce = true, the data file gives false"},
        {"adder/subtractor 1's shell 17 bits wide",
         {{"2787882258", integer("c_out_width", 16), integer("c_out_width", 17)}}, "2787882258",
         integer("c_out_width", 17), "'c_out_width': the unit's code is compiled for c_out_width = 16, the data file gives 17"},
        {"the multiplier with two register stages", {{"2196066563", integer("c_latency", 1), integer("c_latency", 2)}},
         "2196066563", integer("c_latency", 2),
         "'c_latency': the unit's code is compiled for c_latency = 1, the data file gives 2"},
        {"the multiplier's operand b unsigned", {{"2196066563", integer("c_b_type", 0), integer("c_b_type", 1)}},
         "2196066563", integer("c_b_type", 1),
         "'c_b_type': the unit's code is compiled for c_b_type = 0, the data file gives 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<fs::path, std::string>> originals;
        for (const Edit& e : c.edits) {
            const fs::path file = root / file_of(e.unit);
            const std::string text = read_text(file);
            originals.emplace_back(file, text);
            const size_t at = text.find(e.find);
            ASSERT_NE(at, std::string::npos) << e.find;
            write_text(file, std::string(text).replace(at, e.find.size(), e.replace));
        }
        const std::string named = read_text(root / file_of(c.unit));
        const Result r = run_in(root);
        for (auto it = originals.rbegin(); it != originals.rend(); ++it) write_text(it->first, it->second);
        EXPECT_EQ(r.exit_code, 2) << r.out;
        EXPECT_EQ(r.out, "nelto_sim: error: " + file_of(c.unit) + ":" + std::to_string(line_of(named, c.at)) + ": " +
                             c.message + "\n");
    }
    // Untouched, the copy runs.
    EXPECT_EQ(run_in(root).exit_code, 0);
    fs::remove_all(root);
}

}  // namespace
