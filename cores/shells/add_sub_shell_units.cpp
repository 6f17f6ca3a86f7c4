// The design's two add_sub_shell units, one code for both.
#include "cores/registrations.h"
#include "cores/shells/shell_models.h"
#include "layout/tamrelcorelib_a_2787882258_3212880686.h"
#include "layout/tamrelcorelib_a_3308022838_3212880686.h"

NELTO_ADD_SUB_SHELL_UNIT(2787882258_3212880686, 16)  // adder/subtractor 1
NELTO_ADD_SUB_SHELL_UNIT(3308022838_3212880686, 16)  // adder/subtractor 2
