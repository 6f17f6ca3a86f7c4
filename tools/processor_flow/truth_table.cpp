#include "tools/processor_flow/truth_table.h"

#include <algorithm>
#include <numeric>

namespace nelto::processor_flow {

uint64_t table_mask(int inputs) { return inputs >= 6 ? ~0ull : (1ull << (1u << inputs)) - 1; }

bool depends_on(const Function& f, int input) {
    const uint64_t rows = 1ull << f.inputs;
    for (uint64_t m = 0; m < rows; ++m)
        if (!(m >> input & 1) && ((f.table >> m) & 1) != ((f.table >> (m | 1ull << input)) & 1)) return true;
    return false;
}

Function cofactor(const Function& f, int input, bool value) {
    Function g{f.inputs - 1, 0};
    const uint64_t rows = 1ull << g.inputs;
    for (uint64_t m = 0; m < rows; ++m) {
        const uint64_t low = m & ((1ull << input) - 1);
        const uint64_t old = low | (uint64_t(value) << input) | ((m >> input) << (input + 1));
        if ((f.table >> old) & 1) g.table |= 1ull << m;
    }
    return g;
}

Function reduce(const Function& f, std::array<int, 6>& kept) {
    Function g = f;
    std::array<int, 6> names{0, 1, 2, 3, 4, 5};
    int k = 0;
    while (k < g.inputs) {
        if (depends_on(g, k)) {
            ++k;
            continue;
        }
        g = cofactor(g, k, false);
        for (int j = k; j + 1 < 6; ++j) names[j] = names[j + 1];
    }
    kept = names;
    return g;
}

Function permute(const Function& f, const std::array<int, 6>& order) {
    Function g{f.inputs, 0};
    const uint64_t rows = 1ull << f.inputs;
    for (uint64_t m = 0; m < rows; ++m) {
        uint64_t old = 0;
        for (int j = 0; j < f.inputs; ++j)
            if (m >> j & 1) old |= 1ull << order[j];
        if ((f.table >> old) & 1) g.table |= 1ull << m;
    }
    return g;
}

Canonical canonical(const Function& f) {
    std::array<int, 6> order{};
    std::iota(order.begin(), order.end(), 0);
    Canonical best{permute(f, order), order};
    while (std::next_permutation(order.begin(), order.begin() + f.inputs)) {
        const Function g = permute(f, order);
        if (g.table < best.form.table) best = {g, order};
    }
    return best;
}

CanonicalPair canonical_pair(const Function& f, const Function& g) {
    std::array<int, 6> order{};
    std::iota(order.begin(), order.end(), 0);
    CanonicalPair best;
    bool have = false;
    do {
        const Function pf = permute(f, order), pg = permute(g, order);
        for (bool swapped : {false, true}) {
            const Function& a = swapped ? pg : pf;
            const Function& b = swapped ? pf : pg;
            if (!have || a.table < best.first.table || (a.table == best.first.table && b.table < best.second.table)) {
                best = {a, b, order, swapped};
                have = true;
            }
        }
    } while (std::next_permutation(order.begin(), order.begin() + f.inputs));
    return best;
}

uint64_t widen(const Function& f, int inputs) {
    uint64_t table = f.table & table_mask(f.inputs);
    for (int n = f.inputs; n < inputs; ++n) table |= table << (1u << n);
    return table & table_mask(inputs);
}

}  // namespace nelto::processor_flow
