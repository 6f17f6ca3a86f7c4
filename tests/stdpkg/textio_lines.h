// LINE variables in the text I/O tests: filling one with WRITE, and reading what it holds.
#pragma once

#include <string>
#include <string_view>

#include "engine/qni_services.h"
#include "stdpkg_test_support.h"

namespace stdpkg_test {

// WRITE(line, s, justified, field) of a string, outside any process.
inline void write_string(access_object* line, std::string_view s, uint8_t justified = 0, int32_t field = 0) {
    const vector_bounds b{1, int32_t(s.size()), 1, int32_t(s.size())};
    std_textio_write7(nullptr, nullptr, line, reinterpret_cast<const uint8_t*>(s.data()), &b, justified, field);
}

// The characters the line holds, or "(null)" for a null line.
inline std::string line_text(access_object* line) {
    if (qni_access_variable_is_null(line)) return "(null)";
    const access_value* v = qni_access_variable_all(line);
    return char_text(v->data, v->bounds->length);
}

}  // namespace stdpkg_test
