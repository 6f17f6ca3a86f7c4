#include "platform/engine/core/engine_state.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/prefetch_units.h"
#include "platform/engine/core/interrupts.h"
#include "platform/engine/elaboration/std_standard.h"
#include "platform/engine/layout/fingerprint.h"

namespace nelto::engine {

constinit std::atomic<Engine*> engine_instance{nullptr};

Engine& make_engine() {
    static Engine* const instance = new Engine;  // once, whichever thread asks first
    engine_instance.store(instance, std::memory_order_release);
    return *instance;
}

void Engine::reset() {
    // Images refer into nets and drivers: drop the design before the data it was built from.
    root.reset();
    packages.clear();
    package_order.clear();
    bench_drivers.clear();
    driver_names.clear();
    processes.clear();
    design.~DesignTables();
    new (&design) DesignTables();
    owned_types.clear();
    owned_storage.clear();
    unit_data.clear();
    layouts.clear();
    units.clear();
    registration_order.clear();
    last_registered = nullptr;
    top.clear();
    resolution = nullptr;
    resolution_unit.clear();
    std_logic_1164_image = nullptr;
    options = RunOptions{};
    usage_error.clear();
    pending_error.clear();
    out_of_memory = nullptr;
    elaborated = false;
    kernel.~KernelState();
    new (&kernel) KernelState();
    current_process = kNoProcess;
    current_instance = nullptr;
    current_source = nullptr;
    current_line = 0;
    report_sink = nullptr;
    report_write_error = 0;
    worst_severity = -1;
    stop_requested = false;
    failed = false;
    halt_requested = false;
    clear_interrupt();
    release_held();
    subtypes_built = subtypes_deleted = 0;
    transient.release();
}

std::string Engine::release_held() {
    std::string held;
    if (!memory_stack.empty()) held = "its memory blocks";
    if (!live_subtypes.empty())
        held += std::string(held.empty() ? "" : " and ") + std::to_string(live_subtypes.size()) + " run-time subtype(s)";
    for (auto& [size, block] : memory_stack) ::operator delete(block);
    memory_stack.clear();
    live_subtypes.clear();
    return held;
}

namespace {
// Whether `path` names something (as std::filesystem::exists), with its size.
bool exists_sized(const std::string& path, uint64_t& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    bytes = uint64_t(info.st_size);
    return true;
}
}  // namespace

std::string Engine::resolve_data_path(const std::string& relative, uint64_t* bytes) const {
    namespace fs = std::filesystem;
    uint64_t size = 0;
    std::string file;
    if (!options.data_root.empty()) {
        file = (fs::path(options.data_root) / relative).string();
        if (bytes) exists_sized(file, size);
    } else if (exists_sized(relative, size) || executable_dir.empty()) {
        file = relative;
    } else {
        const std::string beside = (fs::path(executable_dir) / relative).string();
        file = exists_sized(beside, size) ? beside : relative;
    }
    if (bytes) *bytes = size;
    return file;
}

std::string Engine::data_path_of(const UnitRegistration& reg) const {
    return reg.resolved_path.empty() ? resolve_data_path(reg.path) : reg.resolved_path;
}

std::string Engine::data_roots_text() const {
    if (!options.data_root.empty()) return "below the data root '" + options.data_root + "'";
    std::error_code ec;
    std::string text = "below the working directory '" + std::filesystem::current_path(ec).string() + "'";
    if (!executable_dir.empty()) text += " or the program's directory '" + executable_dir + "'";
    return text + " (--data-root names another)";
}

const UnitData& Engine::unit(const std::string& name) {
    if (auto it = unit_data.find(name); it != unit_data.end()) return *it->second;
    UnitData data;
    std::unique_ptr<UnitPreparation> prepared;  // a file read ahead comes laid out
    bool from_file = false;
    auto reg = units.find(name);
    if (name == kStdStandardName && reg == units.end()) {
        data = parse_unit(std_standard_text(), "<built-in std_standard>");
    } else if (reg == units.end()) {
        throw DataFileError("command line", 0, name, "unknown unit (not registered)");
    } else if (reg->second.data) {
        data = std::move(*reg->second.data);
        reg->second.data.reset();
    } else if (!reg->second.text.empty()) {
        data = parse_unit(reg->second.text, reg->second.path);
    } else {
        const std::string file = data_path_of(reg->second);
        from_file = true;
        try {
            if (std::optional<PrefetchedUnit> read = take_prefetched(file, reg->second.path)) {
                data = std::move(read->unit);
                prepared = std::move(read->prepared);
            } else {
                data = load_unit(file, reg->second.path);
            }
        } catch (const DataFileError& error) {
            // A file that is not there: say where it was looked for.
            std::error_code ec;
            if (error.line() != 0 || std::filesystem::exists(file, ec)) throw;
            throw DataFileError(error.file(), 0, error.item(), error.detail() + ", " + data_roots_text());
        }
    }
    if (data.name != name)
        throw DataFileError(data.path, 0, data.name, "the data file describes unit '" + data.name +
                                                         "', registered as '" + name + "'");
    // The unit's code reaches its image by the offsets it was compiled with.
    data.read_from_file = from_file;
    std::unique_ptr<Layout> layout;
    if (auto* laid_out = dynamic_cast<PreparedLayout*>(prepared.get())) {
        if (laid_out->error) std::rethrow_exception(laid_out->error);
        layout = std::make_unique<Layout>(std::move(*laid_out->layout));
        check_compiled_layout(data, *layout, from_file, laid_out->fingerprint);
    } else {
        layout = std::make_unique<Layout>(compute_layout(data));
        check_compiled_layout(data, *layout, from_file);
    }
    layouts[name] = std::move(layout);
    auto [it, inserted] = unit_data.emplace(name, std::make_unique<UnitData>(std::move(data)));
    return *it->second;
}

const Layout& Engine::layout_of(const std::string& name) {
    if (auto it = layouts.find(name); it != layouts.end()) return *it->second;
    auto layout = std::make_unique<Layout>(compute_layout(unit(name)));
    return *layouts.emplace(name, std::move(layout)).first->second;
}

}  // namespace nelto::engine
