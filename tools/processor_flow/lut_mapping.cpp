#include "tools/processor_flow/lut_mapping.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "tools/lut_contents/lut_contents.h"
#include "tools/processor_flow/flow_error.h"

namespace nelto::processor_flow {

namespace {

namespace lut = nelto::tools::lut_contents;

constexpr int kDualUnits = 10;
const uint64_t kXorClass = 0x6;   // the exclusive or of two inputs
const uint64_t kMuxClass = canonical({3, 0xCA}).form.table;  // input 2 ? input 1 : input 0

struct Item {
    Function f;
    std::vector<Bit> inputs;
    Bit output;
    std::string origin;
};

struct ClassCount {
    uint64_t key;
    int count;
};

// The keys in order of use, most used first, then by key.
std::vector<uint64_t> ranked(const std::map<uint64_t, int>& counts) {
    std::vector<ClassCount> all;
    for (const auto& [key, count] : counts) all.push_back({key, count});
    std::stable_sort(all.begin(), all.end(), [](const ClassCount& a, const ClassCount& b) { return a.count > b.count; });
    std::vector<uint64_t> keys;
    for (const ClassCount& c : all) keys.push_back(c.key);
    return keys;
}

bool depends_on_all(const Function& f) {
    for (int k = 0; k < f.inputs; ++k)
        if (!depends_on(f, k)) return false;
    return true;
}

// Tables for units that the synthesis result leaves without a class of their own: classes of
// functions of all their inputs drawn from a seeded generator (splitmix64), skipping those
// already taken and the gates' classes. Such units have no instance.
std::vector<uint64_t> spare_classes(int inputs, std::set<uint64_t> taken, size_t count) {
    std::vector<uint64_t> out;
    uint64_t state = 0x5350415245ull + uint64_t(inputs);  // "SPARE"
    for (int tries = 0; out.size() < count && tries < 100000; ++tries) {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        const Function f{inputs, (z ^ (z >> 31)) & table_mask(inputs)};
        if (!depends_on_all(f)) continue;
        const uint64_t t = canonical(f).form.table;
        if ((inputs == 2 && t == kXorClass) || (inputs == 3 && t == kMuxClass) || !taken.insert(t).second) continue;
        out.push_back(t);
    }
    if (out.size() < count) throw FlowError("no spare tables of " + std::to_string(inputs) + " inputs left");
    return out;
}

class Mapper {
public:
    explicit Mapper(int64_t first_free_net) { out_.next_net = first_free_net; }

    LutMapping run(const std::vector<LogicFunction>& functions) {
        std::vector<Item> candidates;
        for (const LogicFunction& lf : functions) {
            Item item{lf.function, lf.inputs, lf.output, lf.cell};
            if (item.f.inputs == 1) {
                place_single_input(item);
            } else if (!place_gate_or_constant(item)) {
                candidates.push_back(std::move(item));
            }
        }
        const int pairs = choose_pairs(candidates);
        for (int k = 6; k >= 2; --k) map_size(k, k == 6 ? kDualUnits - pairs : 0);
        place_selections_and_inverters();
        out_.tables = tables_in_registration_order();
        return std::move(out_);
    }

private:
    int64_t new_net() { return out_.next_net++; }

    void add_cell(const char* unit, const std::string& origin, std::vector<Bit> inputs, std::vector<Bit> outputs) {
        out_.cells.push_back({unit, origin, std::move(inputs), std::move(outputs)});
    }

    // A one-input function: a copy, or an inverter (placed when every cell is known).
    void place_single_input(const Item& item) {
        if ((item.f.table & 3) == 2) add_cell(kCopyUnit, item.origin, {item.inputs[0], Bit{-1, '1'}}, {item.output});
        else inverters_.push_back({item.inputs[0], item.output, item.origin});
    }

