// The sixteen block RAM units of the design. Their data files differ only in names, so they form
// one layout family (block_ram_design, whose layout the build checks against every file): the
// model is instantiated once, for the design's folded geometry and that layout, and each unit
// adds its own named functions, tables and registration. Each data file keeps its own names,
// which the engine shows in the waveform.
//
//   BLOCK_RAM_DESIGN_UNIT(unit_name, "path of the unit's data file")
#pragma once

#include "block_ram/unit.h"
#include "layout/block_ram_design.h"

namespace nelto::block_ram {

BLOCK_RAM_LAYOUT_TRAITS(DesignLayout, layout::block_ram_design)
using DesignModel = Model<DesignGeometry, DesignLayout>;

}  // namespace nelto::block_ram

#define BLOCK_RAM_DESIGN_UNIT(unit, data_file)           \
    namespace {                                          \
    using unit##_model = nelto::block_ram::DesignModel;  \
    }                                                    \
    BLOCK_RAM_UNIT_OF_MODEL(unit, data_file)
