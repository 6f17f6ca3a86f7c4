// The process of the lookup tables with 3 to 6 inputs, written once: it reads the inputs into
// the address variable, outputs the addressed table entry when every input is known and the
// family's merge of the entries otherwise, and drives the output with zero delay at every run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/lut/lut_merge.h"
#include "primitives/support/image_access.h"

namespace nelto::primitives::lut {

// F describes a family: `inputs`, the offsets `input_signals` (input 0 first), `table`,
// `address`, `driver` and `wait`, and `merge(image, table, address)`.
template <class F>
void lookup_process(char* image) {
    constexpr int n = F::inputs;
    uint8_t* address = &at<uint8_t>(image, F::address);  // (n - 1 downto 0): input n - 1 leftmost
    for (int k = 0; k < n; ++k) address[n - 1 - k] = logic_at(image, F::input_signals[k]);
    const uint8_t* table = &at<uint8_t>(image, F::table);
    const uint8_t out =
        all_known(address, n) ? select_entry(table, int32_t(1) << n, address, n) : F::merge(image, table, address);
    drive_port_one(image, F::driver, out);
    arm(image, F::wait);
}

// The merge of a 32-entry table over five inputs (address (4 downto 0)): four 8-entry groups
// merged over inputs 2 to 0, then the groups over inputs 4 and 3.
inline uint8_t merge_32(char* image, const uint8_t* table, const uint8_t* address, mux4_function mux8,
                        mux4_function mux4) {
    const uint8_t g3 = mux8(image, table, address + 2);
    const uint8_t g2 = mux8(image, table + 8, address + 2);
    const uint8_t g1 = mux8(image, table + 16, address + 2);
    const uint8_t g0 = mux8(image, table + 24, address + 2);
    return mux4(image, logic_vector(g3, g2, g1, g0), address);
}

}  // namespace nelto::primitives::lut
