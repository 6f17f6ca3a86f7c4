// A netlist as the top unit of a design: its data-file text (nets as signals, cells as
// instances of the benchmark cells, plus the harness clock on net `clk`) and its registration.
#pragma once

#include <string>

#include "bench/grid/netlist.h"
#include "platform/engine/data_files/unit_data.h"

namespace nelto::bench {

inline constexpr const char* kGridTopUnit = "grid_top";

// The units the grid's cells become.
//  - fixture: every cell is a benchmark cell (bench_lut6, bench_lut4, bench_dff).
//  - real: every lut6 is the primitive library's 6-input lookup table, and every dff whose D is
//    driven by a lut6 is the library's plain D flip-flop (no start-value parameter: it starts
//    at '0' whatever the netlist's INIT). The other cells (in a grid: the LFSR's lut4 and
//    flip-flops) stay benchmark cells.
enum class CellSet { fixture, real };

inline constexpr const char* kRealLut6Unit = "dolmin_a_1617673051_3634591992";
inline constexpr const char* kRealDffUnit = "dolmin_a_0350208134_1521797606";

// The data-file text of the top unit `grid_top` for `netlist`.
std::string top_unit_text(const Netlist& netlist, CellSet cells = CellSet::fixture);

// The same top unit built as data, without the text: the declarations the data-file reader
// makes of the text, each instance naming the netlist's file and the cell's line for messages.
engine::UnitData top_unit_data(const Netlist& netlist, CellSet cells = CellSet::fixture);

// Registers the cell units and the netlist's top unit (built as data) with the engine; the caller names the
// top (qni_register_tops or TestBench::elaborate with kGridTopUnit).
//
// With CellSet::real it first registers, in start-up's order, the standard packages and the
// primitive library's global set/reset and support packages, then the two library units; their
// data files are read under the engine's data root, which must be the source tree's root.
// The caller fetches the package images (nelto_fetch_package_images) before elaboration.
void register_grid_design(const Netlist& netlist, CellSet cells = CellSet::fixture);

}  // namespace nelto::bench
