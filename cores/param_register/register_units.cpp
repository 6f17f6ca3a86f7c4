// The design's four param_register units, the output registers of the cores' adder/subtractors:
// width, the control wired to its port and the power-up value folded in.
#include "cores/param_register/register_model.h"
#include "cores/registrations.h"
#include "layout/tamrelcorelib_a_0233392810_3212880686.h"
#include "layout/tamrelcorelib_a_1923907456_3212880686.h"
#include "layout/tamrelcorelib_a_2061725686_3212880686.h"
#include "layout/tamrelcorelib_a_2650720609_3212880686.h"

using nelto::cores::param_register::kCe;
using nelto::cores::param_register::kSclr;
using nelto::cores::param_register::wired;

// Counter 1: 3 bits, no control wired.
NELTO_PARAM_REGISTER_UNIT(0233392810_3212880686, 3, 0u, false, 0, 0, 0, 0, 0, 0, 0)

// Counter 2: 16 bits, the synchronous clear follows its port; power-up value zero.
NELTO_PARAM_REGISTER_UNIT(1923907456_3212880686, 16, wired(kSclr), true, 0, 0, 0, 0,
                          layout::tamrelcorelib_a_1923907456_3212880686::wait_sclr_control_0, 0, 0)

// Adder/subtractor 1: 16 bits, the clock enable follows its port.
NELTO_PARAM_REGISTER_UNIT(2061725686_3212880686, 16, wired(kCe), false,
                          layout::tamrelcorelib_a_2061725686_3212880686::wait_ce_control_0, 0, 0, 0, 0, 0, 0)

// Adder/subtractor 2: 16 bits, no control wired.
NELTO_PARAM_REGISTER_UNIT(2650720609_3212880686, 16, 0u, false, 0, 0, 0, 0, 0, 0, 0)
