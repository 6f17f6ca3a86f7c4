// The READ procedures of std.textio that other packages build on.
#pragma once

#include <cstdint>

#include "engine/qni_services.h"

namespace nelto::stdpkg {

// READ(L, CHARACTER) without GOOD: false, with an error report naming `caller`, when no
// character is left (the value is then unchanged).
bool read_character(access_object* line, uint8_t* value, const char* caller);
// READ(L, STRING, GOOD) of `length` characters: false, consuming nothing, when fewer are left.
bool read_string(access_object* line, uint8_t* value, int32_t length);

}  // namespace nelto::stdpkg
