// Building images: the header, values, type descriptors and package images.
#include "platform/engine/elaboration/images.h"

#include <cstring>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/elaboration/elaboration_calls.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/elaboration/nets.h"
#include "platform/engine/elaboration/registered_tables.h"

namespace nelto::engine {

namespace {

int32_t scalar_kind_code(ScalarKind k) {
    switch (k) {
        case ScalarKind::integer: return QNI_TYPE_INTEGER;
        case ScalarKind::real: return QNI_TYPE_REAL;
        case ScalarKind::time: return QNI_TYPE_TIME;
        default: return QNI_TYPE_ENUM;
    }
}

qni_type* new_descriptor() {
    Engine& e = engine();
    e.owned_types.push_back(std::make_unique<qni_type>());
    std::memset(e.owned_types.back().get(), 0, sizeof(qni_type));
    return e.owned_types.back().get();
}

}  // namespace

void fill_type_descriptor(qni_type* out, const Type& type, const char* name) {
    std::memset(out, 0, sizeof(qni_type));
    out->name = name;
    switch (type.kind) {
        case Type::Kind::scalar: {
            out->kind = scalar_kind_code(type.scalar);
            out->size = int32_t(type.scalar_size());
            out->element_size = out->size;
            Value d = default_value(std::make_shared<Type>(type));
            std::memcpy(&out->default_value, d.bytes.data(), std::min<size_t>(d.bytes.size(), 8));
            if (type.scalar == ScalarKind::enumeration || type.scalar == ScalarKind::std_ulogic ||
                type.scalar == ScalarKind::bit || type.scalar == ScalarKind::boolean ||
                type.scalar == ScalarKind::character) {
                int32_t count = type.scalar == ScalarKind::std_ulogic ? 9
                                : type.scalar == ScalarKind::character ? 256
                                : type.scalar == ScalarKind::enumeration ? int32_t(type.literals.size())
                                                                         : 2;
                out->bounds = {0, count - 1, 1, count};
            } else if (type.scalar == ScalarKind::integer) {
                out->bounds = {type.range.left, type.range.right, type.range.direction, 0};
            }
            break;
        }
        case Type::Kind::array: {
            out->kind = QNI_TYPE_ARRAY;
            out->constrained = type.unconstrained ? 0 : 1;
            if (type.unconstrained) {
                // The index subtype's range (natural or positive: from its first value up).
                out->bounds = {type.range.left, INT32_MAX, 1, 0};
            } else {
                out->bounds = {type.range.left, type.range.right, type.range.direction, type.range.length()};
                out->size = int32_t(type.byte_size());
            }
            if (type.element) {
                qni_type* element = new_descriptor();
                fill_type_descriptor(element, *type.element, type.element->name.c_str());
                out->element = element;
                out->element_size = element->size;
            }
            break;
        }
        case Type::Kind::file:
            out->kind = QNI_TYPE_FILE;
            out->size = sizeof(void*);
            break;
        case Type::Kind::access:
            out->kind = QNI_TYPE_ACCESS;
            out->size = sizeof(void*);
            if (type.element) {
                qni_type* element = new_descriptor();
                fill_type_descriptor(element, *type.element, type.element->name.c_str());
                out->element = element;
            }
            break;
        case Type::Kind::record: {
            out->kind = QNI_TYPE_RECORD;
            out->size = int32_t(type.byte_size());
            const size_t n = type.fields.size();
            Engine& e = engine();
            e.owned_storage.push_back(std::make_unique<char[]>(n * (sizeof(qni_type*) + sizeof(int32_t)) + 1));
            auto** fields = reinterpret_cast<const qni_type**>(e.owned_storage.back().get());
            auto* offsets = reinterpret_cast<int32_t*>(fields + n);
            for (size_t i = 0; i < n; ++i) {
                qni_type* field = new_descriptor();
                fill_type_descriptor(field, *type.fields[i].type, type.fields[i].type->name.c_str());
                fields[i] = field;
                offsets[i] = int32_t(type.fields[i].offset);
            }
            out->fields = fields;
            out->field_offsets = offsets;
            out->field_count = int32_t(n);
            break;
        }
    }
}

void write_value(char* image, uint32_t offset, const Value& value) {
    if (!value.bytes.empty()) std::memcpy(image + offset, value.bytes.data(), value.bytes.size());
}

namespace {

// ":<label>:" below `parent`'s path (or at the top), terminated, in the design's path storage.
std::string_view keep_path(const qni_instance* parent, std::string_view label) {
    constexpr size_t kChunk = 64 * 1024;
    DesignTables& d = engine().design;
    const std::string_view above = parent ? parent->path : std::string_view(":");
    const size_t bytes = above.size() + label.size() + 2;
    if (bytes > d.path_left) {
        d.path_chunks.push_back(std::make_unique_for_overwrite<char[]>(std::max(bytes, kChunk)));
        d.path_chunk = d.path_chunks.back().get();
        d.path_left = std::max(bytes, kChunk);
    }
    char* at = d.path_chunk;
    std::memcpy(at, above.data(), above.size());
    std::memcpy(at + above.size(), label.data(), label.size());
    at[bytes - 2] = ':';
    at[bytes - 1] = '\0';
    d.path_chunk += bytes;
    d.path_left -= bytes;
    return {at, bytes - 1};
}

}  // namespace

std::unique_ptr<qni_instance> create_image(const UnitData& unit, const Layout& layout, const qni_instance* parent,
                                           std::string_view label, const std::map<std::string, Value>& parameters) {
    auto inst = std::make_unique<qni_instance>();
    inst->path = keep_path(parent, label);
    inst->label = inst->path.substr(inst->path.size() - 1 - label.size(), label.size());
    inst->unit = &unit;
    inst->layout = &layout;
    inst->is_package = unit.kind == UnitKind::package;
    inst->image = design_storage(layout.image_size);

    auto* header = reinterpret_cast<image_header*>(inst->image);
    header->instance = inst.get();
    header->path_name = inst->path.data();
    header->unit_name = unit.name.c_str();
    header->image_size = layout.image_size;
    header->kind = inst->is_package ? 1 : 0;

    for (size_t i = 0; i < unit.parameters.size(); ++i) {
        const ObjectDecl& formal = unit.parameters[i];
        auto it = parameters.find(formal.name);
        if (it != parameters.end() && it->second.bytes.size() != formal.type->byte_size())
            throw DataFileError(unit.path, formal.line, formal.name,
                                "value of " + std::to_string(it->second.bytes.size()) +
                                    " bytes given for a parameter of " + std::to_string(formal.type->byte_size()) +
                                    " bytes (" + std::string(inst->path) + ")");
        write_value(inst->image, layout.parameter_offsets[i], it != parameters.end() ? it->second : formal.value);
    }
    for (size_t i = 0; i < unit.constants.size(); ++i)
        write_value(inst->image, layout.constant_offsets[i], unit.constants[i].value);
    for (size_t i = 0; i < unit.tables.size(); ++i)
        write_value(inst->image, layout.table_offsets[i], unit.tables[i].value);
    for (size_t i = 0; i < unit.variables.size(); ++i)
        write_value(inst->image, layout.variable_offsets[i], unit.variables[i].value);
    for (size_t i = 0; i < unit.types.size(); ++i)
        fill_type_descriptor(reinterpret_cast<qni_type*>(inst->image + layout.type_offsets[i]), *unit.types[i].type,
                             unit.types[i].name.c_str());
    return inst;
}

void* driver_buffer(qni_driver& driver, uint32_t count) {
    if (count == 1 && driver.element_size <= sizeof driver.own_buffer) return driver.own_buffer;
    return design_storage(size_t(count) * driver.element_size + 8);
}

char* design_storage(size_t bytes) {
    constexpr size_t kChunk = 1 << 20;
    DesignTables& d = engine().design;
    bytes = (bytes + 15) & ~size_t(15);
    if (bytes > kChunk / 4) {
        d.image_chunks.push_back(std::make_unique<char[]>(bytes));
        return d.image_chunks.back().get();
    }
    if (!d.image_chunk || d.image_used + bytes > kChunk) {
        // Zeroed piece by piece as it is handed out: the memory is touched only as it is used.
        d.image_chunks.push_back(std::make_unique_for_overwrite<char[]>(kChunk));
        d.image_chunk = d.image_chunks.back().get();
        d.image_used = 0;
    }
    char* at = d.image_chunk + d.image_used;
    d.image_used += bytes;
    std::memset(at, 0, bytes);
    return at;
}

qni_instance* package_instance(const std::string& name) {
    Engine& e = engine();
    if (auto it = e.packages.find(name); it != e.packages.end()) return it->second.get();
    const UnitData& unit = e.unit(name);
    if (unit.kind != UnitKind::package)
        throw DataFileError(unit.path, 0, unit.name, "is an architecture, not a package");
    if (auto reg = e.units.find(name); reg != e.units.end()) check_registered_tables(reg->second, unit);
    const Layout& layout = e.layout_of(name);
    auto inst = create_image(unit, layout, nullptr, unit.entity, {});
    qni_instance* raw = inst.get();
    // Package signals: nets of their own, driven by nobody.
    for (size_t i = 0; i < unit.signals.size(); ++i) create_signal_net(*raw, i, unit.signals[i]);
    e.packages.emplace(name, std::move(inst));
    e.package_order.push_back(raw);
    return raw;
}

}  // namespace nelto::engine
