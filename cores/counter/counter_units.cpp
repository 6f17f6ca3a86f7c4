// The design's two counter cores: their counter_body units (width, the synchronous clear wired
// to the body's fourth port, the initial count folded in) and their counter_shell units.
#include "cores/counter/counter_body_model.h"
#include "cores/registrations.h"
#include "cores/shells/shell_models.h"
#include "layout/tamrelcorelib_a_1854973088_3212880686.h"
#include "layout/tamrelcorelib_a_1893393360_3212880686.h"

// Counter 1: 3 bits; the initial count is the image's constant.
NELTO_COUNTER_BODY_UNIT(1854973088_3212880686, 3, false, false, 0)
NELTO_COUNTER_SHELL_UNIT(0300006129_3212880686)

// Counter 2: 16 bits; process 11 follows sclr, the initial count is zero.
NELTO_COUNTER_BODY_UNIT(1893393360_3212880686, 16, true, true,
                        layout::tamrelcorelib_a_1893393360_3212880686::wait_sclr_control_0)
NELTO_COUNTER_SHELL_UNIT(2711510433_3212880686)
