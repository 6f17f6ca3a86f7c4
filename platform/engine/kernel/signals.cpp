// Signal queries, driver scheduling and timed waits, as the processes call them.
//
// A transaction that sets an element to the value it is driven with already, when nothing is
// pending before it, changes nothing that any process can see; it is not queued. So a whole
// assignment to an n-element signal costs a comparison per element and kernel work only for
// the elements that change.
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/core/time_text.h"
#include "platform/engine/elaboration/nets.h"
#include "platform/engine/kernel/transactions.h"

using namespace nelto::engine;

namespace {

std::string who(const qni_driver* d) {
    return d->owner ? std::string(d->owner->instance->path) + d->owner->name() : engine().driver_names.at(d->number);
}

[[noreturn, gnu::noinline, gnu::cold]] void bad_delay(int64_t delay, const char* what) {
    if (delay < 0) fail_run(std::string(what) + " with negative delay " + format_time(delay));
    fail_run(std::string(what) + " delay beyond the end of time");
}

inline int64_t due_time(int64_t now, int64_t delay, const char* what) {
    if (delay < 0 || delay > INT64_MAX - now) [[unlikely]] bad_delay(delay, what);
    return now + delay;
}

inline uint64_t load_value(const uint8_t* at, uint32_t size) {
    if (size == 1) return *at;
    uint64_t v = 0;
    switch (size) {  // the common sizes without a library call
    case 4: std::memcpy(&v, at, 4); break;
    case 8: std::memcpy(&v, at, 8); break;
    default: std::memcpy(&v, at, size); break;
    }
    return v;
}

// One element of a driver's value buffer (which has 8 bytes to spare at its end): 8 bytes read
// at once, the element's kept. A one-byte element is read as one byte: the process has just
// stored it, and a wider load would wait for that store to complete instead of taking its value.
inline uint64_t load_element(const uint8_t* at, uint32_t size) {
    if (size == 1) return *at;
    uint64_t v;
    std::memcpy(&v, at, 8);
    if (size >= 8) return v;
    if constexpr (std::endian::native == std::endian::little) return v & ((uint64_t(1) << (size * 8)) - 1);
    else return v >> (64 - size * 8);
}

// Whether `size` bytes at a and b are equal; 8 bytes at once for the scan over a mirror.
inline bool same_bytes(const uint8_t* a, const uint8_t* b, uint32_t size) {
    if (size == 1) return *a == *b;
    return std::memcmp(a, b, size) == 0;
}

inline bool same_8_bytes(const uint8_t* a, const uint8_t* b) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x == y;
}

// Positions, in memory order, of the bytes of a word loaded from memory.
inline unsigned first_set_byte(uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) return unsigned(std::countr_zero(word)) / 8;
    else return unsigned(std::countl_zero(word)) / 8;
}
inline uint64_t byte_mask(unsigned byte) {
    if constexpr (std::endian::native == std::endian::little) return uint64_t(0xFF) << (byte * 8);
    else return uint64_t(0xFF) << (56 - byte * 8);
}
// The bytes from `byte` on.
inline uint64_t bytes_from(unsigned byte) {
    if constexpr (std::endian::native == std::endian::little) return ~uint64_t(0) << (byte * 8);
    else return ~uint64_t(0) >> (byte * 8);
}

inline uint64_t differing_bytes(const uint8_t* a, const uint8_t* b) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x ^ y;
}

// Calls changed(at + k) for each byte k of `diff` that is not zero, in ascending order.
template <class Changed>
inline void for_each_set_byte(size_t at, uint64_t diff, Changed& changed) {
    while (diff != 0) {
        const unsigned byte = first_set_byte(diff);
        changed(uint32_t(at + byte));
        diff &= ~byte_mask(byte);
    }
}