    // Constants, and the exclusive or, which is a gate. False when the item needs a table.
    bool place_gate_or_constant(const Item& item) {
        if (item.f.inputs == 0) {
            out_.constant_nets.push_back({item.output.net, (item.f.table & 1) ? '1' : '0'});
            return true;
        }
        if (item.f.inputs == 2 && canonical(item.f).form.table == kXorClass) {
            add_cell(kXorUnit, item.origin, item.inputs, {item.output});
            return true;
        }
        return false;
    }

    // The signal that carries function g of `inputs`: a constant, an input itself, or the
    // output of a new cell (placed now, or queued for its size).
    Bit piece(const Function& g, const std::vector<Bit>& inputs, const std::string& origin) {
        std::array<int, 6> kept{};
        const Function r = reduce(g, kept);
        std::vector<Bit> used;
        for (int j = 0; j < r.inputs; ++j) used.push_back(inputs[kept[j]]);
        if (r.inputs == 0) return Bit{-1, (r.table & 1) ? '1' : '0'};
        if (r.inputs == 1 && (r.table & 3) == 2) return used[0];
        Item item{r, used, Bit{new_net(), 0}, origin};
        if (r.inputs == 1) place_single_input(item);
        else if (!place_gate_or_constant(item)) pending_[r.inputs].push_back(item);
        return item.output;
    }

    // Splits an item by a multiplexer on the input whose two halves need the fewest inputs.
    void split(const Item& item) {
        int best = 0, best_cost = 1 << 30;
        for (int v = 0; v < item.f.inputs; ++v) {
            std::array<int, 6> kept{};
            const int cost = reduce(cofactor(item.f, v, false), kept).inputs + reduce(cofactor(item.f, v, true), kept).inputs;
            if (cost < best_cost) best = v, best_cost = cost;
        }
        std::vector<Bit> rest = item.inputs;
        rest.erase(rest.begin() + best);
        const Bit low = piece(cofactor(item.f, best, false), rest, item.origin);
        const Bit high = piece(cofactor(item.f, best, true), rest, item.origin);
        const bool multiplexer = item.f.inputs == 3 && canonical(item.f).form.table == kMuxClass;
        selections_.push_back({low, high, item.inputs[best], item.output, item.origin, multiplexer});
    }

    // The selections and inverters, once every other cell is placed: their kind depends on what
    // drives their select or input (lut_mapping.h).
    void place_selections_and_inverters() {
        std::set<int64_t> driven;  // nets that a cell of the mapping drives
        for (const MappedCell& c : out_.cells)
            for (const Bit& b : c.outputs)
                if (b.is_net()) driven.insert(b.net);
        for (const Inverter& i : inverters_) driven.insert(i.output.net);
        std::map<int64_t, size_t> selection_of;
        for (size_t s = 0; s < selections_.size(); ++s) selection_of[selections_[s].output.net] = s;
        std::vector<const char*> unit(selections_.size(), nullptr);
        const Bit zero{-1, '0'};
        // Selections form no cycle, so the recursion ends.
        std::function<const char*(size_t)> unit_of;
        auto may_carry_weak_level = [&](const Bit& b) {
            if (!b.is_net()) return false;
            if (const auto it = selection_of.find(b.net); it != selection_of.end()) return unit_of(it->second) != kAndUnit;
            return !driven.count(b.net);
        };
        unit_of = [&](size_t s) {
            if (unit[s]) return unit[s];
            const Selection& g = selections_[s];
            if (may_carry_weak_level(g.select)) unit[s] = kOneSelectsSecondUnit;
            else if (g.low == zero && !may_carry_weak_level(g.high)) unit[s] = kAndUnit;
            else if (g.high == zero) unit[s] = kZeroSelectsSecondUnit;
            else unit[s] = g.multiplexer ? kMuxUnit : kJoinMuxUnit;
            return unit[s];
        };
        for (size_t s = 0; s < selections_.size(); ++s) {
            const Selection& g = selections_[s];
            const char* u = unit_of(s);
            if (u == kAndUnit) add_cell(u, g.origin, {g.select, g.high}, {g.output});
            else if (u == kZeroSelectsSecondUnit) add_cell(u, g.origin, {g.high, g.low, g.select}, {g.output});
            else add_cell(u, g.origin, {g.low, g.high, g.select}, {g.output});
        }
        for (const Inverter& i : inverters_)
            add_cell(may_carry_weak_level(i.input) ? kInverterUnit : kInverterGateUnit, i.origin, {i.input}, {i.output});
    }

