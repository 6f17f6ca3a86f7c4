// The time queue: one bucket per distinct pending time, found through a small open-addressing
// index and ordered by a heap of the distinct times.
#include <algorithm>

#include "platform/engine/core/engine_state.h"

namespace nelto::engine {

namespace {

constexpr uint32_t kNone = UINT32_MAX;

size_t slot_of(int64_t time, size_t mask) {
    uint64_t h = uint64_t(time) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 32) & mask;
}

bool later(const auto& a, const auto& b) { return a.time > b.time; }

}  // namespace

uint32_t TimeQueue::find(int64_t time) const {
    if (index_.empty()) return kNone;
    const size_t mask = index_.size() - 1;
    for (size_t i = slot_of(time, mask);; i = (i + 1) & mask) {
        uint32_t b = index_[i];
        if (b == 0) return kNone;
        if (buckets_[b - 1].time == time) return b - 1;
    }
}

void TimeQueue::insert_index(int64_t time, uint32_t bucket) {
    if ((indexed_ + 1) * 2 > index_.size()) {
        std::vector<uint32_t> old;
        old.swap(index_);
        index_.assign(std::max<size_t>(64, old.size() * 2), 0);
        indexed_ = 0;
        for (uint32_t b : old)
            if (b) insert_index(buckets_[b - 1].time, b - 1);
    }
    const size_t mask = index_.size() - 1;
    size_t i = slot_of(time, mask);
    while (index_[i] != 0) i = (i + 1) & mask;
    index_[i] = bucket + 1;
    ++indexed_;
}

void TimeQueue::erase_index(int64_t time) {
    const size_t mask = index_.size() - 1;
    size_t i = slot_of(time, mask);
    while (buckets_[index_[i] - 1].time != time) i = (i + 1) & mask;
    // Backward-shift deletion keeps every probe sequence unbroken.
    for (size_t j = (i + 1) & mask; index_[j] != 0; j = (j + 1) & mask) {
        size_t home = slot_of(buckets_[index_[j] - 1].time, mask);
        bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
        if (movable) {
            index_[i] = index_[j];
            i = j;
        }
    }
    index_[i] = 0;
    --indexed_;
}

void TimeQueue::push_new_time(int64_t time, TimedEntry entry) {
    uint32_t b = find(time);
    if (b == kNone) {
        if (free_buckets_.empty()) {
            b = uint32_t(buckets_.size());
            buckets_.emplace_back();
        } else {
            b = free_buckets_.back();
            free_buckets_.pop_back();
        }
        buckets_[b].time = time;
        insert_index(time, b);
        heap_.push_back({time, b});
        std::push_heap(heap_.begin(), heap_.end(), [](const HeapItem& x, const HeapItem& y) { return later(x, y); });
    }
    buckets_[b].entries.push_back(entry);
    last_time_ = time;
    last_bucket_ = b;
}

void TimeQueue::take_earliest(WorkList<TimedEntry>& out) {
    std::pop_heap(heap_.begin(), heap_.end(), [](const HeapItem& x, const HeapItem& y) { return later(x, y); });
    const uint32_t b = heap_.back().bucket;
    heap_.pop_back();
    Bucket& bucket = buckets_[b];
    erase_index(bucket.time);
    if (out.empty()) out.swap(bucket.entries);
    else
        for (const TimedEntry& entry : bucket.entries) out.push_back(entry);
    bucket.entries.clear();
    free_buckets_.push_back(b);
    if (b == last_bucket_) last_bucket_ = kNoBucket;
}

void TimeQueue::clear() {
    buckets_.clear();
    free_buckets_.clear();
    heap_.clear();
    index_.clear();
    indexed_ = 0;
    last_bucket_ = kNoBucket;
}

}  // namespace nelto::engine
