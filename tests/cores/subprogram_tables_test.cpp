// The core packages' subprogram tables: every subprogram at its position, and calls that the
// engine makes through the tables while it elaborates a unit.
#include <gtest/gtest.h>

#include "core_test_values.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/family_constant/family_constant_package.h"
#include "cores/impl_select/core_impl_select_package.h"
#include "cores/pipeline_stage/pipeline_stage_package.h"
#include "cores/stage_config/core_stage_config_package.h"
#include "engine/tables.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/layout/layout.h"

using namespace core_test;
namespace cu = nelto::cores::core_utility;

namespace {

struct Entry {
    int position;
    const void* function;
};

template <class F>
Entry at(int position, F f) {
    return {position, reinterpret_cast<const void*>(f)};
}

// The registered table of `unit` has `length` entries, and each listed function at its position.
void expect_table(const char* unit, int length, const std::vector<Entry>& entries) {
    const auto& e = nelto::engine::engine();
    const auto& registration = e.units.at(unit);
    ASSERT_NE(registration.subprograms, nullptr) << unit;
    ASSERT_EQ(int(qni::table_header_of(registration.subprograms)->length), length) << unit;
    for (const Entry& x : entries)
        EXPECT_EQ(reinterpret_cast<const void*>(registration.subprograms[x.position]), x.function)
            << unit << " position " << x.position;
}

TEST(CoreSubprogramTables, EverySubprogramAtItsPosition) {
    CoreBench c;
    expect_table("tamrelcorelib_p_1837083571", 108,
                 {at(0, cu::x_mask), at(1, cu::string_to_logic_vector), at(2, cu::logic_string_to_vector_zero_fill),
                  at(3, cu::logic_string_to_vector), at(4, cu::string_to_vector_width),
                  at(5, cu::string_to_vector_zero_fill), at(6, cu::string_to_bits), at(7, cu::bit_to_logic),
                  at(8, cu::char_to_logic), at(9, cu::logic_vector_to_bits), at(10, cu::vector_image),
                  at(11, cu::logic_to_bit), at(12, cu::logic_to_char), at(13, cu::int_image),
                  at(14, cu::x_vector_aggregate), at(15, cu::logic_bit_string), at(16, cu::vector_image_n),
                  at(17, cu::to_x01_code), at(18, cu::negate_vector), at(19, cu::signed_vector_to_int),
                  at(20, cu::int_to_bits), at(21, cu::unsigned_vector_to_int), at(22, cu::int_text),
                  at(23, cu::bool_image), at(24, cu::digits_for_value), at(25, cu::int_to_digit_string),
                  at(26, cu::int_to_hex_string), at(27, cu::hex_digit_count), at(28, cu::bits_to_hex_string),
                  at(29, cu::hex_string_to_vector), at(30, cu::bits_for_count), at(31, cu::bits_for_value),
                  at(32, cu::ceil_log2), at(33, cu::core_min), at(34, cu::core_max), at(35, cu::ceil_quarter),
                  at(36, cu::ceil_divide), at(37, cu::int_quotient), at(38, cu::round_up_to_multiple),
                  at(39, cu::pseudo_random_step), at(40, cu::pseudo_random_next), at(41, cu::random_bit_vector),
                  at(42, cu::random_bits), at(43, cu::nth_char_position), at(44, cu::to_lower_string),
                  at(45, cu::to_upper_string), at(46, cu::strings_equal), at(47, cu::equal_ignore_case),
                  at(48, cu::family_derives_from), at(49, cu::family_table_match),
                  at(50, cu::equal_length_ignore_case), at(51, cu::family_in_list_17), at(52, cu::base_family_name),
                  at(53, cu::family_in_any_group), at(54, cu::base_family_is_b), at(55, cu::base_family_is_a),
                  at(56, cu::base_family_in_list), at(57, cu::family_in_pair_b), at(58, cu::family_in_list_16),
                  at(59, cu::family_in_pair_a), at(60, cu::family_in_pair_a_alias), at(61, cu::family_in_group_four),
                  at(62, cu::family_in_list_15), at(63, cu::family_in_list_14), at(64, cu::family_not_in_list),
                  at(65, cu::family_in_list_13), at(66, cu::family_in_list_12), at(67, cu::family_in_list_11),
                  at(68, cu::family_class_three_groups), at(69, cu::family_class_by_base),
                  at(70, cu::base_family_in_list_alias), at(71, cu::family_class_two_groups),
                  at(72, cu::family_in_list_16_alias), at(73, cu::family_class_g), at(74, cu::family_class_g_alias),
                  at(75, cu::family_class_f), at(76, cu::family_class_e), at(77, cu::family_in_list_10),
                  at(78, cu::family_class_d), at(79, cu::family_in_list_09), at(80, cu::family_class_c),
                  at(81, cu::family_class_b), at(82, cu::family_class_a), at(83, cu::family_in_list_08),
                  at(84, cu::family_in_list_07), at(85, cu::family_in_list_06), at(86, cu::family_in_list_05),
                  at(87, cu::family_in_list_04), at(88, cu::family_in_list_03), at(89, cu::family_in_list_02),
                  at(90, cu::family_in_list_01), at(91, cu::right_justify_string), at(92, cu::read_mem_init_file),
                  at(93, cu::write_mem_init_file), at(94, cu::has_x_bit), at(95, cu::has_zero_bit),
                  at(96, cu::x_vector), at(97, cu::zero_vector), at(98, cu::decode_no_yes_code_alt),
                  at(99, cu::decode_no_yes_code), at(100, cu::decode_yes_no_code), at(101, cu::decode_select_code),
                  at(102, cu::decode_add_mode), at(103, cu::decode_operand_type), at(104, cu::family_name_code),
                  at(105, cu::control_combination_code), at(106, cu::lut_inputs_for_family),
                  at(107, cu::select_init_vector)});
    namespace sc = nelto::cores::core_stage_config;
    expect_table("tamrelcorelib_p_2147798235", 5,
                 {at(0, sc::check_stage_config_params), at(1, sc::estimate_stage_resources), at(2, sc::build_stage_map),
                  at(3, sc::split_pipeline_stages), at(4, sc::pipeline_stage_pair)});
    namespace is = nelto::cores::core_impl_select;
    expect_table("tamrelcorelib_p_0914797037", 7,
                 {at(0, is::width_limits), at(1, is::default_width_limits), at(2, is::check_impl_select_params),
                  at(3, is::stage_count_record_map), at(4, is::stage_count_record_split),
                  at(5, is::estimate_impl_resources), at(6, is::impl_select_condition)});
    namespace fc = nelto::cores::family_constant;
    expect_table("tamrelcorelib_p_3381355550", 7,
                 {at(0, fc::family_value_by_base_a), at(1, fc::family_value_by_base_b),
                  at(2, fc::family_value_by_base_and_flag), at(3, fc::family_value_by_class),
                  at(4, fc::family_operand_limit), at(5, fc::family_value_by_class_or_base),
                  at(6, fc::family_operand_limit_strict)});
    namespace ps = nelto::cores::pipeline_stage;
    expect_table("tamrelcorelib_p_1433929353", 8,
                 {at(0, ps::build_wide_stage_map), at(1, ps::estimate_pipeline_resources),
                  at(2, ps::check_pipeline_params), at(3, ps::value_if_all_one), at(4, ps::value_if_enabled),
                  at(5, ps::is_two), at(6, ps::int_max), at(7, ps::operand_output_width)});
}

// A unit whose elaboration calls reach the packages' subprograms through their tables.
const char* kCaller = R"d(format = 1
unit = "fx_core_caller"
kind = "architecture"
source = "fx_core_caller.vhd"
[[constants]]
name = "log2"
type = "integer"
value = 0
[[constants]]
name = "image"
type = "string(1 to 3)"
value = "   "
[[constants]]
name = "class_d"
type = "integer"
value = 0
[[constants]]
name = "limit"
type = "integer"
value = 0
[[constants]]
name = "two"
type = "boolean"
value = false
[[elaborate]]
table = "tamrelcorelib_p_1837083571"
position = 32
signature = "i(p,i)"
args = [{ image = "tamrelcorelib_p_1837083571" }, { int = 1025 }]
result = { constant = "log2" }
result_type = "integer"
[[elaborate]]
table = "tamrelcorelib_p_1837083571"
position = 13
signature = "a(p,o,i)"
args = [{ image = "tamrelcorelib_p_1837083571" }, { int = -12 }]
result = { constant = "image" }
result_type = "string(1 to 3)"
[[elaborate]]
table = "tamrelcorelib_p_1837083571"
position = 78
signature = "i(p,a)"
args = [{ image = "tamrelcorelib_p_1837083571" }, { string = "nonesuch" }]
result = { constant = "class_d" }
result_type = "integer"
[[elaborate]]
table = "tamrelcorelib_p_3381355550"
position = 4
signature = "i(p,a)"
args = [{ image = "tamrelcorelib_p_3381355550" }, { string = "kelvar7" }]
result = { constant = "limit" }
result_type = "integer"
[[elaborate]]
table = "tamrelcorelib_p_1433929353"
position = 5
signature = "b(p,i)"
args = [{ image = "tamrelcorelib_p_1433929353" }, { int = 2 }]
result = { constant = "two" }
result_type = "boolean"
[[elaborate]]
table = "tamrelcorelib_p_1837083571"
position = 100
signature = "b(p,i)"
args = [{ image = "tamrelcorelib_p_1837083571" }, { int = 9 }]
)d";

TEST(CoreSubprogramTables, ElaborationCallsReachThePackagesThroughTheirTables) {
    CoreBench c;
    c.bench.add_unit(kCaller);
    c.bench.elaborate("fx_core_caller");
    char* top = c.bench.image("");
    const auto& layout = nelto::engine::engine().layout_of("fx_core_caller");
    const auto constant = [&](const char* name) {
        return top + layout.find(nelto::engine::LayoutItem::Kind::constant, name)->offset;
    };
    EXPECT_EQ(*reinterpret_cast<int32_t*>(constant("log2")), 11);
    EXPECT_EQ(std::string(constant("image"), 3), "-12");
    EXPECT_EQ(*reinterpret_cast<int32_t*>(constant("class_d")), 1);
    EXPECT_EQ(*reinterpret_cast<int32_t*>(constant("limit")), 25);
    EXPECT_EQ(*reinterpret_cast<uint8_t*>(constant("two")), 1);
    // The decoder's warning comes out during elaboration, with the instance's path.
    ASSERT_EQ(c.reports().size(), 1u);
    EXPECT_EQ(c.reports()[0].severity, severity_warning);
}

}  // namespace
