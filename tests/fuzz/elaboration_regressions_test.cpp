// The elaboration fuzzer's regression inputs, each elaborated under the fuzzer's fixed top:
// every one elaborates or is refused with a data-file error (an elaboration call may also end
// the run with its report), and none crashes or leaks (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "fuzz/elaboration_harness.h"

namespace {

using nelto::fuzz::Outcome;

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ElaborationFuzzRegressions, EveryInputElaboratesOrIsRefused) {
    struct Expected {
        Outcome outcome;
        const char* message;  // a piece of the refusal
        bool reads = true;    // false: refused as its file is read, before elaboration
    };
    const std::map<std::string, Expected> expected = {
        {"unit.didat", {Outcome::elaborated, ""}},
        // Its in port has no initial value: the top must associate it.
        {"port_modes.didat", {Outcome::elaborated, ""}},
        {"in_port_from_out_port.didat",
         {Outcome::refused,
          ":15: 'd': a port of mode in cannot be associated with 'o', a port of mode out of this unit"}},
        {"in_port_left_open.didat",
         {Outcome::refused, ":10: 'd': instance leaf: a port of mode in without a default value cannot be left open"}},
        {"self_instance.didat",
         {Outcome::refused, "'again': instance :fz_top:dut:again: of unit fz_unit would contain itself"}},
        {"own_call_past_table.didat",
         {Outcome::refused, "the registered subprogram table has 2 entries, the data file declares 1000"}},
        {"package_call_past_table.didat",
         {Outcome::refused, "position 999 is not in the subprogram table of fz_pkg (2 entries)"}},
        {"wrong_signature.didat", {Outcome::refused, "does not fit entry 0 of the subprogram table of fz_unit"}},
        {"call_result_to_missing_parameter.didat",
         {Outcome::refused, ":8: 'width': an elaboration call gives a parameter of instance leaf, but "
                            "unit fz_leaf has no parameter of this name"}},
        {"wait_unknown_package.didat", {Outcome::refused, "unknown package 'no_pkg' (not registered)"}},
        {"own_call_with_a_package_image.didat",
         {Outcome::refused, ":12: 'args': argument 1: the unit's own subprogram takes the unit's own image "
                            "(\"self\"), not the image of 'fz_pkg'",
          false}},
    };
    const auto directory = std::filesystem::path(NELTO_SOURCE_DIR) / "tests/fixtures/elaboration_fuzz_regressions";
    std::size_t named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto result = nelto::fuzz::elaborate_under_fixed_top(read_text(entry.path()), NELTO_SOURCE_DIR);
        if (result.outcome == Outcome::refused) {
            EXPECT_FALSE(result.message.empty());
        }
        const auto it = expected.find(name);
        if (it == expected.end()) continue;
        ++named;
        EXPECT_EQ(result.outcome, it->second.outcome) << result.message;
        EXPECT_NE(result.message.find(it->second.message), std::string::npos) << result.message;
        EXPECT_EQ(result.read, it->second.reads) << "a seed reads as a unit and goes to elaboration unless it is "
                                                    "refused as it is read";
    }
    EXPECT_EQ(named, expected.size());
}

// The fuzzer counts the inputs that went to elaboration: text that is not a unit's data file
// does not.
TEST(ElaborationFuzzRegressions, TextThatIsNotAUnitDoesNotGoToElaboration) {
    for (const char* text : {"", "format = 1\n", "[[ports]\n"}) {
        const auto result = nelto::fuzz::elaborate_under_fixed_top(text, NELTO_SOURCE_DIR);
        EXPECT_FALSE(result.read) << text;
        EXPECT_EQ(result.outcome, Outcome::refused) << text;
    }
}

}  // namespace