// Calls changed(j), in ascending order, for each element j < count whose `esize` bytes in
// `buffer` differ from those in `mirror`, comparing 8 or 16 bytes at once.
template <class Changed>
inline void for_each_changed(const uint8_t* buffer, const uint8_t* mirror, uint32_t count, uint32_t esize,
                             Changed&& changed) {
    const size_t bytes = size_t(count) * esize;
    if (esize == 1) {
        // One byte per element: the differing bytes are the elements that changed.
        size_t at = 0;
        for (; at + 16 <= bytes; at += 16) {
            const uint64_t low = differing_bytes(buffer + at, mirror + at);
            const uint64_t high = differing_bytes(buffer + at + 8, mirror + at + 8);
            if ((low | high) == 0) continue;
            for_each_set_byte(at, low, changed);
            for_each_set_byte(at + 8, high, changed);
        }
        if (at + 8 <= bytes) {
            for_each_set_byte(at, differing_bytes(buffer + at, mirror + at), changed);
            at += 8;
        }
        if (at < bytes && bytes >= 8) {
            // The last 8 bytes, those before `at` (compared already) left out.
            const size_t last = bytes - 8;
            for_each_set_byte(last, differing_bytes(buffer + last, mirror + last) & bytes_from(unsigned(at - last)),
                              changed);
        } else {
            for (; at < bytes; ++at)
                if (buffer[at] != mirror[at]) changed(uint32_t(at));
        }
        return;
    }
    for (size_t at = 0; at < bytes;) {
        if (at + 8 <= bytes && same_8_bytes(buffer + at, mirror + at)) {
            at += 8;
            continue;
        }
        const uint32_t end = uint32_t(std::min<size_t>(count, (at + 8 + esize - 1) / esize));
        for (uint32_t j = uint32_t(at / esize); j < end; ++j)
            if (!same_bytes(buffer + size_t(j) * esize, mirror + size_t(j) * esize, esize)) changed(j);
        at = size_t(end) * esize;
    }
}

[[noreturn, gnu::noinline, gnu::cold]] void not_driven(const qni_driver* d, int32_t first) {
    const int64_t outside = first < int64_t(d->drive_first) ? first : int64_t(d->drive_first) + d->drive_count;
    fail_run(who(d) + " assigns element " + std::to_string(outside) + " of " + target_path(*d) +
             ", which it does not drive");
}

// The elements first .. first + count - 1 lie in those the driver drives; otherwise the run
// fails naming the first one that does not.
inline void check_driven(const qni_driver* d, int32_t first, int32_t count) {
    if (count <= 0) return;
    if (first < int64_t(d->drive_first) || int64_t(first) + count > int64_t(d->drive_first) + d->drive_count)
        [[unlikely]] not_driven(d, first);
}

[[noreturn, gnu::noinline, gnu::cold]] void outside_target(const qni_driver* d, int32_t first, int32_t count) {
    fail_run("assignment to elements " + std::to_string(first) + " .. " + std::to_string(int64_t(first) + count - 1) +
             " of " + target_path(*d) + ", which has " + std::to_string(d->target->count) + " elements");
}

// A mirrored driver with nothing pending on any element assigns `count` elements from slot
// `base` on, their values in `buffer`: only those whose bytes differ from the mirror take a
// transaction, due at `time`, consecutive ones sharing a queue entry.
void start_changed(qni_driver& d, DesignTables& t, KernelState& k, uint32_t base, const uint8_t* buffer,
                   uint32_t count, int64_t time) {
    const uint32_t esize = d.element_size;
    const uint8_t* mirror = d.mirror + size_t(base - d.slot_base) * esize;
    DriverSlot* slots = t.slots.data() + base;
    RunQueue runs(k, time);
    for_each_changed(buffer, mirror, count, esize, [&](uint32_t j) {
        take_first(d, slots[j], time, load_value(buffer + size_t(j) * esize, esize));
        runs.add(slots[j], base + j);
    });
    runs.finish();
}

