#include "platform/engine/kernel/kernel.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/core/interrupts.h"
#include "platform/engine/core/time_text.h"
#include "platform/engine/elaboration/elaborate.h"
#include "platform/engine/kernel/transactions.h"

namespace nelto::engine {

namespace {

void (*time_step_observer)() = nullptr;

// `net` caches the element's net for the caller's next element of the same net (nullptr: not
// looked up yet).
[[gnu::always_inline]] inline void mark_dirty(DesignTables& d, uint32_t element, KernelState& k, Net*& net) {
    ElementInfo& info = d.elements[element];
    if (info.dirty) return;
    info.dirty = true;
    if (!info.grouped) {
        k.dirty.push_back(element);
        return;
    }
    if (!net) net = &d.nets[info.net];
    net->dirty.push_back(element - net->first_element);
    if (!net->in_dirty_list) {
        net->in_dirty_list = true;
        k.dirty.push_back(kNetMark | info.net);
    }
}

inline void store_value(uint8_t* at, uint64_t v, uint32_t size) {
    if (size == 1) *at = uint8_t(v);
    else std::memcpy(at, &v, size);
}

// A queue entry: `count` consecutive slots of one driver from `first` (see transactions.h).
// Each slot whose first pending transaction is due now takes it as its driving value, in
// ascending order, as if each had an entry of its own. The slots drive consecutive elements
// of one net.
void apply_run(DesignTables& d, uint32_t first, uint32_t count, bool listed_in_delta, KernelState& k) {
    DriverSlot* slots = d.slots.data() + first;
    qni_driver* driver = nullptr;  // looked up for the mirror: all the run's slots are mirrored or none
    Net* net = nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        DriverSlot& s = slots[i];
        if (listed_in_delta) s.in_delta = false;
        if (s.time0 != k.now) continue;  // deleted or replaced since it was queued
        s.driving = s.value0;
        if (s.mirrored) {
            if (!driver) driver = &d.drivers[s.driver];
            store_value(driver->mirror + size_t(first + i - driver->slot_base) * driver->element_size, s.driving,
                        driver->element_size);
        }
        if (s.more == 0) {
            s.time0 = kNothingPending;
            if (driver) became_idle(*driver, s);
        } else {
            pop_first_transaction(d, s, first + i, k);
        }
        ++k.stats.transactions;
        mark_dirty(d, s.element, k, net);
    }
}

[[gnu::noinline]] void note_recorded_change(DesignTables& d, const ElementInfo& info, KernelState& k) {
    Net& net = d.nets[info.net];
    if (!net.recorded_change) {
        net.recorded_change = 1;
        k.recorded_changes.push_back(&net);
    }
}

// Marks the readers' processes runnable. A process with one wait entry is checked when it is
// run (its entry cannot change before then), so waking it touches nothing of it; one with several
// is checked here, for the entry that this element is in the sensitivity of.
[[gnu::always_inline]] inline void wake_readers(const DesignTables& d, const ElementInfo& info, KernelState& k) {
    for (uint32_t r = info.readers; r < info.readers_end; ++r) {
        const Reader reader = d.readers[r];
        if (reader.wait != kOnlyWait) {
            ProcessEntry& p = k.processes[reader.process];
            if (!p.wait(reader.wait)->armed) continue;
            p.due = 1;
        }
        k.runnable.add(reader.process);
    }
}

[[gnu::always_inline]] inline void update_element(DesignTables& d, uint32_t element, KernelState& k) {
    ElementInfo& info = d.elements[element];
    info.dirty = false;
    const uint64_t v = info.source < kManySources ? d.slots[info.source].driving : resolve_element(element);
    uint8_t* current = info.value;
    if (info.size == 1) {  // std_logic and the other enumerations: most of every design
        if (*current == uint8_t(v)) return;
        current[info.last_offset] = *current;
        *current = uint8_t(v);
    } else {
        if (std::memcmp(current, &v, info.size) == 0) return;
        std::memcpy(current + info.last_offset, current, info.size);
        std::memcpy(current, &v, info.size);
    }
    info.event_cycle = k.cycle;
    ++k.stats.events;
    if (info.recorded) note_recorded_change(d, info, k);
    wake_readers(d, info, k);
}

void update_nets(DesignTables& d, KernelState& k) {
    for (uint32_t entry : k.dirty) {
        if (!(entry & kNetMark)) {
            update_element(d, entry, k);
            continue;
        }
        Net& net = d.nets[entry & ~kNetMark];
        for (uint32_t relative : net.dirty) update_element(d, net.first_element + relative, k);
        net.dirty.clear();
        net.in_dirty_list = false;
    }
    k.dirty.clear();
}

void call_process(uint32_t number);

// Runs the processes made runnable, in the order they became so. One woken through its only
// wait entry runs if that entry is still armed (it did not wait elsewhere meanwhile). The
// records of the processes a few places ahead are fetched while the current one runs.
void run_runnable(KernelState& k) {
    Engine& e = engine();
    k.runnable.take(k.running);
    const uint32_t* list = k.running.data();
    const size_t count = k.running.size();
    constexpr size_t kAhead = 4;  // the record 2 x kAhead places ahead, the image's wait entries kAhead ahead
    for (size_t i = 0; i < count && i < 2 * kAhead; ++i) __builtin_prefetch(&k.processes[list[i]]);
    for (size_t i = 0; i < count && i < kAhead; ++i) __builtin_prefetch(k.processes[list[i]].wait(0));
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) __builtin_prefetch(&k.processes[list[i + 2 * kAhead]]);
        if (i + kAhead < count) __builtin_prefetch(k.processes[list[i + kAhead]].wait(0));
        ProcessEntry& p = k.processes[list[i]];
        if (!p.due && !p.wait(0)->armed) continue;
        p.due = 0;
        call_process(list[i]);
        if (e.stop_requested) {
            // A stop: what is left does not run.
            for (size_t j = i + 1; j < count; ++j) k.processes[list[j]].due = 0;
            break;
        }
    }
    k.running.clear();
}

