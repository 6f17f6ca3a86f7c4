// Records of the core configuration packages, as their functions return them: in transient
// memory, by address. Every field is a count or a flag; its default is 0. The packages' data
// files declare the same records (natural fields), laid out as these structs.
#pragma once

#include <cstdint>

namespace nelto::cores {

// Register stages over positions 0 to 32: count, then one flag per position.
struct stage_map {
    int32_t count;
    int32_t flags[33];
};

// Register stages over positions 0 to 256.
struct wide_stage_map {
    int32_t count;
    int32_t flags[257];
};

// A requested stage count split into groups.
struct stage_split {
    int32_t total, tree, first, rest;
};

struct stage_pair {
    int32_t tree, first;
};

// The four counts of a resource estimate.
struct resource_counts {
    int32_t c0, c1, c2, c3;
};

struct width_limit_record {
    int32_t low, high;
};

}  // namespace nelto::cores
