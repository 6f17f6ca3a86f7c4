// Elaboration: the instance tree from the top unit down, port collapsing, drivers, wait
// entries, elaboration calls and the nets' initial values.
#include "platform/engine/elaboration/elaborate.h"

#include <algorithm>
#include <cstring>

#include "engine/tables.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/elaboration/elaboration_calls.h"
#include "platform/engine/elaboration/folded_parameters.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/out_of_memory.h"
#include "platform/engine/elaboration/images.h"
#include "platform/engine/elaboration/nets.h"
#include "platform/engine/elaboration/port_modes.h"
#include "platform/engine/elaboration/registered_tables.h"

namespace nelto::engine {

namespace {

// Builds the running design from the top unit down: each instance gets an image from its unit's
// layout, ports get their own net or collapse onto a view of the parent's actual, signals get
// nets, and processes get records, wait entries and drivers whose sensitivities and slots are
// collected as reader and source pairs. A unit's elaboration calls run before its children because
// they may supply the children's parameters. Once the tree is built, the pairs become per-element
// reader ranges and sources, multiply driven elements are checked, and driven elements take their
// drivers' initial values, resolved when several drive them.
std::string describe(const Type& t) {
    std::string s = t.name.empty() ? std::string("anonymous type") : t.name;
    if (t.is_array()) s += " (" + std::to_string(t.scalar_count()) + " elements)";
    return s;
}

// Removes one pair of matching outer quotes, single or double, so a constant actual such as '1' is
// parsed as 1; text shorter than two characters, or with mismatched or missing quotes, is returned
// unchanged.
std::string strip_literal_quotes(const std::string& text) {
    if (text.size() >= 2 && ((text.front() == '\'' && text.back() == '\'') || (text.front() == '"' && text.back() == '"')))
        return text.substr(1, text.size() - 2);
    return text;
}

// Every raw form of a parameter is turned into text and parsed against the formal's type, so
// booleans, numbers and strings all pass the same range and type checks in parse_value_text; a
// parameter with no value throws.
Value typed_parameter(const ParamAssoc& assoc, const ObjectDecl& formal, const std::string& path) {
    const TypeRef& type = formal.type;
    return std::visit(
        [&](const auto& raw) -> Value {
            using T = std::decay_t<decltype(raw)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return parse_value_text(raw, type, path, assoc.line, assoc.name);
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                throw DataFileError(path, assoc.line, assoc.name, "parameter has no value");
            } else {
                std::string text;
                if constexpr (std::is_same_v<T, bool>) text = raw ? "true" : "false";
                else if constexpr (std::is_same_v<T, double>) {
                    // %.17g prints enough digits for the double to read back exactly; 3.0 prints
                    // as "3", so ".0" is appended to keep it a real literal, while text with a
                    // point, an exponent, or an 'n' (as in inf or nan) is left alone.
                    char buffer[64];
                    std::snprintf(buffer, sizeof buffer, "%.17g", raw);
                    text = buffer;
                    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
                } else text = std::to_string(raw);
                return parse_value_text(text, type, path, assoc.line, assoc.name);
            }
        },
        assoc.raw);
}

// Holds the stack of units being elaborated; one object elaborates the whole tree through the
// recursion between instance and elaborate_child.
class Elaborator {
public:
    Engine& e = engine();