std::string active_processes(const KernelState& k) {
    const DesignTables& d = engine().design;
    std::string names;
    size_t shown = 0;
    const qni_process* previous = nullptr;
    auto add = [&](const qni_process* p) {
        if (p == previous) return true;
        previous = p;
        if (shown++ == 8) {
            names += ", ...";
            return false;
        }
        if (!names.empty()) names += ", ";
        names += std::string(p->instance->path) + p->name();
        return true;
    };
    for (const SlotRun& run : k.delta_slots) {
        const qni_driver& driver = d.drivers[d.slots[run.first].driver];
        if (driver.owner && !add(driver.owner)) return names;
    }
    for (uint32_t id : k.delta_wakes)
        if (!add(engine().processes[id])) return names;
    return names.empty() ? "none" : names;
}

bool entry_stands(const DesignTables& d, const TimedEntry& entry, int64_t time) {
    if (entry.is_process) return engine().kernel.processes[entry.id].wake_time == time;
    for (uint32_t i = 0; i < entry.slots; ++i)
        if (d.slots[entry.id + i].time0 == time) return true;
    return false;
}

// The current time step is over: the observer sees it; true when an interrupt or a halt ends
// the run there.
bool time_step_ends(const Engine& e) {
    if (time_step_observer) time_step_observer();
    return interrupt_signal() || e.halt_requested;
}

// A run that ends before the next entry leaves the time at its end (never earlier than now).
void move_to(KernelState& k, int64_t time) {
    if (time <= k.now) return;
    k.now = time;
    k.delta = 0;
}

// A timed wake-up falls due: the process runs in this cycle if it still waits for it.
void wake_process(uint32_t number, KernelState& k) {
    ProcessEntry& p = k.processes[number];
    if (p.wake_time != k.now) return;
    p.due = 1;
    k.runnable.add(number);
}

