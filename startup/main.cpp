// The program's entry: hands the command line to the engine, registers every unit in
// elaboration order, names the testbench as the top, reads their data files ahead on a few
// threads, fetches the package images and runs.
#include "engine/qni.h"
#include "platform/engine/core/prefetch_units.h"
#include "platform/engine/data_files/prefetch.h"
#include "startup/heap_setup.h"
#include "startup/package_images.h"
#include "startup/registration_list.h"

namespace {
// The program's information record: registered once, read by nobody.
unsigned char qni_info[16] = {};
}  // namespace

int main(int argc, char** argv) {
    nelto::startup::set_up_heap();
    qni_init_design(argc, argv);
    qni_register_info(qni_info);
    qni_register_min_prec_unit(-12);
    nelto::startup::register_all_units();
    qni_register_tops("work_a_2609954029_3212880686");
    nelto::engine::prefetch_registered_units(&nelto::startup::set_up_thread_heap);
    nelto_fetch_all_package_images();
    const int code = qni_run_simulation(argc, argv);
    nelto::engine::stop_prefetch();
    return code;
}