// A transport assignment of `count` elements from `first` at now + delay. Records whether it
// left at most one transaction pending on each of them (an inertial rejection then has
// nothing to drop).
[[gnu::noinline]] void first_transaction(qni_driver* d, int32_t first, int32_t count, int64_t delay) {
    Engine& e = engine();
    DesignTables& t = e.design;
    KernelState& k = e.kernel;
    const int64_t time = due_time(k.now, delay, "signal assignment");
    if (first < 0 || count < 0 || uint32_t(first) + uint32_t(count) > d->target->count) [[unlikely]]
        outside_target(d, first, count);
    check_driven(d, first, count);
    const uint32_t base = d->slot_base + uint32_t(first) - d->drive_first;
    const uint32_t esize = d->element_size;
    if (d->mirror && d->pending == 0) {
        d->last_alone = true;
        start_changed(*d, t, k, base, d->buffer(), uint32_t(count), time);
    } else {
        bool alone = true;
        for (int32_t j = 0; j < count; ++j) {
            const uint32_t id = base + uint32_t(j);
            DriverSlot& s = t.slots[id];
            const uint64_t v = load_value(d->buffer() + size_t(j) * esize, esize);
            delete_from(t, s, time);
            if (s.time0 == kNothingPending && v == s.driving) continue;
            append_transaction(t, s, id, time, v, k);
            alone = alone && s.more == 0;
        }
        d->last_alone = alone;
    }
    d->last_time = time;
    d->wave_time = time;
    d->last_first = uint32_t(first);
    d->last_count = uint32_t(count);
}

// Element j of `d` takes `v` in the next delta (nothing of it is pending any more).
inline void schedule_next_delta(DesignTables& t, qni_driver* d, uint32_t j, uint64_t v, KernelState& k) {
    DriverSlot& s = t.slots[d->slot_base + j];
    take_first(*d, s, k.now, v);
    queue_in_delta(s, d->slot_base + j, k);
}

// A zero-delay assignment of everything the driver drives. It deletes every pending
// transaction, so it leaves at most one on each element.
[[gnu::noinline]] void whole_transaction(qni_driver* d) {
    Engine& e = engine();
    DesignTables& t = e.design;
    KernelState& k = e.kernel;
    const int64_t now = k.now;
    const uint32_t size = d->element_size;
    const uint8_t* buffer = d->buffer() + size_t(d->drive_first) * size;
    if (d->drive_count == 1) {  // a scalar, or one element of a vector: most assignments
        DriverSlot& s = t.slots[d->slot_base];
        const uint64_t v = load_value(buffer, size);
        if (s.time0 != kNothingPending) delete_from(t, s, now);
        if (v != s.driving) schedule_next_delta(t, d, 0, v, k);
    } else if (d->mirror && d->pending == 0) {
        start_changed(*d, t, k, d->slot_base, buffer, d->drive_count, now);
    } else {
        DriverSlot* slots = t.slots.data() + d->slot_base;
        for (uint32_t j = 0; j < d->drive_count; ++j) {
            DriverSlot& s = slots[j];
            const uint64_t v = load_value(buffer + size_t(j) * size, size);
            if (s.time0 != kNothingPending) delete_from(t, s, now);
            if (v == s.driving) continue;
            schedule_next_delta(t, d, j, v, k);
        }
    }
    d->last_time = now;
    d->wave_time = now;
    d->last_alone = true;
    d->last_first = d->drive_first;
    d->last_count = d->drive_count;
}

[[noreturn, gnu::noinline, gnu::cold]] void no_signal() { fail_run("signal query on a record that names no signal"); }

[[noreturn, gnu::noinline, gnu::cold]] void event_test_outside(const signal_record* s, int32_t high, uint32_t count) {
    fail_run("event test of element " + std::to_string(high) + " of " + record_path(s) + ", which has " +
             std::to_string(count) + " elements");
}

inline qni_signal* view_of(signal_record* s) {
    if (!s || !s->engine) [[unlikely]] no_signal();
    return s->engine;
}

// Pending transactions of one slot, as a list, for the inertial rejection.
std::vector<PendingTransaction> scratch;

}  // namespace

