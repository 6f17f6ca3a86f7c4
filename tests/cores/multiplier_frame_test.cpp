// The multiplier configuration package's frame: its subprogram table as registered, its data
// file (codes, texts and record types) against the code, and the family classes that the other
// tests of the package rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "cores/core_utility/core_utility_package.h"
#include "cores/multiplier_config/message_texts.h"
#include "engine/qni_services.h"
#include "engine/tables.h"
#include "multiplier_test_support.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/data_files/data_file.h"

using namespace mult_test;
namespace texts = nelto::cores::multiplier_config::detail::texts;

namespace {

const std::string kDataFile = std::string(NELTO_SOURCE_DIR) +
                              "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/p_1705937335.didat";

nelto::engine::UnitData data_file() { return nelto::engine::load_unit(kDataFile, "p_1705937335.didat"); }

// The 63 subprograms in the data file's numbering.
const std::vector<qni_subprogram> kExpectedTable = {
    reinterpret_cast<qni_subprogram>(mc::build_mult_config),
    reinterpret_cast<qni_subprogram>(mc::std_logic_is_one),
    reinterpret_cast<qni_subprogram>(mc::mult_ceil_log2),
    reinterpret_cast<qni_subprogram>(mc::floor_log2),
    reinterpret_cast<qni_subprogram>(mc::embedded_block_grid),
    reinterpret_cast<qni_subprogram>(mc::partial_product_count),
    reinterpret_cast<qni_subprogram>(mc::adder_tree_depth3),
    reinterpret_cast<qni_subprogram>(mc::automatic_latency_entry),
    reinterpret_cast<qni_subprogram>(mc::automatic_latency),
    reinterpret_cast<qni_subprogram>(mc::assign_operand_ports),
    reinterpret_cast<qni_subprogram>(mc::a_block_count),
    reinterpret_cast<qni_subprogram>(mc::b_block_count),
    reinterpret_cast<qni_subprogram>(mc::embedded_rows),
    reinterpret_cast<qni_subprogram>(mc::embedded_cols),
    reinterpret_cast<qni_subprogram>(mc::embedded_structure_code),
    reinterpret_cast<qni_subprogram>(mc::embedded_part_widths),
    reinterpret_cast<qni_subprogram>(mc::single_remainder),
    reinterpret_cast<qni_subprogram>(mc::double_remainder),
    reinterpret_cast<qni_subprogram>(mc::lut_mult_tree_depth),
    reinterpret_cast<qni_subprogram>(mc::dsp_pipeline_latency),
    reinterpret_cast<qni_subprogram>(mc::structure_depth_by_kind),
    reinterpret_cast<qni_subprogram>(mc::constant_trailing_zeros_kcm),
    reinterpret_cast<qni_subprogram>(mc::constant_redundant_leading),
    reinterpret_cast<qni_subprogram>(mc::constant_is_zero),
    reinterpret_cast<qni_subprogram>(mc::constant_is_power_of_two),
    reinterpret_cast<qni_subprogram>(mc::constant_resize_string),
    reinterpret_cast<qni_subprogram>(mc::constant_significant_width),
    reinterpret_cast<qni_subprogram>(mc::constant_trailing_zeros),
    reinterpret_cast<qni_subprogram>(mc::kcm_address_bits),
    reinterpret_cast<qni_subprogram>(mc::round_up_multiple_int),
    reinterpret_cast<qni_subprogram>(mc::ceil_divide_int),
    reinterpret_cast<qni_subprogram>(mc::mod_or_divisor),
    reinterpret_cast<qni_subprogram>(mc::stage_count_select),
    reinterpret_cast<qni_subprogram>(mc::constant_low_one_run),
    reinterpret_cast<qni_subprogram>(mc::constant_product_table),
    reinterpret_cast<qni_subprogram>(mc::constant_product_rom),
    reinterpret_cast<qni_subprogram>(mc::counter_carry_position),
    reinterpret_cast<qni_subprogram>(mc::carry_event_count),
    reinterpret_cast<qni_subprogram>(mc::greedy_power_count),
    reinterpret_cast<qni_subprogram>(mc::kcm_product_width),
    reinterpret_cast<qni_subprogram>(mc::check_kcm_memory_option),
    reinterpret_cast<qni_subprogram>(mc::bit_length30),
    reinterpret_cast<qni_subprogram>(mc::bit_vector_significant_width),
    reinterpret_cast<qni_subprogram>(mc::logic_vector_to_char_string),
    reinterpret_cast<qni_subprogram>(mc::config_max),
    reinterpret_cast<qni_subprogram>(mc::bit_vector_product),
    reinterpret_cast<qni_subprogram>(mc::int_to_bit_vector),
    reinterpret_cast<qni_subprogram>(mc::select_vector),
    reinterpret_cast<qni_subprogram>(mc::select_if),
    reinterpret_cast<qni_subprogram>(mc::select_if_one),
    reinterpret_cast<qni_subprogram>(mc::constant_string_to_bits),
    reinterpret_cast<qni_subprogram>(mc::bits_to_char_string),
    reinterpret_cast<qni_subprogram>(mc::memory_depth_round),
    reinterpret_cast<qni_subprogram>(mc::lut_mult_cost),
    reinterpret_cast<qni_subprogram>(mc::embedded_grid_count),
    reinterpret_cast<qni_subprogram>(mc::remainder_lut_cost),
    reinterpret_cast<qni_subprogram>(mc::embedded_mult_count),
    reinterpret_cast<qni_subprogram>(mc::constant_width_or),
    reinterpret_cast<qni_subprogram>(mc::resource_lut_count),
    reinterpret_cast<qni_subprogram>(mc::resource_embedded_total),
    reinterpret_cast<qni_subprogram>(mc::resource_memory_count),
    reinterpret_cast<qni_subprogram>(mc::estimate_resources),
    reinterpret_cast<qni_subprogram>(mc::embedded_mult_geometry),
};

TEST(MultiplierFrame, RegistersItsDataFileAndThe63EntryTableInOrder) {
    MultBench bench;
    const auto& registered = nelto::engine::engine().units.at("tamrelcorelib_p_1705937335");
    ASSERT_NE(registered.subprograms, nullptr);
    EXPECT_EQ(registered.subprograms, mc::subprogram_table_entries());
    const qni_table_header* header = qni::table_header_of(registered.subprograms);
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->length, 63u);
    ASSERT_EQ(kExpectedTable.size(), 63u);
    for (size_t i = 0; i < kExpectedTable.size(); ++i) EXPECT_EQ(registered.subprograms[i], kExpectedTable[i]) << i;
    EXPECT_EQ(data_file().subprogram_count, 63);
    EXPECT_EQ(std::set<qni_subprogram>(kExpectedTable.begin(), kExpectedTable.end()).size(), 63u);
}

