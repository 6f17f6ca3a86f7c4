// ctrl_datos_micro: a two-state set/reset controller.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design/set_reset_controller.h"
#include "layout/work_a_3910331499_0999868125.h"
#include "engine/unit_registration.h"

namespace {

namespace L = layout::work_a_3910331499_0999868125;

struct DatosMicro {
    static constexpr const char* source = "ctrl_datos_micro.vhd";
    static constexpr int32_t reset_line = 64;
    static constexpr int32_t case_line = 70;
    static constexpr nelto::design::SetResetBranch s0{77};
    static constexpr nelto::design::SetResetBranch s1{72};
    static constexpr int32_t others_line = 83;
    NELTO_SET_RESET_PLACES(L)
};

}  // namespace

extern "C" void work_a_3910331499_0999868125_p_0(char* image) { nelto::design::set_reset_control<DatosMicro>(image); }

namespace nelto::design::tables {
const qni::process_table<1> ctrl_datos_micro = qni::make_process_table(&work_a_3910331499_0999868125_p_0);
}

extern "C" void work_a_3910331499_0999868125_init(void) {
    qni::register_unit("work_a_3910331499_0999868125", NELTO_WORK_DATA_FILE("3910331499_0999868125"),
                                  nelto::design::tables::ctrl_datos_micro);
}
