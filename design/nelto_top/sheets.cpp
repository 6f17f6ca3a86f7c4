// The sheets of nelto_top: their only code is zero-delay copies of internal nets and buses to
// their output ports (a bus through a slice assignment of all its elements), and one constant
// source.
#include "design/lab_support.h"
#include "design/nelto_top/nelto_top_source.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_1112208222_3212880686.h"
#include "layout/work_a_1155322824_3212880686.h"
#include "layout/work_a_1172242137_3212880686.h"
#include "layout/work_a_1295209074_3212880686.h"
#include "layout/work_a_1308117700_3212880686.h"
#include "layout/work_a_1579460338_3212880686.h"
#include "layout/work_a_1579760122_3212880686.h"
#include "layout/work_a_2372433556_3212880686.h"
#include "layout/work_a_3113413753_3212880686.h"
#include "layout/work_a_3195821170_3212880686.h"
#include "layout/work_a_3314908524_3212880686.h"
#include "engine/unit_registration.h"

using namespace nelto::design;
using nelto::design::nelto_top::mark;

namespace {

// port(width-1 downto 0) := bus.
void copy_bus(char* image, int32_t line, std::size_t bus, std::size_t driver, int32_t width, std::size_t wait) {
    mark(line);
    drive_elements(image, driver, 0, value_at(image, bus), width);
    arm(image, wait);
}

}  // namespace

extern "C" void work_a_3195821170_3212880686_p_0(char* image) {
    namespace L = layout::work_a_3195821170_3212880686;
    copy_bit(image, nelto_top::kSource, 3815, L::sig_out0_net, L::drv_copy_out0_out0, L::wait_copy_out0_0);
}

extern "C" void work_a_3195821170_3212880686_p_1(char* image) {
    namespace L = layout::work_a_3195821170_3212880686;
    copy_bit(image, nelto_top::kSource, 3816, L::sig_out1_net, L::drv_copy_out1_out1, L::wait_copy_out1_0);
}

extern "C" void work_a_3195821170_3212880686_p_2(char* image) {
    namespace L = layout::work_a_3195821170_3212880686;
    copy_bit(image, nelto_top::kSource, 3817, L::sig_out2_net, L::drv_copy_out2_out2, L::wait_copy_out2_0);
}

extern "C" void work_a_3195821170_3212880686_p_3(char* image) {
    namespace L = layout::work_a_3195821170_3212880686;
    copy_bit(image, nelto_top::kSource, 3818, L::sig_out3_net, L::drv_copy_out3_out3, L::wait_copy_out3_0);
}

extern "C" void work_a_1172242137_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1172242137_3212880686;
    copy_bit(image, nelto_top::kSource, 3955, L::sig_out0_net, L::drv_copy_out0_out0, L::wait_copy_out0_0);
}

extern "C" void work_a_1172242137_3212880686_p_1(char* image) {
    namespace L = layout::work_a_1172242137_3212880686;
    copy_bit(image, nelto_top::kSource, 3956, L::sig_out1_net, L::drv_copy_out1_out1, L::wait_copy_out1_0);
}

extern "C" void work_a_1172242137_3212880686_p_2(char* image) {
    namespace L = layout::work_a_1172242137_3212880686;
    copy_bit(image, nelto_top::kSource, 3957, L::sig_out2_net, L::drv_copy_out2_out2, L::wait_copy_out2_0);
}

extern "C" void work_a_1172242137_3212880686_p_3(char* image) {
    namespace L = layout::work_a_1172242137_3212880686;
    copy_bit(image, nelto_top::kSource, 3958, L::sig_out3_net, L::drv_copy_out3_out3, L::wait_copy_out3_0);
}

extern "C" void work_a_3314908524_3212880686_p_0(char* image) {
    namespace L = layout::work_a_3314908524_3212880686;
    copy_bus(image, 4349, L::sig_din, L::drv_tap_dout_15_0, 16, L::wait_tap_0);
}

