// The transitions of the lab's clocked state machines as tables: each action is one zero-delay
// assignment (the next state or an output) at its source line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "design/lab_support.h"

namespace nelto::design {

struct Action {
    int32_t line;
    std::size_t driver;
    uint8_t value;  // a state's position or a std_ulogic value
    bool port;      // an output port (else the state signal)
};

inline void run_actions(char* image, const char* source, std::initializer_list<Action> actions) {
    for (const Action& a : actions) {
        qni_set_current_line(a.line, source);
        if (a.port)
            drive_port_one(image, a.driver, a.value);
        else
            drive_one(image, a.driver, a.value);
    }
}

}  // namespace nelto::design
