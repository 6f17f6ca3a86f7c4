// The wrappers of the IP cores: structural units whose netlist (the core's shell) is their whole
// content, so their registration names the data file only.
#include "design/registrations.h"
#include "design/structural_unit.h"

NELTO_STRUCTURAL_UNIT(3875028109_2678374668)  // the 3-bit counter
NELTO_STRUCTURAL_UNIT(0821072772_0412007069)  // the 16-bit counter
NELTO_STRUCTURAL_UNIT(3115452562_3754129144)  // the 8 by 8 multiplier
NELTO_STRUCTURAL_UNIT(3679690379_1135148166)  // the 16-bit adder/subtractor with clock enable
NELTO_STRUCTURAL_UNIT(0395668709_1442358134)  // the second 16-bit adder/subtractor
