// The mapping of generic lookup tables onto the units' tables and gates: the placed cells compute
// every function they replace, the selections and inverters read every value their select or
// input can carry as the tables they replace do, a family's tables are distinct classes of
// functions of all their inputs, and the class of a function does not depend on the order of
// its inputs.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <set>

#include "tools/processor_flow/lut_mapping.h"

namespace {

namespace flow = nelto::processor_flow;
using flow::Bit;
using flow::Function;

constexpr int kInputNets = 10;  // nets 1 .. 10 are the inputs of the functions

// Seeded functions over the input nets and the outputs of the functions before them: random
// tables of 2 to 6 inputs, pairs over the same inputs (dual-output candidates), multiplexers,
// exclusive ors, one-input functions and the and of an input or its inverse with a function of the
// others.
std::vector<flow::LogicFunction> functions(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<flow::LogicFunction> out;
    int64_t next = 100;
    auto pick_inputs = [&](int k) {
        std::vector<int64_t> nets(kInputNets);
        std::iota(nets.begin(), nets.end(), 1);
        for (size_t back = 1; back <= 8 && back <= out.size(); ++back) nets.push_back(out[out.size() - back].output.net);
        std::shuffle(nets.begin(), nets.end(), random);
        std::vector<Bit> bits;
        for (int j = 0; j < k; ++j) bits.push_back(Bit{nets[size_t(j)], 0});
        return bits;
    };
    auto add = [&](Function f, std::vector<Bit> inputs) {
        std::array<int, 6> kept{};
        const Function r = flow::reduce(f, kept);
        std::vector<Bit> used;
        for (int j = 0; j < r.inputs; ++j) used.push_back(inputs[size_t(kept[j])]);
        out.push_back({"cell" + std::to_string(next), r, used, Bit{next++, 0}});
    };
    for (int n = 0; n < count; ++n) {
        const int kind = int(random() % 7);
        const int k = 2 + int(random() % 5);
        const uint64_t table = (uint64_t(random()) << 32 | random()) & flow::table_mask(k);
        if (kind == 0) {  // a pair over the same inputs
            const auto inputs = pick_inputs(std::min(k, 5));
            add({std::min(k, 5), table & flow::table_mask(std::min(k, 5))}, inputs);
            add({std::min(k, 5), (table >> 7) & flow::table_mask(std::min(k, 5))}, inputs);
        } else if (kind == 1) {
            add({3, 0xCA}, pick_inputs(3));  // a multiplexer
        } else if (kind == 2) {
            add({2, 0x6}, pick_inputs(2));
        } else if (kind == 3) {
            add({1, 0x1}, pick_inputs(1));
        } else if (kind == 4) {  // input 0 or its inverse and a function of the others
            add({k, table & (random() & 1 ? 0xAAAAAAAAAAAAAAAAull : 0x5555555555555555ull) & flow::table_mask(k)},
                pick_inputs(k));
        } else {
            add({k, table}, pick_inputs(k));
        }
    }
    return out;
}

// Functions whose selections and inverters have each kind of driver: a table, a gate, a
// multiplexer, an input net. Seventy six-input classes, each twice, take the 63 six-input tables
// (53, and 10 dual-output units without pairs), so the probes of six inputs, each once, are
// split: `and_shaped` (t1 and a function of t2 .. t6), `zero_high` ((not t1) and one),
// `by_gates` (any function of t1 .. t6) and `by_inputs` (any function of six input nets), where
// t1 .. t6 are exclusive-or gates' outputs.
std::vector<flow::LogicFunction> probe_functions() {
    std::mt19937_64 random(11);
    const Bit in1{1, 0}, in2{2, 0}, in3{3, 0}, in4{4, 0};
    const Bit table_out{100, 0}, mux_out{101, 0};
    std::vector<flow::LogicFunction> fs = {
        {"and", {2, 0x8}, {in3, in4}, table_out},  // a table
        {"by_input", {3, 0xCA}, {in1, in2, in3}, Bit{102, 0}},  // in3 ? in2 : in1
        {"by_table", {3, 0xCA}, {in1, in2, table_out}, mux_out},
        {"by_mux", {3, 0xCA}, {in3, in4, mux_out}, Bit{103, 0}},
        {"not_input", {1, 0x1}, {in1}, Bit{104, 0}},
        {"not_table", {1, 0x1}, {table_out}, Bit{105, 0}},
        {"not_mux", {1, 0x1}, {mux_out}, Bit{106, 0}},
    };
    std::vector<Bit> inputs, gates;
    for (int j = 0; j < 6; ++j) {
        inputs.push_back(Bit{1 + j, 0});
        gates.push_back(Bit{110 + j, 0});
        fs.push_back({"t" + std::to_string(j + 1), {2, 0x6}, {Bit{1 + j, 0}, Bit{2 + j, 0}}, gates.back()});
    }
    int64_t next = 200;
    for (int n = 0; n < 70; ++n) {
        const Function f{6, random()};
        fs.push_back({"frequent", f, inputs, Bit{next++, 0}});
        fs.push_back({"frequent", f, inputs, Bit{next++, 0}});
    }
    fs.push_back({"and_shaped", {6, random() & 0xAAAAAAAAAAAAAAAAull}, gates, Bit{120, 0}});
    fs.push_back({"zero_high", {6, random() & 0x5555555555555555ull}, gates, Bit{121, 0}});
    fs.push_back({"by_gates", {6, random()}, gates, Bit{122, 0}});
    fs.push_back({"by_inputs", {6, random()}, inputs, Bit{123, 0}});
    return fs;
}

// Evaluates the placed cells for one assignment of the input nets.
class Network {
public:
    explicit Network(const flow::LutMapping& m) : m_(m) {
        for (const flow::UnitTable& t : m.tables) tables_[t.unit] = t;
    }
    std::map<int64_t, int> evaluate(uint32_t inputs) const {
        std::map<int64_t, int> value;
        for (int n = 1; n <= kInputNets; ++n) value[n] = int(inputs >> (n - 1) & 1);
        for (const Bit& c : m_.constant_nets) value[c.net] = c.constant == '1';
        for (bool changed = true; changed;) {
            changed = false;
            for (const flow::MappedCell& cell : m_.cells) {
                std::vector<int> in;
                bool ready = true;
                for (const Bit& b : cell.inputs) {
                    if (!b.is_net()) in.push_back(b.constant == '1');
                    else if (value.count(b.net)) in.push_back(value.at(b.net));
                    else ready = false;
                }
                if (!ready) continue;
                const std::vector<int> out = outputs(cell, in);
                for (size_t k = 0; k < out.size(); ++k)
                    if (cell.outputs[k].is_net() && !value.count(cell.outputs[k].net)) {
                        value[cell.outputs[k].net] = out[k];
                        changed = true;
                    }
            }
        }
        return value;
    }

private:
    std::vector<int> outputs(const flow::MappedCell& cell, const std::vector<int>& in) const {
        const std::string& u = cell.unit;
        if (u == flow::kMuxUnit || u == flow::kJoinMuxUnit || u == flow::kOneSelectsSecondUnit) return {in[2] ? in[1] : in[0]};
        if (u == flow::kZeroSelectsSecondUnit) return {in[2] ? in[0] : in[1]};
        if (u == flow::kXorUnit) return {in[0] ^ in[1]};
        if (u == flow::kAndUnit) return {in[0] & in[1]};
        if (u == flow::kInverterGateUnit) return {!in[0]};
        const flow::UnitTable& t = tables_.at(cell.unit);
        uint64_t index = 0;
        for (size_t j = 0; j < in.size() && j < 5; ++j) index |= uint64_t(in[j]) << j;
        if (t.family == "lut_6_input_dual_output") {
            const int lower = int(t.contents >> index & 1), upper = int(t.contents >> (32 + index) & 1);
            return {in[5] ? upper : lower, lower};  // o6, o5
        }
        if (in.size() == 6) index |= uint64_t(in[5]) << 5;
        return {int(t.contents >> index & 1)};
    }
    const flow::LutMapping& m_;
    std::map<std::string, flow::UnitTable> tables_;
};

TEST(LutMapping, PlacedCellsComputeEveryFunction) {
    for (uint32_t seed : {0u, 1u, 2u, 3u}) {
        const auto fs = seed ? functions(300, seed) : probe_functions();
        const flow::LutMapping m = flow::map_lookup_tables(fs, 100000);
        const Network network(m);
        std::mt19937 random(seed * 77);
        for (int sample = 0; sample < 64; ++sample) {
            const uint32_t inputs = random() & ((1u << kInputNets) - 1);
            const auto value = network.evaluate(inputs);
            for (const auto& f : fs) {
                uint64_t index = 0;
                for (size_t j = 0; j < f.inputs.size(); ++j) index |= uint64_t(value.at(f.inputs[j].net)) << j;
                ASSERT_TRUE(value.count(f.output.net)) << f.cell << " has no value";
                EXPECT_EQ(value.at(f.output.net), int(f.function.table >> index & 1))
                    << f.cell << (seed ? " seed " + std::to_string(seed) : " of the probes");
            }
        }
    }
}

// ---- values other than '0' and '1' -----------------------------------------------------------

constexpr const char* kAllValues = "UX01ZWLH-";
constexpr const char* kStrongValues = "UX01";  // what a table's or a gate's output can carry

char x01(char v) { return v == '0' || v == 'L' ? '0' : v == '1' || v == 'H' ? '1' : 'X'; }
char and_of(char a, char b) {  // IEEE 1164 and
    if (x01(a) == '0' || x01(b) == '0') return '0';
    if (a == 'U' || b == 'U') return 'U';
    return x01(a) == '1' && x01(b) == '1' ? '1' : 'X';
}

// s ? high : low as a lookup table of two or more inputs reads it: a known select ('0', '1',
// 'L', 'H') counts as one only when it is '1'; an unknown one merges the two halves.
char table_selection(char s, char low, char high) {
    if (s == '1') return high;
    if (s == '0' || s == 'L' || s == 'H') return low;
    return low == high ? low : 'X';
}

// The placed gates by their units' exact-value rules.
char selection_gate(const std::string& unit, char i0, char i1, char s) {
    if (unit == flow::kOneSelectsSecondUnit) return s == '1' ? i1 : i0;
    if (unit == flow::kZeroSelectsSecondUnit) return s == '0' ? i1 : i0;
    return s == '0' ? i0 : i1;  // mux2_zero_selects_first
}
char inverter_table(char v) { return v == '0' ? '1' : v == '1' ? '0' : 'X'; }  // the one-input table
char inverter_gate(char v) { return x01(v) == '0' ? '1' : x01(v) == '1' ? '0' : 'X'; }

// Every selection and inverter of `m` gives, for every value its select or input can carry (a
// net that the mapping does not drive, or that a multiplexer drives, can carry any; one driven
// by a table or another gate only 'U', 'X', '0' and '1'), what the table it replaces gives: for
// a known select the half the table takes, for an unknown one the halves' common value when
// they agree; the and gate does so for every value its half can carry too. Counts the gates
// by kind in `placed`.
void expect_tables_reading(const flow::LutMapping& m, const std::string& what, std::map<std::string, int>& placed) {
    std::map<int64_t, std::string> driver;
    for (const flow::MappedCell& c : m.cells)
        for (const Bit& b : c.outputs)
            if (b.is_net()) driver[b.net] = c.unit;
    auto values = [&](const Bit& b) -> std::string {
        if (!b.is_net()) return std::string(1, b.constant);
        const auto it = driver.find(b.net);
        const bool passes = it == driver.end() || it->second == flow::kMuxUnit || it->second == flow::kJoinMuxUnit ||
                            it->second == flow::kOneSelectsSecondUnit || it->second == flow::kZeroSelectsSecondUnit;
        return passes ? kAllValues : kStrongValues;
    };
    for (const flow::MappedCell& c : m.cells) {
        const std::string& u = c.unit;
        if (u == flow::kInverterUnit || u == flow::kInverterGateUnit) {
            ++placed[u];
            for (char v : values(c.inputs[0]))
                EXPECT_EQ(u == flow::kInverterUnit ? inverter_table(v) : inverter_gate(v), inverter_table(v))
                    << u << " reading '" << v << "' for " << c.origin << " in " << what;
            continue;
        }
        const bool and_gate = u == flow::kAndUnit && c.inputs[1] != Bit{-1, '1'};
        if (!and_gate && u != flow::kMuxUnit && u != flow::kJoinMuxUnit && u != flow::kOneSelectsSecondUnit &&
            u != flow::kZeroSelectsSecondUnit)
            continue;
        ++placed[and_gate ? "and" : u];
        const Bit select = and_gate ? c.inputs[0] : c.inputs[2];
        // A multiplexer passes its halves as they are; the and gate combines its half, which
        // takes every value that half can carry.
        const std::string halves = and_gate ? values(c.inputs[1]) : "01";
        for (char s : values(select))
            for (char a : std::string("01"))
                for (char b : halves) {
                    // The halves for select '0' and '1', as the unit's pins take them.
                    char low = a, high = b, out;
                    if (and_gate) {
                        low = '0';
                        out = and_of(s, b);
                    } else {
                        if (u == flow::kZeroSelectsSecondUnit) std::swap(low, high);
                        out = selection_gate(u, a, b, s);
                    }
                    const bool known = std::string("01LH").find(s) != std::string::npos;
                    if (known || low == high) {
                        EXPECT_EQ(out, table_selection(s, low, high))
                            << u << " with select '" << s << "' for " << c.origin << " in " << what;
                    }
                }
    }
}

// The selections and inverters of seeded random functions and of the probes read every value
// their select or input can carry as the tables they replace; every kind of gate is placed.
TEST(LutMapping, SelectionsAndInvertersReadEveryValueTheirSelectCanCarryAsTheTablesDo) {
    std::map<std::string, int> placed;
    for (uint32_t seed : {1u, 2u, 3u, 4u})
        expect_tables_reading(flow::map_lookup_tables(functions(300, seed), 100000), "seed " + std::to_string(seed), placed);
    expect_tables_reading(flow::map_lookup_tables(probe_functions(), 1000), "the probes", placed);
    for (const char* kind : {flow::kMuxUnit, flow::kJoinMuxUnit, flow::kOneSelectsSecondUnit, flow::kZeroSelectsSecondUnit,
                             "and", flow::kInverterUnit, flow::kInverterGateUnit})
        EXPECT_GT(placed[kind], 0) << kind << " is never placed";
}

// The rules by what drives the select or the input and by the halves: an input net may carry a
// weak level, and so may a multiplexer's output; a table's or a gate's output may not.
TEST(LutMapping, SelectionsAndInvertersFollowWhatDrivesTheirSelectOrInput) {
    const auto fs = probe_functions();
    const flow::LutMapping m = flow::map_lookup_tables(fs, 1000);
    std::map<int64_t, const flow::MappedCell*> by_output;
    for (const flow::MappedCell& c : m.cells)
        for (const Bit& b : c.outputs)
            if (b.is_net()) by_output[b.net] = &c;
    std::map<std::string, const flow::LogicFunction*> probe;
    for (const auto& f : fs) probe[f.cell] = &f;
    const Bit in1{1, 0}, in2{2, 0}, in3{3, 0}, in4{4, 0}, table_out{100, 0}, mux_out{101, 0}, zero{-1, '0'};
    const Bit t1{110, 0};
    struct Case {
        const char* probe;
        const char* unit;
        std::vector<Bit> inputs;  // empty: only the unit is checked
    };
    const Case cases[] = {
        {"by_input", flow::kOneSelectsSecondUnit, {in1, in2, in3}},
        {"by_table", flow::kMuxUnit, {in1, in2, table_out}},
        {"by_mux", flow::kOneSelectsSecondUnit, {in3, in4, mux_out}},
        {"not_input", flow::kInverterUnit, {in1}},
        {"not_table", flow::kInverterGateUnit, {table_out}},
        {"not_mux", flow::kInverterUnit, {mux_out}},
        {"by_gates", flow::kJoinMuxUnit, {}},
        {"by_inputs", flow::kOneSelectsSecondUnit, {}},
    };
    for (const Case& c : cases) {
        const flow::MappedCell* cell = by_output.at(probe.at(c.probe)->output.net);
        EXPECT_EQ(cell->unit, c.unit) << c.probe;
        if (!c.inputs.empty()) {
            EXPECT_EQ(cell->inputs, c.inputs) << c.probe;
        }
    }
    // t1 and a table's output: the and gate (t1, high); (not t1) and one: ('0', low, t1).
    const flow::MappedCell* and_shaped = by_output.at(probe.at("and_shaped")->output.net);
    EXPECT_EQ(and_shaped->unit, flow::kAndUnit);
    EXPECT_EQ(and_shaped->inputs.at(0), t1);
    const flow::MappedCell* zero_high = by_output.at(probe.at("zero_high")->output.net);
    EXPECT_EQ(zero_high->unit, flow::kZeroSelectsSecondUnit);
    EXPECT_EQ(zero_high->inputs.at(0), zero);
    EXPECT_EQ(zero_high->inputs.at(2), t1);
}

TEST(LutMapping, FamiliesHoldDistinctTablesOfAllTheirInputs) {
    const flow::LutMapping m = flow::map_lookup_tables(functions(400, 9), 100000);
    ASSERT_EQ(m.tables.size(), 159u);
    std::map<std::string, std::set<uint64_t>> seen;
    for (const flow::UnitTable& t : m.tables) {
        EXPECT_TRUE(seen[t.family].insert(t.contents).second) << t.unit;
        if (t.family == "lut_6_input_dual_output" || t.family == "lut_1_input") continue;
        for (int k = 0; k < t.inputs; ++k) EXPECT_TRUE(flow::depends_on({t.inputs, t.contents}, k)) << t.unit;
    }
    // The multiplexers and exclusive ors are gates, never tables.
    for (const flow::UnitTable& t : m.tables) {
        if (t.family == "lut_3_input") {
            EXPECT_NE(t.contents, flow::canonical({3, 0xCA}).form.table) << t.unit;
        }
        if (t.family == "lut_2_input") {
            EXPECT_NE(t.contents, 0x6u) << t.unit;
        }
    }
}

TEST(TruthTable, TheClassOfAFunctionIsTheSameInEveryInputOrder) {
    std::mt19937 random(5);
    for (int n = 0; n < 200; ++n) {
        const int k = 1 + int(random() % 6);
        const Function f{k, (uint64_t(random()) << 32 | random()) & flow::table_mask(k)};
        std::array<int, 6> order{};
        std::iota(order.begin(), order.begin() + k, 0);
        std::shuffle(order.begin(), order.begin() + k, random);
        const flow::Canonical c = flow::canonical(f);
        EXPECT_EQ(flow::permute(f, c.order), c.form);
        EXPECT_EQ(flow::canonical(flow::permute(f, order)).form, c.form);
    }
    // Input 1 of a | b&c is input 0 of its cofactor when input 0 is fixed.
    const Function f{3, 0xEA};  // i0 | (i1 & i2)
    EXPECT_EQ(flow::cofactor(f, 0, true), (Function{2, 0xF}));
    EXPECT_EQ(flow::cofactor(f, 0, false), (Function{2, 0x8}));
    std::array<int, 6> kept{};
    EXPECT_EQ(flow::reduce({3, 0xF0}, kept), (Function{1, 0x2}));  // i2 alone
    EXPECT_EQ(kept[0], 2);
    EXPECT_EQ(flow::widen({1, 0x2}, 3), 0xAAu);
}

}  // namespace
