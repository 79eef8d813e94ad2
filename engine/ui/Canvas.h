#pragma once
// The root of a UI: a surface of 1280 × 720 reference units scaled to match the window's height, so
// the UI keeps its proportions on every screen and only its width changes with the aspect. The
// canvas sizes its object's RectTransform to fill the screen (pivot and anchors at the bottom left,
// so canvas space has its origin there). Canvases draw in sorting order, the lowest first; enabled
// canvases register with the UI system. A canvas is the root of its UI: one inside another UI
// element is a fault in the content.
#include "engine/math/PixelSize.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class RectTransform;

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1280.0f, 720.0f};

    // Lower orders draw first and so lie below; equal orders keep the order they were enabled in.
    int sortingOrder = 0;

    // Window pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in its units: 720 high, as wide as the window's aspect makes it.
    Vec2 size() const;
    Vec2 PixelsToCanvas(Vec2 pixels) const { return pixels / scaleFactor(); }
    Vec2 CanvasToPixels(Vec2 canvas) const { return canvas * scaleFactor(); }

    RectTransform& rectTransform() const;
    // Brings the RectTransform in line with the screen as it is now.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The engine's screen; one with no area (a headless run) counts as the reference resolution.
    static PixelSize Screen();
};

// The canvas a UI element is drawn on: the nearest one at or above it; nullptr when there is none.
const Canvas* CanvasOf(const GameObject& element);

}  // namespace engine
