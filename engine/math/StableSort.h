#pragma once
// What std::stable_sort does, without the buffer it takes from the heap on every call: a bottom-up
// merge through `scratch`, a list the caller keeps, so that sorting every frame allocates nothing once
// the lists have grown. Equal items keep their order.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <typename T, typename Less>
void StableSort(std::vector<T>& items, std::vector<T>& scratch, Less less) {
    const std::size_t count = items.size();
    scratch.resize(count);
    const auto at = [](std::vector<T>& list, std::size_t index) {
        return list.begin() + static_cast<std::ptrdiff_t>(index);
    };
    for (std::size_t run = 1; run < count; run *= 2) {
        for (std::size_t low = 0; low < count; low += 2 * run) {
            const std::size_t middle = std::min(low + run, count);
            const std::size_t high = std::min(low + 2 * run, count);
            std::merge(at(items, low), at(items, middle), at(items, middle), at(items, high),
                       at(scratch, low), less);
        }
        items.swap(scratch);
    }
}

}  // namespace engine
