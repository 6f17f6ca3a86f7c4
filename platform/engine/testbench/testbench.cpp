#include "platform/engine/testbench/testbench.h"

#include <cstring>
#include <stdexcept>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/elaboration/elaborate.h"
#include "platform/engine/elaboration/elaboration_calls.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/elaboration/images.h"
#include "platform/engine/elaboration/nets.h"
#include "platform/engine/core/registry.h"

namespace nelto::engine {
void run_package_calls();
}

namespace nelto::testbench {

using namespace nelto::engine;

namespace {

std::vector<std::string> split_path(std::string_view name) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (c == '.' || c == ':' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += char(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

}  // namespace

TestBench::TestBench() {
    Engine& e = nelto::engine::engine();
    e.reset();
    e.report_sink = [this](const Report& r) { reports_.push_back(r); };
}

TestBench::~TestBench() { nelto::engine::engine().reset(); }

void TestBench::add_unit(std::string_view text, const qni_process_fn* processes, const qni_subprogram* subprograms) {
    texts_.emplace_back(text);
    UnitData data = parse_unit(texts_.back(), "<test bench text>");
    register_unit_text(data.name, texts_.back(), "<text of " + data.name + ">");
    if (processes) qni_register_executes(processes);
    if (subprograms) qni_register_subprogram_executes(subprograms);
}

void TestBench::set_data_root(const std::string& directory) { nelto::engine::engine().options.data_root = directory; }

RunOptions& TestBench::options() { return nelto::engine::engine().options; }

void TestBench::elaborate(const std::string& top) {
    Engine& e = nelto::engine::engine();
    if (!e.pending_error.empty()) throw DataFileError("registration", 0, "", e.pending_error);
    e.top = top;
    try {
        run_package_calls();
        elaborate_design();
    } catch (const RunAborted&) {
    }
}

TestBench::Found TestBench::find_signal(std::string_view name) const {
    Engine& e = nelto::engine::engine();
    if (!e.root) throw std::logic_error("test bench: nothing elaborated");
    auto parts = split_path(name);
    if (parts.empty()) throw std::invalid_argument("test bench: empty signal name");
    const qni_instance* inst = e.root.get();
    size_t start = 0;
    // An absolute name starts with the top's label.
    if (parts.size() > 1 && parts[0] == inst->label) {
        bool child_named_like_top = false;
        for (const auto& c : inst->children) child_named_like_top |= c->label == parts[0];
        if (!child_named_like_top) start = 1;
    }
    for (size_t i = start; i + 1 < parts.size(); ++i) {
        const qni_instance* next = nullptr;
        for (const auto& child : inst->children)
            if (child->label == parts[i]) next = child.get();
        if (!next) throw std::invalid_argument("test bench: no instance '" + parts[i] + "' in " + std::string(inst->path));
        inst = next;
    }
    for (size_t index = 0; index < inst->signal_count(); ++index) {
        qni_signal* view = inst->signal(index);
        if (view && declaration_of(*inst, index).name == parts.back()) return {inst, uint32_t(index), view};
    }
    throw std::invalid_argument("test bench: no signal '" + parts.back() + "' in " + std::string(inst->path));
}

void TestBench::set(std::string_view signal, std::string_view value) {
    Engine& e = nelto::engine::engine();
    const Found found = find_signal(signal);
    qni_signal* view = found.view;
    const std::string path = signal_path(*found.instance, found.index);
    Value v = parse_value_text(value, declaration_of(*found.instance, found.index).type, "<test bench>", 0, path);
    qni_driver* driver = nullptr;
    for (qni_driver* d : e.bench_drivers)
        if (d->target_owner == found.instance && d->target_index == found.index) driver = d;
    if (!driver) {
        Net& net = *view->net;
        DesignTables& t = e.design;
        for (uint32_t k = 0; k < view->count; ++k) {
            const uint32_t source = t.elements[view->element + k].source;
            if (source != kNoSource && !net.resolved) {
                const uint32_t slot = source < kManySources ? source : t.many_sources[source & ~kManySources][0];
                throw std::logic_error("test bench: " + path + " is driven by " +
                                       driver_name(t.drivers[t.slots[slot].driver]));
            }
        }
        qni_driver& d = t.drivers.emplace_back();
        d.number = uint32_t(t.drivers.size() - 1);
        d.target = view;
        d.target_owner = found.instance;
        d.target_index = found.index;
        d.drive_first = 0;
        d.drive_count = view->count;
        d.element_size = net.element_size;
        d.transaction.value_buffer = driver_buffer(d, view->count);
        e.driver_names[d.number] = "test bench -> " + path;
        d.slot_base = uint32_t(t.slots.size());
        for (uint32_t k = 0; k < view->count; ++k) {
            DriverSlot& slot = t.slots.emplace_back();
            std::memcpy(&slot.driving, net.at(view->first + k), net.element_size);
            slot.element = view->element + k;
            slot.driver = d.number;
            add_source(slot.element, uint32_t(t.slots.size() - 1));
        }
        driver = &d;
        e.bench_drivers.push_back(&d);
    }
    std::memcpy(driver->buffer(), v.bytes.data(), v.bytes.size());
    driver_record record{&driver->transaction, driver};
    qni_driver_first_trans_fast(&record);
}

std::string TestBench::get(std::string_view signal) const {
    const Found found = find_signal(signal);
    const qni_signal* view = found.view;
    Value v;
    v.type = declaration_of(*found.instance, found.index).type;
    const uint8_t* at = view->net->at(view->first);
    v.bytes.assign(at, at + size_t(view->count) * view->net->element_size);
    return format_value(v);
}

const uint8_t* TestBench::raw(std::string_view signal) const {
    const qni_signal* view = find_signal(signal).view;
    return view->net->at(view->first);
}

char* TestBench::image(std::string_view instance) const {
    Engine& e = nelto::engine::engine();
    if (!e.root) throw std::logic_error("test bench: nothing elaborated");
    const qni_instance* inst = e.root.get();
    for (const auto& part : split_path(instance)) {
        const qni_instance* next = nullptr;
        for (const auto& child : inst->children)
            if (child->label == part) next = child.get();
        if (!next) throw std::invalid_argument("test bench: no instance '" + part + "' in " + std::string(inst->path));
        inst = next;
    }
    return inst->image;
}

char* TestBench::package_image(const std::string& package) const { return package_instance(package)->image; }

RunEnd TestBench::run_for(int64_t duration) {
    Engine& e = nelto::engine::engine();
    if (!e.elaborated) throw std::logic_error("test bench: nothing elaborated");
    return kernel_run(e.kernel.now + duration);
}

RunEnd TestBench::run_until_quiet(int64_t limit) {
    Engine& e = nelto::engine::engine();
    if (!e.elaborated) throw std::logic_error("test bench: nothing elaborated");
    return kernel_run(limit);
}

int64_t TestBench::now() const { return nelto::engine::engine().kernel.now; }
uint64_t TestBench::delta() const { return nelto::engine::engine().kernel.delta; }
bool TestBench::stopped() const { return nelto::engine::engine().stop_requested; }
int TestBench::worst_severity() const { return nelto::engine::engine().worst_severity; }

}  // namespace nelto::testbench
