// The elaborated design: nets, signal views, drivers, processes and instances.
//
// The kernel's hot data are numbered and kept in arrays: every net element has a number (its
// event stamp, readers and sources are found by it), every driven element of a driver is a
// `DriverSlot` with a number, every process a number. Names, types and the instance tree are
// kept beside them for messages, the waveform and the test bench.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/work_list.h"
#include "platform/engine/data_files/unit_data.h"
#include "platform/engine/layout/layout.h"

struct qni_signal;

namespace nelto::engine {

constexpr int64_t kNothingPending = -1;        // DriverSlot::time0 when no transaction is pending
constexpr uint32_t kNoSource = UINT32_MAX;     // ElementInfo::source of an undriven element
constexpr uint32_t kManySources = 0x80000000;  // ElementInfo::source: index into the multi-source lists
// Element numbers stay below this: the kernel's update list marks its entries with the bits above
// (elaboration refuses a signal that would pass it).
constexpr uint32_t kElementLimit = uint32_t{1} << 30;
// Drivers of at least this many elements keep a mirror of their driving values; the kernel's
// paths for drivers of one element count on those keeping none.
constexpr uint32_t kMirroredWidth = 8;

// One driven element of a driver: its driving value and its pending transactions in ascending
// time order, the first one here, the others in the kernel's transaction pool.
struct DriverSlot {
    uint64_t driving = 0;
    uint64_t value0 = 0;
    int64_t time0 = kNothingPending;
    uint32_t more = 0;     // pool index of the second pending transaction, 0: none
    uint32_t element = 0;  // the net element it drives
    uint32_t driver = 0;   // the driver's number
    bool in_delta = false;  // listed for the next delta cycle
    bool mirrored = false;  // its driver keeps a mirror of the driving values
};

// A pending transaction after a slot's first one.
struct PendingTransaction {
    int64_t time;
    uint64_t value;
    uint32_t next;  // 0: the last one
};

// What the kernel knows of a net element: all it touches when the element changes.
struct ElementInfo {
    uint8_t* value = nullptr;     // its current value; its last value lies last_offset bytes on
    uint64_t event_cycle = 0;     // cycle of its latest event (0: none yet)
    uint32_t last_offset = 0;
    uint32_t net = 0;             // the net's number
    uint32_t source = kNoSource;  // one source: its slot; several: kManySources | list index
    uint32_t readers = 0;         // its wait entries: reader table [readers, readers_end)
    uint32_t readers_end = 0;
    uint8_t size = 1;        // bytes of the value
    bool dirty = false;      // a source changed in this cycle: to update once
    bool grouped = false;    // of a net of several elements: updated with the net's others
    bool recorded = false;   // its net has a waveform variable
};

// A reader of a net element: the process its events wake and, when the process has several
// wait entries, the one that must be armed (kOnlyWait: the process's one entry, which the
// kernel checks when it runs the process).
constexpr uint32_t kOnlyWait = UINT32_MAX;
struct Reader {
    uint32_t process = 0;
    uint32_t wait = kOnlyWait;
    bool operator==(const Reader&) const = default;
};

// A net: the shared storage of a signal and every port collapsed onto it.
struct Net {
    uint8_t* value = nullptr;       // current values, element after element
    uint8_t* last_value = nullptr;  // values before each element's latest event
    uint32_t first_element = 0;     // number of its first element
    uint32_t count = 0;
    uint32_t element_size = 1;
    bool resolved = false;
    bool recorded = false;  // has a waveform variable
    bool in_dirty_list = false;
    bool buffer = false;    // a port of mode buffer lies on it, which allows one source only
    int32_t record_slot = -1;
    uint64_t recorded_change = 0;  // set while listed as changed in the current time step
    WorkList<uint32_t> dirty;      // elements (from 0) to update in the current cycle, for nets of several
    const qni_signal* declaration = nullptr;  // the view of the declaring signal, which names it and gives its type

    std::string name() const;  // path of the declaring signal

    uint8_t* at(uint32_t element) { return value + size_t(element) * element_size; }
};

}  // namespace nelto::engine