extern "C" uint8_t qni_signal_has_event(signal_record* s) {
    const qni_signal* v = view_of(s);
    const Engine& e = live_engine();
    const uint64_t cycle = e.kernel.cycle;
    const ElementInfo* elements = e.design.elements.data() + v->element;
    if (v->count == 1) return elements->event_cycle == cycle;
    for (uint32_t k = 0; k < v->count; ++k)
        if (elements[k].event_cycle == cycle) return 1;
    return 0;
}

extern "C" uint8_t qni_signal_has_event_indexed(signal_record* s, int32_t position, int32_t position_again) {
    const qni_signal* v = view_of(s);
    int32_t low = std::min(position, position_again), high = std::max(position, position_again);
    if (low < 0 || uint32_t(high) >= v->count) [[unlikely]]
        event_test_outside(s, high, v->count);
    const Engine& e = live_engine();
    const uint64_t cycle = e.kernel.cycle;
    const ElementInfo* elements = e.design.elements.data() + v->element;
    for (int32_t k = low; k <= high; ++k)
        if (elements[k].event_cycle == cycle) return 1;
    return 0;
}

extern "C" void* qni_signal_last_value(signal_record* s) { return view_of(s)->last_value; }

namespace {

// The driver's last assignment was to its one element `first`, at `time`, and left at most
// one transaction pending there.
inline void note_scalar_assignment(qni_driver* d, uint32_t first, int64_t time) {
    d->last_time = time;
    d->wave_time = time;
    d->last_alone = true;
    d->last_first = first;
    d->last_count = 1;
}

// A zero-delay assignment. Most are to one element with nothing pending: handled here, with
// the queueing last, so that the common path saves no registers.
inline void zero_delay_assignment(qni_driver* d) {
    if (d->drive_count != 1) return whole_transaction(d);
    Engine& e = live_engine();
    DriverSlot& s = e.design.slots[d->slot_base];
    if (s.time0 != kNothingPending) return whole_transaction(d);
    KernelState& k = e.kernel;
    const uint64_t v = load_element(d->buffer() + size_t(d->drive_first) * d->element_size, d->element_size);
    note_scalar_assignment(d, d->drive_first, k.now);
    if (v == s.driving) return;
    take_first_unmirrored(s, k.now, v);
    queue_in_delta(s, d->slot_base, k);
}

}  // namespace

extern "C" void qni_driver_first_trans_fast(driver_record* d) { zero_delay_assignment(d->engine); }

extern "C" void qni_driver_first_trans_fast_port(driver_record* d) { zero_delay_assignment(d->engine); }

// Most delayed assignments are to the one element of a driver with nothing pending: that
// case is handled here (the values lie from the buffer's start).
extern "C" void qni_driver_first_trans_delta(driver_record* record, int32_t first, int32_t count, int64_t delay) {
    qni_driver* d = record->engine;
    if (count != 1 || d->drive_count != 1 || uint32_t(first) != d->drive_first)
        return first_transaction(d, first, count, delay);
    Engine& e = live_engine();
    DriverSlot& s = e.design.slots[d->slot_base];
    if (s.time0 != kNothingPending) return first_transaction(d, first, count, delay);
    KernelState& k = e.kernel;
    const int64_t time = due_time(k.now, delay, "signal assignment");
    const uint64_t v = load_element(d->buffer(), d->element_size);
    note_scalar_assignment(d, uint32_t(first), time);
    if (v == s.driving) return;
    take_first_unmirrored(s, time, v);
    queue_slot(s, d->slot_base, k);
}

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void bad_rejection_limit(int64_t delay, int64_t reject_limit) {
    fail_run("pulse rejection limit " + format_time(reject_limit) + " outside 0 .. " + format_time(delay));
}

}  // namespace

namespace {
// The inertial rejection of the driver's latest assignment, which left more than one
// transaction pending on some element.
[[gnu::noinline]] void reject_pending(qni_driver* d, int64_t reject_limit);
}  // namespace

