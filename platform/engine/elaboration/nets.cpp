#include "platform/engine/elaboration/nets.h"

#include <cstring>
#include <optional>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/elaboration/images.h"
#include "platform/engine/elaboration/std_standard.h"

namespace nelto::engine {

const ObjectDecl& signal_decl(const UnitData& unit, size_t index) {
    return index < unit.ports.size() ? unit.ports[index] : unit.signals[index - unit.ports.size()];
}

const ObjectDecl& declaration_of(const qni_instance& inst, size_t index) {
    // A package's signals are numbered from 0 among its signals (a package has no ports).
    return inst.is_package ? inst.unit->signals[index] : signal_decl(*inst.unit, index);
}

std::string signal_path(const qni_instance& inst, size_t index) {
    return std::string(inst.path) + declaration_of(inst, index).name;
}

std::string target_path(const qni_driver& driver) {
    return driver.target_owner ? signal_path(*driver.target_owner, driver.target_index) : driver.target->path();
}

std::string record_path(const signal_record* record) {
    const Engine& e = engine();
    // Its signal index in an image whose signal records hold it.
    const auto index_in = [&](const qni_instance* inst) -> std::optional<size_t> {
        if (!inst || inst->signal_count() == 0) return std::nullopt;
        const char* first = inst->image + inst->layout->signal_base;
        const char* at = reinterpret_cast<const char*>(record);
        if (at < first || at >= first + inst->signal_count() * kRecordSize || (at - first) % kRecordSize != 0)
            return std::nullopt;
        return size_t(at - first) / kRecordSize;
    };
    const qni_instance* running =
        e.current_process != Engine::kNoProcess ? e.processes[e.current_process]->instance : e.current_instance;
    if (const auto index = index_in(running)) return signal_path(*running, *index);
    for (const qni_instance* package : e.package_order)
        if (const auto index = index_in(package)) return signal_path(*package, *index);
    return record->engine->path();
}

}  // namespace nelto::engine

const nelto::engine::ObjectDecl& qni_signal::decl() const { return nelto::engine::declaration_of(*instance, index); }

std::string qni_signal::path() const { return nelto::engine::signal_path(*instance, index); }

std::string nelto::engine::Net::name() const { return declaration ? declaration->path() : std::string(); }

const std::string& qni_process::name() const { return instance->unit->processes[index].name; }