extern "C" void work_a_1579460338_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1579460338_3212880686;
    copy_bus(image, 2581, L::sig_din, L::drv_tap_dout_15_0, 16, L::wait_tap_0);
}

extern "C" void work_a_2372433556_3212880686_p_0(char* image) {
    namespace L = layout::work_a_2372433556_3212880686;
    copy_bus(image, 2402, L::sig_dout_net, L::drv_tap_dout_3_0, 4, L::wait_tap_0);
}

extern "C" void work_a_1155322824_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1155322824_3212880686;
    copy_bus(image, 1027, L::sig_dout_net, L::drv_tap_dout_3_0, 4, L::wait_tap_0);
}

extern "C" void work_a_3113413753_3212880686_p_0(char* image) {
    namespace L = layout::work_a_3113413753_3212880686;
    copy_bus(image, 3409, L::sig_dout_net, L::drv_tap_dout_3_0, 4, L::wait_tap_0);
}

extern "C" void work_a_1112208222_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1112208222_3212880686;
    copy_bus(image, 2129, L::sig_dout0_net, L::drv_tap0_dout0_7_0, 8, L::wait_tap0_0);
}

extern "C" void work_a_1112208222_3212880686_p_1(char* image) {
    namespace L = layout::work_a_1112208222_3212880686;
    copy_bus(image, 2130, L::sig_dout1_net, L::drv_tap1_dout1_7_0, 8, L::wait_tap1_0);
}

extern "C" void work_a_1112208222_3212880686_p_2(char* image) {
    namespace L = layout::work_a_1112208222_3212880686;
    copy_bus(image, 2131, L::sig_dout2_net, L::drv_tap2_dout2_7_0, 8, L::wait_tap2_0);
}

extern "C" void work_a_1295209074_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1295209074_3212880686;
    copy_bit(image, nelto_top::kSource, 1394, L::sig_bit_net, L::drv_copy_bit_bit_out, L::wait_copy_bit_0);
}

extern "C" void work_a_1295209074_3212880686_p_1(char* image) {
    namespace L = layout::work_a_1295209074_3212880686;
    copy_bus(image, 1395, L::sig_dout_net, L::drv_tap_dout_3_0, 4, L::wait_tap_0);
}

extern "C" void work_a_1308117700_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1308117700_3212880686;
    copy_bit(image, nelto_top::kSource, 3135, L::sig_bit_net, L::drv_copy_bit_bit_out, L::wait_copy_bit_0);
}

extern "C" void work_a_1308117700_3212880686_p_1(char* image) {
    namespace L = layout::work_a_1308117700_3212880686;
    copy_bus(image, 3136, L::sig_dout0_net, L::drv_tap0_dout0_15_0, 16, L::wait_tap0_0);
}

extern "C" void work_a_1308117700_3212880686_p_2(char* image) {
    namespace L = layout::work_a_1308117700_3212880686;
    copy_bus(image, 3137, L::sig_dout1_net, L::drv_tap1_dout1_15_0, 16, L::wait_tap1_0);
}

// Runs once, at initialisation: drives the constant and arms nothing.
extern "C" void work_a_1579760122_3212880686_p_0(char* image) {
    namespace L = layout::work_a_1579760122_3212880686;
    mark(549);
    drive_elements(image, L::drv_drive_dout_15_0, 0, image + L::const_value, 16);
}

