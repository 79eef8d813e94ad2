#pragma once
// A list of at most N items kept in place: the few quads a graphic's geometry makes each frame,
// without a heap allocation per graphic per frame.
#include <array>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine {

template <typename T, std::size_t N>
class FixedList {
public:
    void push_back(const T& item) {
        if (count_ == N) FailFast("FixedList: more items than it has room for");
        items_[count_++] = item;
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const T& front() const { return items_[0]; }
    const T& back() const { return items_[count_ - 1]; }

private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};

}  // namespace engine
