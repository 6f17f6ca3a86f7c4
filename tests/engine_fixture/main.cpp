// The engine's fixture program: registers the fixture units the way the design's start-up
// registers its own, names a top (NELTO_FIXTURE_TOP, default fx_top) and runs; with
// NELTO_FIXTURE_PREFETCH set it reads their data files ahead on helper threads first, as the
// program does.
#include <cstdlib>

#include "engine/qni.h"
#include "platform/engine/core/prefetch_units.h"
#include "platform/engine/data_files/prefetch.h"

void fixture_register_units();

int main(int argc, char** argv) {
    static char info[16] = {};
    qni_init_design(argc, argv);
    qni_register_info(info);
    qni_register_min_prec_unit(-12);
    fixture_register_units();
    const char* top = std::getenv("NELTO_FIXTURE_TOP");
    qni_register_tops(top && *top ? top : "fx_top");
    if (std::getenv("NELTO_FIXTURE_PREFETCH")) nelto::engine::prefetch_registered_units(nullptr);
    const int code = qni_run_simulation(argc, argv);
    nelto::engine::stop_prefetch();
    return code;
}
