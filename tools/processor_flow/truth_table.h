// Boolean functions of up to six inputs as truth tables: bit m of the table is the value for the
// input combination m, input 0 being the least significant bit of m (the order of the lookup
// table units' entries).
#pragma once

#include <array>
#include <cstdint>

namespace nelto::processor_flow {

struct Function {
    int inputs = 0;
    uint64_t table = 0;
    bool operator==(const Function&) const = default;
};

// The table bits that a function of n inputs uses.
uint64_t table_mask(int inputs);
bool depends_on(const Function& f, int input);
// The function with `input` fixed to `value`; the inputs above it move down by one.
Function cofactor(const Function& f, int input, bool value);
// f without the inputs it does not depend on; `kept` receives the old numbers of the inputs
// that remain, in order.
Function reduce(const Function& f, std::array<int, 6>& kept);

// The function whose input j is input order[j] of f.
Function permute(const Function& f, const std::array<int, 6>& order);

// The least table among all input orders of f (its class "up to input order"), and the order
// that gives it: canonical.form == permute(f, canonical.order).
struct Canonical {
    Function form;
    std::array<int, 6> order{};
};
Canonical canonical(const Function& f);

// Two functions of the same inputs (the two outputs of a dual-output table): the least
// (first, second) pair among all input orders and both assignments of the functions to the
// places; `swapped` says that f went second.
struct CanonicalPair {
    Function first, second;
    std::array<int, 6> order{};
    bool swapped = false;
};
CanonicalPair canonical_pair(const Function& f, const Function& g);

// The table of f over `inputs` inputs, f not depending on the added ones.
uint64_t widen(const Function& f, int inputs);

}  // namespace nelto::processor_flow
