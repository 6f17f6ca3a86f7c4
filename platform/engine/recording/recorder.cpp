#include "platform/engine/recording/recorder.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <tuple>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/elaboration/nets.h"
#include "platform/engine/recording/glob.h"
#include "platform/engine/recording/output_file.h"
#include "platform/engine/recording/vcd_writer.h"

namespace nelto::engine {

namespace {

constexpr const char* kCannotWrite = "cannot write waveform file '";

struct Variable {
    std::string id;
    VcdKind kind;
    uint32_t width;
    uint32_t first;
};

bool vcd_kind(const Type& t, VcdKind& kind) {
    bool array = t.is_array();
    switch (t.scalar) {
        case ScalarKind::std_ulogic: kind = array ? VcdKind::logic_vector : VcdKind::logic; return true;
        case ScalarKind::bit: kind = array ? VcdKind::bit_vector : VcdKind::bit; return true;
        default: break;
    }
    if (array) return false;  // arrays of other elements have no VCD form
    switch (t.scalar) {
        case ScalarKind::boolean: kind = VcdKind::boolean; return true;
        case ScalarKind::character: kind = VcdKind::character; return true;
        case ScalarKind::enumeration: kind = VcdKind::enumeration; return true;
        case ScalarKind::integer: kind = VcdKind::integer; return true;
        case ScalarKind::real: kind = VcdKind::real; return true;
        case ScalarKind::time: kind = VcdKind::time; return true;
        default: return false;
    }
}

}  // namespace

class Recorder {
public:
    std::string path;
    OutputFile file;
    std::ostream stream{&file};
    std::unique_ptr<VcdWriter> writer;
    std::vector<std::string> include;
    std::vector<bool> matched;  // by pattern of `include`: some signal's path matched it
    std::vector<std::vector<Variable>> variables;  // by Net::record_slot
    std::vector<const Net*> nets;
    std::map<std::tuple<const Net*, uint32_t, uint32_t>, std::string> ids;

    bool wanted(const std::string& path) {
        if (include.empty()) return true;
        bool any = false;
        for (size_t k = 0; k < include.size(); ++k) {
            if (!glob_match(include[k], path)) continue;
            matched[k] = true;
            any = true;
        }
        return any;
    }

    void declare(const qni_instance& inst) {
        writer->push_scope(std::string(inst.label));
        for (size_t index = 0; index < inst.signal_count(); ++index) {
            const qni_signal* view = inst.signal(index);
            if (!view) continue;
            const std::string path = signal_path(inst, index);
            if (!wanted(path)) continue;
            VcdKind kind;
            if (!vcd_kind(*declaration_of(inst, index).type, kind)) continue;
            Net* net = view->net;
            auto key = std::make_tuple(net, view->first, view->count);
            std::string name = path.substr(path.rfind(':') + 1);
            std::string alias = ids.count(key) ? ids[key] : std::string();
            std::string id = writer->declare(name, kind, view->count, alias);
            if (!alias.empty()) continue;
            ids[key] = id;
            if (!net->recorded) {
                net->recorded = true;
                for (uint32_t k = 0; k < net->count; ++k) engine().design.elements[net->first_element + k].recorded = true;
                net->record_slot = int32_t(variables.size());
                variables.emplace_back();
                nets.push_back(net);
            }
            variables[size_t(net->record_slot)].push_back({id, kind, view->count, view->first});
        }
        for (const auto& child : inst.children) declare(*child);
        writer->pop_scope();
    }

    void dump(const Net* net) {
        for (const auto& v : variables[size_t(net->record_slot)])
            writer->change(v.id, v.kind, v.width, net->value + size_t(v.first) * net->element_size);
    }
};

void RecorderDeleter::operator()(Recorder* r) const { delete r; }

RecorderPtr start_recording(const std::string& path, const std::vector<std::string>& include, std::string& error) {
    Engine& e = engine();
    RecorderPtr r(new Recorder);
    r->path = path;
    if (!r->file.open(path)) {
        error = kCannotWrite + path + "': " + r->file.error();
        return nullptr;
    }
    try {
        r->include = include;
        r->matched.assign(include.size(), false);
        r->writer = std::make_unique<VcdWriter>(r->stream);
        r->writer->header(program_name());
        for (const qni_instance* pkg : e.package_order)
            if (pkg->signal_count() != 0) r->declare(*pkg);
        if (e.root) r->declare(*e.root);
        r->writer->end_definitions();
        r->writer->begin_initial_dump();
        for (const Net* net : r->nets) r->dump(net);
        r->writer->end_initial_dump();
    } catch (...) {
        // Memory ran out: no waveform rather than one cut in its header.
        r->file.remove();
        throw;
    }
    r->file.mark();
    r->stream.flush();
    return r;
}

void flush_recording(Recorder& r) {
    KernelState& k = engine().kernel;
    if (k.recorded_changes.empty()) return;
    r.writer->set_time(k.now);
    for (Net* net : k.recorded_changes) {
        r.dump(net);
        net->recorded_change = 0;
    }
    k.recorded_changes.clear();
    r.file.mark();
}

void finish_recording(Recorder& r) {
    flush_recording(r);
    r.stream.flush();
    r.file.close();
}

std::vector<std::string> unmatched_patterns(const Recorder& r) {
    std::vector<std::string> out;
    for (size_t k = 0; k < r.include.size(); ++k)
        if (!r.matched[k]) out.push_back(r.include[k]);
    return out;
}

void finish_recording_at_last_step(Recorder& r) noexcept {
    KernelState& k = engine().kernel;
    for (Net* net : k.recorded_changes) net->recorded_change = 0;
    k.recorded_changes.clear();
    r.file.close_at_mark();
}

bool recording_ok(const Recorder& r, std::string& error) {
    if (!r.file.failed()) return true;
    error = kCannotWrite + r.path + "': " + r.file.error();
    return false;
}

bool print_recording_error(const Recorder& r, bool printed) noexcept {
    if (!r.file.failed()) return false;
    if (!printed)
        std::fprintf(stderr, "%s: error: %s%s': %s\n", program_name().c_str(), kCannotWrite, r.path.c_str(),
                     std::strerror(r.file.error_number()));
    return true;
}

}  // namespace nelto::engine
