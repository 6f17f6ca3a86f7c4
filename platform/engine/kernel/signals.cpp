// Signal queries, driver scheduling and timed waits, as the processes call them.
#include <cstring>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/core/time_text.h"

using namespace nelto::engine;

namespace {

std::string who(const qni_driver* d) { return d->owner ? d->owner->instance->path + d->owner->name : d->name; }

int64_t due_time(int64_t delay, const char* what) {
    Engine& e = engine();
    if (delay < 0) fail_run(std::string(what) + " with negative delay " + format_time(delay));
    if (delay > INT64_MAX - e.kernel.now) fail_run(std::string(what) + " delay beyond the end of time");
    return e.kernel.now + delay;
}

void enqueue(qni_driver* d, int64_t time) {
    KernelState& k = engine().kernel;
    if (time == k.now) {
        if (!d->in_delta_list) {
            d->in_delta_list = true;
            k.delta_drivers.push_back(d);
        }
    } else {
        k.queue.push({time, k.order++, d, nullptr, 0});
    }
}

uint64_t element_value(const qni_driver* d, uint32_t buffer_element) {
    uint64_t v = 0;
    std::memcpy(&v, d->buffer.data() + size_t(buffer_element) * d->element_size, d->element_size);
    return v;
}

// Transport rule: drop what is pending at or after `time`, then append.
void schedule(std::vector<Transaction>& w, int64_t time, uint64_t value) {
    while (!w.empty() && w.back().time >= time) w.pop_back();
    w.push_back({time, value});
}

void first_transaction(qni_driver* d, int32_t first, int32_t count, int64_t delay) {
    int64_t time = due_time(delay, "signal assignment");
    uint32_t size = d->target->count;
    if (first < 0 || count < 0 || uint32_t(first) + uint32_t(count) > size)
        fail_run("assignment to elements " + std::to_string(first) + " .. " + std::to_string(int64_t(first) + count - 1) +
                 " of " + d->target->path + ", which has " + std::to_string(size) + " elements");
    for (int32_t j = 0; j < count; ++j) {
        int64_t k = int64_t(first) + j - d->drive_first;
        if (k < 0 || k >= d->drive_count)
            fail_run(who(d) + " assigns element " + std::to_string(first + j) + " of " + d->target->path +
                     ", which it does not drive");
        schedule(d->waveform[size_t(k)], time, element_value(d, uint32_t(j)));
    }
    d->last_time = time;
    d->last_first = uint32_t(first);
    d->last_count = uint32_t(count);
    if (count > 0) enqueue(d, time);
}

void whole_transaction(qni_driver* d) {
    int64_t now = engine().kernel.now;
    for (uint32_t k = 0; k < d->drive_count; ++k) {
        auto& w = d->waveform[k];
        w.clear();
        w.push_back({now, element_value(d, d->drive_first + k)});
    }
    d->last_time = now;
    d->last_first = d->drive_first;
    d->last_count = d->drive_count;
    enqueue(d, now);
}

qni_signal* view_of(signal_record* s) {
    if (!s || !s->engine) fail_run("signal query on a record that names no signal");
    return s->engine;
}

}  // namespace

extern "C" uint8_t qni_signal_has_event(signal_record* s) {
    qni_signal* v = view_of(s);
    uint64_t cycle = engine().kernel.cycle;
    for (uint32_t k = 0; k < v->count; ++k)
        if (v->net->elements[v->first + k].event_cycle == cycle) return 1;
    return 0;
}

extern "C" uint8_t qni_signal_has_event_indexed(signal_record* s, int32_t position, int32_t position_again) {
    qni_signal* v = view_of(s);
    int32_t low = std::min(position, position_again), high = std::max(position, position_again);
    if (low < 0 || uint32_t(high) >= v->count)
        fail_run("event test of element " + std::to_string(high) + " of " + v->path + ", which has " +
                 std::to_string(v->count) + " elements");
    uint64_t cycle = engine().kernel.cycle;
    for (int32_t k = low; k <= high; ++k)
        if (v->net->elements[v->first + uint32_t(k)].event_cycle == cycle) return 1;
    return 0;
}

extern "C" void* qni_signal_last_value(signal_record* s) {
    qni_signal* v = view_of(s);
    return v->net->last_value.get() + size_t(v->first) * v->net->element_size;
}

extern "C" void qni_driver_first_trans_fast(driver_record* d) { whole_transaction(d->engine); }

extern "C" void qni_driver_first_trans_fast_port(driver_record* d) { whole_transaction(d->engine); }

extern "C" void qni_driver_first_trans_delta(driver_record* d, int32_t first, int32_t count, int64_t delay) {
    first_transaction(d->engine, first, count, delay);
}

extern "C" void qni_driver_intertial_reject(driver_record* record, int64_t delay, int64_t reject_limit) {
    qni_driver* d = record->engine;
    if (reject_limit < 0 || reject_limit > delay)
        fail_run("pulse rejection limit " + format_time(reject_limit) + " outside 0 .. " + format_time(delay));
    int64_t window_start = d->last_time - reject_limit;
    for (uint32_t j = 0; j < d->last_count; ++j) {
        auto& w = d->waveform[d->last_first + j - d->drive_first];
        if (w.size() <= 1) continue;  // only the new transaction: nothing to reject
        // Keep the new transaction, every older one before the window, and the run of
        // transactions right before the new one that carry its value; drop the rest. Walking
        // back from the new one, the run ends at the first other value; from there on only
        // the transactions before the window stay.
        size_t n = w.size();
        size_t run_start = n - 1;
        while (run_start > 0 && w[run_start - 1].time >= window_start && w[run_start - 1].value == w[n - 1].value)
            --run_start;
        size_t out = 0;
        for (size_t i = 0; i < n; ++i)
            if (w[i].time < window_start || i >= run_start) w[out++] = w[i];
        w.resize(out);
    }
}

extern "C" void qni_driver_subsequent_trans_delta(driver_record* record, int32_t first, int32_t count, int64_t delay) {
    qni_driver* d = record->engine;
    int64_t time = due_time(delay, "waveform element");
    if (first < 0 || count < 0 || uint32_t(first) + uint32_t(count) > d->target->count)
        fail_run("waveform element beyond the elements of " + d->target->path);
    for (int32_t j = 0; j < count; ++j) {
        int64_t k = int64_t(first) + j - d->drive_first;
        if (k < 0 || k >= d->drive_count)
            fail_run(who(d) + " assigns element " + std::to_string(first + j) + " of " + d->target->path +
                     ", which it does not drive");
        auto& w = d->waveform[size_t(k)];
        if (!w.empty() && w.back().time >= time)
            fail_run("waveform elements of an assignment to " + d->target->path + " are not in ascending time order");
        w.push_back({time, element_value(d, uint32_t(j))});
    }
    if (count > 0) enqueue(d, time);
}

extern "C" void qni_process_wait(process_record* record, int64_t delay) {
    qni_process* p = record->engine;
    int64_t time = due_time(delay, "wait");
    KernelState& k = engine().kernel;
    p->wake_time = time;
    ++p->wake_serial;
    QueueEntry entry{time, k.order++, nullptr, p, p->wake_serial};
    if (delay == 0) k.delta_wakes.push_back(entry);
    else k.queue.push(entry);
}

extern "C" int64_t qni_get_sim_current_time(void) { return engine().kernel.now; }
