// The power meters of the in-game panel, by the screen's edge on the side of the player's hand: the
// set-power meter (a gauge with its strike button), the drag-and-release meter (a handle pulled down
// the gauge and let go, with its help hand) and the power-flick meter (pulled down and flicked back);
// the power read-out; and the ball-in-hand hint with the area held to turn the view. Each gauge is a
// navy well with a gold edge, its fill a rounded bar, its handle a raised knob.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/control/UIAnimatorPowerMeter.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// The holder stands this far in from the right edge for a right-handed player; the game mirrors it.
constexpr float kMetersInset = 130.0f;
constexpr Vec2 kMetersSize{120.0f, 540.0f};
constexpr float kGaugeWidth = 56.0f;
constexpr float kFillWidth = 38.0f;
constexpr float kKnobSize = 62.0f;
constexpr float kHintWidth = 520.0f;
// Left of the middle and clear of the bottom edge, so the OK button and the caption both have room.
constexpr engine::Vec2 kHintPlace{-70.0f, 86.0f};
constexpr float kHintButtonRoom = 90.0f;
constexpr Vec4 kEdge{0.96f, 0.76f, 0.29f, 0.85f};

struct Gauge {
    float height = 0.0f;
    float top = 0.0f;  // from the meter's top
    engine::SliderDirection direction = engine::SliderDirection::TopToBottom;
    float minValue = 0.0f;
    float value = 0.0f;
    Vec4 fill = palette::kGold;
};

void AddWell(engine::GameObject& slider, float height) {
    engine::RoundedPanel& well = AddPanel(slider, "Well", Place::Centre(Vec2(0.0f), {kGaugeWidth, height}),
                                          palette::kWell, kGaugeWidth / 2);
    well.borderWidth = 2.5f;
    well.borderColor = kEdge;
    well.raycastTarget = false;
    // Marks at each quarter of the travel, for judging a pull by eye.
    for (int quarter = 1; quarter < 4; ++quarter) {
        const float y = height * (0.5f - 0.25f * static_cast<float>(quarter));
        AddSolid(well.gameObject(), "Mark" + std::to_string(quarter),
                 Place::Centre({0.0f, y}, {kGaugeWidth * 0.5f, 2.0f}), {1.0f, 1.0f, 1.0f, 0.18f})
            .raycastTarget = false;
    }
}

engine::Slider& AddGauge(engine::GameObject& meter, const Gauge& gauge) {
    engine::GameObject& object =
        AddSolid(meter, "Slider",
                 Place::At({0.5f, 1.0f}, {0.0f, -gauge.top - gauge.height / 2}, {110.0f, gauge.height}),
                 Vec4(0.0f))
            .gameObject();
    AddWell(object, gauge.height);
    const bool fromTop = gauge.direction == engine::SliderDirection::TopToBottom;
    engine::Image& fill =
        AddSolid(object, "Fill", Place::Centre(Vec2(0.0f), {kFillWidth, gauge.height - 18.0f}), gauge.fill);
    fill.sprite = &engine::SpriteLibrary::Get().RoundedBox(kFillWidth / 2);
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::FillMethod::Vertical;
    fill.fillOrigin = fromTop ? 1 : 0;
    fill.SetFillAmount(0.0f);
    fill.raycastTarget = false;
    engine::GameObject& slide = AddElement(object, "Handle Slide Area", Place::Fill({0.0f, kKnobSize / 2}));
    Place knobPlace = Place::Fill();
    knobPlace.size = {kKnobSize - 110.0f, kKnobSize};
    engine::RoundedPanel& knob = AddPanel(slide, "Handle", knobPlace, palette::kNavyLight, kKnobSize / 2);
    knob.borderWidth = 3.0f;
    knob.borderColor = palette::kGold;
    knob.raycastTarget = false;
    Raise(knob, {.shadowSize = 8.0f, .shadowDrop = 3.0f, .top = 1.25f, .bottom = 0.85f});
    engine::Image& grip = AddIcon(knob.gameObject(), "Grip", Place::Centre(Vec2(0.0f), Vec2(26.0f)),
                                  engine::Icon::Chevron, palette::kGold);
    grip.raycastTarget = false;
    // The chevron points the way the handle is pulled.
    grip.gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, fromTop ? -90.0f : 90.0f});
    auto& slider = object.AddComponent<engine::Slider>();
    slider.direction = gauge.direction;
    slider.handleRect = slide.FindChild("Handle")->GetComponent<engine::RectTransform>();
    slider.targetGraphic = &knob;
    slider.SetMinValue(gauge.minValue);
    slider.SetValueWithoutNotify(gauge.value);
    return slider;
}

void AddSetPower(engine::GameObject& parent) {
    engine::GameObject& meter = AddElement(parent, "SetPower", Place::Fill());
    AddGauge(
        meter,
        {.height = 400.0f, .top = 10.0f, .direction = engine::SliderDirection::BottomToTop, .value = 1.0f});
    AddButton(meter, "StrikeBtn", Place::At({0.5f, 0.0f}, {0.0f, 50.0f}, {112.0f, 64.0f}), "SHOOT",
              ButtonStyle::Primary);
}

