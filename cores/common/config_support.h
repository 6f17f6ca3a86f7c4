// Helpers shared by the core configuration packages: record results, flag tests, package texts
// as reports, and counts that must fit an INTEGER.
#pragma once

#include <cstdint>
#include <cstring>

#include "cores/common/array_access.h"

namespace nelto::cores {

// A record result in transient memory, every field 0.
template <class T>
T* new_record() {
    auto* r = static_cast<T*>(qni_get_transient_memory(sizeof(T)));
    std::memset(r, 0, sizeof(T));
    return r;
}

inline bool not_flag(int32_t v) { return v != 0 && v != 1; }

inline bool fits_integer(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// A text of a package's data file (offset in its image, fixed length).
struct package_text {
    std::size_t offset;
    int32_t length;
};

inline text_value text_of(const char* image, const package_text& t) { return text_constant(image, t.offset, t.length); }

inline void report_text(const char* image, const package_text& t, int32_t severity) {
    report(text_of(image, t), severity);
}

}  // namespace nelto::cores
