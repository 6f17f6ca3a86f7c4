// ctrl_entz_sal: a two-state set/reset controller.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design/set_reset_controller.h"
#include "layout/work_a_3830902754_3706526096.h"
#include "engine/unit_registration.h"

namespace {

namespace L = layout::work_a_3830902754_3706526096;

struct EntzSal {
    static constexpr const char* source = "ctrl_entz_sal.vhd";
    static constexpr int32_t reset_line = 64;
    static constexpr int32_t case_line = 70;
    static constexpr nelto::design::SetResetBranch s0{73};
    static constexpr nelto::design::SetResetBranch s1{78};
    static constexpr int32_t others_line = 0;
    NELTO_SET_RESET_PLACES(L)
};

}  // namespace

extern "C" void work_a_3830902754_3706526096_p_0(char* image) { nelto::design::set_reset_control<EntzSal>(image); }

namespace nelto::design::tables {
const qni::process_table<1> ctrl_entz_sal = qni::make_process_table(&work_a_3830902754_3706526096_p_0);
}

extern "C" void work_a_3830902754_3706526096_init(void) {
    qni::register_unit("work_a_3830902754_3706526096", NELTO_WORK_DATA_FILE("3830902754_3706526096"),
                                  nelto::design::tables::ctrl_entz_sal);
}
