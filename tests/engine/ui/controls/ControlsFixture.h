#pragma once
// The UI fixture with the pieces control tests share: a tap or a drag played as real touches
// through the frame loop, and a slider built the way screens build one.
#include <vector>

#include "engine/ui/controls/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {

class ControlsFixture : public UiFixture {
protected:
    // Down at `from`, then a frame at each of `path`, then up where it ended: one frame a step.
    void Touch(engine::Vec2 from, const std::vector<engine::Vec2>& path = {}) {
        script.Press(0, from);
        loop.RunFrames(1);
        for (engine::Vec2 point : path) {
            script.MoveTo(0, point);
            loop.RunFrames(1);
        }
        script.Release(0);
        loop.RunFrames(1);
    }

    // A track covering `area` of the canvas, its fill and handle children laid out on it.
    engine::Slider& AddSlider(engine::Rect area, engine::SliderDirection direction) {
        engine::GameObject& track = AddRect(canvasObject, "Slider", area);
        auto& slider = track.AddComponent<engine::Slider>();
        slider.direction = direction;
        engine::GameObject& fill = AddRect(track, "Fill", {});
        slider.fillRect = fill.GetComponent<engine::RectTransform>();
        slider.fillRect->sizeDelta = engine::Vec2(0.0f);
        engine::GameObject& handle = AddRect(track, "Handle", {});
        slider.handleRect = handle.GetComponent<engine::RectTransform>();
        slider.handleRect->pivot = engine::Vec2(0.5f);
        slider.handleRect->sizeDelta = engine::Vec2(0.0f);
        return slider;
    }
};

}  // namespace ui_test
