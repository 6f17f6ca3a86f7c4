// Registration of a gate-library unit: its data file and its one-entry process table.
#pragma once

#include "engine/tables.h"
#include "engine/unit_registration.h"

#define NELTO_GATE_REGISTRATION(unit_hashes)                                                                  \
    namespace {                                                                                                \
    const auto processes_##unit_hashes = qni::make_process_table(&dolmin_a_##unit_hashes##_p_0);               \
    }                                                                                                          \
    extern "C" void dolmin_a_##unit_hashes##_init(void) {                                                     \
        qni::register_unit("dolmin_a_" #unit_hashes,                                                \
                                      "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_" #unit_hashes \
                                      ".didat",                                                                \
                                      processes_##unit_hashes);                                                \
    }
