#pragma once
// What a rack can be: the match lengths and red counts on offer, and where each ball is racked.
#include <array>

namespace game {

struct RackTables {
    // Frames in a match; racksSelected indexes it.
    static constexpr std::array<int, 3> racksToPlay{1, 3, 5};
    // Reds in a frame; the saved snkrRedSelected indexes it.
    static constexpr std::array<int, 4> snookerRedCountArray{15, 10, 6, 3};
    // For each roster index, the roster index of the rack marker it stands on. The order of the
    // reds makes the first 3, 6 or 10 of them fill a smaller triangle from its apex; each colour
    // has its own spot.
    static constexpr std::array<int, 21> snkrPSA{0, 13, 11, 9, 7,  10, 2,  3,  8,  4, 14,
                                                 1, 12, 6,  5, 15, 16, 17, 18, 19, 20};
};

}  // namespace game
