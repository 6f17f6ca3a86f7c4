// Reports of the multiplier configuration package: texts of the package data and decimal or
// boolean images joined pairwise with the engine's concatenation, reported with the length of
// what was joined.
#include "cores/multiplier_config/package_internal.h"

namespace nelto::cores::multiplier_config::detail {

message::message(char* image) : image_(image) {}

void message::append(const uint8_t* data, const vector_bounds* bounds) {
    if (!data_) {
        data_ = data;
        bounds_ = *bounds;
        return;
    }
    vector_bounds joined{};
    data_ = static_cast<const uint8_t*>(qni_base_array_concat(nullptr, &joined, type_at(image_, L::type_string), 'a',
                                                              data_, &bounds_, 'a', data, bounds, 'e'));
    bounds_ = joined;
}

message& message::text(text_ref t) {
    const vector_bounds bounds = one_to(t.length);
    append(reinterpret_cast<const uint8_t*>(image_ + t.offset), &bounds);
    return *this;
}

message& message::integer(int32_t value) {
    vector_bounds bounds{};
    const uint8_t* digits =
        qni_string_variable_get_image(&bounds, type_at(image_, L::type_integer), qni_int_to_mem(value));
    append(digits, &bounds);
    return *this;
}

message& message::boolean(bool value) {
    vector_bounds bounds{};
    const uint8_t* word =
        qni_string_variable_get_image(&bounds, type_at(image_, L::type_boolean), qni_char_to_mem(value ? 1 : 0));
    append(word, &bounds);
    return *this;
}

message& message::string(const uint8_t* data, const vector_bounds* bounds) {
    append(data, bounds);
    return *this;
}

void message::report(int32_t severity) const {
    const int32_t length = data_ && bounds_.length > 0 ? bounds_.length : 0;
    qni_report(reinterpret_cast<const char*>(data_), length, severity);
}

}  // namespace nelto::cores::multiplier_config::detail
