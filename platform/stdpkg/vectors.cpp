#include "platform/stdpkg/vectors.h"

namespace nelto::stdpkg {

uint8_t* new_result(vector_bounds* out, const vector_bounds& bounds) {
    if (out) *out = bounds;
    return static_cast<uint8_t*>(qni_get_transient_memory(bounds.length > 0 ? bounds.length : 0));
}

void report(std::string_view text, severity_level severity) {
    qni_report(text.data(), static_cast<int32_t>(text.size()), severity);
}

}  // namespace nelto::stdpkg
