#include "platform/engine/elaboration/nets.h"

#include <cstring>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/elaboration/images.h"
#include "platform/engine/elaboration/std_standard.h"

namespace nelto::engine {

const ObjectDecl& signal_decl(const UnitData& unit, size_t index) {
    return index < unit.ports.size() ? unit.ports[index] : unit.signals[index - unit.ports.size()];
}

qni_signal* attach_view(qni_instance& inst, size_t index, const ObjectDecl& decl, Net* net, uint32_t first,
                        uint32_t count) {
    if (inst.signals.size() <= index) inst.signals.resize(index + 1);
    auto view = std::make_unique<qni_signal>();
    view->net = net;
    view->first = first;
    view->count = count;
    view->type = decl.type;
    view->path = inst.path + decl.name;
    view->instance = &inst;
    auto* record = reinterpret_cast<signal_record*>(inst.image + inst.layout->signal_offsets[index]);
    record->value = net->at(first);
    record->engine = view.get();
    inst.signals[index] = std::move(view);
    return inst.signals[index].get();
}

qni_signal* create_signal_net(qni_instance& inst, size_t index, const ObjectDecl& decl, const std::string& prefix) {
    Engine& e = engine();
    auto net = std::make_unique<Net>();
    net->name = prefix + decl.name;
    net->type = decl.type;
    net->element_size = decl.type->scalar_size();
    net->count = decl.type->scalar_count();
    size_t bytes = size_t(net->element_size) * net->count;
    net->value = std::make_unique<uint8_t[]>(bytes ? bytes : 1);
    net->last_value = std::make_unique<uint8_t[]>(bytes ? bytes : 1);
    if (bytes && decl.value.bytes.size() == bytes) {
        std::memcpy(net->value.get(), decl.value.bytes.data(), bytes);
        std::memcpy(net->last_value.get(), decl.value.bytes.data(), bytes);
    }
    net->elements.resize(net->count);
    net->resolved = decl.resolved;
    Net* raw = net.get();
    e.nets.push_back(std::move(net));
    return attach_view(inst, index, decl, raw, 0, raw->count);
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
        qni_signal* view = owner->signals.at(i).get();
        if (!view) throw DataFileError(unit.path, ref.line, ref.name, "signal referred to before it is connected");
        if (!ref.slice) return {view, 0, view->count};
        const Type& t = *decl.type;
        if (!t.is_array())
            throw DataFileError(unit.path, ref.line, ref.name, "is not an array and cannot be indexed or sliced");
        const Range& s = *ref.slice;
        int32_t length = s.length();
        if (length == 0) return {view, 0, 0};
        // Leaf scalars per index of the outer array.
        uint32_t per_index = t.element ? t.element->scalar_count() : 1;
        if (!t.range.contains(s.left) || !t.range.contains(s.right) || s.direction != t.range.direction)
            throw DataFileError(unit.path, ref.line, ref.name, "slice out of the signal's range");
        uint32_t first = uint32_t(t.range.position_of(s.left)) * per_index;
        return {view, first, uint32_t(length) * per_index};
    }
    throw DataFileError(unit.path, ref.line, ref.name,
                        ref.package.empty() ? "no such port or signal in unit " + unit.name
                                            : "no such signal in package " + ref.package);
}

}  // namespace nelto::engine
