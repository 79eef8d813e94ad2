/*
 * Stamps the window's corner and checks it a frame later: three matches in a row settle on yes,
 * one mismatch on no.
 */
#include "engine/render/WindowProbe.h"

namespace engine {

void WindowProbe::Found(Rgba8 corner) {
    if (!stamp_ || settled()) return;
    if (corner != *stamp_) {
        answer_ = false;
    } else if (++kept_ == kStamps) {
        answer_ = true;
    }
    stamp_.reset();
}

std::optional<Rgba8> WindowProbe::StampFor(Rgba8 corner) {
    if (settled()) return std::nullopt;
    constexpr unsigned kCountMask = 3;
    // The count runs from 1 to 3: blue 200 becomes 201, 202, then 203.
    corner.b = static_cast<unsigned char>((corner.b & ~kCountMask) | static_cast<unsigned>(kept_ + 1));
    stamp_ = corner;
    return corner;
}

}  // namespace engine
