// Run-time types: default values, array types and subtypes built in the caller's storage, and
// record field look-up.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/qni_services.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;
using nelto::engine::Engine;
using nelto::engine::engine;

namespace {

// The subtype kind that its subprogram deletes before it returns; the engine keeps count.
constexpr int32_t kDeletedSubtypeKind = 2;

int64_t bounds_length(const vector_bounds& b) {
    if (b.direction == 0) return 0;
    const int64_t n = (int64_t(b.right) - int64_t(b.left)) * (b.direction < 0 ? -1 : 1) + 1;
    return n < 0 ? 0 : n;
}

void set_default(const qni_type* type, uint8_t* storage, const vector_bounds* bounds, int depth) {
    if (!type || !storage) return;
    if (depth > 64) nelto_engine_fail("type descriptor nests too deeply for a default value");
    switch (type->kind) {
        case QNI_TYPE_ENUM:
        case QNI_TYPE_INTEGER:
        case QNI_TYPE_REAL:
        case QNI_TYPE_TIME: {
            const auto size = size_t(std::clamp(type->size, 0, 8));
            std::memcpy(storage, &type->default_value, size);  // little-endian: the low bytes
            return;
        }
        case QNI_TYPE_ARRAY: {
            const int64_t length =
                type->constrained ? type->bounds.length : (bounds ? std::max(bounds->length, 0) : 0);
            const qni_type* element = type->element;
            const int64_t element_size = type->element_size > 0 ? type->element_size : element ? element->size : 0;
            if (length <= 0 || element_size <= 0 || !element) return;
            set_default(element, storage, nullptr, depth + 1);
            for (int64_t i = 1; i < length; ++i)
                std::memcpy(storage + i * element_size, storage, size_t(element_size));
            return;
        }
        case QNI_TYPE_RECORD:
            if (!type->fields || !type->field_offsets) return;
            for (int32_t f = 0; f < type->field_count; ++f)
                set_default(type->fields[f], storage + type->field_offsets[f], nullptr, depth + 1);
            return;
        case QNI_TYPE_FILE:
        case QNI_TYPE_ACCESS:
            std::memset(storage, 0, size_t(std::max(type->size, 0)));
            return;
        default: return;
    }
}

}  // namespace

extern "C" void qni_type_set_default_value(const qni_type* type, void* storage, const vector_bounds* bounds) {
    set_default(type, static_cast<uint8_t*>(storage), bounds, 0);
}

extern "C" qni_type* qni_create_unconstr_array_type(qni_type* storage, const char* name, const qni_type* element,
                                                    int32_t dimensions, const qni_type* index_type) {
    if (!storage) nelto_engine_fail("an array type was to be built without storage");
    if (dimensions != 1)
        report("array type " + std::string(name ? name : "") + ": only one-dimensional arrays are built; " +
                   std::to_string(dimensions) + " dimensions asked",
               severity_error);
    std::memset(storage, 0, sizeof(qni_type));
    storage->kind = QNI_TYPE_ARRAY;
    storage->name = name;
    storage->element = element;
    storage->element_size = element ? element->size : 0;
    storage->constrained = 0;
    if (index_type) storage->bounds = {index_type->bounds.left, index_type->bounds.right, index_type->bounds.direction, 0};
    return storage;
}

extern "C" qni_type* qni_create_subtype(qni_type* storage, const char* name, const qni_type* base,
                                        const vector_bounds* bounds, int32_t kind) {
    if (!storage || !base) nelto_engine_fail("a subtype was to be built without storage or base type");
    if (base->kind != QNI_TYPE_ARRAY || !bounds)
        nelto_engine_fail(("subtype " + std::string(name ? name : "") + ": only index constraints of array types are built")
                              .c_str());
    qni_type subtype = *base;  // `storage` may be `base` itself
    subtype.name = name;
    subtype.constrained = 1;
    const int64_t length = bounds_length(*bounds);
    const int64_t size = length * std::max(subtype.element_size, 0);
    if (size > INT32_MAX) nelto_engine_fail(("subtype " + std::string(name ? name : "") + " is too large").c_str());
    subtype.bounds = {bounds->left, bounds->right, bounds->direction, int32_t(length)};
    subtype.size = int32_t(size);
    *storage = subtype;
    if (kind == kDeletedSubtypeKind) {
        Engine& e = engine();
        e.live_subtypes.push_back(storage);
        ++e.subtypes_built;
    }
    return storage;
}

extern "C" void qni_delete_type(qni_type* type, int32_t kind) {
    if (kind != kDeletedSubtypeKind) return;
    Engine& e = engine();
    auto it = std::find(e.live_subtypes.begin(), e.live_subtypes.end(), type);
    if (it == e.live_subtypes.end())
        nelto_engine_fail(("run-time subtype " + std::string(type && type->name ? type->name : "") +
                           " deleted but not built, or deleted twice")
                              .c_str());
    e.live_subtypes.erase(it);
    ++e.subtypes_deleted;
}

extern "C" const qni_type* qni_record_get_element_type(const qni_type* record_type, int32_t field) {
    if (!record_type || record_type->kind != QNI_TYPE_RECORD || !record_type->fields || field < 0 ||
        field >= record_type->field_count || !record_type->fields[field])
        nelto_engine_fail(("record type " + std::string(record_type && record_type->name ? record_type->name : "") +
                           " has no field " + std::to_string(field))
                              .c_str());
    return record_type->fields[field];
}
