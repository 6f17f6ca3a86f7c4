// Block RAM unit dolmin_a_2185714968_1501512296: program memory slice 14 of the soft processor (bits 29 and 28 of each word).
// Written by tools/block_ram_gen; do not edit.
#include "block_ram/design_unit.h"

BLOCK_RAM_DESIGN_UNIT(dolmin_a_2185714968_1501512296,
                      "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_2185714968_1501512296.didat")
