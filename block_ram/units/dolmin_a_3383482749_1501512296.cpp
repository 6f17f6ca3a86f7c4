// Block RAM unit dolmin_a_3383482749_1501512296: program memory slice 15 of the soft processor (bits 31 and 30 of each word).
// Written by tools/block_ram_gen; do not edit.
#include "block_ram/design_unit.h"

BLOCK_RAM_DESIGN_UNIT(dolmin_a_3383482749_1501512296,
                      "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_3383482749_1501512296.didat")
