// Small test units that call the standard packages from real processes: their data files are
// texts in the tests, their processes are written there, and these helpers reach the records
// of an image by name (as the engine laid them out).
#pragma once

#include <stdexcept>
#include <string>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/layout/layout.h"

namespace stdpkg_probe {

using Kind = nelto::engine::LayoutItem::Kind;

template <class T>
T* item(char* image, const std::string& unit, Kind kind, const std::string& name) {
    const auto* found = nelto::engine::engine().layout_of(unit).find(kind, name);
    if (!found) throw std::invalid_argument("no item '" + name + "' in the layout of " + unit);
    return reinterpret_cast<T*>(image + found->offset);
}

inline signal_record* signal(char* image, const std::string& unit, const std::string& name) {
    return item<signal_record>(image, unit, Kind::signal, name);
}
inline driver_record* driver(char* image, const std::string& unit, const std::string& name) {
    return item<driver_record>(image, unit, Kind::driver, name);
}
inline process_record* process(char* image, const std::string& unit, const std::string& name) {
    return item<process_record>(image, unit, Kind::process, name);
}
// Arms the first wait point of `process_name`, as a process with a sensitivity list does.
inline void arm(char* image, const std::string& unit, const std::string& process_name) {
    item<wait_entry>(image, unit, Kind::wait, process_name + "_0")->armed = 1;
}

// The type descriptor `name` in the image of `package`.
inline const qni_type* type_descriptor(char* package_image, const std::string& package, const std::string& name) {
    return item<const qni_type>(package_image, package, Kind::type, name);
}

}  // namespace stdpkg_probe
