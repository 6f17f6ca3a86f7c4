// The model of some test units again, for calling its subprograms directly with an image of an
// elaborated instance of the unit (the same layout, so the same behaviour as the unit's own
// copy).
#pragma once

#include "block_ram/unit.h"
#include "layout/bram_test_2x2_file.h"
#include "layout/bram_test_2x2_nc_wf.h"
#include "layout/bram_test_2x2_wf_rf.h"
#include "layout/bram_test_36x36.h"

namespace block_ram_test {

BLOCK_RAM_LAYOUT_TRAITS(Layout2x2, layout::bram_test_2x2_wf_rf)
BLOCK_RAM_LAYOUT_TRAITS(Layout2x2NoCheck, layout::bram_test_2x2_nc_wf)
BLOCK_RAM_LAYOUT_TRAITS(Layout2x2File, layout::bram_test_2x2_file)
BLOCK_RAM_LAYOUT_TRAITS(Layout36x36, layout::bram_test_36x36)

using Model2x2 = nelto::block_ram::Model<nelto::block_ram::Geometry<2, 2>, Layout2x2>;
using Model2x2NoCheck = nelto::block_ram::Model<nelto::block_ram::Geometry<2, 2>, Layout2x2NoCheck>;
using Model2x2File = nelto::block_ram::Model<nelto::block_ram::Geometry<2, 2>, Layout2x2File>;
using Model36x36 = nelto::block_ram::Model<nelto::block_ram::Geometry<36, 36>, Layout36x36>;

}  // namespace block_ram_test