    // The order matters: ports are connected before signals because signal nets take the numbers
    // after the ports, nets exist before processes because sensitivities and drivers resolve
    // references to them, and elaboration calls run before children because they fill
    // child_parameters.
    std::unique_ptr<qni_instance> instance(qni_instance* parent, const InstanceDecl* decl, const std::string& unit_name,
                                           std::map<std::string, Value> parameters) {
        const UnitData* parent_unit = parent ? parent->unit : nullptr;
        auto reg_it = e.units.find(unit_name);
        // An unregistered top unit has no declaration to point at, so the fault is reported
        // against the command line.
        if (reg_it == e.units.end())
            throw DataFileError(parent_unit ? parent_unit->path : std::string("command line"), decl ? decl->line : 0,
                                decl ? decl->name : unit_name, "unknown unit '" + unit_name + "' (not registered)");
        const UnitData& unit = e.unit(unit_name);
        if (unit.kind != UnitKind::architecture)
            throw DataFileError(parent_unit ? parent_unit->path : unit.path, decl ? decl->line : 0, unit_name,
                                "a package cannot be instantiated");
        check_registered_tables(reg_it->second, unit);
        check_folded_parameters(reg_it->second, unit, parameters, parent_unit, decl);
        const Layout& layout = e.layout_of(unit_name);

        auto inst = create_image(unit, layout, parent, decl ? decl->name : unit.entity, parameters);
        inst->parent = parent;
        // The path ends in the separator that a child's label is appended to, so the context drops
        // that last character.
        const Doing doing("while elaborating", inst->path.substr(0, inst->path.size() - 1));

        connect_ports(*inst, parent, decl);
        for (size_t i = 0; i < unit.signals.size(); ++i)
            create_signal_net(*inst, unit.ports.size() + i, unit.signals[i]);
        create_processes(*inst, reg_it->second);

        std::map<std::string, std::map<std::string, Value>> child_parameters;
        run_elaboration_calls(*inst, child_parameters);

        // This unit is on the stack only while its children are elaborated, so refuse_cycle sees
        // every unit from the top down to the parent.
        units_above_.push_back(unit_name);
        inst->children.reserve(unit.instances.size() + unit.instance_table.size());
        for (const auto& child_decl : unit.instances) elaborate_child(*inst, child_decl, child_parameters);
        // A table's instances are filled in one by one into a copy of their kind's template.
        std::vector<InstanceDecl> filled;
        for (size_t k = 0; k < unit.instance_table.kind_count(); ++k) filled.push_back(unit.instance_table.kind(uint32_t(k)));
        for (size_t k = 0; k < unit.instance_table.size(); ++k) {
            InstanceDecl& child_decl = filled[unit.instance_table.kind_of(k)];
            unit.instance_table.fill(k, child_decl, unit.path);
            elaborate_child(*inst, child_decl, child_parameters);
        }
        units_above_.pop_back();
        return inst;
    }

private:
    // The units of the instances from the top down to the one being elaborated.
    std::vector<std::string> units_above_;

    // Parameters given by elaboration calls take precedence over the instance's own associations;
    // a formal given by neither is left out of the map and is left to the checks in the child's
    // instance call.
    void elaborate_child(qni_instance& inst, const InstanceDecl& child_decl,
                         std::map<std::string, std::map<std::string, Value>>& child_parameters) {
        const UnitData& unit = *inst.unit;
        std::map<std::string, Value> values;
        // Each child's results are taken once, by its own label.
        if (auto given = child_parameters.find(child_decl.name); given != child_parameters.end())
            values = std::move(given->second);
        const UnitData& child_unit = child_data(unit, child_decl);
        refuse_cycle(inst, child_decl);
        for (const auto& given : values) check_call_parameter(unit, child_decl, child_unit, given.first, given.second);
        for (const auto& assoc : child_decl.parameters) {
            if (values.count(assoc.name)) continue;  // an elaboration call gave it
            const ObjectDecl* formal = nullptr;
            // When several formals share the name, the last one wins.
            for (const auto& p : child_unit.parameters)
                if (p.name == assoc.name) formal = &p;
            if (!formal)
                throw DataFileError(unit.path, assoc.line, assoc.name,
                                    "unit " + child_unit.name + " has no parameter of this name");
            values[assoc.name] = typed_parameter(assoc, *formal, unit.path);
        }
        inst.children.push_back(instance(&inst, &child_decl, child_decl.unit, std::move(values)));
    }

