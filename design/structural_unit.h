// A structural unit of library work: its netlist is its whole content, so its registration
// function registers the data file only.
#pragma once

#include "design/lab_support.h"
#include "engine/unit_registration.h"

#define NELTO_STRUCTURAL_UNIT(hashes)                                                    \
    extern "C" void work_a_##hashes##_init(void) {                                       \
        qni::register_unit("work_a_" #hashes, NELTO_WORK_DATA_FILE(#hashes)); \
    }
