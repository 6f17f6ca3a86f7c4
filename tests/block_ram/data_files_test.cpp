// The generated files in the repository are the generator's, and the data files hold every
// text at the length the model's code reads it with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "block_ram/text_layout.h"
#include "platform/engine/data_files/data_file.h"
#include "tools/block_ram_gen/generated_files.h"
#include "tools/block_ram_gen/program.h"
#include "tools/block_ram_gen/unit_spec.h"

namespace {

namespace T = nelto::block_ram::texts;
namespace gen = nelto::block_ram_gen;

std::string repository_file(const std::string& path) {
    std::ifstream in(std::string(NELTO_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GeneratedFiles, MatchTheGenerator) {
    const auto files = gen::generated_files();
    // 16 data files, 16 instantiations, 16 initialisation files, the registration header, the
    // test units and their initialisation file.
    EXPECT_EQ(files.size(), 16u * 3 + 1 + gen::test_units().size() + 1);
    for (const auto& f : files)
        EXPECT_TRUE(repository_file(f.path) == f.text)
            << f.path << " differs from the generator's text: run build/tools/block_ram_gen/block_ram_gen .";
}

// The length of a string constant's value in a data file.
int32_t text_length(const nelto::engine::UnitData& unit, const std::string& name) {
    for (const auto& c : unit.constants)
        if (c.name == name) return int32_t(c.value.bytes.size());
    ADD_FAILURE() << unit.name << " has no constant " << name;
    return -1;
}

TEST(GeneratedFiles, TextsHaveTheirLengths) {
    auto units = gen::design_units();
    for (const auto& u : gen::test_units()) units.push_back(u);
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        const auto unit = nelto::engine::load_unit(std::string(NELTO_SOURCE_DIR) + "/" + u.data_file, u.data_file);
        const std::pair<std::string, int32_t> lengths[] = {
            {"check_write_mode_a_text", T::check_write_mode_a.total()},
            {"check_write_mode_b_text", T::check_write_mode_b.total()},
            {"check_collision_check_text", T::check_collision_check.total()},
            {"check_collision_handling_text", T::check_collision_handling.total()},
            {"check_set_reset_priority_a_text", T::check_set_reset_priority_a.total()},
            {"check_set_reset_priority_b_text", T::check_set_reset_priority_b.total()},
            {"geometry_mismatch_text", T::geometry_mismatch_length},
            {"init_file_open_text", T::init_file_open_length},
            {"attribute_warning_text", T::attribute_warning_length},
            {"write_mode_text_1", T::write_mode_lengths[0]},
            {"write_mode_text_2", T::write_mode_lengths[1]},
            {"write_mode_text_3", T::write_mode_lengths[2]},
            {"collision_check_text_1", T::collision_check_lengths[0]},
            {"collision_check_text_4", T::collision_check_lengths[3]},
            {"collision_handling_text", T::collision_handling_length},
            {"no_init_file_value", T::no_init_file_length},
            {"block_comment_close_marker", T::marker_length},
            {"update_mode_text_5", T::update_mode_text_5_length},
            {"report_check_text_long", T::report_check_long_length},
        };
        const gen::Naming& n = gen::naming(u.names);
        for (const auto& [name, length] : lengths) EXPECT_EQ(text_length(unit, n(name)), length) << name;
        for (int m = 1; m <= 8; ++m)
            EXPECT_EQ(text_length(unit, "collision_message_" + std::to_string(m)),
                      T::fixed_length(T::collision_messages[size_t(m - 1)]))
                << "message " << m;
    }
}

// The lengths of the parameter-check and collision messages, piece by piece as the model builds them.
TEST(GeneratedFiles, MessagePiecesAsTheModelBuildsThem) {
    EXPECT_EQ(T::check_write_mode_a.header, 26);
    EXPECT_EQ(T::check_write_mode_a.name, 14);
    EXPECT_EQ(T::check_collision_check.name, 21);
    EXPECT_EQ(T::check_collision_handling.name, 12);
    EXPECT_EQ(T::check_write_mode_b.expected, 41);
    EXPECT_EQ(T::check_collision_check.expected, 80);
    EXPECT_EQ(T::check_collision_handling.expected, 62);
    EXPECT_EQ(T::check_write_mode_a.legal, 38);
    EXPECT_EQ(T::check_write_mode_a.model, 10);
    // Message 1: F39 F20 F1 F95 F53 F7 F31 F7 F23; the others as the report's table.
    const int32_t fixed_totals[8] = {39 + 20 + 1 + 95 + 53 + 7 + 31 + 7 + 23,  38 + 20 + 1 + 101 + 53 + 7 + 31 + 7 + 23,
                                     38 + 20 + 1 + 33 + 7 + 64 + 7 + 11 + 118, 39 + 20 + 1 + 33 + 7 + 69 + 118,
                                     39 + 20 + 1 + 33 + 7 + 69 + 101,          38 + 20 + 1 + 33 + 7 + 64 + 7 + 11 + 118,
                                     39 + 20 + 1 + 33 + 7 + 69 + 118,          39 + 20 + 1 + 33 + 7 + 69 + 101};
    int fixed_pieces = 0;
    for (int m = 0; m < 8; ++m) {
        EXPECT_EQ(T::fixed_length(T::collision_messages[size_t(m)]), fixed_totals[m]) << "message " << m + 1;
        for (const auto& p : T::collision_messages[size_t(m)]) fixed_pieces += p.kind == T::Piece::fixed && p.length > 0;
    }
    EXPECT_EQ(fixed_pieces, 64);
    EXPECT_EQ(T::attribute_warning_length, 264);
}

// The design's initialisation files are 32-character names under the data root (their
// contents are the processor's firmware, checked by the processor tests); the test program's
// files have names of the same length and use every form of the file.
TEST(GeneratedFiles, InitialisationFilesOfTheDesignAndTheTestProgram) {
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(gen::design_init_file_name(k).size(), 32u) << gen::design_init_file_name(k);
        const std::string name = gen::test_program_file_name(k);
        EXPECT_EQ(name.size(), 32u) << name;
        const std::string text = repository_file(name);
        EXPECT_NE(text.find("\n@00001000\n"), std::string::npos) << name;
        EXPECT_NE(text.find("\n@00000000\n"), std::string::npos) << name;
        EXPECT_NE(text.find("\n/*\n"), std::string::npos) << name;
        EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    }
}

}  // namespace
