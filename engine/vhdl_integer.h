// INTEGER arithmetic on values that a data file gives (widths, counts, offsets): +, - and * as
// the language computes them. A result outside INTEGER ends the run, as the language's check
// does, with the engine's failure naming the operation and the value; the engine is called only
// then.
#pragma once

#include <cstdint>

#include "engine/qni.h"

namespace qni {

inline int32_t add(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r)) [[unlikely]] return qni_vhdl_add(a, b);
    return r;
}
inline int32_t sub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) [[unlikely]] return qni_vhdl_sub(a, b);
    return r;
}
inline int32_t mul(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) [[unlikely]] return qni_vhdl_mul(a, b);
    return r;
}

}  // namespace qni