    // Pairs of candidates over the same inputs (at most five): the most frequent pair classes
    // become the dual-output units. Returns the number of pair classes chosen.
    int choose_pairs(std::vector<Item>& candidates) {
        std::map<std::vector<int64_t>, std::vector<size_t>> groups;
        std::vector<std::vector<int64_t>> group_order;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Item& c = candidates[i];
            if (c.f.inputs > 5 || (c.f.inputs == 3 && canonical(c.f).form.table == kMuxClass)) continue;
            std::vector<int64_t> nets;
            for (const Bit& b : c.inputs) nets.push_back(b.net);
            std::sort(nets.begin(), nets.end());
            if (!groups.count(nets)) group_order.push_back(nets);
            groups[nets].push_back(i);
        }
        struct Pair {
            size_t a, b;
            CanonicalPair form;
            std::vector<Bit> nets;
        };
        std::vector<Pair> pairs;
        std::map<uint64_t, int> counts;
        auto key_of = [](const CanonicalPair& p) { return widen(p.first, 5) | widen(p.second, 5) << 32; };
        std::map<uint64_t, int> inputs_of;
        for (const auto& nets : group_order) {
            const auto& members = groups[nets];
            for (size_t m = 0; m + 1 < members.size(); m += 2) {
                std::vector<Bit> shared;
                for (int64_t n : nets) shared.push_back(Bit{n, 0});
                auto over_shared = [&](const Item& item) {
                    std::array<int, 6> order{};
                    for (size_t j = 0; j < shared.size(); ++j)
                        for (size_t k = 0; k < item.inputs.size(); ++k)
                            if (item.inputs[k] == shared[j]) order[j] = int(k);
                    return permute(item.f, order);
                };
                Pair p{members[m], members[m + 1],
                       canonical_pair(over_shared(candidates[members[m]]), over_shared(candidates[members[m + 1]])), shared};
                ++counts[key_of(p.form)];
                inputs_of[key_of(p.form)] = int(shared.size());
                pairs.push_back(std::move(p));
            }
        }
        const std::vector<uint64_t> order = ranked(counts);
        const size_t chosen = std::min<size_t>(order.size(), kDualUnits);
        const lut::Family& dual = family_with(6, true);
        std::map<uint64_t, size_t> unit_of;
        for (size_t r = 0; r < chosen; ++r) {
            unit_of[order[r]] = r;
            dual_tables_.push_back({dual.name, unit_name(dual, r), order[r], inputs_of[order[r]], true, 0});
        }
        std::vector<bool> used(candidates.size(), false);
        for (const Pair& p : pairs) {
            const auto it = unit_of.find(key_of(p.form));
            if (it == unit_of.end()) continue;
            const Item& first = candidates[p.form.swapped ? p.b : p.a];
            const Item& second = candidates[p.form.swapped ? p.a : p.b];
            std::vector<Bit> pins(6, Bit{-1, '0'});
            for (size_t j = 0; j < p.nets.size(); ++j) pins[j] = p.nets[p.form.order[j]];
            pins[5] = Bit{-1, '1'};
            out_.cells.push_back({unit_name(dual, it->second), first.origin, pins, {second.output, first.output}});
            used[p.a] = used[p.b] = true;
        }
        for (size_t i = 0; i < candidates.size(); ++i)
            if (!used[i]) pending_[candidates[i].f.inputs].push_back(candidates[i]);
        return int(chosen);
    }