// The engine-private parts named by the records of engine/qni.h.
//
// A view: what a signal record points at. A port collapsed onto the whole of its actual shares
// the actual's view; `instance` and `index` name the signal the view was made for.
struct qni_signal {
    uint32_t element = 0;  // number of its first net element
    uint32_t count = 0;
    uint8_t* last_value = nullptr;  // the net's last values at the view's first element
    nelto::engine::Net* net = nullptr;
    uint32_t first = 0;  // first element within the net
    uint32_t index = 0;  // port or signal number in its instance (ports first)
    struct qni_instance* instance = nullptr;
    const nelto::engine::ObjectDecl& decl() const;  // its port or signal declaration
    const nelto::engine::TypeRef& type() const { return decl().type; }
    std::string path() const;  // hierarchical name, e.g. ":top:u1:q"
};

// A driver. Its first 64 bytes (one cache line) hold what an assignment touches: the value
// buffer's address (the transaction record the process writes through), the driven range and
// the latest assignment; a driver of a one-element signal keeps its buffer there too.
struct alignas(64) qni_driver {
    transaction_record transaction{};  // value_buffer: the value buffer (design storage or own_buffer)
    uint32_t slot_base = 0;     // its slots: slot_base .. slot_base + drive_count - 1
    uint32_t drive_first = 0;   // elements of the target this driver drives
    uint32_t drive_count = 0;
    uint32_t element_size = 1;
    // The preceding first_trans_delta, which an inertial rejection refers to, and the time of
    // the assignment's latest waveform element.
    uint32_t last_first = 0;
    uint32_t last_count = 0;
    int64_t last_time = -1;
    int64_t wave_time = -1;
    // The latest assignment left at most one transaction pending on each of its elements, so
    // an inertial rejection has nothing to drop.
    bool last_alone = false;
    bool port = false;
    // The value buffer of a driver whose target is one element of at most 8 bytes (8 bytes, as
    // the kernel reads an element 8 bytes at once).
    alignas(8) uint8_t own_buffer[8] = {};

    // Wide drivers: the driving values laid out as the buffer, and how many of the slots have
    // transactions pending, so that re-driving an unchanged value compares bytes only.
    uint8_t* mirror = nullptr;
    uint32_t pending = 0;
    uint32_t number = 0;
    qni_signal* target = nullptr;  // the view it drives through
    struct qni_process* owner = nullptr;
    // The signal it drives, as its process (or the test bench) names it.
    const struct qni_instance* target_owner = nullptr;
    uint32_t target_index = 0;
    // A driver without an owning process (the test bench's) is named in Engine::driver_names.

    // The value buffer: the target's values laid out as in the net, with 8 bytes to spare.
    uint8_t* buffer() const { return static_cast<uint8_t*>(transaction.value_buffer); }
};
static_assert(offsetof(qni_driver, own_buffer) + sizeof(qni_driver::own_buffer) <= 64,
              "an assignment's fields lie in the driver's first cache line");

struct qni_process {
    qni_process_fn function = nullptr;
    char* image = nullptr;
    wait_entry* waits = nullptr;  // its wait entries, consecutive in the image
    uint32_t wait_count = 0;
    uint32_t number = 0;  // in elaboration order
    struct qni_instance* instance = nullptr;
    process_record* record = nullptr;
    uint32_t index = 0;  // among its unit's processes
    const std::string& name() const;  // its label in the unit
};

struct qni_instance {
    std::string_view label;
    std::string_view path;  // ":top:u1:" form, the label its end; terminated (the design keeps the text)
    const nelto::engine::UnitData* unit = nullptr;
    const nelto::engine::Layout* layout = nullptr;
    char* image = nullptr;  // in the design's image storage
    qni_instance* parent = nullptr;
    std::vector<std::unique_ptr<qni_instance>> children;
    bool is_package = false;

    // Its ports then signals, in file order, as its signal records point at them (null: not
    // connected yet).
    size_t signal_count() const { return layout->signal_offsets.size(); }
    qni_signal* signal(size_t index) const {
        return reinterpret_cast<const signal_record*>(image + layout->signal_offsets[index])->engine;
    }
};