    // A child's parameter given by an elaboration call: the child's unit has it, of the call's
    // result type.
    static void check_call_parameter(const UnitData& unit, const InstanceDecl& child_decl, const UnitData& child_unit,
                                     const std::string& name, const Value& value) {
        // Checks run in order: the formal must exist, its base type must match the result's, and
        // the value must lie within the formal's subtype.
        const auto formal = std::find_if(child_unit.parameters.begin(), child_unit.parameters.end(),
                                         [&](const ObjectDecl& p) { return p.name == name; });
        if (formal == child_unit.parameters.end())
            throw DataFileError(unit.path, child_decl.line, name,
                                "an elaboration call gives a parameter of instance " + child_decl.name + ", but unit " +
                                    child_unit.name + " has no parameter of this name");
        // A fault is the call's: the last one that gives this parameter.
        const auto call = std::find_if(unit.elaboration.rbegin(), unit.elaboration.rend(), [&](const ElabCall& c) {
            return c.result.kind == CallTarget::Kind::child_parameter && c.result.instance == child_decl.name &&
                   c.result.name == name;
        });
        const bool found = call != unit.elaboration.rend();
        const int line = found ? call->line : child_decl.line;
        const std::string target = "parameter '" + name + "' of instance " + child_decl.name;
        if (!same_base_type(*value.type, *formal->type))
            throw DataFileError(unit.path, line, found && !call->name.empty() ? call->name : name,
                                "the result's type, " + describe(*value.type) + ", is not the type of " + target +
                                    " (" + describe(*formal->type) + ")");
        if (const std::string outside = value_outside_subtype(*formal->type, value.bytes.data()); !outside.empty())
            throw DataFileError(unit.path, line, name, "the call's result does not fit " + target + ": " + outside);
    }

    // A unit that contains an instance of itself, directly or through others, would never end.
    void refuse_cycle(const qni_instance& parent, const InstanceDecl& decl) {
        // Example: with units_above_ holding top, a, b and a child of unit a, the message shows
        // the cycle "a -> b -> a".
        auto it = std::find(units_above_.begin(), units_above_.end(), decl.unit);
        if (it == units_above_.end()) return;
        std::string cycle;
        for (; it != units_above_.end(); ++it) cycle += *it + " -> ";
        throw DataFileError(parent.unit->path, decl.line, decl.name,
                            "instance " + std::string(parent.path) + decl.name + ": of unit " + decl.unit +
                                " would contain itself (" + cycle + decl.unit + ")");
    }

    // Unlike the top, a child's unknown unit is reported at the instance declaration in the
    // parent's file.
    const UnitData& child_data(const UnitData& unit, const InstanceDecl& decl) {
        if (!e.units.count(decl.unit))
            throw DataFileError(unit.path, decl.line, decl.name, "unknown unit '" + decl.unit + "' (not registered)");
        return e.unit(decl.unit);
    }

    void connect_ports(qni_instance& inst, qni_instance* parent, const InstanceDecl* decl) {
        const UnitData& unit = *inst.unit;
        if (decl) {
            // Every association must name a port of the unit before any port is connected, so a
            // misspelled port is reported even when the right one is also given.
            for (const auto& assoc : decl->ports) {
                bool known = false;
                for (const auto& p : unit.ports) known = known || p.name == assoc.port;
                if (!known)
                    throw DataFileError(parent->unit->path, assoc.line, assoc.port,
                                        "unit " + unit.name + " has no port of this name");
            }
        }
        for (size_t i = 0; i < unit.ports.size(); ++i) {
            const ObjectDecl& port = unit.ports[i];
            const PortAssoc* assoc = nullptr;
            // If a port is associated more than once, the last association is used.
            if (decl)
                for (const auto& a : decl->ports)
                    if (a.port == port.name) assoc = &a;
            if (!assoc || assoc->actual.kind == Actual::Kind::open) {
                if (decl) check_unassociated(*parent, *decl, assoc, port);
                // An unassociated port gets its own net; a buffer port marks that net so
                // check_sources allows it only one source.
                create_signal_net(inst, i, port)->net->buffer = port.mode == PortMode::buffer;
                continue;
            }
            const std::string& parent_path = parent->unit->path;
            if (assoc->actual.kind == Actual::Kind::constant) {
                if (port.mode != PortMode::in)
                    throw DataFileError(parent_path, assoc->line, port.name,
                                        std::string("a port of mode ") + mode_name(port.mode) +
                                            " cannot be associated with a constant");
                // A constant actual becomes a private net whose declared value is the parsed
                // literal, which is why only in ports accept it.
                ObjectDecl constant = port;
                constant.value = parse_value_text(strip_literal_quotes(assoc->text), port.type, parent_path,
                                                  assoc->line, port.name);
                create_signal_net(inst, i, constant);
                continue;
            }
            ElementRange actual = resolve_reference(*parent, assoc->actual.signal);
            check_port_modes(*parent, *assoc, port, actual);
            const Type& formal_type = *port.type;
            const Type& actual_type = *declaration_of(*actual.owner, actual.index).type;
            // Scalar kind and size must match exactly and the element counts separately, so a
            // slice of an equal-width array is accepted.
            if (formal_type.scalar != actual_type.scalar || formal_type.scalar_size() != actual_type.scalar_size())
                throw DataFileError(parent_path, assoc->line, port.name,
                                    "type mismatch: port is " + describe(formal_type) + ", actual '" + assoc->text +
                                        "' is " + describe(actual_type));
            if (formal_type.scalar_count() != actual.count)
                throw DataFileError(parent_path, assoc->line, port.name,
                                    "width mismatch: port has " + std::to_string(formal_type.scalar_count()) +
                                        " elements, actual '" + assoc->text + "' has " + std::to_string(actual.count));
            // A port collapsed onto the whole of its actual shares the actual's view.
            if (actual.first == 0 && actual.count == actual.view->count)
                share_view(inst, i, actual.view);
            else
                attach_view(inst, i, actual.view->net, actual.view->first + actual.first, actual.count);
            // The buffer mark goes on the actual's net, where the sources are counted.
            if (port.mode == PortMode::buffer) actual.view->net->buffer = true;
        }
    }

