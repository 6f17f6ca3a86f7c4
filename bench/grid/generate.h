// Synthetic benchmark netlists: a grid of pipelines fed by a 32-bit LFSR.
#pragma once

#include <string>

namespace nelto::bench {

// The largest width and depth generate_grid accepts, and the most lanes x stages.
inline constexpr int kMaxGridSide = 4096;
inline constexpr long kMaxGridStages = 1L << 20;

// A W x D grid as netlist text: W lanes, D stages; every stage has a lut6 and a dff per lane.
// The lut6 of lane i in stage s > 0 reads the flip-flops of stage s - 1 in lanes i, i+1, i+3,
// i+7, i+15 and i+31 (mod W); in stage 0 it reads three bits of a 32-bit LFSR (32 dffs and
// one lut4 XOR) and the last stage's flip-flops in lanes i, i+1 and i+3, so the grid is a loop.
// INIT values come from a fixed seed: the same arguments always give the same text.
// Throws std::invalid_argument unless 1 <= width, depth <= kMaxGridSide and
// width * depth <= kMaxGridStages.
std::string generate_grid(int width, int depth);

}  // namespace nelto::bench
