#pragma once
// Where snooker stands its balls, in scene units: the colours on their spots and the reds in a tight
// triangle behind the pink. A ball's number names its marker: 1-15 the reds, 16-21 yellow, green,
// brown, blue, pink and black.
#include <vector>

#include "content/table/TableDimensions.h"

namespace content {

// The centre of the baulk line, where the brown stands and the D is drawn from.
inline constexpr float kBaulkLineZ = -20.108f;
inline constexpr float kDRadius = 5.75f;
// The cue ball starts on the baulk line between the brown and the yellow.
inline constexpr float kCueBallStartX = 3.7f;
// A real table's black spot stands 324 mm from the top cushion.
inline constexpr float kBlackSpotZ = kPlayHalfLength - 324.0f * kUnitsPerMillimetre;
// Midway between the centre spot and the top cushion.
inline constexpr float kPinkSpotZ = 0.5f * kPlayHalfLength;
// Room left between racked balls, so that none starts out pressed into its neighbour.
inline constexpr float kRackGap = 0.005f;

inline constexpr int kRedCount = 15;
inline constexpr int kBallCount = 21;
inline constexpr int kYellow = 16, kGreen = 17, kBrown = 18, kBlue = 19, kPink = 20, kBlack = 21;

// The centre of a ball standing on marker `ballNumber` (1-21).
engine::Vec3 MarkerPosition(int ballNumber);

// The red markers row by row from the apex behind the pink, each row from −x to +x. The first three,
// six and ten markers a frame of 3, 6 or 10 reds takes (1, 14, 12, then 10, 8, 11, then 3, 4, 9, 5)
// fill the first two, three and four rows, so every smaller rack is a whole triangle too. Markers 2
// and 7, which take the reds the opening shot aims at, are the ends of the back row, where a break
// off the side cushion clips the pack.
const std::vector<std::vector<int>>& RedRackRows();

}  // namespace content
