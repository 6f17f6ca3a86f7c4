// A report built the way the standard text I/O builds a line: every WRITE appends to a LINE,
// which is reported once and then freed, so the line is null between messages. The texts are
// string constants of the unit's data file; times are written in nanoseconds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/package_images.h"
#include "engine/qni.h"
#include "engine/qni_services.h"

namespace nelto::primitives::clock_manager {

// `context` is the writing process's record, which the text I/O operations receive.
struct MessageLine {
    void* context;
    access_object line{};

    // WRITE of a string constant of `length` characters at `offset` in the image.
    MessageLine& text(char* image, std::size_t offset, int32_t length) {
        return string(reinterpret_cast<const uint8_t*>(image + offset), length);
    }
    MessageLine& string(const uint8_t* data, int32_t length) {
        const vector_bounds bounds{1, length, 1, length};
        std_textio_write7(STD_TEXTIO, context, &line, data, &bounds, kRight, kNoField);
        return *this;
    }
    // WRITE of a time with the unit one nanosecond.
    MessageLine& time_ns(int64_t value) {
        std_textio_write8(STD_TEXTIO, context, &line, value, kRight, kNoField, kNanosecond);
        return *this;
    }
    // Reports what was written with `severity`, then deallocates and ends the line.
    void report(int32_t severity) {
        const access_value* written = qni_access_variable_all(&line);
        qni_report(reinterpret_cast<const char*>(written->data), written->bounds->length, severity);
        qni_access_variable_deallocate(&line);
        qni_access_variable_delete(&line);
    }

    static constexpr uint8_t kRight = 0;
    static constexpr int32_t kNoField = 0;
    static constexpr int64_t kNanosecond = 1000;
};

}  // namespace nelto::primitives::clock_manager
