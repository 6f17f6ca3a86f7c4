// The gates', buffers' and multiplexers' process, written once: read the inputs, compute the
// output, drive it with zero delay at every run (changed or not), wait again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/support/image_access.h"
#include "primitives/support/logic_ops.h"

namespace nelto::primitives::gates {

// Where one unit's ports and records lie: its inputs in port order, its output driver and its
// wait entry.
template <std::size_t N>
struct gate_unit {
    std::size_t inputs[N];
    std::size_t driver;
    std::size_t wait;
};

template <std::size_t N, class Formula>
inline void combinational_process(char* image, const gate_unit<N>& unit, Formula formula) {
    uint8_t in[N];
    for (std::size_t k = 0; k < N; ++k) in[k] = logic_at(image, unit.inputs[k]);
    drive_port_one(image, unit.driver, formula(in));
    arm(image, unit.wait);
}

#define NELTO_GATE_UNIT_1(L) {{L::sig_i0}, L::drv_gate_o, L::wait_gate_0}
#define NELTO_GATE_UNIT_2(L) {{L::sig_i0, L::sig_i1}, L::drv_gate_o, L::wait_gate_0}
#define NELTO_GATE_UNIT_3(L) {{L::sig_i0, L::sig_i1, L::sig_i2}, L::drv_gate_o, L::wait_gate_0}
#define NELTO_MUX_UNIT(L) {{L::sig_i0, L::sig_i1, L::sig_s}, L::drv_select_o, L::wait_select_0}

}  // namespace nelto::primitives::gates
