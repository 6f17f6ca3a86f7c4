// The D flip-flop models, written once for every variant: an output process that copies the
// internal state to the output port with zero delay, and a clock process that loads the state
// 100 ps after a rising clock edge (inertial). A variant is described by the image offsets of
// its unit; a control offset of 0 (the image header) means the variant lacks that input.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/package_images.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "primitives/flipflops/model_image.h"

namespace nelto::primitives {

struct DffImage {
    std::size_t clock;
    std::size_t data;
    std::size_t state;
    std::size_t enable;     // clock enable; 0: none
    std::size_t control;    // synchronous reset or set, or the asynchronous clear; 0: none
    uint8_t control_value;  // the state that an active control ('1') gives
    std::size_t output_driver;
    std::size_t output_wait;
    std::size_t state_driver;
    std::size_t clock_wait;
    bool operator==(const DffImage&) const = default;
};

// The offsets of a flip-flop unit whose data file follows the common shape (ports c, d and the
// optional inputs; signal state; processes output and clock).
#define NELTO_DFF_IMAGE(L, enable, control, control_value)                                                  \
    ::nelto::primitives::DffImage {                                                                         \
        L::sig_c, L::sig_d, L::sig_state, enable, control, control_value, L::drv_output_q, L::wait_output_0, \
            L::drv_clock_state, L::wait_clock_0                                                              \
    }

inline bool rising_clock(char* image, std::size_t clock) {
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal_at(image, clock), 0, 0) != 0;
}

// Output process: output := state, zero delay.
template <DffImage U>
void dff_output_process(char* image) {
    drive_port_one(image, U.output_driver, logic_at(image, U.state));
    arm(image, U.output_wait);
}

// Clock process of the synchronous variants. The control ('1' only) wins over the enable and
// acts without it; the enable must be exactly '1'; data is stored unchanged.
template <DffImage U>
void dff_sync_clock_process(char* image) {
    if (rising_clock(image, U.clock)) {
        bool load = true;
        uint8_t next = 0;
        if (U.control != 0 && logic_at(image, U.control) == QNI_1) {
            next = U.control_value;
        } else if (U.enable != 0 && logic_at(image, U.enable) != QNI_1) {
            load = false;
        } else {
            next = logic_at(image, U.data);
        }
        if (load) drive_inertial(image, U.state_driver, 0, next, kStorageDelay);
    }
    arm(image, U.clock_wait);
}

// Clock process with an asynchronous clear: clear = '1' forces '0' at once (superseding a
// pending load) without looking at the clock; otherwise an enabled rising edge loads data.
template <DffImage U>
void dff_async_clear_clock_process(char* image) {
    if (logic_at(image, U.control) == QNI_1) {
        drive_one(image, U.state_driver, QNI_0);
    } else if (rising_clock(image, U.clock) && logic_at(image, U.enable) == QNI_1) {
        drive_inertial(image, U.state_driver, 0, logic_at(image, U.data), kStorageDelay);
    }
    arm(image, U.clock_wait);
}

}  // namespace nelto::primitives
