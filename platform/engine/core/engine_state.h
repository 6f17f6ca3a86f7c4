// The engine's one global state: registrations, loaded data files, the elaborated design and
// the simulation kernel's state. The models see none of it; the qni_* functions reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/record_store.h"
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
    std::shared_ptr<UnitData> data;  // a unit built as data; used instead of text and file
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

// An entry of the time queue: a run of consecutive slots of one driver whose first pending
// transactions fall due (as many entries of one slot each, in ascending order), or a process's
// timed wake-up. Entries that no longer stand are skipped when their time comes.
struct TimedEntry {
    uint32_t id;  // first slot, or process number
    uint32_t is_process;
    uint32_t slots = 1;  // slot entries: how many slots from `id`
};

// A run of consecutive slots of one driver listed for the next delta cycle.
struct SlotRun {
    uint32_t first;
    uint32_t count;
};

// The future: entries grouped by time, a bucket per distinct time. Finding a time's bucket is a
// hash look-up and ordering the distinct times a heap of them, so the cost of an entry does not
// grow with the design; buckets keep their storage, so a long run allocates nothing.
class TimeQueue {
public:
    void push(int64_t time, TimedEntry entry);
    bool empty() const { return heap_.empty(); }
    int64_t earliest() const { return heap_.front().time; }
    // Takes the earliest bucket's entries (appended to `out`, in insertion order).
    void take_earliest(std::vector<TimedEntry>& out);
    void clear();

private:
    struct Bucket {
        int64_t time = 0;
        std::vector<TimedEntry> entries;
    };
    struct HeapItem {
        int64_t time;
        uint32_t bucket;
    };
    uint32_t find(int64_t time) const;  // bucket number or UINT32_MAX
    void insert_index(int64_t time, uint32_t bucket);
    void erase_index(int64_t time);
    std::vector<Bucket> buckets_;
    std::vector<uint32_t> free_buckets_;
    std::vector<HeapItem> heap_;
    std::vector<uint32_t> index_;  // open addressing by time: bucket + 1, 0 empty
    size_t indexed_ = 0;
};

constexpr uint32_t kNetMark = 0x80000000;

// What a process call needs, by process number, in one small record.
struct ProcessEntry {
    qni_process_fn function = nullptr;
    char* image = nullptr;
    int64_t wake_time = -1;    // pending timed wake-up, -1 none
    uint32_t waits = 0;        // offset of its first wait entry in the image (consecutive entries)
    uint16_t wait_count = 0;
    uint8_t due = 0;           // runs in this cycle whatever its wait entries say
    wait_entry* wait(uint32_t w) const { return reinterpret_cast<wait_entry*>(image + waits) + w; }
};

// The processes to run in the next cycle, in the order they became runnable, each once (a
// bit per process number says whether it is listed).
class RunnableList {
public:
    void resize(size_t processes) {
        listed_.assign((processes + 63) / 64, 0);
        order_.clear();
    }
    void add(uint32_t process) {
        uint64_t& word = listed_[process >> 6];
        const uint64_t bit = uint64_t(1) << (process & 63);
        if (word & bit) return;
        word |= bit;
        order_.push_back(process);
    }
    // Hands the listed processes to `out` (emptied first) and starts a new list.
    void take(std::vector<uint32_t>& out) {
        out.clear();
        out.swap(order_);
        for (uint32_t process : out) listed_[process >> 6] &= ~(uint64_t(1) << (process & 63));
    }

private:
    std::vector<uint64_t> listed_;
    std::vector<uint32_t> order_;
};

struct KernelState {
    int64_t now = 0;
    uint64_t delta = 0;        // delta cycle within the current time
    uint64_t cycle = 0;        // simulation cycles since the start (event stamps)
    TimeQueue queue;
    std::vector<SlotRun> delta_slots;       // slots with a transaction due in the next delta
    std::vector<uint32_t> delta_wakes;      // processes with a zero-delay timed wait
    // Elements to update in this cycle, in the order they were marked; a net of several
    // elements is listed once, as kNetMark | its number, with its elements in Net::dirty.
    std::vector<uint32_t> dirty;
    std::vector<Net*> recorded_changes;  // recorded nets changed in the current time step
    std::vector<ProcessEntry> processes;  // by process number, made by the initialisation pass
    RunnableList runnable;
    // Scratch lists reused from cycle to cycle (no allocation on the common path).
    std::vector<uint32_t> applying;
    std::vector<SlotRun> applying_runs;
    std::vector<TimedEntry> waking;
    std::vector<uint32_t> running;
    bool initialised = false;
    bool finished = false;       // nothing left to do or the run ended
    RunStats stats;
};

// The design's numbered data: what the kernel touches on every event.
struct DesignTables {
    RecordStore<Net> nets;
    std::vector<ElementInfo> elements;    // by element number
    std::vector<Reader> readers;          // reader table, ranges by ElementInfo
    std::vector<std::vector<uint32_t>> many_sources;  // slots of elements with several sources
    RecordStore<qni_signal> signals;
    RecordStore<qni_driver> drivers;      // by driver number
    std::vector<DriverSlot> slots;        // by slot number
    std::vector<PendingTransaction> pool;  // pending transactions after the first of a slot
    uint32_t pool_free = 0;                // free list through `next`, 0 empty
    RecordStore<qni_process> process_store;
    // Built during elaboration, turned into the tables above, then dropped.
    std::vector<std::pair<uint32_t, Reader>> reader_pairs;
    std::vector<std::pair<uint32_t, uint32_t>> source_pairs;  // element, slot
    // Net values: chunks that hold each net's values followed by its last values.
    std::vector<std::unique_ptr<uint8_t[]>> value_chunks;
    uint8_t* chunk = nullptr;  // the chunk small nets are taken from
    size_t chunk_used = 0;
    // Images and driver buffers, in the order elaboration makes them, so that what the kernel
    // visits in that order lies in that order.
    std::vector<std::unique_ptr<char[]>> image_chunks;
    char* image_chunk = nullptr;
    size_t image_used = 0;
    // The instances' paths, one after the other.
    std::vector<std::unique_ptr<char[]>> path_chunks;
    char* path_chunk = nullptr;
    size_t path_left = 0;
    char* resolution_image = nullptr;
};

class Engine;

class Engine {
public:
    static Engine& get();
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
    DesignTables design;
    std::vector<qni_process*> processes;  // every process, elaboration order (by number)
    std::vector<std::unique_ptr<qni_type>> owned_types;
    std::vector<std::unique_ptr<char[]>> owned_storage;
    std::vector<qni_driver*> bench_drivers;
    std::map<uint32_t, std::string> driver_names;  // drivers without an owning process, by number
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

// Made on first use and never destroyed: a run's design is not torn down at exit (the
// operating system takes the memory back at once); test benches reset it.
inline Engine& engine() {
    static Engine* const instance = new Engine;
    return *instance;
}

inline Engine& Engine::get() { return engine(); }

}  // namespace nelto::engine
