// The engine's fixture program: registers the fixture units the way the design's start-up
// registers its own, names a top (NELTO_FIXTURE_TOP, default fx_top) and runs.
#include <cstdlib>

#include "engine/qni.h"

void fixture_register_units();

int main(int argc, char** argv) {
    static char info[16] = {};
    qni_init_design(argc, argv);
    qni_register_info(info);
    qni_register_min_prec_unit(-12);
    fixture_register_units();
    const char* top = std::getenv("NELTO_FIXTURE_TOP");
    qni_register_tops(top && *top ? top : "fx_top");
    return qni_run_simulation(argc, argv);
}
