#pragma once
// Where a panel's card stands, which the panels built in several files share.
#include "engine/math/Vector.h"

namespace content {

// Below the title banner, which stays on some panels.
inline constexpr engine::Vec2 kCardCentre{0.0f, -70.0f};
inline constexpr engine::Vec2 kCardSize{860.0f, 500.0f};
inline constexpr float kTitleBarHeight = 76.0f;
// Where the title bar's middle and its back button stand, from the panel's centre.
inline constexpr engine::Vec2 kTitleCentre{kCardCentre.x,
                                           kCardCentre.y + kCardSize.y / 2 - kTitleBarHeight / 2};
inline constexpr engine::Vec2 kBackButtonCentre{kCardCentre.x - kCardSize.x / 2 + 60.0f, kTitleCentre.y};
// The card below its title bar: its top edge and its height.
inline constexpr float kCardBodyTop = kCardCentre.y + kCardSize.y / 2 - kTitleBarHeight;
inline constexpr float kCardBodyHeight = kCardSize.y - kTitleBarHeight;
// An avatar's picture, on the options screen and in the choice of avatars alike.
inline constexpr float kAvatarSize = 104.0f;

}  // namespace content
