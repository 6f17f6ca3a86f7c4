// The core packages' data files: every text that the code reports has the length the code
// reports it with, and the record types lie as the records the code returns.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>

#include "cores/common/config_records.h"
#include "cores/core_utility/utility_internal.h"
#include "cores/family_constant/family_constant_texts.h"
#include "cores/impl_select/impl_select_texts.h"
#include "cores/pipeline_stage/pipeline_stage_texts.h"
#include "cores/stage_config/stage_config_texts.h"
#include "platform/engine/data_files/data_file.h"

namespace {

namespace T = nelto::cores::core_utility_detail::text_length;

const std::string kCores = std::string(NELTO_SOURCE_DIR) + "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/";

// Every constant of `file` named in `lengths` is there and has that length.
void expect_text_lengths(const std::string& file, const std::map<std::string, int32_t>& lengths) {
    const auto unit = nelto::engine::load_unit(kCores + file, file);
    size_t found = 0;
    for (const auto& c : unit.constants) {
        const auto expected = lengths.find(c.name);
        if (expected == lengths.end()) continue;
        ++found;
        EXPECT_EQ(int32_t(c.value.bytes.size()), expected->second) << file << ": " << c.name;
    }
    EXPECT_EQ(found, lengths.size()) << file << ": a text is missing";
}

TEST(CorePackageData, UtilityTextsHaveTheirFixedLengths) {
    expect_text_lengths("p_1837083571.didat",
                        {{"bit_string_warning", T::bit_string_warning},
                         {"string_to_bits_error", T::string_to_bits_error},
                         {"logic_to_bits_error", T::logic_to_bits_error},
                         {"operand_type_warning", T::operand_type_warning},
                         {"add_mode_warning", T::add_mode_warning},
                         {"select_legacy_warning", T::select_legacy_warning},
                         {"select_unknown_warning", T::select_unknown_warning},
                         {"yes_no_warning", T::yes_no_warning},
                         {"no_yes_warning", T::no_yes_warning},
                         {"no_yes_alt_warning", T::no_yes_alt_warning},
                         {"family_code_note", T::family_code_note},
                         {"family_unknown_note", T::family_unknown_note},
                         {"division_by_zero", T::division_by_zero},
                         {"quotient_overflow", T::quotient_overflow},
                         {"result_overflow", T::result_overflow},
                         {"invalid_base", T::invalid_base},
                         {"invalid_modulus", T::invalid_modulus},
                         {"random_range", T::random_range},
                         {"mem_open_failure", T::mem_open_failure},
                         {"mem_read_failure", T::mem_read_failure},
                         {"mem_write_note", T::mem_write_note},
                         {"mem_write_open_failure", T::mem_write_open_failure},
                         {"mem_size_failure", T::mem_size_failure},
                         {"width_failure", T::width_failure},
                         {"width_warning", T::width_warning},
                         {"character_warning", T::character_warning},
                         {"bool_true_text", 4},
                         {"bool_false_text", 5},
                         {"base_default", 19},
                         {"family_template", 20},
                         {"code_template", 13}});
}

// name_NN (NN from 1, `digits` wide) for each text of a numbered list.
void add_numbered(std::map<std::string, int32_t>& lengths, const char* name, int digits,
                  const nelto::cores::package_text* texts, int count) {
    for (int k = 1; k < count; ++k) {
        std::string number = std::to_string(k);
        number.insert(0, size_t(digits) - number.size(), '0');
        lengths[std::string(name) + "_" + number] = texts[k].length;
    }
}

TEST(CorePackageData, StageConfigTextsHaveTheirFixedLengths) {
    namespace S = nelto::cores::stage_config_texts;
    std::map<std::string, int32_t> lengths = {{"map_too_many", S::map_too_many.length},
                                              {"pair_warning", S::pair_warning.length},
                                              {"note_c0", S::count_note[0].length},
                                              {"note_c1", S::count_note[1].length},
                                              {"note_c2", S::count_note[2].length},
                                              {"note_c3", S::count_note[3].length},
                                              {"count_overflow", S::count_overflow.length}};
    add_numbered(lengths, "check", 2, S::check, 14);
    expect_text_lengths("p_2147798235.didat", lengths);
}

TEST(CorePackageData, ImplSelectTextsHaveTheirFixedLengths) {
    namespace I = nelto::cores::impl_select_texts;
    std::map<std::string, int32_t> lengths = {{"count_overflow", I::count_overflow.length}};
    add_numbered(lengths, "check", 1, I::check, 8);
    expect_text_lengths("p_0914797037.didat", lengths);
}

TEST(CorePackageData, FamilyConstantTextHasItsFixedLength) {
    expect_text_lengths("p_3381355550.didat",
                        {{"strict_limit_error", nelto::cores::family_constant_texts::strict_limit_error.length}});
}

TEST(CorePackageData, PipelineStageTextsHaveTheirFixedLengths) {
    namespace P = nelto::cores::pipeline_stage_texts;
    std::map<std::string, int32_t> lengths = {{"error_prefix", P::error_prefix.length},
                                              {"warning_prefix", P::warning_prefix.length},
                                              {"unsupported_family", P::unsupported_family.length},
                                              {"width_connector", P::width_connector.length},
                                              {"map_too_many", P::map_too_many.length},
                                              {"width_overflow", P::width_overflow.length},
                                              {"count_overflow", P::count_overflow.length}};
    add_numbered(lengths, "check", 2, P::check, 42);
    expect_text_lengths("p_1433929353.didat", lengths);
}

// A record type of a data file: its size and each field's name and offset.
void expect_record(const std::string& file, const std::string& type, size_t size,
                   const std::vector<std::pair<std::string, size_t>>& fields) {
    const auto unit = nelto::engine::load_unit(kCores + file, file);
    for (const auto& t : unit.types) {
        if (t.name != type) continue;
        EXPECT_EQ(t.type->byte_size(), size) << file << ": " << type;
        ASSERT_EQ(t.type->fields.size(), fields.size()) << file << ": " << type;
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(t.type->fields[i].name, fields[i].first) << file << ": " << type;
            EXPECT_EQ(t.type->fields[i].offset, fields[i].second) << file << ": " << type << "." << fields[i].first;
        }
        return;
    }
    ADD_FAILURE() << file << ": no type " << type;
}

