#pragma once
// The game's colours, display sRGB: deep navy and green panels, warm gold accents and white text,
// which read well over the green of the table; a darker ground and sunk wells for pages of
// controls, and a few bright hues for meters and fills.
#include "engine/math/Vector.h"

namespace content::palette {

inline constexpr engine::Vec4 kNavy{0.06f, 0.11f, 0.20f, 1.0f};
inline constexpr engine::Vec4 kNavyLight{0.12f, 0.20f, 0.33f, 1.0f};
inline constexpr engine::Vec4 kGreen{0.07f, 0.33f, 0.24f, 1.0f};
inline constexpr engine::Vec4 kGold{0.96f, 0.76f, 0.29f, 1.0f};
inline constexpr engine::Vec4 kGoldDark{0.55f, 0.38f, 0.10f, 1.0f};
inline constexpr engine::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Vec4 kMuted{0.78f, 0.83f, 0.90f, 1.0f};
inline constexpr engine::Vec4 kBadgeRed{0.90f, 0.20f, 0.22f, 1.0f};
inline constexpr engine::Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Behind a page of cards, and the cards on it.
inline constexpr engine::Vec4 kGround{0.035f, 0.063f, 0.098f, 1.0f};
inline constexpr engine::Vec4 kCard{0.078f, 0.149f, 0.204f, 1.0f};
inline constexpr engine::Vec4 kCardEdge{1.0f, 1.0f, 1.0f, 0.07f};
// Sunk into a card: tracks, wells, the box of a toggle, a text field.
inline constexpr engine::Vec4 kWell{0.027f, 0.063f, 0.094f, 1.0f};
// Bright hues for meters and fills.
inline constexpr engine::Vec4 kMint{0.247f, 0.812f, 0.557f, 1.0f};
inline constexpr engine::Vec4 kCoral{1.0f, 0.420f, 0.420f, 1.0f};
inline constexpr engine::Vec4 kSky{0.435f, 0.718f, 1.0f, 1.0f};

}  // namespace content::palette