    // An in port left open, or left out of the port map, reads its default: its declaration must
    // give one.
    static void check_unassociated(const qni_instance& parent, const InstanceDecl& decl, const PortAssoc* assoc,
                                   const ObjectDecl& port) {
        // Ports of other modes and in ports with a default may stay unassociated.
        if (port.mode != PortMode::in || port.has_default) return;
        throw DataFileError(parent.unit->path, assoc ? assoc->line : decl.line, port.name,
                            "instance " + decl.name + ": a port of mode in without a default value cannot be " +
                                (assoc ? "left open" : "left out of the port map"));
    }

    // A port of the enclosing unit as the actual: the formal's mode must allow the actual's.
    static void check_port_modes(const qni_instance& parent, const PortAssoc& assoc, const ObjectDecl& formal,
                                 const ElementRange& actual) {
        const UnitData& unit = *parent.unit;
        // Only an actual that is one of the parent's own ports is checked; an index at or beyond
        // the port count is a signal of the parent.
        if (actual.owner != &parent || actual.index >= unit.ports.size()) return;  // a signal
        const PortMode mode = unit.ports[actual.index].mode;
        const std::string allowed = modes_allowed_for(formal.mode, mode);
        // modes_allowed_for returns an empty string when the pairing is allowed, otherwise the
        // modes the message offers instead.
        if (allowed.empty()) return;
        throw DataFileError(unit.path, assoc.line, formal.name,
                            std::string("a port of mode ") + mode_name(formal.mode) + " cannot be associated with '" +
                                assoc.text + "', a port of mode " + mode_name(mode) +
                                " of this unit (only with a signal or a port of mode " + allowed + ")");
    }

