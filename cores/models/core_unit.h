// Naming shared by the IP-core model units: a unit tamrelcorelib_a_<h1>_<h2> is written by its two
// hashes, and its data file lies under the library's folder of the design's data files.
#pragma once

#include "engine/tables.h"
#include "engine/unit_registration.h"

#define NELTO_CORE_DATA_FILE(h) "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib/a_" #h ".didat"