namespace nelto::engine {

namespace {

// Storage for a net's values followed by its last values. Small nets share chunks, so the
// values the kernel compares and writes lie close together.
uint8_t* net_storage(DesignTables& d, size_t bytes, size_t align) {
    constexpr size_t kChunk = 64 * 1024;
    const size_t need = 2 * bytes;
    if (need > kChunk / 4) {
        d.value_chunks.push_back(std::make_unique<uint8_t[]>(need));
        return d.value_chunks.back().get();
    }
    size_t at = (d.chunk_used + align - 1) & ~(align - 1);
    if (!d.chunk || at + need > kChunk) {
        // Zeroed piece by piece as it is handed out: the memory is touched only as it is used.
        d.value_chunks.push_back(std::make_unique_for_overwrite<uint8_t[]>(kChunk));
        d.chunk = d.value_chunks.back().get();
        at = 0;
    }
    d.chunk_used = at + need;
    std::memset(d.chunk + at, 0, need);
    return d.chunk + at;
}

}  // namespace

qni_signal* attach_view(qni_instance& inst, size_t index, Net* net, uint32_t first,
                        uint32_t count) {
    qni_signal& view = engine().design.signals.emplace_back();
    view.net = net;
    view.first = first;
    view.count = count;
    view.element = net->first_element + first;
    view.last_value = net->last_value + size_t(first) * net->element_size;
    view.index = uint32_t(index);
    view.instance = &inst;
    auto* record = reinterpret_cast<signal_record*>(inst.image + inst.layout->signal_offsets[index]);
    record->value = net->at(first);
    record->engine = &view;
    return &view;
}

void share_view(qni_instance& inst, size_t index, qni_signal* view) {
    auto* record = reinterpret_cast<signal_record*>(inst.image + inst.layout->signal_offsets[index]);
    record->value = view->net->at(view->first);
    record->engine = view;
}

void check_element_numbers(uint64_t numbered, uint32_t count, const std::string& file, const ObjectDecl& decl) {
    if (numbered + count <= kElementLimit) return;
    throw DataFileError(file, decl.line, decl.name,
                        "with its " + std::to_string(count) + " elements the design would have " +
                            std::to_string(numbered + count) + " signal elements; the engine numbers at most " +
                            std::to_string(kElementLimit) + " (2^30)");
}

qni_signal* create_signal_net(qni_instance& inst, size_t index, const ObjectDecl& decl) {
    DesignTables& d = engine().design;
    check_element_numbers(d.elements.size(), decl.type->scalar_count(), inst.unit->path, decl);
    Net& net = d.nets.emplace_back();
    const uint32_t number = uint32_t(d.nets.size() - 1);
    net.element_size = decl.type->scalar_size();
    net.count = decl.type->scalar_count();
    const size_t bytes = size_t(net.element_size) * net.count;
    net.value = net_storage(d, bytes ? bytes : 1, net.element_size > 1 ? 8 : 1);
    net.last_value = net.value + (bytes ? bytes : 1);
    if (bytes && decl.value.bytes.size() == bytes) {
        std::memcpy(net.value, decl.value.bytes.data(), bytes);
        std::memcpy(net.last_value, decl.value.bytes.data(), bytes);
    }
    net.first_element = uint32_t(d.elements.size());
    d.elements.resize(d.elements.size() + net.count);
    for (uint32_t k = 0; k < net.count; ++k) {
        ElementInfo& info = d.elements[net.first_element + k];
        info.net = number;
        info.value = net.at(k);
        info.last_offset = uint32_t(bytes ? bytes : 1);
        info.size = uint8_t(net.element_size);
        info.grouped = net.count > 1;
    }
    net.resolved = decl.resolved;
    net.declaration = attach_view(inst, index, &net, 0, net.count);
    return const_cast<qni_signal*>(net.declaration);
}

ElementRange resolve_reference(qni_instance& inst, const SignalRef& ref) {
    const UnitData& unit = *inst.unit;
    qni_instance* owner = &inst;
    if (!ref.package.empty()) {
        Engine& e = engine();
        const std::string item = ref.package + "." + ref.name;
        if (!e.units.count(ref.package) && ref.package != kStdStandardName)
            throw DataFileError(unit.path, ref.line, item, "unknown package '" + ref.package + "' (not registered)");
        if (e.unit(ref.package).kind != UnitKind::package)
            throw DataFileError(unit.path, ref.line, item, "'" + ref.package + "' is an architecture, not a package");
        owner = package_instance(ref.package);
    }
    const UnitData& owner_unit = *owner->unit;
    auto found = owner->layout->signal_index.find(ref.name);
    if (found != owner->layout->signal_index.end()) {
        size_t i = found->second;
        const ObjectDecl& decl = signal_decl(owner_unit, i);
        qni_signal* view = owner->signal(i);
        if (!view) throw DataFileError(unit.path, ref.line, ref.name, "signal referred to before it is connected");
        if (!ref.slice) return {view, 0, view->count, owner, uint32_t(i)};
        const Type& t = *decl.type;
        if (!t.is_array())
            throw DataFileError(unit.path, ref.line, ref.name, "is not an array and cannot be indexed or sliced");
        const Range& s = *ref.slice;
        int32_t length = s.length();
        if (length == 0) return {view, 0, 0, owner, uint32_t(i)};
        // Leaf scalars per index of the outer array.
        uint32_t per_index = t.element ? t.element->scalar_count() : 1;
        if (!t.range.contains(s.left) || !t.range.contains(s.right) || s.direction != t.range.direction)
            throw DataFileError(unit.path, ref.line, ref.name, "slice out of the signal's range");
        uint32_t first = uint32_t(t.range.position_of(s.left)) * per_index;
        return {view, first, uint32_t(length) * per_index, owner, uint32_t(i)};
    }
    throw DataFileError(unit.path, ref.line, ref.name,
                        ref.package.empty() ? "no such port or signal in unit " + unit.name
                                            : "no such signal in package " + ref.package);
}

}  // namespace nelto::engine