void call_process(uint32_t number) {
    Engine& e = engine();
    ProcessEntry& p = e.kernel.processes[number];
    for (uint32_t w = 0; w < p.wait_count; ++w) p.wait(w)->armed = 0;
    p.wake_time = -1;
    e.current_process = e.processes[number];
    e.current_source = nullptr;
    e.current_line = 0;
    ++e.kernel.stats.process_calls;
    try {
        p.function(p.image);
    } catch (RunAborted&) {
        e.current_process = nullptr;
        e.transient.reset();
        return;
    }
    if (!e.memory_stack.empty() || !e.live_subtypes.empty()) [[unlikely]] {
        // Blocks or subtypes taken and never given back: a fault of the process, reported once.
        const std::string held = e.release_held();
        try {
            fail_run("process " + e.processes[number]->name() + " returned without giving back " + held);
        } catch (RunAborted&) {
        }
    }
    e.current_process = nullptr;
    e.current_source = nullptr;
    e.transient.reset();
}

}  // namespace

void set_time_step_observer(void (*observer)()) { time_step_observer = observer; }

void kernel_initialise() {
    Engine& e = engine();
    KernelState& k = e.kernel;
    k.cycle = 1;
    k.processes.clear();
    k.processes.reserve(e.processes.size());
    for (const qni_process* p : e.processes) {
        ProcessEntry& entry = k.processes.emplace_back();
        entry.function = p->function;
        entry.image = p->image;
        entry.wait_count = uint16_t(p->wait_count);
        if (p->wait_count) entry.waits = uint32_t(reinterpret_cast<char*>(p->waits) - p->image);
    }
    k.runnable.resize(e.processes.size());
    for (uint32_t number = 0; number < k.processes.size(); ++number) {
        call_process(number);
        if (e.stop_requested) break;
    }
    k.initialised = true;
}

RunEnd kernel_run(int64_t until) {
    Engine& e = engine();
    KernelState& k = e.kernel;
    DesignTables& d = e.design;
    if (!k.initialised) kernel_initialise();
    if (e.stop_requested) return RunEnd::stopped;
    for (;;) {
        const bool same_time = !k.delta_slots.empty() || !k.delta_wakes.empty();
        if (same_time) {
            if (k.delta >= e.options.stop_delta) {
                try {
                    fail_run("delta cycle limit (" + std::to_string(e.options.stop_delta) + ") reached at " +
                             format_time(k.now) + "; processes still active: " + active_processes(k));
                } catch (RunAborted&) {
                }
                return RunEnd::stopped;
            }
            ++k.delta;
        } else {
            // The next time with an entry that still stands; buckets of stale entries only are
            // dropped without a cycle.
            for (;;) {
                if (k.queue.empty()) {
                    if (time_step_observer) time_step_observer();
                    move_to(k, until);
                    return RunEnd::quiet;
                }
                const int64_t next = k.queue.earliest();
                if (next > until) {
                    if (time_step_ends(e)) return RunEnd::halted;
                    move_to(k, until);
                    return RunEnd::reached_time;
                }
                k.waking.clear();
                k.queue.take_earliest(k.waking);
                bool stands = false;
                for (const TimedEntry& entry : k.waking) stands = stands || entry_stands(d, entry, next);
                if (!stands) continue;
                if (time_step_ends(e)) return RunEnd::halted;
                k.now = next;
                k.delta = 0;
                break;
            }
        }
        ++k.cycle;
        ++k.stats.delta_cycles;

        if (same_time) {
            k.applying_runs.swap(k.delta_slots);
            k.delta_slots.clear();
            for (const SlotRun& run : k.applying_runs) apply_run(d, run.first, run.count, true, k);
            k.applying_runs.clear();
            k.applying.swap(k.delta_wakes);
            for (uint32_t id : k.applying) wake_process(id, k);
            k.applying.clear();
        } else {
            // Slot entries first, in queue order, then the timed wake-ups, as they were queued.
            for (const TimedEntry& entry : k.waking)
                if (!entry.is_process) apply_run(d, entry.id, entry.slots, false, k);
            for (const TimedEntry& entry : k.waking)
                if (entry.is_process) wake_process(entry.id, k);
            k.waking.clear();
        }
        update_nets(d, k);
        run_runnable(k);
        if (e.stop_requested) {
            if (time_step_observer) time_step_observer();
            return RunEnd::stopped;
        }
    }
}

}  // namespace nelto::engine
