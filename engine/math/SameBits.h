#pragma once
// Equality bit for bit: a value written again unchanged compares equal, a NaN equals itself, and
// two values that differ in their last bit differ (as a cast or a pose made from them may).
#include <cstring>
#include <type_traits>

namespace engine {

template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
