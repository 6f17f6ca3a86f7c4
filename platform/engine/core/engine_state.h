// The engine's one global state: registrations, loaded data files, the elaborated design and
// the simulation kernel's state. The models see none of it; the qni_* functions reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/elaboration/design.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/command_line/options.h"
#include "platform/engine/services/report_format.h"
#include "platform/engine/services/transient_arena.h"
#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

struct UnitRegistration {
    std::string name;
    std::string path;  // data file, relative to the data root
    std::string text;  // data file text given directly (test benches); used instead of `path`
    const qni_process_fn* processes = nullptr;
    const qni_subprogram* subprograms = nullptr;
    int order = 0;
};

// A report as the engine made it, for printing and for test benches.
struct Report {
    int64_t time = 0;
    uint64_t delta = 0;
    int severity = 0;
    std::string kind;  // "report warning", "failure", ...
    std::string path;
    std::string source;
    int line = 0;
    std::string message;
};

// A queued wake-up: a driver with a transaction due, or a process's timed wait.
struct QueueEntry {
    int64_t time;
    uint64_t order;  // insertion order, for determinism
    qni_driver* driver;
    qni_process* process;
    uint64_t serial;  // processes: must match the process's wake_serial
    bool operator>(const QueueEntry& o) const { return time != o.time ? time > o.time : order > o.order; }
};

struct KernelState {
    int64_t now = 0;
    uint64_t delta = 0;        // delta cycle within the current time
    uint64_t cycle = 0;        // simulation cycles since the start (event stamps)
    uint64_t order = 0;
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<QueueEntry>> queue;
    std::vector<qni_driver*> delta_drivers;   // transactions due in the next delta
    std::vector<QueueEntry> delta_wakes;      // zero-delay timed waits
    std::vector<Net*> dirty_nets;
    std::vector<Net*> recorded_changes;  // recorded nets changed in the current time step
    std::vector<qni_process*> runnable;
    // Scratch lists reused from cycle to cycle (no allocation on the common path).
    std::vector<qni_driver*> applying;
    std::vector<QueueEntry> waking;
    std::vector<qni_process*> running;
    bool initialised = false;
    bool finished = false;       // nothing left to do or the run ended
    RunStats stats;
};

class Engine;
extern Engine the_engine;

class Engine {
public:
    static Engine& get() { return the_engine; }
    // Forget every registration, the design and the run (test benches start afresh).
    void reset();

    // Registration.
    std::map<std::string, UnitRegistration> units;
    std::vector<std::string> registration_order;
    UnitRegistration* last_registered = nullptr;
    std::string top;
    qni_resolution_fn resolution = nullptr;  // the std_logic resolution function
    std::string resolution_unit;             // the package that registered it
    char* std_logic_1164_image = nullptr;

    // Command line.
    RunOptions options;
    std::string usage_error;  // set by qni_init_design on a bad command line
    std::string executable_dir;

    // Data files and packages.
    std::map<std::string, std::unique_ptr<UnitData>> unit_data;
    std::map<std::string, std::unique_ptr<Layout>> layouts;
    std::map<std::string, std::unique_ptr<qni_instance>> packages;
    std::vector<qni_instance*> package_order;  // creation order
    std::string pending_error;  // a data-file fault found before the run (exit 2)

    // The elaborated design.
    std::unique_ptr<qni_instance> root;
    std::vector<std::unique_ptr<Net>> nets;
    std::vector<qni_process*> processes;  // every process, elaboration order
    std::vector<std::unique_ptr<qni_type>> owned_types;
    std::vector<std::unique_ptr<char[]>> owned_storage;
    std::vector<qni_driver*> bench_drivers_storage;
    std::vector<std::unique_ptr<qni_driver>> bench_drivers;
    bool elaborated = false;

    // Kernel.
    KernelState kernel;

    // What runs now, for reports and failures.
    qni_process* current_process = nullptr;
    const qni_instance* current_instance = nullptr;  // elaboration calls
    const char* current_source = nullptr;
    int32_t current_line = 0;

    // Reports.
    std::function<void(const Report&)> report_sink;  // default: print to stdout
    int report_write_error = 0;  // errno of the first report that stdout did not take
    int worst_severity = -1;
    bool stop_requested = false;
    bool failed = false;  // a failed check, the delta limit, an aborted run
    bool halt_requested = false;  // end the run with the current time step (an output failed)

    // Memory.
    TransientArena transient;
    std::vector<std::pair<int64_t, void*>> memory_stack;

    // Run-time subtypes (kind 2) that subprograms built and have not deleted yet, and how many
    // were built and deleted in all.
    std::vector<const qni_type*> live_subtypes;
    uint64_t subtypes_built = 0;
    uint64_t subtypes_deleted = 0;
    // What a process or subprogram still held when it returned (blocks, subtypes), given back;
    // empty when it held nothing.
    std::string release_held();

    // Helpers.
    const UnitData& unit(const std::string& name);  // loads on first use; throws DataFileError
    const Layout& layout_of(const std::string& name);
    std::string resolve_data_path(const std::string& relative) const;
    std::string data_roots_text() const;  // where data files are looked for, for messages
    void emit(Report report);
};

inline Engine& engine() { return the_engine; }

}  // namespace nelto::engine
