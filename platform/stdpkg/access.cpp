// Access values: the block layout, the qni_access_variable_* services and the line helpers of
// the text I/O operations.
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "platform/engine/core/failure.h"
#include "platform/stdpkg/line.h"
#include "platform/stdpkg/vectors.h"

namespace nelto::stdpkg {

namespace {

constexpr uint64_t live_magic = 0x4c494e455f4f424aull;  // "LINE_OBJ"
constexpr int64_t minimum_capacity = 64;

uint8_t* storage_of(access_value* v) { return reinterpret_cast<uint8_t*>(v + 1); }

void set_length(access_value* v, uint8_t* data, int32_t length) {
    v->data = data;
    v->bounds_storage = {1, length, 1, length};
    v->bounds = &v->bounds_storage;
}

access_value* allocate(int64_t capacity) {
    capacity = std::max(capacity, minimum_capacity);
    // Memory running out ends the run as anywhere else (the allocation throws).
    auto* v = static_cast<access_value*>(::operator new(sizeof(access_value) + size_t(capacity)));
    std::memset(v, 0, sizeof(access_value));
    v->magic = live_magic;
    v->capacity = capacity;
    set_length(v, storage_of(v), 0);
    return v;
}

// The designated block, or null; a block that is not live means the variable was damaged.
access_value* designated(const access_object* line) {
    if (!line || !line->designated) return nullptr;
    if (line->designated->magic != live_magic) nelto_engine_fail("an access variable designates no live object");
    return line->designated;
}

void release(access_value* v) {
    if (!v) return;
    v->magic = 0;
    ::operator delete(v);
}

}  // namespace

std::string_view line_text(const access_object* line) {
    const access_value* v = designated(line);
    if (!v || v->bounds_storage.length <= 0) return {};
    return {reinterpret_cast<const char*>(v->data), size_t(v->bounds_storage.length)};
}

bool line_is_null(const access_object* line) { return designated(line) == nullptr; }

void line_append(access_object* line, std::string_view text) {
    if (!line) return;
    access_value* v = designated(line);
    if (!v) v = line->designated = allocate(int64_t(text.size()));
    const int64_t length = v->bounds_storage.length;
    const int64_t needed = length + int64_t(text.size());
    if (needed > INT32_MAX) nelto_engine_fail("a text line would exceed the longest string");
    const int64_t offset = v->data - storage_of(v);
    if (offset + needed > v->capacity) {
        access_value* grown = allocate(needed * 2);
        if (length > 0) std::memcpy(storage_of(grown), v->data, size_t(length));
        release(v);
        v = line->designated = grown;
        set_length(v, storage_of(v), int32_t(length));
    }
    if (!text.empty()) std::memcpy(v->data + length, text.data(), text.size());
    set_length(v, v->data, int32_t(needed));
}

void line_consume(access_object* line, size_t count) {
    access_value* v = designated(line);
    if (!v) return;
    const auto n = int32_t(std::min<size_t>(count, size_t(std::max(v->bounds_storage.length, 0))));
    set_length(v, v->data + n, v->bounds_storage.length - n);
}

void line_assign(access_object* line, std::string_view text) {
    if (!line) return;
    line_free(line);
    line_append(line, text);
}

void line_free(access_object* line) {
    if (!line) return;
    release(designated(line));
    line->designated = nullptr;
}

}  // namespace nelto::stdpkg

using namespace nelto::stdpkg;

extern "C" access_value* qni_access_variable_all(access_object* variable) {
    if (access_value* v = designated(variable)) return v;
    report("dereference of a null access value", severity_error);
    static access_value empty;
    static uint8_t no_data[1];
    empty = access_value{};
    empty.data = no_data;
    empty.bounds_storage = {1, 0, 1, 0};
    empty.bounds = &empty.bounds_storage;
    return &empty;
}

extern "C" uint8_t qni_access_variable_is_null(const access_object* variable) { return line_is_null(variable) ? 1 : 0; }

extern "C" void qni_access_variable_deallocate(access_object* variable) { line_free(variable); }

extern "C" void qni_access_variable_delete(access_object* variable) { line_free(variable); }
