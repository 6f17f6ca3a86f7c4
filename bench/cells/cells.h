// The cells of the benchmark netlists: 6- and 4-input lookup tables, a D flip-flop and the
// harness clock, each a unit of its own with its data file under bench/cells/.
#pragma once

namespace nelto::bench {

inline constexpr const char* kLut6Unit = "bench_lut6";
inline constexpr const char* kLut4Unit = "bench_lut4";
inline constexpr const char* kDffUnit = "bench_dff";
inline constexpr const char* kClockUnit = "bench_clock";

// Registers the four cell units (data file and process table each) with the engine.
void register_bench_cells();

}  // namespace nelto::bench
