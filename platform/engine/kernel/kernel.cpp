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

// Applying and updating. A cycle applies the due transactions, then updates the net elements
// they drive and wakes the elements' readers, in the order the elements were first applied.
// An element whose one source is the slot applied (most elements) is updated when it is
// applied: the slot and the element are visited once. Its readers are woken then too while
// nothing waits for the update pass before it; otherwise it is listed, already updated, for
// that pass, so that the wake-ups keep their order. Elements of several sources are updated
// in that pass, when all their sources have been applied (resolution). The elements of a net of
// several elements are updated and woken together, at the place of the net's first element
// applied. Entries of the update list: an element number (to update), kChanged | an element
// number (updated, to announce), or kNetMark | a net number (its elements in Net::dirty, those
// updated already with kChanged). Element numbers stay below kElementLimit (elaboration sees to
// it), so neither mark can be taken for part of one.
constexpr uint32_t kChanged = kElementLimit;
static_assert(kChanged < kNetMark);

// The net of a grouped element, listed for the update pass at its first element applied in
// this cycle. `net` caches it for the caller's next element of the same net (nullptr: not
// looked up yet).
[[gnu::always_inline]] inline Net& list_net(DesignTables& d, const ElementInfo& info, KernelState& k, Net*& net) {
    if (!net) net = &d.nets[info.net];
    if (!net->in_dirty_list) {
        net->in_dirty_list = true;
        k.dirty.push_back(kNetMark | info.net);
    }
    return *net;
}

// An element of several sources, to update once in the update pass.
[[gnu::always_inline]] inline void mark_dirty(DesignTables& d, uint32_t element, ElementInfo& info, KernelState& k,
                                              Net*& net) {
    if (info.dirty) return;
    info.dirty = true;
    if (!info.grouped) {
        k.dirty.push_back(element);
        return;
    }
    Net& n = list_net(d, info, k, net);
    n.dirty.push_back(element - n.first_element);
}

inline void store_value(uint8_t* at, uint64_t v, uint32_t size) {
    if (size == 1) *at = uint8_t(v);
    else std::memcpy(at, &v, size);
}

// The element takes value `v`; true when that is an event (the old value becomes the last).
[[gnu::always_inline]] inline bool set_value(ElementInfo& info, uint64_t v, KernelState& k) {
    uint8_t* current = info.value;
    if (info.size == 1) {  // std_logic and the other enumerations: most of every design
        if (*current == uint8_t(v)) return false;
        current[info.last_offset] = *current;
        *current = uint8_t(v);
    } else {
        if (std::memcmp(current, &v, info.size) == 0) return false;
        std::memcpy(current + info.last_offset, current, info.size);
        std::memcpy(current, &v, info.size);
    }
    info.event_cycle = k.cycle;
    ++k.stats.events;
    return true;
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
    const Reader* const end = d.readers.data() + info.readers_end;
    RunnableList::Adder runnable(k.runnable);
    ProcessEntry* const processes = k.processes.data();
    for (const Reader* r = d.readers.data() + info.readers; r != end; ++r) {
        const Reader reader = *r;
        if (reader.wait != kOnlyWait) {
            ProcessEntry& p = processes[reader.process];
            if (!p.wait(reader.wait)->armed) continue;
            p.due = 1;
        }
        runnable.add(reader.process);
    }
}

// An event on the element: the waveform and the readers learn of it.
[[gnu::always_inline]] inline void announce(DesignTables& d, const ElementInfo& info, KernelState& k) {
    if (info.recorded) note_recorded_change(d, info, k);
    wake_readers(d, info, k);
}

// A mirrored slot takes its new driving value: the driver's mirror too.
[[gnu::noinline]] void mirror_driving(DesignTables& d, const DriverSlot& s, uint32_t id, qni_driver*& driver) {
    if (!driver) driver = &d.drivers[s.driver];
    store_value(driver->mirror + size_t(id - driver->slot_base) * driver->element_size, s.driving, driver->element_size);
}

