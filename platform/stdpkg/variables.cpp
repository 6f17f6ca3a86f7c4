// Helpers for variable storage.
#include <cstring>

#include "engine/qni_services.h"

extern "C" void qni_variable_act(void*) {}

extern "C" void qni_mem_set_data(void* destination, const void* element, int64_t element_size, int64_t count) {
    if (!destination || !element || element_size <= 0 || count <= 0) return;
    auto* out = static_cast<uint8_t*>(destination);
    std::memmove(out, element, size_t(element_size));
    // Doubling copies from the first element, which is now in place.
    int64_t done = 1;
    while (done < count) {
        const int64_t n = done < count - done ? done : count - done;
        std::memcpy(out + done * element_size, out, size_t(n * element_size));
        done += n;
    }
}

extern "C" void qni_mem_set_int(int32_t* destination, int32_t value, int64_t count) {
    if (!destination) return;
    for (int64_t i = 0; i < count; ++i) destination[i] = value;
}
