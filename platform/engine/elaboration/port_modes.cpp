#include "platform/engine/elaboration/port_modes.h"

namespace nelto::engine {

const char* mode_name(PortMode mode) {
    switch (mode) {
        case PortMode::in: return "in";
        case PortMode::out: return "out";
        case PortMode::inout: return "inout";
        case PortMode::buffer: return "buffer";
    }
    return "?";
}

std::string modes_allowed_for(PortMode formal, PortMode actual) {
    using M = PortMode;
    switch (formal) {
        case M::in:
            if (actual == M::in || actual == M::inout || actual == M::buffer) return {};
            return "in, inout or buffer";
        case M::out:
            if (actual == M::out || actual == M::inout) return {};
            return "out or inout";
        case M::inout:
        case M::buffer:
            if (actual == formal) return {};
            return mode_name(formal);
    }
    return {};
}

}  // namespace nelto::engine
