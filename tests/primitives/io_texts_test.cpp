// Every report text of the I/O buffers, the oscillator and the DDR register has the length the
// code reports it with: the data files declare each as string(1 to n) and hold exactly n
// characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/data_files/data_file.h"

namespace {

struct Text {
    const char* unit;
    const char* constant;
    int32_t length;
};

const Text kTexts[] = {
    {"a_1525108159_2393828108", "capacitance_failure", 87},
    {"a_1525108159_2393828108", "delay_value_failure", 88},
    {"a_1525108159_2393828108", "delay_choice_failure", 87},
    {"a_3341709158_0094846637", "capacitance_failure", 87},
    {"a_2731667551_2081602106", "period_failure", 89},
    {"a_3321449454_0621957688", "alignment_heading", 25},
    {"a_3321449454_0621957688", "alignment_name", 15},
    {"a_3321449454_0621957688", "alignment_unit_name", 6},
    {"a_3321449454_0621957688", "alignment_expected_text", 41},
    {"a_3321449454_0621957688", "alignment_expected_values", 16},
    {"a_3321449454_0621957688", "sr_style_heading", 25},
    {"a_3321449454_0621957688", "sr_style_name", 8},
    {"a_3321449454_0621957688", "sr_style_unit_name", 6},
    {"a_3321449454_0621957688", "sr_style_expected_text", 41},
    {"a_3321449454_0621957688", "sr_style_expected_values", 16},
};

TEST(PrimitiveTextsTest, EveryTextHasItsLength) {
    for (const auto& t : kTexts) {
        const std::string path = std::string(NELTO_SOURCE_DIR) +
                                 "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/" + t.unit + ".didat";
        const auto unit = nelto::engine::load_unit(path, path);
        const nelto::engine::ObjectDecl* found = nullptr;
        for (const auto& c : unit.constants)
            if (c.name == t.constant) found = &c;
        ASSERT_NE(found, nullptr) << t.unit << " " << t.constant;
        ASSERT_TRUE(found->type->is_array()) << t.constant;
        EXPECT_EQ(found->type->range.length(), t.length) << t.unit << " " << t.constant;
        EXPECT_EQ(found->value.bytes.size(), size_t(t.length)) << t.unit << " " << t.constant;
    }
}

}  // namespace
