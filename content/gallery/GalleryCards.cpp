/*
 * Builds the cards of a page that shows each kind of UI control in its typical states. Each card
 * function makes its own panel, then places children on it at fixed offsets from the card's top
 * left corner, so the cards can be built in any order. Small helpers above them fix the text
 * styles, and one ties a slider to a label through a formatting function. The layouts are worked
 * out by hand: most rows run from 22 to about 362, so widening one control means shifting its
 * neighbours.
 */
#include "content/gallery/GalleryCards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/ui/UiControls.h"
#include "engine/render/Texture.h"
#include "engine/render/procedural/ClothTexture.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace gallery {
namespace {

using content::AddLabel;
using content::Place;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;
namespace palette = content::palette;

engine::Text& Caption(GameObject& parent, const std::string& name, const Place& place,
                      const std::string& text, TextAnchor alignment = TextAnchor::MiddleLeft) {
    return AddLabel(parent, name, place, text, 14.0f, palette::kMuted, alignment, false);
}

engine::Text& Plain(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    float size = 17.0f, TextAnchor alignment = TextAnchor::MiddleLeft) {
    return AddLabel(parent, name, place, text, size, palette::kWhite, alignment, false);
}

// Starts empty; ShowValue writes the first text.
engine::Text& Value(GameObject& parent, const std::string& name, const Place& place, TextAnchor alignment) {
    return AddLabel(parent, name, place, "", 16.0f, palette::kGold, alignment);
}

// Rounds to the nearest whole percent instead of cutting off: 0.657 gives "66%", where a bare cast
// would give "65%".
std::string Percent(float fraction) {
    return std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%";
}

using Format = std::function<std::string(float)>;

// Power reads as a percentage that never goes below 0, whatever the slider's rest.
std::string PowerPercent(float value) { return Percent(std::max(value, 0.0f)); }
// The cast drops any fraction, so 2.7 would read "2"; it suits sliders that hold whole numbers.
std::string WholeNumber(float value) { return std::to_string(static_cast<int>(value)); }

// The value shown in `label`, kept up to date as the slider moves.
void ShowValue(engine::Slider& slider, engine::Text& label, Format format) {
    // The listener only covers later changes, so the starting value has to be written here or the
    // label would stay empty until the first move.
    label.text = format(slider.value());
    // The listener holds its own copy of the format but only a reference to the label, so the
    // label must still exist whenever the slider reports a change.
    slider.onValueChanged.AddListener(&label, [&label, format](float value) { label.text = format(value); });
}

// A slider with its name on the left above it and its value on the right.
void LabelledSlider(GameObject& card, const std::string& name, Vec2 topLeft, float width,
                    const content::SliderSettings& settings, Format format) {
    // The value takes the last 60 units of the width and the name the rest: at width 262 the name
    // gets 202. With the slider 24 below the text and 32 high, the whole block is 56 high.
    Plain(card, name + " Label", Place::TopLeft(topLeft.x, topLeft.y, width - 60, 22), name, 16.0f);
    engine::Text& value =
        Value(card, name + " Value", Place::TopLeft(topLeft.x + width - 60, topLeft.y, 60, 22),
              TextAnchor::MiddleRight);
    // The slider is made last because ShowValue needs both it and the label, and reads the
    // slider's starting value at once.
    ShowValue(content::AddSlider(card, name, Place::TopLeft(topLeft.x, topLeft.y + 24, width, 32), settings),
              value, std::move(format));
}

// Generates a new texture on every call. It is held as non-const until its colour space is set,
// then handed out as read-only.
std::shared_ptr<const engine::Texture> ClothSwatch() {
    engine::ClothSettings cloth;
    // Enough for a swatch drawn 96 units wide, and quicker to generate than a larger cloth.
    cloth.size = 128;
    auto texture = std::make_shared<engine::Texture2D>(engine::MakeClothTexture(cloth));
    // Made for the UI: drawn as it is, without a colour-space conversion.
    texture->colourSpace = engine::ColourSpace::Linear;
    return texture;
}

}  // namespace

void ButtonsCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Buttons", place);
    using content::ButtonStyle;
    // The three buttons sit 8 apart and fill the row exactly: 22 to 118, 126 to 238, 246 to 362.
    content::AddButton(card, "Play", Place::TopLeft(22, 54, 96, 48), "Play", ButtonStyle::Primary);
    engine::Button& pressed = content::AddButton(card, "Pressed", Place::TopLeft(126, 54, 112, 48), "Pressed",
                                                 ButtonStyle::Primary);
    // Held down for the picture, as if a finger were on it.
    pressed.OnPointerDown(engine::PointerEventData{});
    // Disabled through the returned reference, after the button has been built like the others.
    content::AddButton(card, "Disabled", Place::TopLeft(246, 54, 116, 48), "Disabled", ButtonStyle::Primary)
        .SetInteractable(false);
    Caption(card, "Caption States", Place::TopLeft(22, 104, 340, 20), "normal  ·  pressed  ·  disabled",
            TextAnchor::MiddleCenter);
    // AddButton takes the icon by pointer, so it needs a named variable to point at.
    const engine::Icon back = engine::Icon::Back;
    content::AddButton(card, "Back", Place::TopLeft(22, 134, 150, 48), "Back", ButtonStyle::Quiet, &back);
    const std::array<std::pair<const char*, engine::Icon>, 3> round{{{"Pause", engine::Icon::Pause},
                                                                     {"Camera", engine::Icon::Camera},
                                                                     {"Settings", engine::Icon::Settings}}};
    // Square icon buttons with no text, 60 apart: they start at 184, 244 and 304, which leaves
    // gaps of 12.
    for (std::size_t i = 0; i < round.size(); ++i) {
        content::AddButton(card, round[i].first,
                           Place::TopLeft(184 + 60 * static_cast<float>(i), 134, 48, 48), "",
                           ButtonStyle::Quiet, &round[i].second);
    }
}

void TogglesCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Toggles", place);
    content::AddToggle(card, "Aiming guide", Place::TopLeft(22, 52, 220, 30), "Aiming guide", true);
    content::AddToggle(card, "Tap to aim", Place::TopLeft(22, 92, 220, 30), "Tap to aim", false);
    // The object is still called "Sound"; only the text shown mentions the disabled state.
    content::AddToggle(card, "Sound", Place::TopLeft(22, 132, 220, 30), "Sound (disabled)", true)
        .SetInteractable(false);
}

void InputFieldsCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Input Fields", place);
    Caption(card, "Name Label", Place::TopLeft(22, 48, 340, 20),
            "Player name (focused, caret after the text)");
    engine::InputField& name =
        content::AddInputField(card, "Name", Place::TopLeft(22, 70, 340, 44), "Player 1", "Enter a name");
    // "Player 1" has 8 characters, so the starting text is within the limit.
    name.SetCharacterLimit(12);
    name.ActivateInputField();
    Caption(card, "Command Label", Place::TopLeft(22, 122, 340, 20), "Command line (empty: placeholder)");
    // The text is empty so that the placeholder shows in its place.
    content::AddInputField(card, "Command", Place::TopLeft(22, 144, 340, 44), "", "Type a command…");
}

void SlidersCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Sliders", place);
    // Successive sliders start 70 apart, which leaves 14 between one 56-high block and the next.
    // Settings not named in the braces keep their defaults.
    LabelledSlider(card, "Music volume", {22, 52}, 262, {.value = 0.65f}, Percent);
    // Rests below zero, so it needs PowerPercent: −0.1 is raised to 0 and reads "0%", where
    // Percent would show "-10%".
    LabelledSlider(card, "Power at rest", {22, 122}, 262, {.minValue = -0.1f, .value = -0.1f}, PowerPercent);
    LabelledSlider(card, "Reds (whole numbers)", {22, 192}, 262,
                   {.maxValue = 3, .wholeNumbers = true, .value = 2}, WholeNumber);
    Caption(card, "Caption", Place::TopLeft(22, 254, 262, 20), "power: −0.1 … 1, resting at −0.1");
    Caption(card, "Meter Label", Place::TopLeft(298, 46, 64, 20), "Power", TextAnchor::MiddleCenter);
    // Built without LabelledSlider because it stands upright, with its name above and its value
    // below. All three are centred on x = 330: the slider is 314 + 16, the labels 298 + 32.
    engine::Slider& meter =
        content::AddSlider(card, "Meter", Place::TopLeft(314, 70, 32, 200),
                           {.direction = engine::SliderDirection::BottomToTop, .value = 0.8f});
    ShowValue(meter, Value(card, "Meter Value", Place::TopLeft(298, 272, 64, 20), TextAnchor::MiddleCenter),
              Percent);
}

void FillsCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Fills", place);
    const std::array<float, 3> bars{0.25f, 0.6f, 1.0f};
    const std::array<Vec4, 3> colours{palette::kMint, palette::kGold, palette::kSky};
    // Each pass draws one fraction twice in the same colour, as a bar and as a column, so the two
    // arrays must stay the same length. Bars step down by 30 from y = 56, columns step right by 24
    // from x = 296.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const float y = 56 + 30 * static_cast<float>(i);
        const std::string name = "Bar " + Percent(bars[i]);
        content::AddFilled(card, name, Place::TopLeft(22, y, 200, 12), engine::FillMethod::Horizontal,
                           bars[i], colours[i]);
        // Raised by 4 so that the 20-high caption and the 12-high bar share a middle line, at y +
        // 6.
        Caption(card, name + " Label", Place::TopLeft(230, y - 4, 50, 20), Percent(bars[i]));
        const float x = 296 + 24 * static_cast<float>(i);
        content::AddFilled(card, "Column " + Percent(bars[i]), Place::TopLeft(x, 52, 12, 80),
                           engine::FillMethod::Vertical, bars[i], colours[i]);
    }
    // Handed to the radial fills so that they are cut from a circle; the bars and columns pass no
    // sprite.
    const engine::Sprite& disc = engine::SpriteLibrary::Get().Circle();
    const std::array<float, 4> radial{0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < radial.size(); ++i) {
        // Each cell is 72 wide, the caption's width, and the 56-wide disc is inset by 8 to sit in
        // its middle. The last cell runs from 286 to 358.
        const float x = 22 + 88 * static_cast<float>(i);
        const std::string name = "Radial " + Percent(radial[i]);
        content::AddFilled(card, name, Place::TopLeft(x + 8, 158, 56, 56), engine::FillMethod::Radial360,
                           radial[i], palette::kGold, &disc);
        Caption(card, name + " Label", Place::TopLeft(x, 220, 72, 20), Percent(radial[i]),
                TextAnchor::MiddleCenter);
    }
    Caption(card, "Caption", Place::TopLeft(22, 260, 340, 20), "horizontal  ·  vertical  ·  radial 360°");
}

void IconsCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Icons", place);
    // Walks the enum by number, which relies on the icons being numbered from 0 without gaps. A
    // new icon within the count then shows up here by itself.
    for (int i = 0; i < engine::kIconCount; ++i) {
        const auto icon = static_cast<engine::Icon>(i);
        const bool prize = icon == engine::Icon::Trophy || icon == engine::Icon::Star;
        const float x = 26 + 56 * static_cast<float>(i % 6);
        // The division must stay in integers to give the row. Icon 7 lands in column 1 of row 1,
        // at x = 82, y = 100. Every six icons add a row of 50, so the card's place must be tall
        // enough.
        const float y = 50 + 50 * static_cast<float>(i / 6);
        content::AddIcon(card, "Icon " + std::to_string(i), Place::TopLeft(x, y, 40, 40), icon,
                         prize ? palette::kGold : palette::kWhite);
    }
}

void TextCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Text", place);
    Plain(card, "Rich", Place::TopLeft(22, 48, 340, 24),
          "<color=#F5C24A>Gold</color>, <color=#3FCF8E>green</color>, <color=#FF6B6B>red</color> and "
          "<color=#6FB7FF>blue</color> in one line");
    Plain(card, "Bold", Place::TopLeft(22, 74, 340, 24),
          "<b>Bold</b> beside regular, <b><color=#F5C24A>gold bold</color></b>");
    // Each size in a box as wide as its text needs, on one baseline.
    const std::array<std::pair<float, float>, 4> sizesAndWidths{{{12, 44}, {18, 62}, {26, 88}, {36, 120}}};
    // Moves on by each box's width plus 10, giving starts of 22, 76, 148 and 246. A larger size
    // needs a wider box in the table, which pushes the later ones right.
    float x = 22;
    for (const auto& [size, width] : sizesAndWidths) {
        const std::string shown = "Aa" + std::to_string(static_cast<int>(size));
        Plain(card, "Size " + shown, Place::TopLeft(x, 102, width, 46), shown, size, TextAnchor::LowerLeft);
        x += width + 10;
    }
    const std::array<std::pair<const char*, TextAnchor>, 3> alignments{{{"Left", TextAnchor::UpperLeft},
                                                                        {"Centre", TextAnchor::MiddleCenter},
                                                                        {"Right", TextAnchor::LowerRight}}};
    for (std::size_t i = 0; i < alignments.size(); ++i) {
        const float boxX = 22 + 116 * static_cast<float>(i);
        // Three wells 116 apart, each 106 wide, the last ending at 360.
        engine::RoundedPanel& well = content::AddPanel(card, std::string(alignments[i].first) + " Box",
                                                       Place::TopLeft(boxX, 158, 106, 62), palette::kWell, 8);
        content::Raise(well, {});  // flat: sunk into the card
        // Only a backdrop, so it should not catch the pointer.
        well.raycastTarget = false;
        // A child of the well and not of the card, so the alignment is measured against the well.
        Plain(well.gameObject(), "Text", Place::Fill(Vec2(8.0f, 6.0f)), alignments[i].first, 15.0f,
              alignments[i].second);
    }
}

void PicturesCard(GameObject& page, const Place& place) {
    GameObject& card = content::AddCard(page, "Raw Image and Particles", place);
    auto& swatch =
        content::AddElement(card, "Cloth", Place::TopLeft(22, 50, 96, 96)).AddComponent<engine::RawImage>();
    // The image shares ownership of the texture, so nothing else here has to keep it.
    swatch.texture = ClothSwatch();
    Caption(card, "Cloth Label", Place::TopLeft(14, 148, 112, 20), "raw image", TextAnchor::MiddleCenter);

    // A copy of the preset, so the changes below stay on this card. They must be made before the
    // component is added, since it is constructed from these settings.
    engine::UiParticleSettings sparkle = engine::UiParticleSettings::Sparkle();
    // Loops so that the effect keeps playing for as long as the card is shown.
    sparkle.loop = true;
    sparkle.duration = 0.6f;
    sparkle.startColor = palette::kGold;
    content::AddElement(card, "Sparkle", Place::TopLeft(150, 90, 20, 20))
        .AddComponent<engine::UiParticleSystem>(sparkle);
    // Centred under its effect: the emitter's middle is 150 + 10 and the caption's 110 + 50, both
    // 160.
    Caption(card, "Sparkle Label", Place::TopLeft(110, 148, 100, 20), "sparkle", TextAnchor::MiddleCenter);

    // Tuned the same way, on a local copy. Speed, lifetime and size are given as ranges, so keep
    // each minimum at or below its maximum.
    engine::UiParticleSettings confetti = engine::UiParticleSettings::Confetti();
    confetti.loop = true;
    confetti.burst = 24;
    confetti.rate = 16.0f;
    confetti.speedMin = 70.0f;
    confetti.speedMax = 140.0f;
    confetti.gravity = Vec2(0.0f, -150.0f);
    confetti.lifetimeMin = 0.9f;
    confetti.lifetimeMax = 1.3f;
    confetti.sizeMin = 7.0f;
    confetti.sizeMax = 11.0f;
    // A wide, flat emitter, 80 by 10, whose middle at x = 290 matches the caption's.
    content::AddElement(card, "Confetti", Place::TopLeft(250, 110, 80, 10))
        .AddComponent<engine::UiParticleSystem>(confetti);
    Caption(card, "Confetti Label", Place::TopLeft(240, 148, 100, 20), "confetti", TextAnchor::MiddleCenter);
}

}  // namespace gallery
