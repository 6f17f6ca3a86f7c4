// leading_one_window: a = v(k to k+3) and b = w(k to k+3) in element positions, where k is the
// position of v's leading '1' among its 18 leftmost elements (18 when there is none).
#include "design/Remote_Lab/remote_lab_source.h"
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_2598651374_3212880686.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_2598651374_3212880686;
using namespace nelto::design;
using nelto::design::remote_lab::mark;

namespace {

constexpr int32_t kSearched = 18;  // positions 0 to 17 may hold the leading '1'

}  // namespace

extern "C" void work_a_2598651374_3212880686_p_0(char* image) {
    mark(394);
    const uint8_t* v = value_at(image, L::sig_v);
    int32_t k = 0;
    while (k < kSearched && v[k] != QNI_1) ++k;
    const int32_t line = k < kSearched ? 395 + 3 * k : 449;
    mark(line);
    drive_port(image, L::drv_window_a, v + k, 4);
    mark(line + 1);
    drive_port(image, L::drv_window_b, value_at(image, L::sig_w) + k, 4);
    arm(image, L::wait_window_0);
}

namespace nelto::design::tables {
const qni::process_table<1> leading_one_window = qni::make_process_table(&work_a_2598651374_3212880686_p_0);
}

extern "C" void work_a_2598651374_3212880686_init(void) {
    qni::register_unit("work_a_2598651374_3212880686", NELTO_WORK_DATA_FILE("2598651374_3212880686"),
                                  nelto::design::tables::leading_one_window);
}