// Slot `id`, listed for now, takes its first pending transaction if that is due now (one that
// was deleted or replaced since it was queued is not), and its element is updated or listed
// for the update pass. `driver` and `net` cache the records of the slot's run.
[[gnu::always_inline]] inline void apply_slot(DesignTables& d, uint32_t id, bool listed_in_delta, KernelState& k,
                                              qni_driver*& driver, Net*& net) {
    DriverSlot& s = d.slots[id];
    if (listed_in_delta) s.in_delta = false;
    if (s.time0 != k.now) return;
    s.driving = s.value0;
    if (s.mirrored) [[unlikely]] mirror_driving(d, s, id, driver);
    if (s.more == 0) {
        s.time0 = kNothingPending;
        if (s.mirrored) [[unlikely]] became_idle(*driver, s);
    } else {
        pop_first_transaction(d, s, id, k);
    }
    ++k.stats.transactions;
    const uint32_t element = s.element;
    ElementInfo& info = d.elements[element];
    if (info.source != id) {
        mark_dirty(d, element, info, k, net);
    } else if (info.grouped) {
        Net& n = list_net(d, info, k, net);
        if (set_value(info, s.driving, k)) n.dirty.push_back(kChanged | (element - n.first_element));
    } else if (set_value(info, s.driving, k)) {
        if (k.dirty.empty()) announce(d, info, k);
        else k.dirty.push_back(kChanged | element);
    }
}

// A queue entry: `count` consecutive slots of one driver from `first` (see transactions.h),
// which stands for as many entries of one slot each, in ascending order. The slots drive
// consecutive elements of one net. An entry of one slot (most of them) is applied inline.
[[gnu::noinline]] void apply_slots(DesignTables& d, uint32_t first, uint32_t count, bool listed_in_delta,
                                   KernelState& k) {
    qni_driver* driver = nullptr;  // all the run's slots are mirrored or none
    Net* net = nullptr;
    for (uint32_t i = 0; i < count; ++i) apply_slot(d, first + i, listed_in_delta, k, driver, net);
}

[[gnu::always_inline]] inline void apply_run(DesignTables& d, uint32_t first, uint32_t count, bool listed_in_delta,
                                             KernelState& k) {
    if (count != 1) return apply_slots(d, first, count, listed_in_delta, k);
    qni_driver* driver = nullptr;
    Net* net = nullptr;
    apply_slot(d, first, listed_in_delta, k, driver, net);
}

// An element of several sources takes its resolved value.
[[gnu::always_inline]] inline void update_element(DesignTables& d, uint32_t element, KernelState& k) {
    ElementInfo& info = d.elements[element];
    info.dirty = false;
    if (set_value(info, resolve_element(element), k)) announce(d, info, k);
}

// The element entry of the update list (or of a net's list): updates or announces it.
[[gnu::always_inline]] inline void update_entry(DesignTables& d, uint32_t entry, KernelState& k) {
    if (entry & kChanged) announce(d, d.elements[entry & ~kChanged], k);
    else update_element(d, entry, k);
}

void update_nets(DesignTables& d, KernelState& k) {
    for (uint32_t entry : k.dirty) {
        if (!(entry & kNetMark)) {
            update_entry(d, entry, k);
            continue;
        }
        Net& net = d.nets[entry & ~kNetMark];
        for (uint32_t relative : net.dirty) update_entry(d, net.first_element + relative, k);
        net.dirty.clear();
        net.in_dirty_list = false;
    }
    k.dirty.clear();
}

// A process ended by a failure: what it held is dropped with the run.
[[gnu::noinline, gnu::cold]] void process_aborted(Engine& e) {
    e.current_process = Engine::kNoProcess;
    e.current_source = nullptr;
    e.transient.reset();
}

