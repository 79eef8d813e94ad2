#pragma once
// The pieces the gallery is laid out from, each placed by a box measured from its parent's top
// left (x right, y down, canvas units), the way a page is read. Every piece is pivoted at its
// centre, so a pressed control shrinks towards its middle.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/sprites/Icon.h"
#include "engine/ui/text/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RoundedPanel;
class Toggle;
}  // namespace engine

namespace gallery {

struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A UI element at `box` in its parent.
engine::GameObject& Element(engine::GameObject& parent, std::string name, Box box);
// A UI element covering its parent but for `inset` all round.
engine::GameObject& Stretched(engine::GameObject& parent, std::string name, engine::Vec2 inset = {});

engine::RoundedPanel& Panel(engine::GameObject& parent, std::string name, Box box, engine::Vec4 colour,
                            float cornerRadius);
// A card: a raised rounded panel with its title in gold.
engine::GameObject& Card(engine::GameObject& parent, std::string title, Box box);

struct LabelStyle {
    float size = 17.0f;
    engine::Vec4 colour = engine::Vec4(1.0f);
    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft;
    engine::FontStyle font = engine::FontStyle::Normal;
};
engine::Text& Label(engine::GameObject& parent, std::string name, Box box, std::string_view text,
                    const LabelStyle& style);

engine::Image& IconImage(engine::GameObject& parent, std::string name, Box box, engine::Icon icon,
                         engine::Vec4 colour);

// A gold button with a dark label.
engine::Button& GoldButton(engine::GameObject& parent, std::string name, Box box, std::string_view label);
// A navy button with a white icon, and a label beside it unless the label is empty (a round button).
engine::Button& IconButton(engine::GameObject& parent, std::string name, Box box, engine::Icon icon,
                           std::string_view label);
// A check box with its label to the right; `box` is the whole row.
engine::Toggle& CheckBox(engine::GameObject& parent, std::string name, Box box, std::string_view label,
                         bool on);

struct SliderSpec {
    engine::SliderDirection direction = engine::SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};
// A slim pill track with a gold fill and a round white handle; `box` is the touch area.
engine::Slider& TrackSlider(engine::GameObject& parent, std::string name, Box box, const SliderSpec& spec);

engine::InputField& TextField(engine::GameObject& parent, std::string name, Box box, std::string_view text,
                              std::string_view placeholder);

}  // namespace gallery
