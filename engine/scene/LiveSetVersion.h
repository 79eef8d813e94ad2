#pragma once
// Counts the changes to what the frame loop's phases walk: a component going live or dormant, an
// object turning active or inactive in the hierarchy or moving in it, a scene coming or going. While
// the count stands, the live components in hierarchy order are those found last time, and the walk
// over every object of every scene, three times a frame, is spared.
#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t liveSetVersion = 1;
}

inline std::uint64_t LiveSetVersion() { return detail::liveSetVersion; }
inline void LiveSetChanged() { ++detail::liveSetVersion; }

}  // namespace engine
