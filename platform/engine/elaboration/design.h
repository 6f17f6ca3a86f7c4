// The elaborated design: nets, signal views, drivers, processes and instances.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {



// One transaction of a driver element: its time and raw value (up to 8 bytes).
struct Transaction {
    int64_t time;
    uint64_t value;
};

// A source of a net element: a driver and the element's index within that driver.
struct Source {
    qni_driver* driver;
    uint32_t element;
};

struct NetElement {
    std::vector<Source> sources;
    const uint64_t* single_source = nullptr;  // the driving value when there is exactly one source
    std::vector<wait_entry*> readers;  // wait entries whose sensitivity includes this element
    uint64_t event_cycle = 0;          // cycle number of the latest event (0: none yet)
    uint64_t dirty_cycle = 0;          // cycle in which a source changed (to update once)
};

// A net: the shared storage of a signal and every port collapsed onto it.
struct Net {
    std::string name;  // path of the declaring signal
    TypeRef type;      // of the whole declaring signal
    uint32_t element_size = 1;
    uint32_t count = 0;
    std::unique_ptr<uint8_t[]> value;
    std::unique_ptr<uint8_t[]> last_value;
    std::vector<NetElement> elements;
    bool resolved = false;
    bool recorded = false;          // has a waveform variable
    int32_t record_slot = -1;
    uint64_t recorded_change = 0;   // time step stamp of the last change, for the waveform
    std::vector<uint32_t> dirty;    // elements to update in the current cycle
    bool in_dirty_list = false;

    uint8_t* at(uint32_t element) { return value.get() + size_t(element) * element_size; }
};

}  // namespace nelto::engine

// The engine-private parts named by the records of engine/qni.h.
struct qni_signal {
    nelto::engine::Net* net = nullptr;
    uint32_t first = 0;  // first net element
    uint32_t count = 0;
    nelto::engine::TypeRef type;
    std::string path;  // hierarchical name, e.g. ":top:u1:q"
    struct qni_instance* instance = nullptr;
};

struct qni_driver {
    transaction_record transaction{};
    std::vector<uint8_t> buffer;
    qni_signal* target = nullptr;   // the view it drives through
    uint32_t drive_first = 0;       // elements of the target this driver drives
    uint32_t drive_count = 0;
    uint32_t element_size = 1;
    std::vector<uint64_t> driving;  // current driving value per driven element
    std::vector<std::vector<nelto::engine::Transaction>> waveform;  // pending, per driven element
    struct qni_process* owner = nullptr;
    bool port = false;
    bool in_delta_list = false;
    // The preceding first_trans_delta, which an inertial rejection refers to.
    int64_t last_time = -1;
    uint32_t last_first = 0;
    uint32_t last_count = 0;
    std::string name;
};

struct qni_process {
    qni_process_fn function = nullptr;
    char* image = nullptr;
    struct qni_instance* instance = nullptr;
    uint32_t number = 0;
    std::string name;
    process_record* record = nullptr;
    std::vector<wait_entry*> waits;
    int64_t wake_time = -1;     // pending timed wake-up, -1 none
    uint64_t wake_serial = 0;   // invalidates stale queue entries
    uint64_t queued_cycle = 0;  // cycle for which it is queued to run
    bool finished = false;
    uint64_t calls = 0;
};

struct qni_instance {
    std::string label;
    std::string path;  // ":top:u1:" form
    const nelto::engine::UnitData* unit = nullptr;
    const nelto::engine::Layout* layout = nullptr;
    std::unique_ptr<char[]> image_storage;
    char* image = nullptr;
    qni_instance* parent = nullptr;
    std::vector<std::unique_ptr<qni_instance>> children;
    std::vector<std::unique_ptr<qni_signal>> signals;  // ports then signals, file order
    std::vector<std::unique_ptr<qni_process>> processes;
    std::vector<std::unique_ptr<qni_driver>> drivers;
    bool is_package = false;
};