extern "C" void qni_driver_intertial_reject(driver_record* record, int64_t delay, int64_t reject_limit) {
    qni_driver* d = record->engine;
    if (reject_limit < 0 || reject_limit > delay) [[unlikely]] bad_rejection_limit(delay, reject_limit);
    if (!d->last_alone) reject_pending(d, reject_limit);
}

namespace {

void reject_pending(qni_driver* d, int64_t reject_limit) {
    Engine& e = live_engine();
    DesignTables& t = e.design;
    const int64_t window_start = d->last_time - reject_limit;
    for (uint32_t j = 0; j < d->last_count; ++j) {
        const uint32_t id = d->slot_base + d->last_first + j - d->drive_first;
        DriverSlot& s = t.slots[id];
        if (s.time0 == kNothingPending || s.more == 0) continue;  // at most the new one: nothing to reject
        // Keep the new transaction (the last), every older one before the window, and the run of
        // transactions right before the new one that carry its value; drop the rest. Walking
        // back from the new one, the run ends at the first other value; from there on only
        // the transactions before the window stay.
        auto& w = scratch;
        w.clear();
        w.push_back({s.time0, s.value0, 0});
        for (uint32_t n = s.more; n != 0; n = t.pool[n].next) w.push_back(t.pool[n]);
        size_t n = w.size();
        size_t run_start = n - 1;
        while (run_start > 0 && w[run_start - 1].time >= window_start && w[run_start - 1].value == w[n - 1].value)
            --run_start;
        size_t out = 0;
        for (size_t i = 0; i < n; ++i)
            if (w[i].time < window_start || i >= run_start) w[out++] = w[i];
        w.resize(out);
        if (out == n) continue;
        // Rebuild the slot's list; a new first transaction is queued for its own time.
        const int64_t old_first = s.time0;
        delete_from(t, s, INT64_MIN);
        for (const PendingTransaction& p : w) {
            if (s.time0 == kNothingPending) {
                take_first(t, s, p.time, p.value);
                if (p.time != old_first) queue_slot(s, id, e.kernel);
            } else {
                append_transaction(t, s, id, p.time, p.value, e.kernel);
            }
        }
    }
}

}  // namespace

extern "C" void qni_driver_subsequent_trans_delta(driver_record* record, int32_t first, int32_t count, int64_t delay) {
    qni_driver* d = record->engine;
    const int64_t time = due_time(engine().kernel.now, delay, "waveform element");
    if (first < 0 || count < 0 || uint32_t(first) + uint32_t(count) > d->target->count)
        fail_run("waveform element beyond the elements of " + target_path(*d));
    check_driven(d, first, count);
    Engine& e = engine();
    DesignTables& t = e.design;
    const uint32_t base = d->slot_base + uint32_t(first) - d->drive_first;
    for (int32_t j = 0; j < count; ++j) {
        const DriverSlot& s = t.slots[base + uint32_t(j)];
        if (time <= d->wave_time || last_pending_time(t, s) >= time)
            fail_run("waveform elements of an assignment to " + target_path(*d) + " are not in ascending time order");
    }
    for (int32_t j = 0; j < count; ++j) {
        const uint32_t id = base + uint32_t(j);
        DriverSlot& s = t.slots[id];
        const uint64_t v = load_value(d->buffer() + size_t(j) * d->element_size, d->element_size);
        if (s.time0 == kNothingPending && v == s.driving) continue;
        append_transaction(t, s, id, time, v, e.kernel);
    }
    if (count > 0) {
        d->wave_time = time;
        d->last_alone = false;
    }
}

extern "C" void qni_process_wait(process_record* record, int64_t delay) {
    qni_process* p = record->engine;
    KernelState& k = engine().kernel;
    const int64_t time = due_time(k.now, delay, "wait");
    k.processes[p->number].wake_time = time;
    if (delay == 0) k.delta_wakes.push_back(p->number);
    else k.queue.push(time, {p->number, 1});
}

extern "C" int64_t qni_get_sim_current_time(void) { return engine().kernel.now; }
