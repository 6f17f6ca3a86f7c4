// Scratch memory for array results: a bump allocator over reused chunks, reset after every
// process call and every elaboration call, so a long run stays flat.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace nelto::engine {

class TransientArena {
public:
    void* allocate(size_t size) {
        const size_t rounded = (std::max<size_t>(size, 1) + kAlign - 1) & ~(kAlign - 1);
        if (current_ < chunks_.size() && used_ + rounded <= chunks_[current_].size) [[likely]] {
            void* p = chunks_[current_].data.get() + used_;
            used_ += rounded;
            return p;
        }
        return allocate_in_next_chunk(rounded, size);
    }
    // Everything handed out is dead; chunks are kept for reuse.
    void reset() {
        if (current_ == 0) used_ = 0;
        else merge_chunks();
    }
    void release();      // give the chunks back
    size_t reserved() const;  // bytes held in chunks

    // Between begin_recording and end_recording (an elaboration call) every allocation takes the
    // slow path, which notes where each block starts and the size asked for; block_at answers
    // from those notes. The fast path above stays as it is for the process calls.
    void begin_recording();
    void end_recording();
    // The size asked for of the block recorded since begin_recording that starts at `p`.
    std::optional<size_t> block_at(const void* p) const;

private:
    static constexpr size_t kAlign = 16;
    // Fails the fast path's test while recording; the chunk in use is kept in recorded_current_.
    static constexpr size_t kRecording = SIZE_MAX;
    // `size` rounded up already; `requested` as asked, for the record.
    void* allocate_in_next_chunk(size_t size, size_t requested);
    void* take(size_t size);
    void merge_chunks();
    struct Chunk {
        std::unique_ptr<std::byte[]> data;
        size_t size;
    };
    struct Block {
        const std::byte* data;
        size_t size;
    };
    std::vector<Chunk> chunks_;
    size_t current_ = 0;  // chunk in use (kRecording while recording)
    size_t used_ = 0;     // bytes used in it
    size_t recorded_current_ = 0;
    std::vector<Block> blocks_;  // handed out while recording, in order
};

}  // namespace nelto::engine
