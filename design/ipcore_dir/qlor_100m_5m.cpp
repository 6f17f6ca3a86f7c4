// qlor_100m_5m: the clock-manager wrapper. Its clock manager and buffers are instances of its
// netlist; its own code copies their outputs to its ports.
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_1306518255_0912031422.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_1306518255_0912031422;
using namespace nelto::design;

namespace {

constexpr const char* kSource = "ipcore_dir/qlor_100m_5m.vhd";

}  // namespace

extern "C" void work_a_1306518255_0912031422_p_0(char* image) {
    copy_bit(image, kSource, 156, L::sig_clkfx_buf, L::drv_copy_clkfx_clkfx_out, L::wait_copy_clkfx_0);
}

extern "C" void work_a_1306518255_0912031422_p_1(char* image) {
    copy_bit(image, kSource, 174, L::sig_locked_int, L::drv_copy_locked_locked_out, L::wait_copy_locked_0);
}

namespace nelto::design::tables {
const qni::process_table<2> qlor_100m_5m =
    qni::make_process_table(&work_a_1306518255_0912031422_p_0, &work_a_1306518255_0912031422_p_1);
}

extern "C" void work_a_1306518255_0912031422_init(void) {
    qni::register_unit("work_a_1306518255_0912031422", NELTO_WORK_DATA_FILE("1306518255_0912031422"),
                                  nelto::design::tables::qlor_100m_5m);
}
