// vindarelle_nelto: the soft-processor system. Its netlist of primitive cells is elaborated by
// the engine; its own code is twelve zero-delay copies at its boundary.
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_0815902788_0632001823.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_0815902788_0632001823;
using namespace nelto::design;

namespace {

constexpr const char* kSource = "ipcore_dir/vindarelle_nelto.vhd";

// One element of a vector port := one element (a net, or an element of a bus).
void copy_element(char* image, int32_t line, const uint8_t* from, int32_t position, std::size_t driver,
                  std::size_t wait) {
    qni_set_current_line(line, kSource);
    drive_elements(image, driver, position, from, 1);
    arm(image, wait);
}

}  // namespace

extern "C" void work_a_0815902788_0632001823_p_0(char* image) {
    copy_element(image, 3409, value_at(image, L::sig_gpio_net) + 0, 0, L::drv_copy_gpio0_gpio_0_0,
                 L::wait_copy_gpio0_0);
}

extern "C" void work_a_0815902788_0632001823_p_1(char* image) {
    copy_element(image, 3410, value_at(image, L::sig_gpio_net) + 1, 1, L::drv_copy_gpio1_gpio_1_1,
                 L::wait_copy_gpio1_0);
}

extern "C" void work_a_0815902788_0632001823_p_2(char* image) {
    copy_element(image, 3411, value_at(image, L::sig_gpio_net) + 2, 2, L::drv_copy_gpio2_gpio_2_2,
                 L::wait_copy_gpio2_0);
}

extern "C" void work_a_0815902788_0632001823_p_3(char* image) {
    copy_element(image, 3412, value_at(image, L::sig_gpio_net) + 3, 3, L::drv_copy_gpio3_gpio_3_3,
                 L::wait_copy_gpio3_0);
}

extern "C" void work_a_0815902788_0632001823_p_4(char* image) {
    copy_element(image, 3413, value_at(image, L::sig_micro_set_net), 0, L::drv_copy_micro_set_micro_set_0_0,
                 L::wait_copy_micro_set_0);
}

extern "C" void work_a_0815902788_0632001823_p_5(char* image) {
    copy_element(image, 3414, value_at(image, L::sig_micro_clr_net), 0, L::drv_copy_micro_clr_micro_clr_0_0,
                 L::wait_copy_micro_clr_0);
}

extern "C" void work_a_0815902788_0632001823_p_6(char* image) {
    copy_bit(image, kSource, 3415, L::sig_io_stb_a_net, L::drv_copy_io_stb_a_io_stb_a, L::wait_copy_io_stb_a_0);
}

extern "C" void work_a_0815902788_0632001823_p_7(char* image) {
    copy_bit(image, kSource, 3416, L::sig_io_stb_b_net, L::drv_copy_io_stb_b_io_stb_b, L::wait_copy_io_stb_b_0);
}

extern "C" void work_a_0815902788_0632001823_p_8(char* image) {
    copy_bit(image, kSource, 3417, L::sig_io_rnw_net, L::drv_copy_io_rnw_io_rnw, L::wait_copy_io_rnw_0);
}

extern "C" void work_a_0815902788_0632001823_p_9(char* image) {
    copy_bit(image, kSource, 3418, L::sig_start_net, L::drv_copy_mult_go_mult_go, L::wait_copy_mult_go_0);
}

// The same net as process 9, to a second port.
extern "C" void work_a_0815902788_0632001823_p_10(char* image) {
    copy_bit(image, kSource, 3419, L::sig_start_net, L::drv_copy_bcd_start_bcd_start, L::wait_copy_bcd_start_0);
}

extern "C" void work_a_0815902788_0632001823_p_11(char* image) {
    copy_bit(image, kSource, 3420, L::sig_ready_net, L::drv_copy_ready_ready, L::wait_copy_ready_0);
}

namespace nelto::design::tables {
const qni::process_table<12> vindarelle_nelto = qni::make_process_table(
    &work_a_0815902788_0632001823_p_0, &work_a_0815902788_0632001823_p_1, &work_a_0815902788_0632001823_p_2,
    &work_a_0815902788_0632001823_p_3, &work_a_0815902788_0632001823_p_4, &work_a_0815902788_0632001823_p_5,
    &work_a_0815902788_0632001823_p_6, &work_a_0815902788_0632001823_p_7, &work_a_0815902788_0632001823_p_8,
    &work_a_0815902788_0632001823_p_9, &work_a_0815902788_0632001823_p_10, &work_a_0815902788_0632001823_p_11);
}

extern "C" void work_a_0815902788_0632001823_init(void) {
    qni::register_unit("work_a_0815902788_0632001823", NELTO_WORK_DATA_FILE("0815902788_0632001823"),
                                  nelto::design::tables::vindarelle_nelto);
}
