// const_one_driver and const_zero_driver: drive their output once, at the initial run, and
// never wait, so they never run again.
#include "layout/dolmin_a_1717296735_4086321779.h"
#include "layout/dolmin_a_2562466605_1496654361.h"
#include "primitives/gates/gate_functions.h"
#include "primitives/gates/gate_registration.h"
#include "primitives/support/image_access.h"

using namespace nelto::primitives;

extern "C" void dolmin_a_2562466605_1496654361_p_0(char* image) {
    drive_port_one(image, layout::dolmin_a_2562466605_1496654361::drv_drive_o, QNI_1);
}

extern "C" void dolmin_a_1717296735_4086321779_p_0(char* image) {
    drive_port_one(image, layout::dolmin_a_1717296735_4086321779::drv_drive_o, QNI_0);
}

NELTO_GATE_REGISTRATION(2562466605_1496654361)
NELTO_GATE_REGISTRATION(1717296735_4086321779)
