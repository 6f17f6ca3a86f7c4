// The converter from the synthesis result of the soft-processor system to its data file
// (vindarelle_nelto): it checks the netlist, maps its lookup tables onto the units' tables
// (lut_mapping.h), gives every net a signal and every cell an instance, and writes the boundary
// file followed by the netlist.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/data_files/unit_data.h"
#include "tools/processor_flow/lut_mapping.h"
#include "tools/processor_flow/yosys_netlist.h"

namespace nelto::processor_flow {

// The data file of a unit of the cell library, by unit name; throws FlowError when there is none.
using UnitLookup = std::function<const engine::UnitData&(const std::string& unit)>;

struct Conversion {
    std::string data_file;                 // the processor system's data file
    std::vector<UnitTable> tables;         // the 159 lookup-table units' tables, with their instance counts
    std::map<std::string, int> instances;  // instances per unit
};

// The units that a synthesis result may use as cells besides its generic lookup tables ($lut)
// and the block RAM slices (bram_slice): the flip-flops, the 32 x 1 RAM and the shift registers.
const std::vector<std::string>& synthesis_units();

// Checks the netlist: every cell is a generic lookup table (its WIDTH the width of its input A),
// a block RAM slice or a unit of synthesis_units() whose ports it connects by their names and
// widths; every net that is read is driven, and by one driver only; no cell reads an undefined
// constant. Throws FlowError naming the netlist file, the cell and the net.
void check_netlist(const Netlist& netlist, const UnitLookup& units);

// Converts a checked netlist. `boundary` is the boundary file (the unit's header, ports, the
// signals its copy processes read and those processes), written out first as `boundary_text`;
// the netlist's ports must match its ports (inputs) and its ports or signals (outputs) by name
// and width.
Conversion convert_netlist(const Netlist& netlist, const engine::UnitData& boundary, const std::string& boundary_text,
                           const UnitLookup& units);

}  // namespace nelto::processor_flow
