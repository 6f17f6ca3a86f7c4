#include "platform/engine/services/transient_arena.h"

#include <algorithm>

namespace nelto::engine {

namespace {
constexpr size_t kChunk = 64 * 1024;
}  // namespace

void* TransientArena::allocate_in_next_chunk(size_t size, size_t requested) {
    if (current_ != kRecording) return take(size);
    current_ = recorded_current_;
    void* p = take(size);
    recorded_current_ = current_;
    current_ = kRecording;
    blocks_.push_back({static_cast<const std::byte*>(p), requested});
    return p;
}

void* TransientArena::take(size_t size) {
    while (current_ < chunks_.size()) {
        Chunk& c = chunks_[current_];
        if (used_ + size <= c.size) {
            void* p = c.data.get() + used_;
            used_ += size;
            return p;
        }
        ++current_;
        used_ = 0;
    }
    size_t chunk_size = std::max(kChunk, size);
    chunks_.push_back({std::make_unique<std::byte[]>(chunk_size), chunk_size});
    current_ = chunks_.size() - 1;
    used_ = size;
    return chunks_.back().data.get();
}

void TransientArena::merge_chunks() {
    // Several chunks in use means one call needed more than the first: merge them into one
    // chunk of the total size, so the next call of that size fits without growth.
    if (chunks_.size() > 1) {
        size_t total = 0;
        for (const auto& c : chunks_) total += c.size;
        chunks_.clear();
        chunks_.push_back({std::make_unique<std::byte[]>(total), total});
    }
    current_ = 0;
    used_ = 0;
}

void TransientArena::release() {
    chunks_.clear();
    current_ = 0;
    used_ = 0;
    recorded_current_ = 0;
    blocks_.clear();
}

size_t TransientArena::reserved() const {
    size_t total = 0;
    for (const auto& c : chunks_) total += c.size;
    return total;
}

void TransientArena::begin_recording() {
    if (current_ == kRecording) return;
    blocks_.clear();
    recorded_current_ = current_;
    current_ = kRecording;
}

void TransientArena::end_recording() {
    if (current_ != kRecording) return;
    current_ = recorded_current_;
    blocks_.clear();
}

std::optional<size_t> TransientArena::block_at(const void* p) const {
    // A result is most often the first block of its call, or one of the last.
    const auto* at = static_cast<const std::byte*>(p);
    if (!blocks_.empty() && blocks_.front().data == at) return blocks_.front().size;
    for (auto b = blocks_.rbegin(); b != blocks_.rend(); ++b)
        if (b->data == at) return b->size;
    return std::nullopt;
}

}  // namespace nelto::engine
