// The lookup-table data files: the committed files are the generator's output, the contents
// of the units of a family differ, and every unit's image has its code unit's layout.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"
#include "tools/lut_contents/lut_contents.h"

namespace {

namespace gen = nelto::tools::lut_contents;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string("(missing)");
}

TEST(LutContents, CommittedDataFilesAreTheGeneratorsOutput) {
    const auto files = gen::data_files();
    ASSERT_EQ(files.size(), 159u);
    for (const auto& f : files)
        EXPECT_EQ(read_file(std::string(NELTO_SOURCE_DIR) + "/" + f.path), f.text)
            << f.path << " differs from the generator's output: run lut_contents <repository root>";
}

TEST(LutContents, FamiliesHaveTheirUnitCountsAndDistinctTablesThatDependOnTheInputs) {
    const std::map<std::string, size_t> counts = {
        {"lut_1_input", 1},  {"lut_2_input", 7},  {"lut_3_input", 25},
        {"lut_4_input", 37}, {"lut_5_input", 26}, {"lut_6_input", 53},
        {"lut_6_input_dual_output", 10},
    };
    std::map<std::string, std::set<uint64_t>> seen;
    std::map<std::string, size_t> units;
    std::set<std::string> names;
    for (const auto& u : gen::all_units()) {
        ++units[u.family.name];
        EXPECT_TRUE(names.insert(u.unit).second) << u.unit;
        EXPECT_TRUE(seen[u.family.name].insert(u.contents).second) << "repeated contents in " << u.unit;
        const int read = 1 << u.family.inputs;
        const uint64_t read_mask = read == 64 ? ~0ull : (1ull << read) - 1;
        EXPECT_NE(u.contents & read_mask, 0u) << u.unit;
        EXPECT_NE(u.contents & read_mask, read_mask) << u.unit;
    }
    EXPECT_EQ(units, counts);
}

// Every unit of a family runs its code unit's code with the code unit's offsets, so their
// images must be laid out alike.
TEST(LutContents, EveryUnitHasItsCodeUnitsLayout) {
    std::map<std::string, nelto::engine::Layout> code_layouts;
    for (const auto& f : gen::data_files()) {
        const auto unit = nelto::engine::load_unit(std::string(NELTO_SOURCE_DIR) + "/" + f.path, f.path);
        EXPECT_EQ(unit.name, f.unit);
        const auto layout = nelto::engine::compute_layout(unit);
        const std::string family = unit.entity;
        if (!code_layouts.count(family)) {
            code_layouts[family] = layout;
            continue;
        }
        const auto& code = code_layouts[family];
        EXPECT_EQ(layout.image_size, code.image_size) << f.unit;
        ASSERT_EQ(layout.items.size(), code.items.size()) << f.unit;
        for (size_t k = 0; k < layout.items.size(); ++k) {
            EXPECT_EQ(layout.items[k].name, code.items[k].name) << f.unit;
            EXPECT_EQ(layout.items[k].offset, code.items[k].offset) << f.unit << " " << layout.items[k].name;
        }
    }
    EXPECT_EQ(code_layouts.size(), 7u);
}

}  // namespace