// Blocks or subtypes taken and never given back: a fault of the process, reported once.
[[gnu::noinline, gnu::cold]] void process_held(Engine& e, uint32_t number) {
    const std::string held = e.release_held();
    try {
        fail_run("process " + e.processes[number]->name() + " returned without giving back " + held);
    } catch (RunAborted&) {
    }
}

// Disarms every wait entry of the process.
inline void disarm(ProcessEntry& p) {
    wait_entry* waits = p.wait(0);
    for (uint32_t w = 0; w < p.wait_count; ++w) waits[w].armed = 0;
}

// Calls process `number` (entry `p`), its wait entries disarmed already; its wake-up is
// cancelled first. The process arms again what it waits on. The source line it passes is
// cleared after the call, so that a call that passes none reports none.
[[gnu::always_inline]] inline void call_process(Engine& e, ProcessEntry& p, uint32_t number) {
    p.wake_time = -1;
    e.current_process = number;
    ++e.kernel.stats.process_calls;
    try {
        p.function(p.image);
    } catch (RunAborted&) {
        process_aborted(e);
        return;
    }
    if (!e.memory_stack.empty() || !e.live_subtypes.empty()) [[unlikely]]
        process_held(e, number);
    e.current_process = Engine::kNoProcess;
    e.current_source = nullptr;
    e.transient.reset();
}

// Runs the processes made runnable, in the order they became so. A process that is not due
// was woken through its only wait entry (see wake_readers): it runs if that entry is still
// armed (it did not wait elsewhere meanwhile), and that entry is all there is to disarm. The
// records of the processes a few places ahead are fetched while the current one runs.
void run_runnable(Engine& e, KernelState& k) {
    const size_t count = k.runnable.size();
    if (count == 0) return;
    k.runnable.pad();
    const uint32_t* list = k.runnable.data();
    constexpr size_t kAhead = RunnableList::kPadding / 2;  // the record 2 x kAhead places ahead, the wait entries kAhead
    for (size_t i = 0; i < count; ++i) {
        __builtin_prefetch(&k.processes[list[i + 2 * kAhead]]);
        __builtin_prefetch(k.processes[list[i + kAhead]].wait(0));
        const uint32_t number = list[i];
        ProcessEntry& p = k.processes[number];
        if (!p.due) {
            wait_entry* only = p.wait(0);
            if (!only->armed) continue;
            only->armed = 0;
        } else {
            p.due = 0;
            disarm(p);
        }
        call_process(e, p, number);
        if (e.stop_requested) {
            // A stop: what is left does not run.
            for (size_t j = i + 1; j < count; ++j) k.processes[list[j]].due = 0;
            break;
        }
    }
    k.runnable.clear();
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
    e.current_source = nullptr;
    for (uint32_t number = 0; number < k.processes.size(); ++number) {
        disarm(k.processes[number]);
        call_process(e, k.processes[number], number);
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
    e.current_source = nullptr;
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

        // The timed wake-ups first, as they were queued, then the slot entries in queue order:
        // processes woken by a timed wait run before those woken by events.
        if (same_time) {
            k.applying.swap(k.delta_wakes);
            for (uint32_t id : k.applying) wake_process(id, k);
            k.applying.clear();
            k.applying_runs.swap(k.delta_slots);
            k.delta_slots.clear();
            for (const SlotRun& run : k.applying_runs) apply_run(d, run.first, run.count, true, k);
            k.applying_runs.clear();
        } else {
            for (const TimedEntry& entry : k.waking)
                if (entry.is_process) wake_process(entry.id, k);
            for (const TimedEntry& entry : k.waking)
                if (!entry.is_process) apply_run(d, entry.id, entry.slots, false, k);
            k.waking.clear();
        }
        update_nets(d, k);
        run_runnable(e, k);
        if (e.stop_requested) {
            if (time_step_observer) time_step_observer();
            return RunEnd::stopped;
        }
    }
}

}  // namespace nelto::engine
