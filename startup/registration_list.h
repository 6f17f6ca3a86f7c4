// Every unit's registration function, in elaboration order.
#pragma once

#include <cstddef>

namespace nelto::startup {

struct Registration {
    int position;  // 1..310
    const char* unit;
    void (*init)();
};

// The registrations of the units built into the program, in order.
const Registration* registrations(std::size_t& count);

void register_all_units();

}  // namespace nelto::startup