    // Chooses the tables of size k (and `extra_dual` six-input tables for dual-output units
    // that hold no pair), then places or splits every function of that size.
    void map_size(int k, int extra_dual) {
        const lut::Family& family = family_with(k, false);
        std::map<uint64_t, int> counts;
        std::vector<Canonical> forms;
        for (const Item& item : pending_[k]) {
            forms.push_back(canonical(item.f));
            const uint64_t t = forms.back().form.table;
            if (!(k == 3 && t == kMuxClass)) ++counts[t];
        }
        std::vector<uint64_t> order = ranked(counts);
        const size_t own = family.units.size();
        std::set<uint64_t> taken(order.begin(), order.end());
        if (order.size() < own + size_t(extra_dual)) {
            const auto spares = spare_classes(k, taken, own + extra_dual - order.size());
            order.insert(order.end(), spares.begin(), spares.end());
        }
        std::map<uint64_t, std::string> unit_of;
        for (size_t r = 0; r < own; ++r) {
            unit_of[order[r]] = unit_name(family, r);
            single_tables_.push_back({family.name, unit_name(family, r), order[r], k, false, 0});
        }
        const lut::Family& dual = family_with(6, true);
        for (int r = 0; r < extra_dual; ++r) {
            const size_t position = kDualUnits - extra_dual + r;
            unit_of[order[own + r]] = unit_name(dual, position);
            dual_tables_.push_back({dual.name, unit_name(dual, position), order[own + r], 6, false, 0});
        }
        // Splitting pushes smaller items only, so this size's list stays as it is.
        const std::vector<Item> items = std::move(pending_[k]);
        for (size_t i = 0; i < items.size(); ++i) {
            const auto it = unit_of.find(forms[i].form.table);
            if (it == unit_of.end()) {
                split(items[i]);
                continue;
            }
            std::vector<Bit> pins;
            for (int j = 0; j < k; ++j) pins.push_back(items[i].inputs[forms[i].order[j]]);
            const bool dual_six = it->second.find(dual.arch) != std::string::npos;
            out_.cells.push_back({it->second, items[i].origin, pins,
                                  dual_six ? std::vector<Bit>{items[i].output, Bit{}} : std::vector<Bit>{items[i].output}});
        }
    }

    static const lut::Family& family_with(int inputs, bool dual) {
        static const std::vector<lut::Family> all = lut::families();
        for (const lut::Family& f : all)
            if (f.inputs == inputs && f.dual_output == dual) return f;
        throw FlowError("no lookup-table family of " + std::to_string(inputs) + " inputs");
    }
    static std::string unit_name(const lut::Family& f, size_t position) {
        return "dolmin_a_" + f.units.at(position) + "_" + f.arch;
    }

    std::vector<UnitTable> tables_in_registration_order() const {
        std::map<std::string, UnitTable> by_unit;
        for (const UnitTable& t : dual_tables_) by_unit[t.unit] = t;
        for (const UnitTable& t : single_tables_) by_unit[t.unit] = t;
        std::vector<UnitTable> all;
        for (const lut::Family& f : lut::families()) {
            for (size_t r = 0; r < f.units.size(); ++r) {
                const std::string unit = unit_name(f, r);
                if (f.inputs == 1) {
                    all.push_back({f.name, unit, 0x1, 1, false, 0});  // the inverter: entry 0 = '1'
                    continue;
                }
                all.push_back(by_unit.at(unit));
            }
        }
        return all;
    }

    // s ? high : low, to be placed as a gate.
    struct Selection {
        Bit low, high, select, output;
        std::string origin;
        bool multiplexer;  // a function of the multiplexer class, not the join of a split table
    };
    struct Inverter {
        Bit input, output;
        std::string origin;
    };

