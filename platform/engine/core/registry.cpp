// Registration: what the program tells the engine before the run.
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/qni.h"
#include "platform/engine/core/data_root.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/out_of_memory.h"
#include "platform/engine/elaboration/images.h"
#include "platform/engine/elaboration/std_standard.h"

using namespace nelto::engine;

namespace {

// The first fault found before the run is kept; the run then ends with exit code 2.
void note_error(const std::string& message) {
    Engine& e = engine();
    if (e.pending_error.empty()) e.pending_error = message;
}

// A name as the units pass it (null: none).
std::string_view name_view(const char* name) { return name ? std::string_view(name) : std::string_view(); }

// Runs a step before the run, marked as `phrase` `subject`. Memory running out there is kept
// (the first time) for qni_run_simulation to report; the step then returns nothing.
template <class Step>
auto remembering_out_of_memory(const char* phrase, std::string_view subject, Step step) noexcept -> decltype(step()) {
    try {
        Doing doing(phrase, subject);
        return step();
    } catch (const std::bad_alloc&) {
        Engine& e = engine();
        if (!e.out_of_memory) e.out_of_memory = std::current_exception();
        return decltype(step())();
    }
}

std::string executable_directory(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) self = std::filesystem::absolute(argv0, ec);
    return ec ? std::string() : self.parent_path().string();
}

}  // namespace

extern "C" void qni_init_design(int argc, char** argv) {
    remembering_out_of_memory("while reading the command line", {}, [&] {
        Engine& e = engine();
        e.executable_dir = executable_directory(argc > 0 ? argv[0] : nullptr);
        try {
            e.options = parse_command_line(argc, argv);
        } catch (const UsageError& error) {
            e.usage_error = error.what();
            return;
        }
        if (!e.options.data_root.empty() && !e.options.help && !e.options.version) {
            const std::string problem = data_root_problem(e.options.data_root);
            if (!problem.empty()) e.usage_error = "--data-root: " + problem;
        }
    });
}

extern "C" void qni_register_info(void*) {}

extern "C" void qni_register_min_prec_unit(int32_t exponent) {
    if (exponent != -12)
        note_error("time resolution 10^" + std::to_string(exponent) + " s is not supported (only 1 ps)");
}

extern "C" void qni_register_didat(const char* unit_name, const char* data_file_path) {
    remembering_out_of_memory("while registering unit", name_view(unit_name), [&] {
        Engine& e = engine();
        std::string name = unit_name ? unit_name : "";
        if (name.empty() || !data_file_path) {
            note_error("a unit was registered without a name or a data file");
            e.last_registered = nullptr;
            return;
        }
        if (e.units.count(name)) {
            note_error("unit '" + name + "' is registered twice");
            e.last_registered = nullptr;
            return;
        }
        UnitRegistration& reg = e.units[name];
        reg.name = name;
        reg.path = data_file_path;
        reg.order = int(e.registration_order.size());
        e.registration_order.push_back(name);
        e.last_registered = &reg;
    });
}

extern "C" void qni_register_executes(const qni_process_fn* process_table) {
    Engine& e = engine();
    if (!e.last_registered) return note_error("a process table was registered before any unit");
    e.last_registered->processes = process_table;
}

extern "C" void qni_register_subprogram_executes(const qni_subprogram* subprogram_table) {
    Engine& e = engine();
    if (!e.last_registered) return note_error("a subprogram table was registered before any unit");
    e.last_registered->subprograms = subprogram_table;
}

extern "C" void qni_register_resolution_function(int32_t type_number, int32_t, qni_resolution_fn fn, int32_t) {
    Engine& e = engine();
    if (!e.last_registered) return note_error("a resolution function was registered before any unit");
    if (!fn) return note_error("a null resolution function was registered by " + e.last_registered->name);
    if (type_number < 1) return note_error("resolution function registered for type number " + std::to_string(type_number));
    // Every resolved type of the design is std_logic based: one function serves them all. The
    // first unit to register it owns the image it is called with.
    if (!e.resolution) {
        e.resolution = fn;
        e.resolution_unit = e.last_registered->name;
    }
}

extern "C" void qni_register_tops(const char* unit_name) {
    remembering_out_of_memory("while registering the top unit", {}, [&] {
        Engine& e = engine();
        if (!unit_name || !e.units.count(unit_name))
            return note_error(std::string("the top unit '") + (unit_name ? unit_name : "") + "' is not registered");
        e.top = unit_name;
    });
}

extern "C" char* qni_get_engine_memory(const char* unit_name) {
    return remembering_out_of_memory("while elaborating package", name_view(unit_name), [&]() -> char* {
        Engine& e = engine();
        if (e.out_of_memory) return nullptr;  // nothing more is built
        std::string name = unit_name ? unit_name : "";
        if (!e.units.count(name) && name != kStdStandardName) {
            note_error("image of unknown package '" + name + "' requested");
            return nullptr;
        }
        try {
            return package_instance(name)->image;
        } catch (const DataFileError& error) {
            note_error(error.what());
            return nullptr;
        }
    });
}

extern "C" uint8_t qni_unit_is_registered(const char* unit_name) {
    return remembering_out_of_memory("while looking up unit", name_view(unit_name), [&] {
        return unit_name && engine().units.count(unit_name) ? 1 : 0;
    });
}

// Only an image whose header names the package is taken, so that the standard packages can know
// its tables by its address alone; anything else leaves no image registered (the operations then
// use their own copy of the tables, as they do for any image that is not the package's).
extern "C" void qni_register_ieee_std_logic_1164(char* image) {
    const auto* header = reinterpret_cast<const image_header*>(image);
    const bool is_package = header && header->kind == 1 && header->unit_name &&
                            std::strcmp(header->unit_name, "ieee_p_2592010699") == 0;
    engine().std_logic_1164_image = is_package ? image : nullptr;
}

namespace nelto::engine {

void register_unit_text(const std::string& unit_name, const std::string& text, const std::string& display_path) {
    qni_register_didat(unit_name.c_str(), display_path.c_str());
    Engine& e = engine();
    if (auto it = e.units.find(unit_name); it != e.units.end() && it->second.text.empty()) it->second.text = text;
}

void register_unit_data(UnitData unit) {
    const std::string name = unit.name;
    qni_register_didat(name.c_str(), unit.path.c_str());
    Engine& e = engine();
    if (auto it = e.units.find(name); it != e.units.end() && !it->second.data && it->second.text.empty())
        it->second.data = std::make_shared<UnitData>(std::move(unit));
}

}  // namespace nelto::engine
