// The design's param_multiplier unit: 8 by 8, its clock enable following the port ce and its
// clear constant '0' (passed through ctrl_link).
#include "cores/param_multiplier/multiplier_model.h"
#include "cores/registrations.h"
#include "layout/tamrelcorelib_a_2196066563_3212880686.h"

NELTO_PARAM_MULTIPLIER_UNIT(2196066563_3212880686, 8, 8,
                            layout::tamrelcorelib_a_2196066563_3212880686::drv_enable_copy_ce_int,
                            layout::tamrelcorelib_a_2196066563_3212880686::drv_control_once_ctrl_link,
                            layout::tamrelcorelib_a_2196066563_3212880686::drv_control_copy_sclr_int)
