/*
 * Computes each state's colour from the resting colour; pressing darkens red, green and blue but
 * leaves alpha alone.
 */
#include "engine/ui/controls/SelectableLook.h"

#include <glm/glm.hpp>

namespace engine {

Vec4 SelectableLook::Tint(Vec4 colour, SelectionState state) const {
    switch (state) {
        case SelectionState::Normal:
            return colour;
        case SelectionState::Pressed:
            return Vec4(Vec3(colour) * pressedBrightness, colour.a);
        case SelectionState::Disabled: {
            // Rec. 709 weights: the grey keeps the colour's apparent lightness.
            const float luma = glm::dot(Vec3(colour), Vec3(0.2126f, 0.7152f, 0.0722f));
            // At a greyness of 0.75, pure red with its luma of 0.2126 mixes to about (0.41, 0.16,
            // 0.16) before it is darkened.
            const Vec3 grey = glm::mix(Vec3(colour), Vec3(luma), disabledGreyness);
            return Vec4(grey * disabledBrightness, colour.a * disabledAlpha);
        }
    }
    return colour;
}

}  // namespace engine
