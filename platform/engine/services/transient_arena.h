// Scratch memory for array results: a bump allocator over reused chunks, reset after every
// process call and every elaboration call, so a long run stays flat.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nelto::engine {

class TransientArena {
public:
    void* allocate(size_t size) {
        size = (std::max<size_t>(size, 1) + kAlign - 1) & ~(kAlign - 1);
        if (current_ < chunks_.size() && used_ + size <= chunks_[current_].size) [[likely]] {
            void* p = chunks_[current_].data.get() + used_;
            used_ += size;
            return p;
        }
        return allocate_in_next_chunk(size);
    }
    // Everything handed out is dead; chunks are kept for reuse.
    void reset() {
        if (current_ == 0) used_ = 0;
        else merge_chunks();
    }
    void release();      // give the chunks back
    size_t reserved() const;  // bytes held in chunks

private:
    static constexpr size_t kAlign = 16;
    void* allocate_in_next_chunk(size_t size);  // `size` rounded up already
    void merge_chunks();
    struct Chunk {
        std::unique_ptr<std::byte[]> data;
        size_t size;
    };
    std::vector<Chunk> chunks_;
    size_t current_ = 0;  // chunk in use
    size_t used_ = 0;     // bytes used in it
};

}  // namespace nelto::engine
