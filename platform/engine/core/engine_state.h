// The engine's one global state: registrations, loaded data files, the elaborated design and
// the simulation kernel's state. The models see none of it; the qni_* functions reach it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/record_store.h"
#include "platform/engine/core/work_list.h"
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
    std::string resolved_path;  // where the read ahead found `path`, if it looked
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
    // An entry for the time of the previous push (the flip-flops of one clock edge, the
    // elements of one assignment) goes straight to that bucket.
    void push(int64_t time, TimedEntry entry) {
        if (time == last_time_ && last_bucket_ != kNoBucket) buckets_[last_bucket_].entries.push_back(entry);
        else push_new_time(time, entry);
    }
    bool empty() const { return heap_.empty(); }
    int64_t earliest() const { return heap_.front().time; }
    // Takes the earliest bucket's entries (appended to `out`, in insertion order; an empty `out`
    // takes the bucket's storage in exchange for its own).
    void take_earliest(WorkList<TimedEntry>& out);
    void clear();

private:
    static constexpr uint32_t kNoBucket = UINT32_MAX;
    void push_new_time(int64_t time, TimedEntry entry);
    struct Bucket {
        int64_t time = 0;
        WorkList<TimedEntry> entries;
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
    int64_t last_time_ = 0;  // the time of the latest push, its bucket (kNoBucket: none)
    uint32_t last_bucket_ = kNoBucket;
};

constexpr uint32_t kNetMark = 0x80000000;

// What a process call needs, by process number, in one small record.
struct ProcessEntry {
    qni_process_fn function = nullptr;
    char* image = nullptr;
    int64_t wake_time = -1;    // pending timed wake-up, -1 none
    uint32_t waits = 0;        // offset of its first wait entry in the image (consecutive entries)
    uint16_t wait_count = 0;   // at most kMaxWaitPoints: elaboration refuses a process of more
    uint8_t due = 0;           // runs in this cycle whatever its wait entries say
    wait_entry* wait(uint32_t w) const { return reinterpret_cast<wait_entry*>(image + waits) + w; }
};
constexpr uint32_t kMaxWaitPoints = std::numeric_limits<decltype(ProcessEntry::wait_count)>::max();

// The processes to run in the next cycle, in the order they became runnable, each once (a
// byte per process number says whether it is listed: adding one process does not wait for
// the adding of another, as it would with bits of one word). A process is listed at most once,
// so the list never outgrows the number of processes and adding never allocates. Processes are
// listed while the nets are updated and run afterwards, so nothing is added while the list is run.
class RunnableList {
public:
    // Entries past the end that a reader looking ahead may read (see pad).
    static constexpr size_t kPadding = 8;
    void resize(size_t processes) {
        listed_.assign(processes, 0);
        order_.reset(new uint32_t[processes + 1 + kPadding]);
        end_ = order_.get();
    }
    void add(uint32_t process) {
        assert(!adder_lives_ && "an add beside a live Adder is lost when the Adder goes");
        add_to(listed_.data(), end_, process);
    }

    // Adds to the list through local copies of its pointers, for a loop of adds whose other
    // stores the compiler cannot tell from them; the list is updated when it goes, so nothing
    // else adds while it lives (checked in debug builds).
    class Adder {
    public:
        explicit Adder(RunnableList& list) : list_(list), listed_(list.listed_.data()), end_(list.end_) {
#ifndef NDEBUG
            assert(!list.adder_lives_ && "one Adder at a time");
            list.adder_lives_ = true;
#endif
        }
        ~Adder() {
            list_.end_ = end_;
#ifndef NDEBUG
            list_.adder_lives_ = false;
#endif
        }
        Adder(const Adder&) = delete;
        Adder& operator=(const Adder&) = delete;
        void add(uint32_t process) { add_to(listed_, end_, process); }

    private:
        RunnableList& list_;
        uint8_t* const listed_;
        uint32_t* end_;
    };

    const uint32_t* data() const { return order_.get(); }
    size_t size() const { return size_t(end_ - order_.get()); }
    // Fills the kPadding entries after the last with the last process, so that the list can be
    // read up to kPadding places ahead without a bounds check. Not empty.
    void pad() {
        for (size_t i = 0; i < kPadding; ++i) end_[i] = end_[-1];
    }
    // Empties the list: every process may be listed again.
    void clear() {
        for (const uint32_t* p = order_.get(); p != end_; ++p) listed_[*p] = 0;
        end_ = order_.get();
    }

private:
    static void add_to(uint8_t* listed, uint32_t*& end, uint32_t process) {
        if (listed[process]) return;
        listed[process] = 1;
        *end++ = process;
    }
    std::vector<uint8_t> listed_;
    std::unique_ptr<uint32_t[]> order_;
    // Past the last listed process: a pointer, so that storing an entry does not make the
    // compiler load it again.
    uint32_t* end_ = nullptr;
#ifndef NDEBUG
    bool adder_lives_ = false;
#endif
};

struct KernelState {
    int64_t now = 0;
    uint64_t delta = 0;        // delta cycle within the current time
    uint64_t cycle = 0;        // simulation cycles since the start (event stamps)
    TimeQueue queue;
    WorkList<SlotRun> delta_slots;       // slots with a transaction due in the next delta
    WorkList<uint32_t> delta_wakes;      // processes with a zero-delay timed wait
    // Elements to update in this cycle, in the order they were marked; a net of several
    // elements is listed once, as kNetMark | its number, with its elements in Net::dirty.
    WorkList<uint32_t> dirty;
    std::vector<Net*> recorded_changes;  // recorded nets changed in the current time step
    std::vector<ProcessEntry> processes;  // by process number, made by the initialisation pass
    RunnableList runnable;
    // Scratch lists reused from cycle to cycle (no allocation on the common path).
    WorkList<uint32_t> applying;
    WorkList<SlotRun> applying_runs;
    WorkList<TimedEntry> waking;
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
    char* std_logic_1164_image = nullptr;    // a std_logic_1164 package image (by its header), or null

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
    std::exception_ptr out_of_memory;  // memory ran out before the run (exit 1)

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

    // What runs now, for reports and failures: the process by number (kNoProcess: none), the
    // source line it last passed (cleared after every call).
    static constexpr uint32_t kNoProcess = UINT32_MAX;
    uint32_t current_process = kNoProcess;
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
    // Where the data file `relative` is read from; `bytes`, when given, gets its size (0 when
    // it is not there).
    std::string resolve_data_path(const std::string& relative, uint64_t* bytes = nullptr) const;
    // Where a registered unit's data file is read from: where the read ahead found it, if it did.
    std::string data_path_of(const UnitRegistration& reg) const;
    std::string data_roots_text() const;  // where data files are looked for, for messages
    void emit(Report report);
};

// Made on first use and never destroyed: a run's design is not torn down at exit (the
// operating system takes the memory back at once); test benches reset it. Every qni_* call
// reaches it, so the common path is one load; making it is out of line.
extern std::atomic<Engine*> engine_instance;
[[gnu::noinline, gnu::cold]] Engine& make_engine();
inline Engine& engine() {
    if (Engine* e = engine_instance.load(std::memory_order_acquire)) [[likely]]
        return *e;
    return make_engine();
}

// The engine as the calls of a running design's processes reach it (a signal, driver or process
// record exists, so the engine does too): one load, no path that makes it.
inline Engine& live_engine() { return *engine_instance.load(std::memory_order_relaxed); }

inline Engine& Engine::get() { return engine(); }

}  // namespace nelto::engine
