#include "content/gallery/GalleryCards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/gallery/GalleryLook.h"
#include "engine/render/Texture.h"
#include "engine/render/procedural/ClothTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace gallery {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;

constexpr LabelStyle kCaption{.size = 14, .colour = kMuted};
constexpr LabelStyle kCaptionCentred{.size = 14, .colour = kMuted, .alignment = TextAnchor::MiddleCenter};

std::string Percent(float fraction) {
    return std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%";
}

using Format = std::function<std::string(float)>;

// Power reads as a percentage that never goes below 0, whatever the slider's rest.
std::string PowerPercent(float value) { return Percent(std::max(value, 0.0f)); }
std::string WholeNumber(float value) { return std::to_string(static_cast<int>(value)); }

// The value shown in `label`, kept up to date as the slider moves.
void ShowValue(engine::Slider& slider, engine::Text& label, Format format) {
    label.text = format(slider.value());
    slider.onValueChanged.AddListener([&label, format](float value) { label.text = format(value); });
}

constexpr LabelStyle kValueStyle{
    .size = 16, .colour = kGold, .alignment = TextAnchor::MiddleRight, .font = engine::FontStyle::Bold};

// A slider with its name on the left above it and its value on the right.
void LabelledSlider(GameObject& card, const std::string& name, Box box, const SliderSpec& spec,
                    Format format) {
    Label(card, name + " Label", {box.x, box.y, box.width - 60, 22}, name, {.size = 16, .colour = kWhite});
    engine::Text& value =
        Label(card, name + " Value", {box.x + box.width - 60, box.y, 60, 22}, "", kValueStyle);
    ShowValue(TrackSlider(card, name, {box.x, box.y + 24, box.width, 32}, spec), value, std::move(format));
}

engine::Image& Filled(GameObject& parent, std::string name, Box box, engine::FillMethod method, float amount,
                      Vec4 colour, const engine::Sprite* sprite = nullptr) {
    auto& well = Element(parent, name + " Well", box).AddComponent<engine::Image>();
    well.sprite = sprite;
    well.color = kWell;
    well.raycastTarget = false;
    auto& image = Element(parent, std::move(name), box).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.type = engine::Image::Type::Filled;
    image.fillMethod = method;
    // Radial fills start at the top and run clockwise, like a clock.
    image.fillOrigin = method == engine::FillMethod::Radial360 ? 2 : 0;
    image.SetFillAmount(amount);
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

std::shared_ptr<const engine::Texture> ClothSwatch() {
    engine::ClothSettings cloth;
    cloth.size = 128;
    auto texture = std::make_shared<engine::Texture2D>(engine::MakeClothTexture(cloth));
    // Made for the UI: drawn as it is, without a colour-space conversion.
    texture->colourSpace = engine::ColourSpace::Linear;
    return texture;
}

}  // namespace

void ButtonsCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Buttons", box);
    GoldButton(card, "Play", {22, 54, 96, 48}, "Play");
    engine::Button& pressed = GoldButton(card, "Pressed", {126, 54, 112, 48}, "Pressed");
    // Held down for the picture, as if a finger were on it.
    pressed.OnPointerDown(engine::PointerEventData{});
    GoldButton(card, "Disabled", {246, 54, 116, 48}, "Disabled").SetInteractable(false);
    Label(card, "Caption States", {22, 104, 340, 20}, "normal  ·  pressed  ·  disabled", kCaptionCentred);
    IconButton(card, "Back", {22, 134, 128, 48}, engine::Icon::Back, "Back");
    IconButton(card, "Pause", {166, 134, 48, 48}, engine::Icon::Pause, "");
    IconButton(card, "Camera", {226, 134, 48, 48}, engine::Icon::Camera, "");
    IconButton(card, "Settings", {286, 134, 48, 48}, engine::Icon::Settings, "");
}

void TogglesCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Toggles", box);
    CheckBox(card, "Aiming guide", {22, 52, 220, 30}, "Aiming guide", true);
    CheckBox(card, "Tap to aim", {22, 92, 220, 30}, "Tap to aim", false);
    CheckBox(card, "Sound", {22, 132, 220, 30}, "Sound (disabled)", true).SetInteractable(false);
}

void InputFieldsCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Input Fields", box);
    Label(card, "Name Label", {22, 48, 340, 20}, "Player name (focused, caret after the text)", kCaption);
    engine::InputField& name = TextField(card, "Name", {22, 70, 340, 44}, "Player 1", "Enter a name");
    name.SetCharacterLimit(12);
    name.ActivateInputField();
    Label(card, "Command Label", {22, 122, 340, 20}, "Command line (empty: placeholder)", kCaption);
    TextField(card, "Command", {22, 144, 340, 44}, "", "Type a command…");
}

void SlidersCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Sliders", box);
    LabelledSlider(card, "Music volume", {22, 52, 262, 56}, {.value = 0.65f}, Percent);
    LabelledSlider(card, "Power at rest", {22, 122, 262, 56}, {.minValue = -0.1f, .value = -0.1f},
                   PowerPercent);
    LabelledSlider(card, "Reds (whole numbers)", {22, 192, 262, 56},
                   {.maxValue = 3, .wholeNumbers = true, .value = 2}, WholeNumber);
    Label(card, "Caption", {22, 254, 262, 20}, "power: −0.1 … 1, resting at −0.1", kCaption);
    Label(card, "Meter Label", {298, 46, 64, 20}, "Power", kCaptionCentred);
    engine::Slider& meter = TrackSlider(card, "Meter", {314, 70, 32, 200},
                                        {.direction = engine::SliderDirection::BottomToTop, .value = 0.8f});
    LabelStyle centred = kValueStyle;
    centred.alignment = TextAnchor::MiddleCenter;
    ShowValue(meter, Label(card, "Meter Value", {298, 272, 64, 20}, "", centred), Percent);
}

void FillsCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Fills", box);
    const std::array<float, 3> bars{0.25f, 0.6f, 1.0f};
    const std::array<Vec4, 3> colours{kGreen, kGold, kSky};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const float y = 56 + 30 * static_cast<float>(i);
        const std::string name = "Bar " + Percent(bars[i]);
        Filled(card, name, {22, y, 200, 12}, engine::FillMethod::Horizontal, bars[i], colours[i]);
        Label(card, name + " Label", {230, y - 4, 50, 20}, Percent(bars[i]), kCaption);
        const float x = 296 + 24 * static_cast<float>(i);
        Filled(card, "Column " + Percent(bars[i]), {x, 52, 12, 80}, engine::FillMethod::Vertical, bars[i],
               colours[i]);
    }
    const engine::Sprite& disc = engine::SpriteLibrary::Get().Circle();
    const std::array<float, 4> radial{0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < radial.size(); ++i) {
        const float x = 22 + 88 * static_cast<float>(i);
        const std::string name = "Radial " + Percent(radial[i]);
        Filled(card, name, {x + 8, 158, 56, 56}, engine::FillMethod::Radial360, radial[i], kGold, &disc);
        Label(card, name + " Label", {x, 220, 72, 20}, Percent(radial[i]), kCaptionCentred);
    }
    Label(card, "Caption", {22, 260, 340, 20}, "horizontal  ·  vertical  ·  radial 360°", kCaption);
}

void IconsCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Icons", box);
    for (int i = 0; i < engine::kIconCount; ++i) {
        const auto icon = static_cast<engine::Icon>(i);
        const bool prize = icon == engine::Icon::Trophy || icon == engine::Icon::Star;
        const float x = 26 + 56 * static_cast<float>(i % 6);
        const float y = 50 + 50 * static_cast<float>(i / 6);
        IconImage(card, "Icon " + std::to_string(i), {x, y, 40, 40}, icon, prize ? kGold : kWhite);
    }
}

void TextCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Text", box);
    Label(card, "Rich", {22, 48, 340, 24},
          "<color=#F4BC53>Gold</color>, <color=#3FCF8E>green</color>, <color=#FF6B6B>red</color> and "
          "<color=#6FB7FF>blue</color> in one line",
          {.colour = kWhite});
    Label(card, "Bold", {22, 74, 340, 24},
          "<b>Bold</b> beside regular, <b><color=#F4BC53>gold bold</color></b>", {.colour = kWhite});
    // Each size in a box as wide as its text needs, on one baseline.
    const std::array<std::pair<float, float>, 4> sizesAndWidths{{{12, 44}, {18, 62}, {26, 88}, {36, 120}}};
    float x = 22;
    for (const auto& [size, width] : sizesAndWidths) {
        const std::string shown = "Aa" + std::to_string(static_cast<int>(size));
        Label(card, "Size " + shown, {x, 102, width, 46}, shown,
              {.size = size, .colour = kWhite, .alignment = TextAnchor::LowerLeft});
        x += width + 10;
    }
    const std::array<std::pair<const char*, TextAnchor>, 3> alignments{{{"Left", TextAnchor::UpperLeft},
                                                                        {"Centre", TextAnchor::MiddleCenter},
                                                                        {"Right", TextAnchor::LowerRight}}};
    for (std::size_t i = 0; i < alignments.size(); ++i) {
        const float boxX = 22 + 116 * static_cast<float>(i);
        engine::RoundedPanel& well =
            Panel(card, std::string(alignments[i].first) + " Box", {boxX, 158, 106, 62}, kWell, 8);
        well.raycastTarget = false;
        Label(well.gameObject(), "Text", {8, 6, 90, 50}, alignments[i].first,
              {.size = 15, .colour = kWhite, .alignment = alignments[i].second});
    }
}

void PicturesCard(GameObject& page, Box box) {
    GameObject& card = Card(page, "Raw Image and Particles", box);
    auto& swatch = Element(card, "Cloth", {22, 50, 96, 96}).AddComponent<engine::RawImage>();
    swatch.texture = ClothSwatch();
    Label(card, "Cloth Label", {14, 148, 112, 20}, "raw image", kCaptionCentred);

    engine::UiParticleSettings sparkle = engine::UiParticleSettings::Sparkle();
    sparkle.loop = true;
    sparkle.duration = 0.6f;
    sparkle.startColor = kGold;
    Element(card, "Sparkle", {150, 90, 20, 20}).AddComponent<engine::UiParticleSystem>(sparkle);
    Label(card, "Sparkle Label", {110, 148, 100, 20}, "sparkle", kCaptionCentred);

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
    Element(card, "Confetti", {250, 110, 80, 10}).AddComponent<engine::UiParticleSystem>(confetti);
    Label(card, "Confetti Label", {240, 148, 100, 20}, "confetti", kCaptionCentred);
}

}  // namespace gallery
