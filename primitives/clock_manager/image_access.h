// How the clock manager and its sub-blocks reach their images: signal values, edges through the
// standard-logic package, the assignments they make, wait entries and timed waits. Every record
// is reached by an offset from the generated layout headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/image_access.h"
#include "engine/package_images.h"
#include "engine/qni.h"
#include "platform/stdpkg/std_logic_1164.h"

namespace nelto::primitives::clock_manager {

using qni::arm;
using qni::at;
using qni::driver_at;
using qni::signal_at;

// The current value of a signal (element `position` of an array), as the engine shows it now.
template <class T>
inline T value(char* image, std::size_t offset, int32_t position = 0) {
    T v;
    std::memcpy(&v, static_cast<const char*>(signal_at(image, offset)->value) + sizeof(T) * position, sizeof(T));
    return v;
}
inline uint8_t logic(char* image, std::size_t offset, int32_t position = 0) {
    return value<uint8_t>(image, offset, position);
}
inline int32_t integer(char* image, std::size_t offset) { return value<int32_t>(image, offset); }
inline int64_t time_value(char* image, std::size_t offset, int32_t position = 0) {
    return value<int64_t>(image, offset, position);
}
inline bool boolean(char* image, std::size_t offset) { return value<uint8_t>(image, offset) != 0; }
inline bool is_one(char* image, std::size_t offset, int32_t position = 0) {
    return logic(image, offset, position) == QNI_1;
}
inline bool is_zero(char* image, std::size_t offset, int32_t position = 0) {
    return logic(image, offset, position) == QNI_0;
}

inline bool event(char* image, std::size_t offset) { return qni_signal_has_event(signal_at(image, offset)) != 0; }
inline bool event_at(char* image, std::size_t offset, int32_t position) {
    return qni_signal_has_event_indexed(signal_at(image, offset), position, position) != 0;
}
// IEEE 1164 rising_edge / falling_edge of a std_logic signal or of one element of a vector.
inline bool rising(char* image, std::size_t offset, int32_t position = 0) {
    return ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, signal_at(image, offset), position, position) != 0;
}
inline bool falling(char* image, std::size_t offset, int32_t position = 0) {
    return ieee_std_logic_1164_falling_edge(IEEE_P_2592010699, signal_at(image, offset), position, position) != 0;
}

// IEEE 1164 operators.
inline uint8_t logic_and(uint8_t a, uint8_t b) { return ieee_std_logic_1164_and(IEEE_P_2592010699, a, b); }
inline uint8_t logic_or(uint8_t a, uint8_t b) { return ieee_std_logic_1164_or(IEEE_P_2592010699, a, b); }
inline uint8_t logic_not(uint8_t a) { return ieee_std_logic_1164_not(IEEE_P_2592010699, a); }
inline uint8_t logic_of(bool b) { return b ? QNI_1 : QNI_0; }

// ---- assignments --------------------------------------------------------------------------
// Each value type has its own setter, so that the bytes written always match the signal's type.

template <class T>
inline driver_record* filled(char* image, std::size_t drv, T v) {
    driver_record* d = driver_at(image, drv);
    std::memcpy(d->transaction->value_buffer, &v, sizeof(T));
    return d;
}

// Whole scalar signal, zero delay.
inline void set_logic(char* image, std::size_t drv, uint8_t v) { qni_driver_first_trans_fast(filled(image, drv, v)); }
inline void set_bool(char* image, std::size_t drv, bool v) {
    qni_driver_first_trans_fast(filled(image, drv, uint8_t(v ? 1 : 0)));
}
inline void set_int(char* image, std::size_t drv, int32_t v) { qni_driver_first_trans_fast(filled(image, drv, v)); }
inline void set_time(char* image, std::size_t drv, int64_t v) { qni_driver_first_trans_fast(filled(image, drv, v)); }
// Whole scalar output port, zero delay.
inline void set_port(char* image, std::size_t drv, uint8_t v) {
    qni_driver_first_trans_fast_port(filled(image, drv, v));
}
// One element (its position in the whole signal), zero delay.
inline void set_logic_element(char* image, std::size_t drv, int32_t position, uint8_t v) {
    qni_driver_first_trans_delta(filled(image, drv, v), position, 1, 0);
}
inline void set_time_element(char* image, std::size_t drv, int32_t position, int64_t v) {
    qni_driver_first_trans_delta(filled(image, drv, v), position, 1, 0);
}
// A one-element std_logic signal after `delay`: transport, or inertial (pulses shorter than the
// delay are rejected).
inline void set_logic_transport(char* image, std::size_t drv, uint8_t v, int64_t delay) {
    qni_driver_first_trans_delta(filled(image, drv, v), 0, 1, delay);
}
inline void set_logic_inertial(char* image, std::size_t drv, uint8_t v, int64_t delay) {
    driver_record* d = filled(image, drv, v);
    qni_driver_first_trans_delta(d, 0, 1, delay);
    qni_driver_intertial_reject(d, delay, delay);
}

// ---- waits ----------------------------------------------------------------------------------

inline process_record& process(char* image, std::size_t offset) { return at<process_record>(image, offset); }

// A resumable process waits on wait point `wait` and continues at `resume` when called again.
inline void wait_on(char* image, std::size_t proc, std::size_t wait, int32_t resume) {
    arm(image, wait);
    process(image, proc).resume_point = resume;
}
// A resumable process waits `delay` picoseconds and continues at `resume`.
inline void wait_for(char* image, std::size_t proc, int64_t delay, int32_t resume) {
    process_record& p = process(image, proc);
    p.resume_point = resume;
    qni_process_wait(&p, delay);
}

inline int64_t now() { return qni_get_sim_current_time(); }

}  // namespace nelto::primitives::clock_manager
