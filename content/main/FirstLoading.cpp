// The first-loading panel: the game's name rising out of the dark, a loading line under it, and
// the consent card that start-up shows in its place when consent must be asked.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"

namespace content {
namespace {

using engine::Vec2;

// Over the menus, which are built behind it.
constexpr int kFirstLoadingOrder = 10;

// The title and subtitle share one group so that they fade as one. The group starts at alpha 0, so
// the name stays unseen until something raises it.
void AddName(engine::GameObject& canvas) {
    engine::GameObject& name = AddElement(canvas, "Name", Place::Centre({0.0f, 40.0f}, {900.0f, 240.0f}));
    name.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    engine::Text& title = AddLabel(name, "Title", Place::Centre({0.0f, 30.0f}, {900.0f, 150.0f}), "TAVRIN",
                                   132.0f, palette::kWhite);
    title.shadow = engine::TextShadow{{3.0f, -4.0f}, {0.0f, 0.0f, 0.0f, 0.6f}};
    AddLabel(name, "Subtitle", Place::Centre({0.0f, -72.0f}, {900.0f, 44.0f}), "S N O O K E R", 34.0f,
             palette::kGold);
}

void AddLoadingLine(engine::GameObject& canvas) {
    engine::GameObject& group =
        AddElement(canvas, "LoadingGroup", Place::At({0.5f, 0.0f}, {0.0f, 90.0f}, {600.0f, 40.0f}));
    AddLabel(group, "Text", Place::Fill(), "LOADING…", 22.0f, palette::kMuted);
}

// The message and buttons are children of the group, not of the card, so their places count from
// the middle of the screen and must be moved along with the card's. The card runs from -80 down to
// -300; the message takes -105 to -195 and the buttons -208 to -272.
void AddConsent(engine::GameObject& canvas) {
    engine::GameObject& group = AddElement(canvas, "ConsentGroup", Place::Fill());
    engine::RoundedPanel& card =
        AddPanel(group, "Card", Place::Centre({0.0f, -190.0f}, {760.0f, 220.0f}), palette::kNavy, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = palette::kGoldDark;
    engine::Text& message =
        AddLabel(group, "Message", Place::Centre({0.0f, -150.0f}, {680.0f, 90.0f}),
                 "We use your data to show adverts that suit you.\nTap START to agree and play.", 24.0f,
                 palette::kWhite, engine::TextAnchor::MiddleCenter, false);
    message.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    AddButton(group, "StartBtn", Place::Centre({170.0f, -240.0f}, {300.0f, 64.0f}), "START",
              ButtonStyle::Primary);
    AddButton(group, "PrivacyPolicyBtn", Place::Centre({-170.0f, -240.0f}, {300.0f, 64.0f}), "PRIVACY POLICY",
              ButtonStyle::Quiet);
}

}  // namespace

void AddFirstLoading(engine::Scene& scene) {
    engine::GameObject& parent = scene.CreateObject("FirstLoadingParent");
    engine::GameObject& canvas = AddCanvas(scene, "CanvasFirstLoading", kFirstLoadingOrder);
    canvas.SetParent(&parent, false);
    // The backdrop goes in first so that the name, the loading line and the consent card lie over
    // it. It is opaque, with no rounding and no shadow, so the menus behind don't show through or
    // at the corners.
    engine::RoundedPanel& backdrop =
        AddPanel(canvas, "Backdrop", Place::Fill(), {0.03f, 0.07f, 0.12f, 1.0f}, 0.0f);
    backdrop.shadowSize = 0.0f;
    AddName(canvas);
    AddLoadingLine(canvas);
    AddConsent(canvas);
}

}  // namespace content
