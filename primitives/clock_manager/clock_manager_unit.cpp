// clock_manager's registration: its data file and its 58-entry process table.
#include "primitives/clock_manager/processes.h"
#include "primitives/clock_manager/registrations.h"
#include "engine/unit_registration.h"

namespace {

const auto processes = qni::make_process_table(
    &dolmin_a_0614484431_2584565154_p_0,
    &dolmin_a_0614484431_2584565154_p_1,
    &dolmin_a_0614484431_2584565154_p_2,
    &dolmin_a_0614484431_2584565154_p_3,
    &dolmin_a_0614484431_2584565154_p_4,
    &dolmin_a_0614484431_2584565154_p_5,
    &dolmin_a_0614484431_2584565154_p_6,
    &dolmin_a_0614484431_2584565154_p_7,
    &dolmin_a_0614484431_2584565154_p_8,
    &dolmin_a_0614484431_2584565154_p_9,
    &dolmin_a_0614484431_2584565154_p_10,
    &dolmin_a_0614484431_2584565154_p_11,
    &dolmin_a_0614484431_2584565154_p_12,
    &dolmin_a_0614484431_2584565154_p_13,
    &dolmin_a_0614484431_2584565154_p_14,
    &dolmin_a_0614484431_2584565154_p_15,
    &dolmin_a_0614484431_2584565154_p_16,
    &dolmin_a_0614484431_2584565154_p_17,
    &dolmin_a_0614484431_2584565154_p_18,
    &dolmin_a_0614484431_2584565154_p_19,
    &dolmin_a_0614484431_2584565154_p_20,
    &dolmin_a_0614484431_2584565154_p_21,
    &dolmin_a_0614484431_2584565154_p_22,
    &dolmin_a_0614484431_2584565154_p_23,
    &dolmin_a_0614484431_2584565154_p_24,
    &dolmin_a_0614484431_2584565154_p_25,
    &dolmin_a_0614484431_2584565154_p_26,
    &dolmin_a_0614484431_2584565154_p_27,
    &dolmin_a_0614484431_2584565154_p_28,
    &dolmin_a_0614484431_2584565154_p_29,
    &dolmin_a_0614484431_2584565154_p_30,
    &dolmin_a_0614484431_2584565154_p_31,
    &dolmin_a_0614484431_2584565154_p_32,
    &dolmin_a_0614484431_2584565154_p_33,
    &dolmin_a_0614484431_2584565154_p_34,
    &dolmin_a_0614484431_2584565154_p_35,
    &dolmin_a_0614484431_2584565154_p_36,
    &dolmin_a_0614484431_2584565154_p_37,
    &dolmin_a_0614484431_2584565154_p_38,
    &dolmin_a_0614484431_2584565154_p_39,
    &dolmin_a_0614484431_2584565154_p_40,
    &dolmin_a_0614484431_2584565154_p_41,
    &dolmin_a_0614484431_2584565154_p_42,
    &dolmin_a_0614484431_2584565154_p_43,
    &dolmin_a_0614484431_2584565154_p_44,
    &dolmin_a_0614484431_2584565154_p_45,
    &dolmin_a_0614484431_2584565154_p_46,
    &dolmin_a_0614484431_2584565154_p_47,
    &dolmin_a_0614484431_2584565154_p_48,
    &dolmin_a_0614484431_2584565154_p_49,
    &dolmin_a_0614484431_2584565154_p_50,
    &dolmin_a_0614484431_2584565154_p_51,
    &dolmin_a_0614484431_2584565154_p_52,
    &dolmin_a_0614484431_2584565154_p_53,
    &dolmin_a_0614484431_2584565154_p_54,
    &dolmin_a_0614484431_2584565154_p_55,
    &dolmin_a_0614484431_2584565154_p_56,
    &dolmin_a_0614484431_2584565154_p_57);

}  // namespace

extern "C" void dolmin_a_0614484431_2584565154_init(void) {
    qni::register_unit("dolmin_a_0614484431_2584565154",
                                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0614484431_2584565154.didat",
                                  processes);
}
