// 'IMAGE of values and the path names of instances, as strings in transient memory.
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/qni_services.h"
#include "platform/stdpkg/text_format.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;

namespace {

uint8_t* string_result(vector_bounds* bounds, std::string_view text) {
    uint8_t* out = new_result(bounds, to_bounds(1, int32_t(text.size())));
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out;
}

bool named(const qni_type* type, std::string_view name) {
    if (!type->name || std::strlen(type->name) != name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(type->name[i])) != name[i]) return false;
    return true;
}

}  // namespace

extern "C" void* qni_int_to_mem(int32_t value) {
    void* memory = qni_get_transient_memory(sizeof value);
    std::memcpy(memory, &value, sizeof value);
    return memory;
}

extern "C" void* qni_char_to_mem(uint8_t value) {
    auto* memory = static_cast<uint8_t*>(qni_get_transient_memory(1));
    *memory = value;
    return memory;
}

extern "C" uint8_t* qni_string_variable_get_image(vector_bounds* bounds, const qni_type* type, const void* value) {
    if (type && value) {
        if (type->kind == QNI_TYPE_INTEGER) {
            int32_t v;
            std::memcpy(&v, value, sizeof v);
            return string_result(bounds, integer_text(v));
        }
        if (type->kind == QNI_TYPE_ENUM && named(type, "boolean"))
            return string_result(bounds, *static_cast<const uint8_t*>(value) ? "true" : "false");
    }
    report(std::string("'IMAGE of a value of type ") + (type && type->name ? type->name : "(unknown)") +
               " is not available; an empty string is used",
           severity_error);
    return string_result(bounds, {});
}

extern "C" uint8_t* qni_string_variable_get_path_name(int32_t, vector_bounds* bounds, const char* image) {
    const auto* header = reinterpret_cast<const image_header*>(image);
    return string_result(bounds, header && header->path_name ? header->path_name : "");
}