    void create_processes(qni_instance& inst, const UnitRegistration& reg) {
        const UnitData& unit = *inst.unit;
        const Layout& layout = *inst.layout;
        DesignTables& d = e.design;
        for (size_t p = 0; p < unit.processes.size(); ++p) {
            const ProcessDecl& decl = unit.processes[p];
            if (decl.waits.size() > kMaxWaitPoints)
                throw DataFileError(unit.path, decl.line, decl.name,
                                    "the process has " + std::to_string(decl.waits.size()) +
                                        " wait points; the engine takes at most " + std::to_string(kMaxWaitPoints));
            qni_process& proc = d.process_store.emplace_back();
            proc.function = reg.processes[p];
            proc.image = inst.image;
            proc.instance = &inst;
            // number is the process's position in e.processes, which the push at the end of this
            // loop keeps in step; index is its position within the unit.
            proc.number = uint32_t(e.processes.size());
            proc.index = uint32_t(p);
            proc.record = reinterpret_cast<process_record*>(inst.image + layout.process_offsets[p]);
            proc.record->engine = &proc;
            proc.wait_count = uint32_t(decl.waits.size());
            if (!decl.waits.empty()) proc.waits = reinterpret_cast<wait_entry*>(inst.image + layout.wait_offsets[p][0]);
            for (size_t w = 0; w < decl.waits.size(); ++w) {
                auto* entry = reinterpret_cast<wait_entry*>(inst.image + layout.wait_offsets[p][w]);
                // proc.waits is used as an array of wait_count entries, so the layout must place
                // the entries one after another.
                if (entry != proc.waits + w)
                    throw DataFileError(unit.path, decl.line, decl.name, "wait entries are not consecutive in the image");
                entry->engine = &proc;
                for (const auto& ref : decl.waits[w].sensitivity) {
                    ElementRange r = resolve_reference(inst, ref);
                    // A process with a single wait is woken with kOnlyWait rather than wait index
                    // 0.
                    const Reader reader{proc.number, decl.waits.size() == 1 ? kOnlyWait : uint32_t(w)};
                    // One reader pair per element of the sensitivity range, keyed by the element's
                    // global number in the design tables.
                    for (uint32_t k = 0; k < r.count; ++k) d.reader_pairs.push_back({r.view->element + r.first + k, reader});
                }
            }
            for (size_t i = 0; i < decl.drivers.size(); ++i)
                create_driver(inst, proc, decl.drivers[i], layout.driver_offsets[p][i]);
            e.processes.push_back(&proc);
        }
    }

    void create_driver(qni_instance& inst, qni_process& proc, const DriverDecl& decl, uint32_t offset) {
        // The driver targets the whole signal so its buffer covers the full view, while
        // drive_first and drive_count keep only the slice it drives.
        SignalRef whole = decl.target;
        whole.slice.reset();
        ElementRange target = resolve_reference(inst, whole);
        ElementRange driven = resolve_reference(inst, decl.target);
        DesignTables& d = e.design;
        qni_driver& drv = d.drivers.emplace_back();
        drv.number = uint32_t(d.drivers.size() - 1);
        drv.target = target.view;
        drv.target_owner = target.owner;
        drv.target_index = target.index;
        drv.drive_first = driven.first;
        drv.drive_count = driven.count;
        drv.element_size = target.view->net->element_size;
        drv.transaction.value_buffer = driver_buffer(drv, target.view->count);
        drv.owner = &proc;
        drv.port = decl.port;
        // The driver's slots are the next drive_count entries of d.slots, starting here.
        drv.slot_base = uint32_t(d.slots.size());

        // The driver starts with the target's declared initial value.
        const ObjectDecl* target_decl = nullptr;
        // Only a signal declared in this unit has a declaration to take the value from; for a
        // package signal or a port, the net's current contents are used.
        if (decl.target.package.empty()) {
            auto found = inst.layout->signal_index.find(decl.target.name);
            if (found != inst.layout->signal_index.end()) target_decl = &signal_decl(*inst.unit, found->second);
        }
        for (uint32_t k = 0; k < driven.count; ++k) {
            uint64_t v = 0;
            uint32_t element = driven.first + k;
            // Example: with 1-byte elements, driven element 3 reads byte 3 of the declared value,
            // provided the value has at least 4 bytes.
            if (target_decl && target_decl->value.bytes.size() >= size_t(element + 1) * drv.element_size)
                std::memcpy(&v, target_decl->value.bytes.data() + size_t(element) * drv.element_size, drv.element_size);
            else
                std::memcpy(&v, target.view->net->at(target.view->first + element), drv.element_size);
            DriverSlot& slot = d.slots.emplace_back();
            slot.driving = v;
            slot.element = target.view->element + element;
            slot.driver = drv.number;
            // The source pair links the global element to this slot's index; build_tables later
            // turns these pairs into the elements' sources.
            d.source_pairs.push_back({slot.element, uint32_t(d.slots.size() - 1)});
        }
        // Drivers at least kMirroredWidth wide also keep their slots' driving values in one
        // contiguous buffer, and each slot is marked as mirrored.
        if (drv.drive_count >= kMirroredWidth) {
            drv.mirror = reinterpret_cast<uint8_t*>(design_storage(size_t(drv.drive_count) * drv.element_size));
            for (uint32_t k = 0; k < drv.drive_count; ++k) {
                DriverSlot& slot = d.slots[drv.slot_base + k];
                slot.mirrored = true;
                std::memcpy(drv.mirror + size_t(k) * drv.element_size, &slot.driving, drv.element_size);
            }
        }
        // The process's image record is pointed at the engine's driver and transaction.
        auto* record = reinterpret_cast<driver_record*>(inst.image + offset);
        record->transaction = &drv.transaction;
        record->engine = &drv;
    }

