#pragma once
// The controls that hold something for the player: a card to group them, a check box, a slider
// (any direction and range, whole numbers or not), a well of text that scrolls, a text field with
// its placeholder and caret, and filled images for meters. Built from the pieces in UiKit.h, in the same
// palette.
#include <string>

#include "content/ui/UiKit.h"
#include "engine/ui/TextArea.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace content {

// A raised rounded panel with its title in gold along its top.
engine::GameObject& AddCard(engine::GameObject& parent, const std::string& title, const Place& place);

// A check box with its label to the right; `place` is the whole row, as tall as the box.
engine::Toggle& AddToggle(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& label, bool on);

struct SliderSettings {
    engine::SliderDirection direction = engine::SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};
// A slim pill track with a gold fill and a round white handle; `place` is the touch area.
engine::Slider& AddSlider(engine::GameObject& parent, const std::string& name, const Place& place,
                          const SliderSettings& settings);

// A sunk well of text to read that scrolls: the text area on the well, its window "Scroll" inside
// the well's margin and the text hanging from the window's top. A log follows its end.
engine::TextArea& AddTextArea(engine::GameObject& parent, const std::string& name, const Place& place,
                              float fontSize, bool followEnd);

engine::InputField& AddInputField(engine::GameObject& parent, const std::string& name, const Place& place,
                                  const std::string& text, const std::string& placeholder);

// An image filled to `amount` by `method` over a well of the same shape (the sprite's, or a
// rectangle); radial fills start at the top and run clockwise, like a clock.
engine::Image& AddFilled(engine::GameObject& parent, const std::string& name, const Place& place,
                         engine::FillMethod method, float amount, engine::Vec4 colour,
                         const engine::Sprite* sprite = nullptr);

}  // namespace content
