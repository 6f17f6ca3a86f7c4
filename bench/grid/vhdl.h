// A cell-list netlist as one VHDL-93 file, for running the same circuit on another simulator:
// the cell entities `grid_lut6`, `grid_lut4`, `grid_dff` and `grid_clock` with the benchmark
// cells' behaviour, and the top entity `grid_top` with a signal per net and an instance per cell.
//
// Names keep the netlist's, so that waveforms compare by name: net N is signal N, cell C is
// instance C, the clock instance is `harness_clock`. A name that VHDL reserves, or that the
// file itself uses, cannot be kept and is refused.
#pragma once

#include <string>

#include "bench/grid/netlist.h"

namespace nelto::bench {

// The VHDL text of `netlist`. Throws NetlistError ("file:line: message") for a name that
// cannot be written as it stands.
std::string netlist_vhdl(const Netlist& netlist);

}  // namespace nelto::bench
