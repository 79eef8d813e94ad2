/*
 * Insets the uv rectangle by the border; the floor on size prevents division by zero.
 */
#include "engine/ui/sprites/Sprite.h"

namespace engine {

Rect Sprite::innerUv() const {
    const Vec2 uvPerPixel = uv.size() / glm::max(size, Vec2(1e-6f));
    return {uv.min + Vec2(border.x, border.y) * uvPerPixel, uv.max - Vec2(border.z, border.w) * uvPerPixel};
}

}  // namespace engine
