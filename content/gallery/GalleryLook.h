#pragma once
// The gallery's colours: deep navy cards over a darker ground, warm gold for what the player acts
// on, white text with a muted grey for captions. Display (sRGB) values.
#include "engine/math/Vector.h"

namespace gallery {

inline constexpr engine::Vec4 kGround{0.035f, 0.063f, 0.098f, 1.0f};
inline constexpr engine::Vec4 kCard{0.078f, 0.149f, 0.204f, 1.0f};
inline constexpr engine::Vec4 kCardEdge{1.0f, 1.0f, 1.0f, 0.07f};
// Sunk into a card: tracks, wells, the box of a toggle.
inline constexpr engine::Vec4 kWell{0.027f, 0.063f, 0.094f, 1.0f};
inline constexpr engine::Vec4 kGold{0.957f, 0.737f, 0.325f, 1.0f};
inline constexpr engine::Vec4 kGreen{0.247f, 0.812f, 0.557f, 1.0f};
inline constexpr engine::Vec4 kCoral{1.0f, 0.420f, 0.420f, 1.0f};
inline constexpr engine::Vec4 kSky{0.435f, 0.718f, 1.0f, 1.0f};
inline constexpr engine::Vec4 kNavyButton{0.165f, 0.290f, 0.396f, 1.0f};
inline constexpr engine::Vec4 kWhite{0.965f, 0.973f, 0.980f, 1.0f};
inline constexpr engine::Vec4 kMuted{0.588f, 0.671f, 0.753f, 1.0f};
// Labels on gold.
inline constexpr engine::Vec4 kInk{0.110f, 0.094f, 0.063f, 1.0f};

}  // namespace gallery
