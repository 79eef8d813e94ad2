#pragma once
// The pieces the game's screens are laid out from: a place in the parent (anchors, pivot, position,
// size), plain elements, rounded panels, labels, icons and buttons in the game's colours. Colours
// are display sRGB: deep navy and green panels, warm gold accents and white text, which read well
// over the green of the table.
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "engine/ui/sprites/Icon.h"
#include "engine/ui/text/Text.h"

namespace content {

namespace palette {
inline constexpr engine::Vec4 kNavy{0.06f, 0.11f, 0.20f, 1.0f};
inline constexpr engine::Vec4 kNavyLight{0.12f, 0.20f, 0.33f, 1.0f};
inline constexpr engine::Vec4 kGreen{0.07f, 0.33f, 0.24f, 1.0f};
inline constexpr engine::Vec4 kGold{0.96f, 0.76f, 0.29f, 1.0f};
inline constexpr engine::Vec4 kGoldDark{0.55f, 0.38f, 0.10f, 1.0f};
inline constexpr engine::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Vec4 kMuted{0.78f, 0.83f, 0.90f, 1.0f};
inline constexpr engine::Vec4 kBadgeRed{0.90f, 0.20f, 0.22f, 1.0f};
inline constexpr engine::Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace palette

// Where an element stands in its parent: see RectTransform for what each part means.
inline constexpr float kRoundButtonDiameter = 84.0f;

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
    // The whole parent, less `inset` on every side.
    static Place Fill(float inset = 0.0f) {
        return {engine::Vec2(0.0f), engine::Vec2(1.0f), engine::Vec2(0.5f), engine::Vec2(0.0f),
                engine::Vec2(-2.0f * inset)};
    }
};

enum class ButtonStyle {
    Primary,    // gold, the one main action of a screen
    Secondary,  // green
    Quiet,      // navy, for lesser actions and icon buttons
};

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
// A pill-shaped button with a label, and an icon before it when given.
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
