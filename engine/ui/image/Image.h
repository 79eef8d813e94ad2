#pragma once
// A graphic showing a sprite, or a plain rectangle of its colour without one. Simple stretches the
// sprite over the rectangle; Sliced keeps the sprite's border at its size and stretches the middle;
// Filled shows the part of it that `fillAmount` says (a power meter, a timer).
#include "engine/ui/Graphic.h"
#include "engine/ui/image/FillGeometry.h"

namespace engine {

struct Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    // Not owned: it must outlive the image (the library's sprites live as long as the program).
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // See FillSettings for what each value means for each method.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple and Filled: the sprite keeps its shape, as large as fits, placed by the pivot.
    bool preserveAspect = false;
    // Multiplies the sprite's pixels per unit, for slicing: 2 draws the border half as wide.
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const override;

private:
    Rect DrawnRect(Rect rect) const;
    void AddSimple(UiMesh& mesh, const Rect& rect) const;
    void AddSliced(UiMesh& mesh, const Rect& rect) const;
    void AddFilled(UiMesh& mesh, const Rect& rect) const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
