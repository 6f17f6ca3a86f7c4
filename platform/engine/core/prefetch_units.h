// The program's data files read ahead: once every unit is registered, their files are read and
// parsed on a few helper threads while the main thread elaborates.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "platform/engine/data_files/prefetch.h"
#include "platform/engine/layout/layout.h"

namespace nelto::engine {

// A unit's layout and the fingerprint of it that start-up compares with the compiled one,
// worked out by the thread that read the unit.
struct PreparedLayout : UnitPreparation {
    std::optional<Layout> layout;
    uint64_t fingerprint = 0;
    std::exception_ptr error;  // what laying the unit out threw
};

// Starts reading the data file of every registered unit, in registration order; nothing when
// the command line or the registrations already failed, or nothing will run. `on_start` (may be
// null) runs first on each helper thread.
void prefetch_registered_units(HelperStart on_start = nullptr);

}  // namespace nelto::engine
