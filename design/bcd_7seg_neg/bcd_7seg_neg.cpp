// bcd_7seg_neg: a hexadecimal digit to active-low segment lines, by the code table of its data
// file.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design/table_converter.h"
#include "layout/work_a_0843472802_3212880686.h"
#include "engine/unit_registration.h"

namespace {

namespace L = layout::work_a_0843472802_3212880686;

// Describes the conversion to convert_by_table: the input signal hex, the 7-element output driver,
// the lines to mark, and the table's 15 choices.
struct HexToSegments {
    static constexpr const char* source = "bcd_7seg_neg.vhd";
    static constexpr int32_t statement_line = 51;
    static constexpr int32_t assignment_line = 53;
    static constexpr std::size_t input = L::sig_hex;
    static constexpr std::size_t output_driver = L::drv_convert_seg;
    static constexpr std::size_t output_width = 7;
    static constexpr std::size_t choice_count = 15;
    // The macro supplies first_choice, choice_stride, first_result and result_stride. The
    // assertion checks that the fifteenth choice and the fifteenth result lie 14 strides past the
    // first ones, so the table is evenly spaced.
    NELTO_CODE_TABLE_PLACES(L)
    static_assert(L::const_c15 == first_choice + 14 * choice_stride &&
                      L::const_r15 == first_result + 14 * result_stride,
                  "the code table lies in the image as choices, then results");
};

}  // namespace

// The one process hands the whole lookup to convert_by_table with these places.
extern "C" void work_a_0843472802_3212880686_p_0(char* image) { nelto::design::convert_by_table<HexToSegments>(image); }

namespace nelto::design::tables {
const qni::process_table<1> bcd_7seg_neg = qni::make_process_table(&work_a_0843472802_3212880686_p_0);
}

// Registers the unit's name with its data file and its single process.
extern "C" void work_a_0843472802_3212880686_init(void) {
    qni::register_unit("work_a_0843472802_3212880686", NELTO_WORK_DATA_FILE("0843472802_3212880686"),
                                  nelto::design::tables::bcd_7seg_neg);
}
