// The design's four param_add_sub units: width, operand type, add mode, form and the controls
// that follow their port folded in. Codes: operand types signed 0, unsigned 1; add modes add 0,
// pin 2 (the core utility package's codes).
#include "cores/param_add_sub/add_sub_model.h"
#include "cores/registrations.h"
#include "layout/tamrelcorelib_a_1103054423_3212880686.h"
#include "layout/tamrelcorelib_a_1941026106_3212880686.h"
#include "layout/tamrelcorelib_a_2514406809_3212880686.h"
#include "layout/tamrelcorelib_a_2846414582_3212880686.h"

// Counter 1: 3 bits, unsigned, adding; the carry input follows c_in.
NELTO_ADD_SUB_UNIT(1941026106_3212880686, 3, 1, 0, true, false, false, false, 0, 0, 0, 0,
                   layout::tamrelcorelib_a_1941026106_3212880686::wait_s_output_0,
                   layout::tamrelcorelib_a_1941026106_3212880686::drv_sum_wide_copy_sum_wide_2_0)

// Counter 2: 16 bits, unsigned, adding; the synchronous clear follows sclr.
NELTO_ADD_SUB_UNIT(2514406809_3212880686, 16, 1, 0, true, false, false, true,
                   layout::tamrelcorelib_a_2514406809_3212880686::wait_sclr_control_0, 0, 0, 0,
                   layout::tamrelcorelib_a_2514406809_3212880686::wait_s_output_0,
                   layout::tamrelcorelib_a_2514406809_3212880686::drv_sum_wide_copy_sum_wide_15_0)

// Adder/subtractor 1: 16 bits, signed, add or subtract by the add port; the clock enable follows ce.
NELTO_ADD_SUB_UNIT(2846414582_3212880686, 16, 0, 2, false, true, true, false, 0,
                   layout::tamrelcorelib_a_2846414582_3212880686::wait_ce_control_0,
                   layout::tamrelcorelib_a_2846414582_3212880686::wait_add_control_0,
                   layout::tamrelcorelib_a_2846414582_3212880686::wait_add_reg_ce_control_0, 0,
                   layout::tamrelcorelib_a_2846414582_3212880686::drv_sum_wide_copy_sum_wide_15_0)

// Adder/subtractor 2: 16 bits, signed, add or subtract by the add port.
NELTO_ADD_SUB_UNIT(1103054423_3212880686, 16, 0, 2, false, true, false, false, 0, 0,
                   layout::tamrelcorelib_a_1103054423_3212880686::wait_add_control_0, 0, 0,
                   layout::tamrelcorelib_a_1103054423_3212880686::drv_sum_wide_copy_sum_wide_15_0)
