// Pending transactions of driver slots: the first one inline in the slot, further ones in the
// kernel's pool, in ascending time order. A slot is queued for the time of its first pending
// transaction only: in the next-delta list when that is now, in the time queue otherwise.
// Consecutive slots of one driver that one assignment queues for one time share one entry (a
// run), which stands for as many entries of one slot each, in ascending order.
#pragma once

#include <cassert>
#include <exception>

#include "platform/engine/core/engine_state.h"

namespace nelto::engine {

inline void queue_in_delta(DriverSlot& s, uint32_t id, KernelState& k) {
    if (s.in_delta) return;
    s.in_delta = true;
    k.delta_slots.push_back({id, 1});
}

inline void queue_slot(DriverSlot& s, uint32_t id, KernelState& k) {
    if (s.time0 == k.now) queue_in_delta(s, id, k);
    else k.queue.push(s.time0, {id, 0});
}

// An idle slot takes a new first transaction, due at `time`, which the caller then queues. A
// slot of a mirrored driver counts towards the driver's slots with something pending.
inline void take_first(qni_driver& driver, DriverSlot& s, int64_t time, uint64_t value) {
    s.time0 = time;
    s.value0 = value;
    if (s.mirrored) ++driver.pending;
}

// The same, the driver looked up only when it keeps a mirror.
inline void take_first(DesignTables& d, DriverSlot& s, int64_t time, uint64_t value) {
    s.time0 = time;
    s.value0 = value;
    if (s.mirrored) ++d.drivers[s.driver].pending;
}

// The same on the slot of a driver of one element: such a driver keeps no mirror, so there is
// nothing to count (the assignments' paths for one element rely on it).
inline void take_first_unmirrored(DriverSlot& s, int64_t time, uint64_t value) {
    static_assert(kMirroredWidth > 1, "a driver of one element keeps no mirror");
    assert(!s.mirrored);
    s.time0 = time;
    s.value0 = value;
}

// The slot's last pending transaction is gone: a slot of a mirrored driver no longer counts.
inline void became_idle(DesignTables& d, const DriverSlot& s) {
    if (s.mirrored) --d.drivers[s.driver].pending;
}

inline void became_idle(qni_driver& driver, const DriverSlot& s) {
    if (s.mirrored) --driver.pending;
}

// Queues the new first transactions of one assignment, all due at one time, slot after slot
// in ascending order; consecutive slots become one run. A slot listed for the next delta
// already keeps its place there (its entry stands for the new transaction too). The caller
// queues the last run with finish(): queuing may allocate, and memory running out must leave
// as an exception, never from a destructor.
class RunQueue {
public:
    RunQueue(KernelState& k, int64_t time) : k_(k), time_(time), delta_(time == k.now) {}
    ~RunQueue() { assert((count_ == 0 || std::uncaught_exceptions() > 0) && "finish() before the queue goes"); }
    RunQueue(const RunQueue&) = delete;
    RunQueue& operator=(const RunQueue&) = delete;

    void finish() { flush(); }

    void add(DriverSlot& s, uint32_t id) {
        if (delta_) {
            if (s.in_delta) {
                flush();
                return;
            }
            s.in_delta = true;
        }
        if (count_ != 0 && id == first_ + count_) {
            ++count_;
            return;
        }
        flush();
        first_ = id;
        count_ = 1;
    }

private:
    void flush() {
        if (count_ == 0) return;
        if (delta_) k_.delta_slots.push_back({first_, count_});
        else k_.queue.push(time_, {first_, 0, count_});
        count_ = 0;
    }
    KernelState& k_;
    int64_t time_;
    bool delta_;
    uint32_t first_ = 0;
    uint32_t count_ = 0;
};

inline uint32_t pool_take(DesignTables& d) {
    if (d.pool_free != 0) {
        uint32_t n = d.pool_free;
        d.pool_free = d.pool[n].next;
        return n;
    }
    if (d.pool.empty()) d.pool.push_back({});  // index 0 means "none"
    d.pool.push_back({});
    return uint32_t(d.pool.size() - 1);
}

inline void pool_give(DesignTables& d, uint32_t n) {
    d.pool[n].next = d.pool_free;
    d.pool_free = n;
}

// Drops the first pending transaction (applied); the next one, if any, becomes the first and
// is queued.
inline void pop_first_transaction(DesignTables& d, DriverSlot& s, uint32_t id, KernelState& k) {
    if (s.more == 0) {
        s.time0 = kNothingPending;
        became_idle(d, s);
        return;
    }
    uint32_t n = s.more;
    s.time0 = d.pool[n].time;
    s.value0 = d.pool[n].value;
    s.more = d.pool[n].next;
    pool_give(d, n);
    queue_slot(s, id, k);
}

// Deletes every pending transaction at or after `time` (the transport rule).
inline void delete_from(DesignTables& d, DriverSlot& s, int64_t time) {
    if (s.time0 == kNothingPending) return;
    uint32_t* link = &s.more;
    if (s.time0 >= time) {
        s.time0 = kNothingPending;
        became_idle(d, s);
    } else {
        while (*link != 0 && d.pool[*link].time < time) link = &d.pool[*link].next;
    }
    for (uint32_t n = *link; n != 0;) {
        uint32_t next = d.pool[n].next;
        pool_give(d, n);
        n = next;
    }
    *link = 0;
}

// Appends a transaction later than every pending one; queues the slot when it is the first.
inline void append_transaction(DesignTables& d, DriverSlot& s, uint32_t id, int64_t time, uint64_t value,
                               KernelState& k) {
    if (s.time0 == kNothingPending) {
        take_first(d, s, time, value);
        queue_slot(s, id, k);
        return;
    }
    uint32_t n = pool_take(d);
    d.pool[n] = {time, value, 0};
    uint32_t* link = &s.more;
    while (*link != 0) link = &d.pool[*link].next;
    *link = n;
}

// The time of the latest pending transaction, kNothingPending when none.
inline int64_t last_pending_time(const DesignTables& d, const DriverSlot& s) {
    if (s.time0 == kNothingPending) return kNothingPending;
    int64_t t = s.time0;
    for (uint32_t n = s.more; n != 0; n = d.pool[n].next) t = d.pool[n].time;
    return t;
}

}  // namespace nelto::engine
