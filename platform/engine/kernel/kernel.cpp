#include "platform/engine/kernel/kernel.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/elaboration/elaborate.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/core/interrupts.h"
#include "platform/engine/core/time_text.h"

namespace nelto::engine {

namespace {

void (*time_step_observer)() = nullptr;

void mark_dirty(Net& net, uint32_t element, uint64_t cycle, KernelState& k) {
    NetElement& el = net.elements[element];
    if (el.dirty_cycle == cycle) return;
    el.dirty_cycle = cycle;
    net.dirty.push_back(element);
    if (!net.in_dirty_list) {
        net.in_dirty_list = true;
        k.dirty_nets.push_back(&net);
    }
}

// Makes every transaction of `d` that is due now the driver's driving value.
void apply_driver(qni_driver& d, KernelState& k) {
    Net& net = *d.target->net;
    uint32_t base = d.target->first + d.drive_first;
    for (uint32_t i = 0; i < d.drive_count; ++i) {
        auto& w = d.waveform[i];
        if (w.empty() || w.front().time > k.now) continue;
        size_t n = 0;
        uint64_t v = 0;
        while (n < w.size() && w[n].time <= k.now) v = w[n++].value;
        w.erase(w.begin(), w.begin() + long(n));
        d.driving[i] = v;
        k.stats.transactions += n;
        mark_dirty(net, base + i, k.cycle, k);
    }
}

void wake_readers(NetElement& el, KernelState& k) {
    for (wait_entry* w : el.readers) {
        if (!w->armed) continue;
        qni_process* p = w->engine;
        if (p->queued_cycle == k.cycle) continue;
        p->queued_cycle = k.cycle;
        k.runnable.push_back(p);
    }
}

void update_nets(KernelState& k) {
    for (Net* net : k.dirty_nets) {
        const uint32_t size = net->element_size;
        for (uint32_t element : net->dirty) {
            uint64_t v = resolve_element(*net, element);
            uint8_t* current = net->at(element);
            if (size == 1) {  // std_logic and the other enumerations: most of every design
                if (*current == uint8_t(v)) continue;
                net->last_value[element] = *current;
                *current = uint8_t(v);
            } else {
                if (std::memcmp(current, &v, size) == 0) continue;
                std::memcpy(net->last_value.get() + size_t(element) * size, current, size);
                std::memcpy(current, &v, size);
            }
            NetElement& el = net->elements[element];
            el.event_cycle = k.cycle;
            ++k.stats.events;
            if (net->recorded && !net->recorded_change) {
                net->recorded_change = 1;
                k.recorded_changes.push_back(net);
            }
            wake_readers(el, k);
        }
        net->dirty.clear();
        net->in_dirty_list = false;
    }
    k.dirty_nets.clear();
}

void run_runnable(KernelState& k) {
    Engine& e = engine();
    // Processes run in the order they became runnable; the list is rebuilt each cycle.
    k.running.swap(k.runnable);
    k.runnable.clear();
    for (qni_process* p : k.running) {
        call_process(p);
        if (e.stop_requested) break;
    }
    k.running.clear();
}

std::string active_processes(const KernelState& k) {
    std::string names;
    size_t shown = 0;
    for (const qni_process* p : k.runnable) {
        if (shown++ == 8) {
            names += ", ...";
            break;
        }
        if (!names.empty()) names += ", ";
        names += p->instance->path + p->name;
    }
    for (const qni_driver* d : k.delta_drivers) {
        if (shown++ >= 8) break;
        if (!names.empty()) names += ", ";
        names += d->owner->instance->path + d->owner->name;
    }
    return names.empty() ? "none" : names;
}

// The time of the next queued activity, skipping entries that no longer stand.
bool next_queued_time(KernelState& k, int64_t& time) {
    while (!k.queue.empty()) {
        const QueueEntry& top = k.queue.top();
        if (top.process && (top.process->wake_serial != top.serial || top.process->wake_time != top.time)) {
            k.queue.pop();
            continue;
        }
        time = top.time;
        return true;
    }
    return false;
}

}  // namespace

void set_time_step_observer(void (*observer)()) { time_step_observer = observer; }

void call_process(qni_process* p) {
    Engine& e = engine();
    for (wait_entry* w : p->waits) w->armed = 0;
    p->wake_time = -1;
    ++p->wake_serial;
    e.current_process = p;
    e.current_source = nullptr;
    e.current_line = 0;
    ++p->calls;
    ++e.kernel.stats.process_calls;
    try {
        p->function(p->image);
    } catch (RunAborted&) {
        e.current_process = nullptr;
        e.transient.reset();
        return;
    }
    if (const std::string held = e.release_held(); !held.empty()) {
        // Blocks or subtypes taken and never given back: a fault of the process, reported once.
        try {
            fail_run("process " + p->name + " returned without giving back " + held);
        } catch (RunAborted&) {
        }
    }
    e.current_process = nullptr;
    e.current_source = nullptr;
    e.transient.reset();
}

void kernel_initialise() {
    Engine& e = engine();
    KernelState& k = e.kernel;
    k.cycle = 1;
    for (qni_process* p : e.processes) {
        call_process(p);
        if (e.stop_requested) break;
    }
    k.initialised = true;
}

RunEnd kernel_run(int64_t until) {
    Engine& e = engine();
    KernelState& k = e.kernel;
    if (!k.initialised) kernel_initialise();
    if (e.stop_requested) return RunEnd::stopped;
    for (;;) {
        bool same_time = !k.delta_drivers.empty() || !k.delta_wakes.empty();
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
            int64_t next;
            if (!next_queued_time(k, next)) {
                if (time_step_observer) time_step_observer();
                if (until > k.now) {
                    k.now = until;
                    k.delta = 0;
                }
                return RunEnd::quiet;
            }
            if (time_step_observer) time_step_observer();
            if (interrupt_signal() || e.halt_requested) return RunEnd::halted;
            if (next > until) {
                if (until > k.now) {
                    k.now = until;
                    k.delta = 0;
                }
                return RunEnd::reached_time;
            }
            k.now = next;
            k.delta = 0;
        }
        ++k.cycle;
        ++k.stats.delta_cycles;

        k.applying.swap(k.delta_drivers);
        k.delta_drivers.clear();
        for (qni_driver* d : k.applying) {
            d->in_delta_list = false;
            apply_driver(*d, k);
        }
        k.applying.clear();
        std::vector<QueueEntry>& wakes = k.waking;
        wakes.swap(k.delta_wakes);
        k.delta_wakes.clear();
        if (!same_time) {
            while (!k.queue.empty() && k.queue.top().time == k.now) {
                QueueEntry entry = k.queue.top();
                k.queue.pop();
                if (entry.driver) apply_driver(*entry.driver, k);
                else wakes.push_back(entry);
            }
        }
        for (const QueueEntry& w : wakes) {
            qni_process* p = w.process;
            if (p->wake_serial != w.serial || p->wake_time != k.now) continue;
            if (p->queued_cycle == k.cycle) continue;
            p->queued_cycle = k.cycle;
            k.runnable.push_back(p);
        }
        wakes.clear();
        update_nets(k);
        run_runnable(k);
        if (e.stop_requested) {
            if (time_step_observer) time_step_observer();
            return RunEnd::stopped;
        }
    }
}

}  // namespace nelto::engine