TEST(CorePackageData, RecordTypesLieAsTheCodeReturnsThem) {
    using namespace nelto::cores;
    const std::vector<std::pair<std::string, size_t>> counts = {{"c0", offsetof(resource_counts, c0)},
                                                                {"c1", offsetof(resource_counts, c1)},
                                                                {"c2", offsetof(resource_counts, c2)},
                                                                {"c3", offsetof(resource_counts, c3)}};
    const std::vector<std::pair<std::string, size_t>> map = {{"count", offsetof(stage_map, count)},
                                                             {"flags", offsetof(stage_map, flags)}};
    for (const char* file : {"p_2147798235.didat", "p_0914797037.didat"}) {
        expect_record(file, "stage_map", sizeof(stage_map), map);
        expect_record(file, "resource_counts", sizeof(resource_counts), counts);
    }
    expect_record("p_2147798235.didat", "stage_split", sizeof(stage_split),
                  {{"total", offsetof(stage_split, total)}, {"tree", offsetof(stage_split, tree)},
                   {"first", offsetof(stage_split, first)}, {"rest", offsetof(stage_split, rest)}});
    expect_record("p_2147798235.didat", "stage_pair", sizeof(stage_pair),
                  {{"tree", offsetof(stage_pair, tree)}, {"first", offsetof(stage_pair, first)}});
    expect_record("p_0914797037.didat", "width_limit_record", sizeof(width_limit_record),
                  {{"low", offsetof(width_limit_record, low)}, {"high", offsetof(width_limit_record, high)}});
    expect_record("p_1433929353.didat", "wide_stage_map", sizeof(wide_stage_map),
                  {{"count", offsetof(wide_stage_map, count)}, {"flags", offsetof(wide_stage_map, flags)}});
    expect_record("p_1433929353.didat", "resource_counts", sizeof(resource_counts), counts);
}

}  // namespace
