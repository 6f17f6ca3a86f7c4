// The kernel's lists of work for the next cycle (slots to apply, elements to update, processes
// to wake): a growable array of plain values whose push is a compare and a store, the growth
// out of line and in tail position, so that the callers' common paths save no registers for it.
// A list keeps its storage when emptied, so a long run allocates nothing once it has grown.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace nelto::engine {

template <class T>
class WorkList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    void push_back(T value) {
        if (size_ == capacity_) [[unlikely]]
            return grow_and_push(value);
        data_[size_++] = value;
    }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + size_; }
    T* data() { return data_.get(); }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    void swap(WorkList& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    [[gnu::noinline]] void grow_and_push(T value) {
        const size_t capacity = capacity_ ? capacity_ * 2 : 64;
        std::unique_ptr<T[]> data(new T[capacity]);
        if (size_) std::memcpy(data.get(), data_.get(), size_ * sizeof(T));
        data_ = std::move(data);
        capacity_ = capacity;
        data_[size_++] = value;
    }
    std::unique_ptr<T[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace nelto::engine
