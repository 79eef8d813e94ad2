#pragma once
// Where an element stands in its parent: see RectTransform for what each part means.
#include "engine/math/Vector.h"

namespace content {

struct Place {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 position{0.0f};
    engine::Vec2 size{100.0f};

    // `size` with its centre at `offset` from the point `anchor` of the parent (fractions).
    static Place At(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
        return {anchor, anchor, engine::Vec2(0.5f), offset, size};
    }
    static Place Centre(engine::Vec2 offset, engine::Vec2 size) {
        return At(engine::Vec2(0.5f), offset, size);
    }
    // A box measured from the parent's top left (x right, y down), the way a page is read. It is
    // still pivoted at its centre, so a pressed control shrinks towards its middle.
    static Place TopLeft(float x, float y, float width, float height) {
        return At({0.0f, 1.0f}, {x + width / 2, -(y + height / 2)}, {width, height});
    }
    // The whole parent, less `inset` on each side (x on the left and right, y top and bottom).
    static Place Fill(engine::Vec2 inset) {
        return {engine::Vec2(0.0f), engine::Vec2(1.0f), engine::Vec2(0.5f), engine::Vec2(0.0f),
                -2.0f * inset};
    }
    static Place Fill(float inset = 0.0f) { return Fill(engine::Vec2(inset)); }
};

}  // namespace content