void AddHelpHand(engine::GameObject& meter) {
    engine::GameObject& parent =
        AddElement(meter, "HelpHandParent", Place::At({0.5f, 1.0f}, {0.0f, -60.0f}, Vec2(0.0f)));
    engine::GameObject& flipper = AddElement(parent, "HandFlipper", Place::Centre(Vec2(0.0f), Vec2(0.0f)));
    engine::GameObject& hand = AddElement(flipper, "HelpHand", Place::Centre(Vec2(0.0f), Vec2(54.0f)));
    hand.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    // A fingertip: a soft white disc in a gold ring.
    engine::Image& ring = AddSolid(hand, "Ring", Place::Fill(), palette::kGold);
    ring.sprite = &engine::SpriteLibrary::Get().Ring();
    ring.raycastTarget = false;
    engine::Image& tip = AddSolid(hand, "Tip", Place::Fill(8.0f), {1.0f, 1.0f, 1.0f, 0.75f});
    tip.sprite = &engine::SpriteLibrary::Get().Circle();
    tip.raycastTarget = false;
    hand.SetActive(false);
    // The caption stands on the open side of the meter, toward the middle of the screen.
    const auto caption = [&parent](const char* name, float x, engine::TextAnchor alignment) {
        engine::Text& text = AddLabel(parent, name, Place::Centre({x, -80.0f}, {190.0f, 90.0f}),
                                      "PULL DOWN\nAND LET GO", 20.0f, palette::kWhite, alignment);
        text.raycastTarget = false;
        return &text.gameObject();
    };
    caption("TextRight", -160.0f, engine::TextAnchor::MiddleRight);
    caption("TextLeft", 160.0f, engine::TextAnchor::MiddleLeft)->SetActive(false);
}

void AddPullMeter(engine::GameObject& parent, const std::string& name, float minValue, Vec4 fill) {
    engine::GameObject& meter = AddElement(parent, name, Place::Fill());
    AddGauge(meter, {.height = 500.0f, .top = 20.0f, .minValue = minValue, .value = minValue, .fill = fill});
    if (name == "DragRelease") AddHelpHand(meter);
    meter.SetActive(false);
}

void AddPowerValDisplay(engine::GameObject& panel) {
    engine::RoundedPanel& pill =
        AddPanel(panel, "PowerValDisplay", Place::At({0.5f, 1.0f}, {0.0f, -210.0f}, {190.0f, 76.0f}),
                 palette::kNavy, 38.0f);
    pill.borderWidth = 2.5f;
    pill.borderColor = palette::kGold;
    pill.raycastTarget = false;
    pill.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    AddLabel(pill.gameObject(), "Text", Place::Fill(), "0%", 40.0f, palette::kGold).raycastTarget = false;
    pill.gameObject().SetActive(false);
}

void AddBallInHandUI(engine::GameObject& panel) {
    engine::GameObject& hint = AddElement(panel, "BallInHandUI", Place::Fill());
    hint.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    engine::RoundedPanel& card = AddPanel(
        hint, "Hint", Place::At({0.5f, 0.0f}, kHintPlace, {kHintWidth, 64.0f}), palette::kNavy, 32.0f);
    card.borderWidth = 2.0f;
    card.borderColor = palette::kGoldDark;
    card.raycastTarget = false;
    // The text stands clear of the view-turn button at the card's left end.
    const Place text{
        Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), {kHintButtonRoom / 2, 0.0f}, {-kHintButtonRoom, 0.0f}};
    AddLabel(card.gameObject(), "Text", text, "DRAG THE CUE BALL, THEN PRESS OK", 20.0f).raycastTarget =
        false;
    // Held, a drag turns the view instead of moving the ball.
    AddIconButton(hint, "ForCamRotate", {0.5f, 0.0f}, kHintPlace + Vec2{-kHintWidth / 2 + 30.0f, 0.0f},
                  engine::Icon::Camera, "HOLD TO LOOK");
    hint.SetActive(false);
}

}  // namespace

void AddPowerMeters(engine::GameObject& panel) {
    Place holder{{1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}, {-kMetersInset, -10.0f}, kMetersSize};
    engine::GameObject& meters = AddElement(panel, "PowerMeters", holder);
    meters.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    meters.AddComponent<game::UIAnimatorPowerMeter>();
    engine::GameObject& parent = AddElement(meters, "Parent", Place::Fill());
    AddSetPower(parent);
    parent.FindChild("SetPower")->SetActive(false);
    AddPullMeter(parent, "DragRelease", -0.1f, palette::kWhite);
    AddPullMeter(parent, "PowerFlick", 0.0f, palette::kCoral);
    AddPowerValDisplay(panel);
    AddBallInHandUI(panel);
}

}  // namespace content
