// The mapping of generic lookup tables onto the units' tables and gates: the placed cells compute
// every function they replace, a family's tables are distinct classes of functions of all their
// inputs, and the class of a function does not depend on the order of its inputs.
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

// Seeded functions over the input nets: random tables of 2 to 6 inputs, pairs over the same
// inputs (dual-output candidates), multiplexers, exclusive ors and one-input functions.
std::vector<flow::LogicFunction> functions(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<flow::LogicFunction> out;
    int64_t next = 100;
    auto pick_inputs = [&](int k) {
        std::vector<int> nets(kInputNets);
        std::iota(nets.begin(), nets.end(), 1);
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
        const int kind = int(random() % 6);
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
        } else {
            add({k, table}, pick_inputs(k));
        }
    }
    return out;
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
        if (cell.unit == flow::kMuxUnit) return {in[2] ? in[1] : in[0]};
        if (cell.unit == flow::kXorUnit) return {in[0] ^ in[1]};
        if (cell.unit == flow::kCopyUnit) return {in[0] & in[1]};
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
    for (uint32_t seed : {1u, 2u, 3u}) {
        const auto fs = functions(300, seed);
        const flow::LutMapping m = flow::map_lookup_tables(fs, 100000);
        const Network network(m);
        std::mt19937 random(seed * 77);
        for (int sample = 0; sample < 64; ++sample) {
            const uint32_t inputs = random() & ((1u << kInputNets) - 1);
            const auto value = network.evaluate(inputs);
            for (const auto& f : fs) {
                uint64_t index = 0;
                for (size_t j = 0; j < f.inputs.size(); ++j) index |= uint64_t(inputs >> (f.inputs[j].net - 1) & 1) << j;
                ASSERT_TRUE(value.count(f.output.net)) << f.cell << " has no value";
                EXPECT_EQ(value.at(f.output.net), int(f.function.table >> index & 1)) << f.cell << " seed " << seed;
            }
        }
    }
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
