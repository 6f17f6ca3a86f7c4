// The one-time string-parameter checks of the I/O cells. A unit is built for one parameter set,
// so a parameter is compared only with the accepted literals of its own length: exactly,
// case-sensitively, character by character.
#pragma once

#include <cstdint>

#include "engine/qni.h"

namespace nelto::primitives {

// True when `value` equals one of `count` literals of `length` characters lying one after the
// other in `literals`.
inline bool is_accepted(const char* value, const char* literals, int count, int length) {
    for (int k = 0; k < count; ++k)
        if (qni_mem_cmp(value, literals + k * length, length)) return true;
    return false;
}

// One check: reports `failure` (of `failure_length` characters) as a failure when the value is
// not accepted. A failing check does not stop the later ones.
inline void check_parameter(const char* value, const char* literals, int count, int length, const char* failure,
                            int failure_length) {
    if (!is_accepted(value, literals, count, length)) qni_report(failure, failure_length, severity_failure);
}

}  // namespace nelto::primitives
