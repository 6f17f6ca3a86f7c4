// The test units: the block RAM model for each test geometry, registered like the design's
// units (the data files are written by tools/block_ram_gen).
#include "block_ram/unit.h"
#include "layout/bram_test_18x36.h"
#include "layout/bram_test_1x36.h"
#include "layout/bram_test_2x2_bad.h"
#include "layout/bram_test_2x2_file.h"
#include "layout/bram_test_2x2_nc_wf.h"
#include "layout/bram_test_2x2_nofile.h"
#include "layout/bram_test_2x2_other_model.h"
#include "layout/bram_test_2x2_wf_rf.h"
#include "layout/bram_test_36x36.h"
#include "layout/bram_test_4x9.h"
#include "layout/bram_test_9x36.h"
#include "test_units.h"

using G2x2 = nelto::block_ram::Geometry<2, 2>;
using G36x36 = nelto::block_ram::Geometry<36, 36>;
using G9x36 = nelto::block_ram::Geometry<9, 36>;
using G18x36 = nelto::block_ram::Geometry<18, 36>;
using G1x36 = nelto::block_ram::Geometry<1, 36>;
using G4x9 = nelto::block_ram::Geometry<4, 9>;

BLOCK_RAM_UNIT(bram_test_2x2_wf_rf, G2x2, "tests/fixtures/block_ram/bram_test_2x2_wf_rf.didat")
BLOCK_RAM_UNIT(bram_test_2x2_nc_wf, G2x2, "tests/fixtures/block_ram/bram_test_2x2_nc_wf.didat")
BLOCK_RAM_UNIT(bram_test_2x2_bad, G2x2, "tests/fixtures/block_ram/bram_test_2x2_bad.didat")
BLOCK_RAM_UNIT(bram_test_2x2_other_model, G2x2, "tests/fixtures/block_ram/bram_test_2x2_other_model.didat")
BLOCK_RAM_UNIT(bram_test_2x2_file, G2x2, "tests/fixtures/block_ram/bram_test_2x2_file.didat")
BLOCK_RAM_UNIT(bram_test_2x2_nofile, G2x2, "tests/fixtures/block_ram/bram_test_2x2_nofile.didat")
BLOCK_RAM_UNIT(bram_test_36x36, G36x36, "tests/fixtures/block_ram/bram_test_36x36.didat")
BLOCK_RAM_UNIT(bram_test_9x36, G9x36, "tests/fixtures/block_ram/bram_test_9x36.didat")
BLOCK_RAM_UNIT(bram_test_18x36, G18x36, "tests/fixtures/block_ram/bram_test_18x36.didat")
BLOCK_RAM_UNIT(bram_test_1x36, G1x36, "tests/fixtures/block_ram/bram_test_1x36.didat")
BLOCK_RAM_UNIT(bram_test_4x9, G4x9, "tests/fixtures/block_ram/bram_test_4x9.didat")
