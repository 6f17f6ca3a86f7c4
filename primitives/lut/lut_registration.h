// Registration of the lookup-table units. Every unit of a family registers its own data file
// and its own copies of the tables of the family's code unit; the macros below define one
// unit's tables and its registration function from its entity hash h1 and the family's
// architecture hash.
#pragma once

#include "engine/tables.h"
#include "engine/unit_registration.h"

#define NELTO_DOLMIN_DATA_DIR "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/"

// A unit with a process table only.
#define NELTO_LUT_UNIT_P(h1, arch, process_table_expr)                                                   \
    namespace {                                                                                          \
    const auto processes_##h1 = process_table_expr;                                                      \
    }                                                                                                    \
    extern "C" void dolmin_a_##h1##_##arch##_init(void) {                                                \
        qni::register_unit("dolmin_a_" #h1 "_" #arch, NELTO_DOLMIN_DATA_DIR "a_" #h1 "_" #arch ".didat", \
                                      processes_##h1);                                                   \
    }

// A unit with a process table and a subprogram table.
#define NELTO_LUT_UNIT_PS(h1, arch, process_table_expr, subprogram_table_expr)                           \
    namespace {                                                                                          \
    const auto processes_##h1 = process_table_expr;                                                      \
    const auto subprograms_##h1 = subprogram_table_expr;                                                 \
    }                                                                                                    \
    extern "C" void dolmin_a_##h1##_##arch##_init(void) {                                                \
        qni::register_unit("dolmin_a_" #h1 "_" #arch, NELTO_DOLMIN_DATA_DIR "a_" #h1 "_" #arch ".didat", \
                                      processes_##h1, subprograms_##h1);                                 \
    }