namespace nelto::design::tables {
const qni::process_table<4> sheet_out4_a =
    qni::make_process_table(&work_a_3195821170_3212880686_p_0, &work_a_3195821170_3212880686_p_1,
                            &work_a_3195821170_3212880686_p_2, &work_a_3195821170_3212880686_p_3);
const qni::process_table<4> sheet_out4_b =
    qni::make_process_table(&work_a_1172242137_3212880686_p_0, &work_a_1172242137_3212880686_p_1,
                            &work_a_1172242137_3212880686_p_2, &work_a_1172242137_3212880686_p_3);
const qni::process_table<1> bus16_tap_a = qni::make_process_table(&work_a_3314908524_3212880686_p_0);
const qni::process_table<1> bus16_tap_b = qni::make_process_table(&work_a_1579460338_3212880686_p_0);
const qni::process_table<1> bus4_tap_a = qni::make_process_table(&work_a_2372433556_3212880686_p_0);
const qni::process_table<1> bus4_tap_b = qni::make_process_table(&work_a_1155322824_3212880686_p_0);
const qni::process_table<1> bus4_tap_c = qni::make_process_table(&work_a_3113413753_3212880686_p_0);
const qni::process_table<3> bus8_tap3 = qni::make_process_table(
    &work_a_1112208222_3212880686_p_0, &work_a_1112208222_3212880686_p_1, &work_a_1112208222_3212880686_p_2);
const qni::process_table<2> sheet_taps_1_4 =
    qni::make_process_table(&work_a_1295209074_3212880686_p_0, &work_a_1295209074_3212880686_p_1);
const qni::process_table<3> sheet_taps_1_16_16 = qni::make_process_table(
    &work_a_1308117700_3212880686_p_0, &work_a_1308117700_3212880686_p_1, &work_a_1308117700_3212880686_p_2);
const qni::process_table<1> const16_source = qni::make_process_table(&work_a_1579760122_3212880686_p_0);
}  // namespace nelto::design::tables

extern "C" void work_a_3195821170_3212880686_init(void) {
    qni::register_unit("work_a_3195821170_3212880686", NELTO_WORK_DATA_FILE("3195821170_3212880686"),
                                  nelto::design::tables::sheet_out4_a);
}
extern "C" void work_a_1172242137_3212880686_init(void) {
    qni::register_unit("work_a_1172242137_3212880686", NELTO_WORK_DATA_FILE("1172242137_3212880686"),
                                  nelto::design::tables::sheet_out4_b);
}
extern "C" void work_a_3314908524_3212880686_init(void) {
    qni::register_unit("work_a_3314908524_3212880686", NELTO_WORK_DATA_FILE("3314908524_3212880686"),
                                  nelto::design::tables::bus16_tap_a);
}
extern "C" void work_a_1579460338_3212880686_init(void) {
    qni::register_unit("work_a_1579460338_3212880686", NELTO_WORK_DATA_FILE("1579460338_3212880686"),
                                  nelto::design::tables::bus16_tap_b);
}
extern "C" void work_a_2372433556_3212880686_init(void) {
    qni::register_unit("work_a_2372433556_3212880686", NELTO_WORK_DATA_FILE("2372433556_3212880686"),
                                  nelto::design::tables::bus4_tap_a);
}
extern "C" void work_a_1155322824_3212880686_init(void) {
    qni::register_unit("work_a_1155322824_3212880686", NELTO_WORK_DATA_FILE("1155322824_3212880686"),
                                  nelto::design::tables::bus4_tap_b);
}
extern "C" void work_a_3113413753_3212880686_init(void) {
    qni::register_unit("work_a_3113413753_3212880686", NELTO_WORK_DATA_FILE("3113413753_3212880686"),
                                  nelto::design::tables::bus4_tap_c);
}
extern "C" void work_a_1112208222_3212880686_init(void) {
    qni::register_unit("work_a_1112208222_3212880686", NELTO_WORK_DATA_FILE("1112208222_3212880686"),
                                  nelto::design::tables::bus8_tap3);
}
extern "C" void work_a_1295209074_3212880686_init(void) {
    qni::register_unit("work_a_1295209074_3212880686", NELTO_WORK_DATA_FILE("1295209074_3212880686"),
                                  nelto::design::tables::sheet_taps_1_4);
}
extern "C" void work_a_1308117700_3212880686_init(void) {
    qni::register_unit("work_a_1308117700_3212880686", NELTO_WORK_DATA_FILE("1308117700_3212880686"),
                                  nelto::design::tables::sheet_taps_1_16_16);
}
extern "C" void work_a_1579760122_3212880686_init(void) {
    qni::register_unit("work_a_1579760122_3212880686", NELTO_WORK_DATA_FILE("1579760122_3212880686"),
                                  nelto::design::tables::const16_source);
}