    LutMapping out_;
    std::vector<Selection> selections_;
    std::vector<Inverter> inverters_;
    std::vector<Item> pending_[7];
    std::vector<UnitTable> dual_tables_, single_tables_;
};

}  // namespace

std::vector<LogicFunction> logic_functions(const Netlist& netlist) {
    std::vector<LogicFunction> out;
    for (const NetlistCell& cell : netlist.cells) {
        if (cell.type != "$lut") continue;
        const std::string* table = cell.parameter("LUT");
        const std::vector<Bit>* a = cell.connection("A");
        const std::vector<Bit>* y = cell.connection("Y");
        if (!table || !a || !y || y->size() != 1 || a->size() > 6 || table->size() != (size_t(1) << a->size()))
            throw FlowError(netlist.path + ": lookup table '" + cell.name + "' has a bad shape");
        if (!(*y)[0].is_net()) throw FlowError(netlist.path + ": lookup table '" + cell.name + "' drives a constant");
        Function f{int(a->size()), 0};
        for (size_t k = 0; k < table->size(); ++k) {
            const char c = (*table)[table->size() - 1 - k];
            if (c == '1') f.table |= 1ull << k;
            else if (c != '0') throw FlowError(netlist.path + ": lookup table '" + cell.name + "' has a table entry '" + c + "'");
        }
        std::vector<Bit> inputs = *a;
        // Constant inputs are folded into the table; an input read twice reads the same value.
        for (int k = int(inputs.size()) - 1; k >= 0; --k) {
            const Bit b = inputs[k];
            int same = -1;
            for (int j = 0; j < k; ++j)
                if (b.is_net() && inputs[j] == b) same = j;
            if (b.is_net() && same < 0) continue;
            if (!b.is_net() && b.constant != '0' && b.constant != '1')
                throw FlowError(netlist.path + ": lookup table '" + cell.name + "' reads the undefined constant '" +
                                std::string(1, b.constant) + "'");
            Function g{f.inputs - 1, 0};
            for (uint64_t m = 0; m < (1ull << g.inputs); ++m) {
                const uint64_t low = m & ((1ull << k) - 1), high = m >> k;
                const bool value = b.is_net() ? (m >> same & 1) : b.constant == '1';
                const uint64_t old = low | (uint64_t(value) << k) | (high << (k + 1));
                if ((f.table >> old) & 1) g.table |= 1ull << m;
            }
            f = g;
            inputs.erase(inputs.begin() + k);
        }
        std::array<int, 6> kept{};
        const Function r = reduce(f, kept);
        std::vector<Bit> used;
        for (int j = 0; j < r.inputs; ++j) used.push_back(inputs[kept[j]]);
        out.push_back({cell.name, r, used, (*y)[0]});
    }
    return out;
}

LutMapping map_lookup_tables(const std::vector<LogicFunction>& functions, int64_t first_free_net) {
    return Mapper(first_free_net).run(functions);
}

std::string tables_text(const std::vector<UnitTable>& tables) {
    std::string text =
        "# The tables of the 159 lookup-table units, chosen from the soft processor's synthesis by\n"
        "# tools/processor_flow (processor/flow/run_flow.sh); tools/lut_contents writes the units' data\n"
        "# files from them. Do not edit.\n"
        "# Columns: unit, family, table (entry k = bit k; dual-output units: lower table in bits 31..0,\n"
        "# upper table in bits 63..32), the inputs it reads (pair<n>: two functions of n shared inputs,\n"
        "# input 5 tied high), and its instances in the processor system.\n";
    for (const UnitTable& t : tables) {
        char line[200];
        std::snprintf(line, sizeof line, "%s %s %016llx %s%d %d\n", t.unit.c_str(), t.family.c_str(),
                      static_cast<unsigned long long>(t.contents), t.pair ? "pair" : "", t.inputs, t.instances);
        text += line;
    }
    return text;
}

}  // namespace nelto::processor_flow
