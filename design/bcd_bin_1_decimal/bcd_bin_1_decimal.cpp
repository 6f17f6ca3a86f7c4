// bcd_bin_1_decimal: one BCD digit to its binary value, by the code table of its data file.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design/table_converter.h"
#include "layout/work_a_1818024431_3212880686.h"
#include "engine/unit_registration.h"

namespace {

namespace L = layout::work_a_1818024431_3212880686;

// Describes the conversion to convert_by_table: the input bcd, the 4-element output bin, the lines
// to mark, and the table's 9 choices.
struct BcdToBinary {
    static constexpr const char* source = "bcd_bin_1_decimal.vhd";
    static constexpr int32_t statement_line = 41;
    static constexpr int32_t assignment_line = 42;
    static constexpr std::size_t input = L::sig_bcd;
    static constexpr std::size_t output_driver = L::drv_convert_bin;
    static constexpr std::size_t output_width = 4;
    static constexpr std::size_t choice_count = 9;
    // The macro supplies the table's starting places and strides. The assertion checks that the
    // ninth choice and the ninth result lie 8 strides past the first ones, so the entries are
    // evenly spaced.
    NELTO_CODE_TABLE_PLACES(L)
    static_assert(L::const_c9 == first_choice + 8 * choice_stride && L::const_r9 == first_result + 8 * result_stride,
                  "the code table lies in the image as choices, then results");
};

}  // namespace

// The one process delegates the whole lookup to convert_by_table.
extern "C" void work_a_1818024431_3212880686_p_0(char* image) { nelto::design::convert_by_table<BcdToBinary>(image); }

namespace nelto::design::tables {
const qni::process_table<1> bcd_bin_1_decimal = qni::make_process_table(&work_a_1818024431_3212880686_p_0);
}

// Registers the unit's name with its data file and its process.
extern "C" void work_a_1818024431_3212880686_init(void) {
    qni::register_unit("work_a_1818024431_3212880686", NELTO_WORK_DATA_FILE("1818024431_3212880686"),
                                  nelto::design::tables::bcd_bin_1_decimal);
}
