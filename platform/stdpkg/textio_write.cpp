// WRITE procedures of std.textio: each appends the value's text, justified in its field, to the
// line (creating the line when it is null).
#include <string>

#include "platform/stdpkg/line.h"
#include "platform/stdpkg/text_format.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;

namespace {

void append(access_object* line, std::string text, uint8_t justified, int32_t field) {
    line_append(line, justify(std::move(text), justified, field));
}

}  // namespace

extern "C" void std_textio_write2(char*, void*, access_object* line, const uint8_t* value,
                                  const vector_bounds* value_bounds, uint8_t justified, int32_t field) {
    const Vector v = vector_arg(value, value_bounds);
    std::string text(size_t(v.length), '0');
    for (int32_t i = 0; i < v.length; ++i)
        if (v[i]) text[size_t(i)] = '1';
    append(line, std::move(text), justified, field);
}

extern "C" void std_textio_write3(char*, void*, access_object* line, uint8_t value, uint8_t justified,
                                  int32_t field) {
    append(line, value ? "TRUE" : "FALSE", justified, field);
}

extern "C" void std_textio_write4(char*, void*, access_object* line, uint8_t value, uint8_t justified,
                                  int32_t field) {
    append(line, std::string(1, char(value)), justified, field);
}

extern "C" void std_textio_write5(char*, void*, access_object* line, int32_t value, uint8_t justified,
                                  int32_t field) {
    append(line, integer_text(value), justified, field);
}

extern "C" void std_textio_write6(char*, void*, access_object* line, double value, uint8_t justified, int32_t field,
                                  int32_t digits) {
    append(line, real_text(value, digits), justified, field);
}

extern "C" void std_textio_write7(char*, void*, access_object* line, const uint8_t* value,
                                  const vector_bounds* value_bounds, uint8_t justified, int32_t field) {
    const Vector v = vector_arg(value, value_bounds);
    std::string text;
    if (v.length > 0) text.assign(reinterpret_cast<const char*>(v.data), size_t(v.length));
    append(line, std::move(text), justified, field);
}

extern "C" void std_textio_write8(char*, void*, access_object* line, int64_t value, uint8_t justified, int32_t field,
                                  int64_t unit) {
    const auto text = time_text(value, unit);
    if (!text) {
        report("STD.TEXTIO.WRITE(TIME): UNIT " + std::to_string(unit) +
                   " ps is not a unit of TIME (ps, ns, us, ms, sec, min, hr); nothing written",
               severity_error);
        return;
    }
    append(line, *text, justified, field);
}
