// A netlist as the top unit of a design: its data-file text (nets as signals, cells as
// instances of the benchmark cells, plus the harness clock on net `clk`) and its registration.
#pragma once

#include <string>

#include "bench/grid/netlist.h"

namespace nelto::bench {

inline constexpr const char* kGridTopUnit = "grid_top";

// The data-file text of the top unit `grid_top` for `netlist`.
std::string top_unit_text(const Netlist& netlist);

// Registers the cell units and the netlist's top unit with the engine; the caller names the
// top (qni_register_tops or TestBench::elaborate with kGridTopUnit).
void register_grid_design(const Netlist& netlist);

}  // namespace nelto::bench
