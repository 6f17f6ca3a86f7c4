// Technology mapping of the synthesis result's generic lookup tables onto the lookup-table units
// and gates of our cell library, and the choice of the 159 units' tables.
//
// The tables are chosen from what the processor needs: every generic table is reduced to the
// inputs it depends on and classed up to input order; pairs of tables over the same (at most
// five) inputs are classed as pairs. The ten most frequent pair classes become the dual-output
// units (input 5 tied high: one function on each output); then, from six inputs down to two, the
// most frequent classes become the tables of that family, and every other function is split by
// a multiplexer on one input into two smaller ones, which join the count of their size. Every
// chosen table is thus used by at least one instance.
//
// Two-input exclusive ors are gates, and a copy of a signal is an and gate with its other input
// tied high. Selections (s ? high : low: a split's join, or a function of the multiplexer
// class) and inverters become gates by what their select or input can carry. The kinds differ
// only where that is neither '0' nor '1', and the weak levels 'L' and 'H' are the values that a
// table reads as known: a table of two or more inputs reads both as '0' (the one-input table
// answers 'X'), the gates read them as IEEE 1164 does. A net driven by a table or a gate never
// carries them; a net that the mapping does not drive (an input port, a register, a shift
// register, a memory) or a multiplexer (which passes its data as it is) may. Hence:
// - a selection whose select may carry a weak level is mux2_one_selects_second (low, high, s):
//   like the table, it takes high only for '1';
// - otherwise one whose low half is '0' and whose high half is a table's or a gate's output is
//   the and gate (s, high), which combines them as the table would; one whose high half is '0'
//   is mux2_zero_selects_second ('0', low, s), the and of low with the inverted select: low
//   only for s = '0'; any other is mux2_zero_selects_first (low, high, s), the first unit for
//   functions of the multiplexer class, the second for the joins of split tables. A
//   multiplexer passes its halves as they are;
// - an inverter whose input may carry a weak level is the one-input table (which, like the
//   table it replaces, answers 'X' for them), any other the inverter gate: the two agree on
//   every other value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/processor_flow/truth_table.h"
#include "tools/processor_flow/yosys_netlist.h"

namespace nelto::processor_flow {

// A lookup table of the synthesis result: its function over the nets it reads.
struct LogicFunction {
    std::string cell;          // the yosys cell
    Function function;
    std::vector<Bit> inputs;   // function input j reads inputs[j]
    Bit output;
};

// The units the mapping places besides the lookup tables.
inline constexpr const char* kXorUnit = "dolmin_a_3484885994_2523279426";            // xor2_gate
inline constexpr const char* kAndUnit = "dolmin_a_3702704980_1602505438";            // and2_gate_inertial
inline constexpr const char* kCopyUnit = kAndUnit;                                    // a copy: the and with '1'
inline constexpr const char* kInverterUnit = "dolmin_a_2261302797_3723259517";       // lut_1_input
inline constexpr const char* kInverterGateUnit = "dolmin_a_3055263662_1392679692";   // inverter_gate
inline constexpr const char* kMuxUnit = "dolmin_a_2233298088_0124092600";            // mux2_zero_selects_first
inline constexpr const char* kJoinMuxUnit = "dolmin_a_2456189163_0111667855";        // mux2_zero_selects_first
inline constexpr const char* kOneSelectsSecondUnit = "dolmin_a_3163574381_0086195937";   // mux2_one_selects_second
inline constexpr const char* kZeroSelectsSecondUnit = "dolmin_a_3193750915_0385652344";  // mux2_zero_selects_second

// One placed cell: the unit, its input pins in port order after the outputs (i0, i1, ... and
// for a multiplexer i0, i1, s) and its outputs in port order (a dual-output table: o6, o5; an
// unused output is a Bit without net).
struct MappedCell {
    std::string unit;
    std::string origin;        // the yosys cell it implements (part of)
    std::vector<Bit> inputs;
    std::vector<Bit> outputs;
};

// The table of one lookup-table unit, as its data file holds it (entry k = bit k; the
// dual-output unit: lower table in bits 31..0, upper table in bits 63..32).
struct UnitTable {
    std::string family;
    std::string unit;
    uint64_t contents = 0;
    int inputs = 0;          // the inputs it reads (a dual-output pair: its shared inputs)
    bool pair = false;       // a dual-output unit holding two functions
    int instances = 0;       // filled in by the converter
};

struct LutMapping {
    std::vector<UnitTable> tables;   // all 159 units, in registration order
    std::vector<MappedCell> cells;
    std::vector<Bit> constant_nets;  // nets that a table drives with a constant: Bit{net, '0'/'1'}
    int64_t next_net = 0;            // the first net number the mapping did not use
};

// The generic lookup tables ($lut cells) of a netlist, constant inputs folded in.
std::vector<LogicFunction> logic_functions(const Netlist& netlist);

LutMapping map_lookup_tables(const std::vector<LogicFunction>& functions, int64_t first_free_net);

// The committed text form of the tables (processor/flow/lut_tables.txt; tools/lut_contents
// reads it).
std::string tables_text(const std::vector<UnitTable>& tables);

}  // namespace nelto::processor_flow