    void run_elaboration_calls(qni_instance& inst, std::map<std::string, std::map<std::string, Value>>& children) {
        if (inst.unit->elaboration.empty()) return;
        run_unit_calls(inst, children);
    }
};

}  // namespace

namespace {

const qni_driver& driver_of(const DesignTables& d, uint32_t slot) { return d.drivers[d.slots[slot].driver]; }

// Sources of each element, in the order the drivers were made.
std::vector<uint32_t> sources_of(const DesignTables& d, uint32_t element) {
    // A source field is kNoSource for none, a slot number below kManySources for one, or
    // kManySources combined with an index into many_sources for several.
    const uint32_t source = d.elements[element].source;
    if (source == kNoSource) return {};
    if (source < kManySources) return {source};
    return d.many_sources[source & ~kManySources];
}

// Only elements with several sources are checked: the net must be resolved, carry no buffer port,
// hold 1-byte elements, and a resolution function must be registered; faults are reported against
// the second driver's unit.
void check_sources(const Net& net) {
    Engine& e = engine();
    const DesignTables& d = e.design;
    for (uint32_t k = 0; k < net.count; ++k) {
        if (d.elements[net.first_element + k].source < kManySources) continue;
        const auto sources = sources_of(d, net.first_element + k);
        if (sources.size() <= 1) continue;
        const qni_driver& second = driver_of(d, sources[1]);
        const UnitData& unit = *second.owner->instance->unit;
        if (!net.resolved)
            throw DataFileError(unit.path, 0, net.name(),
                                "signal is not resolved but element " + std::to_string(k) + " has " +
                                    std::to_string(sources.size()) + " drivers (" + driver_name(driver_of(d, sources[0])) +
                                    "; " + driver_name(second) + ")");
        if (net.buffer)  // named where the signal is declared
            throw DataFileError(net.declaration->instance->unit->path, net.declaration->decl().line, net.name(),
                                "a port of mode buffer lies on this signal, which allows one source, but element " +
                                    std::to_string(k) + " has " + std::to_string(sources.size()) + " (" +
                                    driver_name(driver_of(d, sources[0])) + "; " + driver_name(second) + ")");
        if (net.element_size != 1)
            throw DataFileError(unit.path, 0, net.name(), "only std_logic signals can be resolved");
        if (!e.resolution)
            throw DataFileError(unit.path, 0, net.name(),
                                "several drivers but no resolution function is registered (std_logic_1164 missing?)");
    }
}

// Turns the pairs collected while elaborating into the reader table and the elements' sources.
void build_tables(DesignTables& d) {
    // Stable sorts keep pairs of the same element in the order they were pushed, so readers follow
    // process order and sources follow driver order.
    auto by_element = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(d.reader_pairs.begin(), d.reader_pairs.end(), by_element);
    d.readers.clear();
    d.readers.reserve(d.reader_pairs.size());
    for (size_t i = 0; i < d.reader_pairs.size();) {
        const uint32_t element = d.reader_pairs[i].first;
        ElementInfo& info = d.elements[element];
        // Each element with readers gets the range [readers, readers_end) of d.readers; elements
        // without readers are left as they were.
        info.readers = uint32_t(d.readers.size());
        for (; i < d.reader_pairs.size() && d.reader_pairs[i].first == element; ++i)
            if (d.readers.size() == info.readers || d.readers.back() != d.reader_pairs[i].second)
                d.readers.push_back(d.reader_pairs[i].second);
        info.readers_end = uint32_t(d.readers.size());
    }
    // Swapping with an empty vector releases the pairs' memory, not just their contents.
    std::vector<std::pair<uint32_t, Reader>>().swap(d.reader_pairs);

    std::stable_sort(d.source_pairs.begin(), d.source_pairs.end(), by_element);
    for (size_t i = 0; i < d.source_pairs.size();) {
        const uint32_t element = d.source_pairs[i].first;
        size_t end = i;
        while (end < d.source_pairs.size() && d.source_pairs[end].first == element) ++end;
        // Adding the sources in slot order makes sources_of list them in the order the drivers
        // were made.
        for (; i < end; ++i) add_source(element, d.source_pairs[i].second);
    }
    std::vector<std::pair<uint32_t, uint32_t>>().swap(d.source_pairs);
}

}  // namespace

