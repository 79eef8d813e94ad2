#pragma once
// The face of every panel and button: a rounded box of the graphic's colour, with an optional
// border, a soft drop shadow and a vertical gradient. It is drawn in layers (shadow, border, fill),
// each one over the last, so a see-through fill shows the border and the shadow beneath it.
// Corners come from the sprite library's rounded boxes, the smallest one that is sharp at the
// screen's pixel size; the gradient is drawn as bands, fine enough that no step shows.
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RoundedPanel : public Graphic {
public:
    // All lengths in canvas units. `color` (the graphic's) is the fill.
    float cornerRadius = 16.0f;
    // Drawn inside the rectangle; the fill's corners shrink with it so the border is even all round.
    float borderWidth = 0.0f;
    Vec4 borderColor{1.0f};
    // How far the shadow's blur reaches past the panel's edge; 0 draws none.
    float shadowSize = 0.0f;
    Vec2 shadowOffset{0.0f, -4.0f};
    Vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    // Multiply the fill at its top and bottom edges, blended in between: a lighter top than bottom
    // makes a glossy face. White at both is a flat fill.
    Vec4 gradientTop{1.0f};
    Vec4 gradientBottom{1.0f};

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const override;

private:
    void AddShadow(UiMesh& mesh, const Rect& rect) const;
};

}  // namespace engine
