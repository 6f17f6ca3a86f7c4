// READ of a CHARACTER and of a STRING.
#include "platform/stdpkg/textio_read.h"

#include <cstring>
#include <string>

#include "platform/stdpkg/line.h"
#include "platform/stdpkg/vectors.h"

namespace nelto::stdpkg {

bool read_character(access_object* line, uint8_t* value, const char* caller) {
    const std::string_view text = line_text(line);
    if (text.empty()) {
        report(std::string(caller) + ": no character left to read on the line", severity_error);
        return false;
    }
    if (value) *value = uint8_t(text[0]);
    line_consume(line, 1);
    return true;
}

bool read_string(access_object* line, uint8_t* value, int32_t length) {
    if (length <= 0) return true;
    const std::string_view text = line_text(line);
    if (text.size() < size_t(length)) return false;
    if (value) std::memcpy(value, text.data(), size_t(length));
    line_consume(line, size_t(length));
    return true;
}

}  // namespace nelto::stdpkg

using namespace nelto::stdpkg;

extern "C" void std_textio_read8(char*, void*, access_object* line, uint8_t* value) {
    read_character(line, value, "STD.TEXTIO.READ(CHARACTER)");
}

extern "C" void std_textio_read13(char*, void*, access_object* line, uint8_t* value, const vector_bounds* value_bounds,
                                  uint8_t* good) {
    const int32_t length = value_bounds && value_bounds->length > 0 ? value_bounds->length : 0;
    const bool ok = read_string(line, length > 0 ? value : nullptr, length);
    if (good) *good = ok ? 1 : 0;
}
