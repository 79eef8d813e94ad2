#pragma once
// The pieces the game's screens are laid out from: plain elements, rounded panels, labels, icons
// and buttons in the game's colours, each at a Place in its parent. The controls that hold a value
// (toggles, sliders, text fields) are in UiControls.h.
#include <string>

#include "content/ui/Place.h"
#include "content/ui/UiPalette.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "engine/ui/sprites/Icon.h"
#include "engine/ui/text/Text.h"

namespace content {

inline constexpr float kRoundButtonDiameter = 84.0f;

enum class ButtonStyle {
    Primary,    // gold, the one main action of a screen
    Secondary,  // green
    Quiet,      // navy, for lesser actions and icon buttons
};

// How a face stands off what is behind it: a soft shadow dropped below it, and lighter at its top
// than at its bottom (factors on its colour).
struct Relief {
    float shadowSize = 0.0f;
    float shadowDrop = 4.0f;
    float shadowAlpha = 0.35f;
    float top = 1.0f;
    float bottom = 1.0f;
};
void Raise(engine::RoundedPanel& face, const Relief& relief);

// A root object holding a canvas; higher sorting orders draw over lower ones.
engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
// An element with only a place: a group or a holder for what goes in it.
engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name, const Place& place);
// A plain rectangle of one colour.
engine::Image& AddSolid(engine::GameObject& parent, const std::string& name, const Place& place,
                        engine::Vec4 colour);
engine::RoundedPanel& AddPanel(engine::GameObject& parent, const std::string& name, const Place& place,
                               engine::Vec4 colour, float cornerRadius = 24.0f);
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& text, float fontSize, engine::Vec4 colour = palette::kWhite,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
engine::Image& AddIcon(engine::GameObject& parent, const std::string& name, const Place& place,
                       engine::Icon icon, engine::Vec4 colour = palette::kWhite);
// A pill-shaped button with a label, and an icon before it when given; with no label the icon
// stands in the middle.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& label, ButtonStyle style, const engine::Icon* icon = nullptr);
// A round button with a small caption under it; what it shows goes in its object.
engine::Button& AddRoundButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 offset, const std::string& caption);
// A round button showing an icon.
engine::Button& AddIconButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 offset, engine::Icon icon, const std::string& caption);
// A round button showing a short bold text where an icon would be.
engine::Button& AddGlyphButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 offset, const std::string& glyph, const std::string& caption);

}  // namespace content