TEST(MultiplierFrame, CodesAndLimitsOfTheDataFile) {
    MultBench bench;
    const char* image = bench.image();
    const auto at = [&](std::size_t offset) {
        int32_t v;
        std::memcpy(&v, image + offset, sizeof v);
        return v;
    };
    EXPECT_EQ(at(ML::const_kind_lut), kLut);
    EXPECT_EQ(at(ML::const_kind_embedded), kEmbedded);
    EXPECT_EQ(at(ML::const_kind_constant), kConstant);
    EXPECT_EQ(at(ML::const_option_embedded_and_luts), kEmbeddedAndLuts);
    EXPECT_EQ(at(ML::const_option_embedded_only), kEmbeddedOnly);
    EXPECT_EQ(at(ML::const_code_false), 0);  // the repairs write 0
    EXPECT_EQ(at(ML::const_code_true), 1);
    EXPECT_EQ(at(ML::const_kcm_lut_tables), kLutTables);
    EXPECT_EQ(at(ML::const_kcm_block_tables), kBlockTables);
    EXPECT_EQ(at(ML::const_kcm_embedded), kKcmEmbedded);
    EXPECT_EQ(at(ML::const_kcm_option_four), kKcmOptionFour);
    EXPECT_EQ(at(ML::const_lut_table_option), at(ML::const_kcm_lut_tables));
    EXPECT_EQ(at(ML::const_structure_single), kSingle);
    EXPECT_EQ(at(ML::const_structure_one_extra), kOneExtra);
    EXPECT_EQ(at(ML::const_structure_two_extra), kTwoExtra);
    EXPECT_EQ(at(ML::const_max_latency), 30);
    EXPECT_EQ(at(ML::const_latency_mask_base), 1 << 30);
    EXPECT_EQ(at(ML::const_internal_product_width), 128);
    for (std::size_t offset : {ML::const_trace_switch_a, ML::const_trace_switch_b, ML::const_trace_switch_c})
        EXPECT_EQ(image[offset], 0);
}

// Every text the code reports has, in the data file, the length the code gives it; every other
// string constant of the file is one the code does not report as a text.
TEST(MultiplierFrame, EveryTextHasTheLengthTheCodeReportsItWith) {
    std::map<std::string, int32_t> expected;
    for (const auto& t : texts::all) expected.emplace(t.name, t.text.length);
    EXPECT_EQ(expected.size(), std::size(texts::all));
    const auto unit = data_file();
    std::set<std::string> seen;
    for (const auto& c : unit.constants) {
        if (!c.type->is_array() || c.type->scalar != nelto::engine::ScalarKind::character) continue;
        const auto it = expected.find(c.name);
        ASSERT_NE(it, expected.end()) << c.name << " is a text the code never reports";
        EXPECT_EQ(int32_t(c.value.bytes.size()), it->second) << c.name;
        seen.insert(c.name);
    }
    EXPECT_EQ(seen.size(), expected.size()) << "a text of the code is missing from the data file";
    // The texts lie where the layout says.
    MultBench bench;
    for (const auto& t : texts::all) {
        const auto decl = std::find_if(unit.constants.begin(), unit.constants.end(),
                                       [&](const auto& c) { return c.name == t.name; });
        ASSERT_NE(decl, unit.constants.end());
        EXPECT_EQ(std::string(bench.image() + t.text.offset, size_t(t.text.length)),
                  std::string(decl->value.bytes.begin(), decl->value.bytes.end()))
            << t.name;
    }
}