std::string driver_name(const qni_driver& d) {
    // A driver without an owning process is named from the engine's driver_names by its number.
    if (!d.owner) return engine().driver_names.at(d.number);
    return d.owner->name() + " -> " + target_path(d);
}

void add_source(uint32_t element, uint32_t slot) {
    DesignTables& d = engine().design;
    ElementInfo& info = d.elements[element];
    // Example: slots 5 then 9 on one element: the first sets source to 5, the second moves both to
    // a new many_sources list {5, 9} and flags source with kManySources; a third is appended to
    // that list.
    if (info.source == kNoSource) {
        info.source = slot;
    } else if (info.source < kManySources) {
        const uint32_t first = info.source;
        info.source = kManySources | uint32_t(d.many_sources.size());
        d.many_sources.push_back({first, slot});
    } else {
        d.many_sources[info.source & ~kManySources].push_back(slot);
    }
}

// Callers pass only elements that have at least one source.
uint64_t resolve_element(uint32_t element) {
    Engine& e = engine();
    const DesignTables& d = e.design;
    const uint32_t source = d.elements[element].source;
    if (source < kManySources) return d.slots[source].driving;
    const auto& sources = d.many_sources[source & ~kManySources];
    // Up to 64 sources use the stack array; more use a heap vector of the same size.
    uint8_t values[64];
    std::vector<uint8_t> many;
    uint8_t* data = values;
    if (sources.size() > sizeof values) {
        many.resize(sources.size());
        data = many.data();
    }
    // Only the low byte of each driving value is passed, which check_sources backs by allowing
    // only 1-byte elements to have several sources.
    for (size_t i = 0; i < sources.size(); ++i) data[i] = uint8_t(d.slots[sources[i]].driving);
    // Example: three sources give bounds {0, 2, 1, 3}, describing the array of values passed to
    // the resolution function.
    vector_bounds bounds{0, int32_t(sources.size()) - 1, 1, int32_t(sources.size())};
    return e.resolution(d.resolution_image, data, &bounds);
}

void elaborate_design() {
    Engine& e = engine();
    if (e.top.empty()) throw DataFileError("command line", 0, "", "no top unit was registered");
    Elaborator elaborator;
    // The top instance has no parent and no declaration, and starts with no parameters.
    e.root = elaborator.instance(nullptr, nullptr, e.top, {});
    DesignTables& d = e.design;
    // The tables must be built from the collected pairs before any source can be checked or
    // resolved.
    build_tables(d);
    d.resolution_image = nullptr;
    // The image of the package registered as the resolution unit is used, falling back to the
    // std_logic_1164 image when none is found.
    if (auto it = e.packages.find(e.resolution_unit); it != e.packages.end()) d.resolution_image = it->second->image;
    if (!d.resolution_image) d.resolution_image = e.std_logic_1164_image;
    // Initial values: a net element with sources takes its drivers' initial values (resolved
    // when there are several); one without keeps its declaration's value.
    for (Net& net : d.nets) {
        check_sources(net);
        for (uint32_t k = 0; k < net.count; ++k) {
            if (d.elements[net.first_element + k].source == kNoSource) continue;
            uint64_t v = resolve_element(net.first_element + k);
            std::memcpy(net.at(k), &v, net.element_size);
            // The last value is set to the same initial value as the current one.
            std::memcpy(net.last_value + size_t(k) * net.element_size, &v, net.element_size);
        }
    }
    // The instance declarations served only elaboration; a large netlist's bulk goes now.
    for (auto& [name, unit] : e.unit_data)
        if (unit->kind == UnitKind::architecture) {
            // Swapping with an empty vector frees the declarations' memory; packages keep theirs.
            std::vector<InstanceDecl>().swap(unit->instances);
            unit->instance_table.release();
        }
    e.elaborated = true;
}

}  // namespace nelto::engine
