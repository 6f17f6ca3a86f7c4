// rising_edge and falling_edge: they query the kernel, so they live apart from the pure
// operations of the package.
#include "platform/stdpkg/logic_tables.h"
#include "platform/stdpkg/std_logic_1164.h"

using namespace nelto::stdpkg;

namespace {

// An event on the element, with To_X01 of its present value `now` and of its last value `before`.
bool edge(const char* image, signal_record* signal, int32_t element, int32_t byte_offset, uint8_t now,
          uint8_t before) {
    if (!signal || !signal->value || element < 0 || byte_offset < 0) return false;
    if (!qni_signal_has_event_indexed(signal, element, element)) return false;
    const LogicTables& t = logic_tables_of(image);
    if (logic_to_x01(t, static_cast<const uint8_t*>(signal->value)[byte_offset]) != now) return false;
    const auto* last = static_cast<const uint8_t*>(qni_signal_last_value(signal));
    return last && logic_to_x01(t, last[byte_offset]) == before;
}

}  // namespace

extern "C" uint8_t ieee_std_logic_1164_rising_edge(char* image, signal_record* signal, int32_t element,
                                                   int32_t byte_offset) {
    return edge(image, signal, element, byte_offset, QNI_1, QNI_0) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_1164_falling_edge(char* image, signal_record* signal, int32_t element,
                                                    int32_t byte_offset) {
    return edge(image, signal, element, byte_offset, QNI_0, QNI_1) ? 1 : 0;
}