// The data file's record types lay their fields out as the code's structs do.
TEST(MultiplierFrame, RecordTypesMatchTheStructs) {
    MultBench bench;
    struct Case {
        std::size_t type;
        std::size_t size;
        std::vector<std::size_t> offsets;
    };
    const Case cases[] = {
        {ML::type_mult_config,
         sizeof(mult_config),
         {offsetof(mult_config, a_width), offsetof(mult_config, a_type), offsetof(mult_config, b_width),
          offsetof(mult_config, b_type), offsetof(mult_config, int_param_4), offsetof(mult_config, int_param_5),
          offsetof(mult_config, mult_kind), offsetof(mult_config, resource_option),
          offsetof(mult_config, pipelined_flag_a), offsetof(mult_config, pipelined_flag_b),
          offsetof(mult_config, plain_flag), offsetof(mult_config, latency), offsetof(mult_config, kcm_memory_option),
          offsetof(mult_config, coefficient), offsetof(mult_config, parallel_kind_flag),
          offsetof(mult_config, embedded_fit_flag), offsetof(mult_config, int_param_16)}},
        {ML::type_embedded_geometry, sizeof(embedded_geometry), {0, 4, 8, 12, 16}},
        {ML::type_operand_ports, sizeof(operand_ports), {0, 4, 8, 12, offsetof(operand_ports, swapped)}},
        {ML::type_block_grid, sizeof(block_grid), {0, 4, 8}},
        {ML::type_part_widths, sizeof(part_widths), {0, 4, 8, 12}},
        {ML::type_single_remainder_record, sizeof(single_remainder_record), {0, 4, 8, 12, 16, 20, 24, 28}},
        {ML::type_double_remainder_record,
         sizeof(double_remainder_record),
         {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52}},
        {ML::type_mult_resources, sizeof(mult_resources), {0, 4, 8, 12}},
    };
    for (const Case& c : cases) {
        const auto* t = reinterpret_cast<const qni_type*>(bench.image() + c.type);
        SCOPED_TRACE(t->name);
        ASSERT_EQ(t->kind, QNI_TYPE_RECORD);
        EXPECT_EQ(std::size_t(t->size), c.size);
        ASSERT_EQ(std::size_t(t->field_count), c.offsets.size());
        for (size_t i = 0; i < c.offsets.size(); ++i) EXPECT_EQ(std::size_t(t->field_offsets[i]), c.offsets[i]) << i;
    }
    const auto* config = reinterpret_cast<const qni_type*>(bench.image() + ML::type_mult_config);
    const vector_bounds coefficient = qni_record_get_element_type(config, 13)->bounds;
    EXPECT_TRUE(core_test::same_bounds(coefficient, vector_bounds{1, 64, 1, 64}));
}

// The families the other tests use, and the classes they stand for.
TEST(MultiplierFrame, TestFamiliesFallIntoTheirClasses) {
    MultBench bench;
    namespace cu = nelto::cores::core_utility;
    struct Case {
        const char* family;
        int32_t three_groups, by_base, two_groups, g_alias, f;
        bool any_group, list_09;
    };
    const Case cases[] = {
        {kFamilyT1, 1, 0, 1, 0, 0, true, false},   {kFamilyB, 2, 2, 0, 0, 0, true, true},
        {kFamilyG, 0, 0, 2, 0, 0, true, false},    {kFamilyH, 0, 0, 0, 1, 0, false, false},
        {kFamilyF, 0, 0, 0, 0, 1, false, false},   {kFamilyNone, 0, 0, 0, 0, 0, false, false},
        {"kelvar5", 2, 1, 0, 0, 0, true, true},
    };
    char* u = bench.utility();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const Str f(c.family);
        EXPECT_EQ(cu::family_class_three_groups(u, f.p(), f.b()), c.three_groups);
        EXPECT_EQ(cu::family_class_by_base(u, f.p(), f.b()), c.by_base);
        EXPECT_EQ(cu::family_class_two_groups(u, f.p(), f.b()), c.two_groups);
        EXPECT_EQ(cu::family_class_g_alias(u, f.p(), f.b()), c.g_alias);
        EXPECT_EQ(cu::family_class_f(u, f.p(), f.b()), c.f);
        EXPECT_EQ(cu::family_in_any_group(u, f.p(), f.b()) != 0, c.any_group);
        EXPECT_EQ(cu::family_in_list_09(u, f.p(), f.b()) != 0, c.list_09);
    }
}

}  // namespace
