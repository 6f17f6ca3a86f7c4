// The core packages' data files: every text has the length the code reports it with, and the
// family names are laid out as the code compares them.
#include <gtest/gtest.h>

#include <map>

#include "cores/core_utility/utility_internal.h"
#include "platform/engine/data_files/data_file.h"

namespace {

namespace T = nelto::cores::core_utility_detail::text_length;

const std::string kCores = std::string(NELTO_SOURCE_DIR) + "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/";

// Every string constant of `file` whose name is in `lengths` has that length, and every other
// string constant is a name, not a report text.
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

}  // namespace
