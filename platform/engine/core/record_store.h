// Records that keep their address for the design's lifetime, made one after the other into
// large blocks, so that records made in sequence also lie in sequence in memory (a std::deque
// takes a separate small allocation every few records).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace nelto::engine {

template <class T>
class RecordStore {
public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    ~RecordStore() { clear(); }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (blocks_.empty() || used_ == capacity_of(blocks_.size() - 1)) {
            blocks_.push_back(static_cast<T*>(::operator new(sizeof(T) * capacity_of(blocks_.size()), std::align_val_t(alignof(T)))));
            used_ = 0;
        }
        T* at = new (blocks_.back() + used_) T(std::forward<Args>(args)...);
        ++used_;
        ++size_;
        return *at;
    }
    T& operator[](size_t i) { return *locate(i); }
    const T& operator[](size_t i) const { return *locate(i); }
    T& back() { return blocks_.back()[used_ - 1]; }

    class iterator {
    public:
        iterator(RecordStore* store, size_t i) : store_(store), i_(i) {}
        T& operator*() const { return (*store_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return i_ != other.i_; }

    private:
        RecordStore* store_;
        size_t i_;
    };
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() {
        for (size_t b = 0; b < blocks_.size(); ++b) {
            const size_t n = b + 1 == blocks_.size() ? used_ : capacity_of(b);
            for (size_t i = 0; i < n; ++i) blocks_[b][i].~T();
            ::operator delete(blocks_[b], std::align_val_t(alignof(T)));
        }
        blocks_.clear();
        used_ = size_ = 0;
    }

private:
    // Block b holds 64 << b records up to 64 << 10; a small design takes little.
    static constexpr size_t kFirstShift = 6, kLastBlockShift = 10;
    static size_t capacity_of(size_t b) { return size_t(1) << (kFirstShift + std::min(b, kLastBlockShift)); }
    T* locate(size_t i) const {
        // Blocks 0 .. kLastBlockShift - 1 hold 64 x (2^b) each: together 64 x (2^b - 1) before block b.
        const size_t q = i >> kFirstShift;
        const size_t grown = (size_t(1) << kLastBlockShift) - 1;  // units of 64 in the growing blocks
        if (q < grown) {
            const size_t b = size_t(63 - __builtin_clzll(q + 1));
            return blocks_[b] + (i - (((size_t(1) << b) - 1) << kFirstShift));
        }
        const size_t rest = i - (grown << kFirstShift);
        const size_t big = size_t(1) << (kFirstShift + kLastBlockShift);
        return blocks_[kLastBlockShift + rest / big] + rest % big;
    }
    std::vector<T*> blocks_;
    size_t used_ = 0;  // records in the last block
    size_t size_ = 0;
};

}  // namespace nelto::engine
