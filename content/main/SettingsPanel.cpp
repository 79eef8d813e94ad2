// The settings: three tabs along the top (aiming, controls, sound) with a gold bar under the one
// shown, steps to either side, and each tab's controls on a page of its own.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/ui/UiControls.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UITabAnimate.h"

namespace content {
namespace {

using engine::Vec2;

// Builds the settings as a tab row and three full-size pages laid over one another under a common
// parent, with the two step buttons beside that parent in the box. Tab and page are paired by the
// number in their names, so the order of the tab labels must match the index each page passes to
// AddPage. Values known only while the game runs, such as the control names, start as empty texts.
constexpr float kSettingsTabsY = 62.0f;
constexpr Vec2 kTabSize{220.0f, 48.0f};
constexpr float kSettingsColumnX = 200.0f;

engine::Text& AddCaption(engine::GameObject& parent, const std::string& name, Vec2 at,
                         const std::string& text) {
    return AddLabel(parent, name, Place::Centre(at, {340.0f, 26.0f}), text, 18.0f, palette::kMuted);
}

// The labels run in page order. Tabs stand at -250, 0 and 250, and their width of 220 leaves gaps
// of 30. The gold bar is attached to the first tab by name, so it has to come after the loop that
// makes the tabs.
void AddTabs(engine::GameObject& parent) {
    engine::GameObject& tabs = AddElement(parent, "TabGroup", Place::Fill());
    const char* names[] = {"AIMING", "CONTROLS", "SOUND"};
    for (int i = 0; i < 3; ++i) {
        engine::Button& tab =
            AddButton(tabs, "TabBtn" + std::to_string(i),
                      Place::Centre({(static_cast<float>(i) - 1.0f) * 250.0f, kSettingsTabsY}, kTabSize),
                      names[i], ButtonStyle::Quiet);
        Pop(tab.gameObject());
    }
    engine::RoundedPanel& arrow =
        AddPanel(tabs.Child("TabBtn0"), "SelectedArrow",
                 Place::At({0.5f, 0.0f}, {0.0f, -10.0f}, {150.0f, 7.0f}), palette::kGold, 3.5f);
    arrow.shadowSize = 0.0f;
    arrow.raycastTarget = false;
    arrow.gameObject().AddComponent<game::UITabAnimate>();
}

// Gives each page the same frame: the full area of the parent, a canvas group for the page as a
// whole and the tab animation, here built with true where the gold bar uses the default.
engine::GameObject& AddPage(engine::GameObject& parent, int i) {
    engine::GameObject& page = AddElement(parent, "Group" + std::to_string(i), Place::Fill());
    page.AddComponent<engine::CanvasGroup>();
    page.AddComponent<game::UITabAnimate>(true);
    return page;
}

void AddAimingPage(engine::GameObject& parent) {
    engine::GameObject& page = AddPage(parent, 0);
    AddCaption(page, "GuideCaption", {-kSettingsColumnX, -8.0f}, "AIMING GUIDE (TAP TO CHANGE)");
    engine::RoundedPanel& well =
        AddPanel(page, "GuideBtn", Place::Centre({-kSettingsColumnX, -120.0f}, {320.0f, 180.0f}),
                 palette::kWell, 18.0f);
    well.shadowSize = 0.0f;
    well.borderWidth = 2.0f;
    well.borderColor = palette::kGoldDark;
    // The panel is turned into a button by hand, with itself as the target graphic. The picture
    // and text on it ignore raycasts, so the well receives the press over its whole area.
    well.gameObject().AddComponent<engine::Button>().targetGraphic = &well;
    engine::Image& picture =
        AddSolid(well.gameObject(), "Image", Place::Centre({0.0f, 18.0f}, {280.0f, 112.0f}), palette::kWhite);
    picture.raycastTarget = false;
    AddLabel(well.gameObject(), "Text", Place::At({0.5f, 0.0f}, {0.0f, 24.0f}, {280.0f, 30.0f}), "", 22.0f,
             palette::kGold)
        .raycastTarget = false;
    AddToggle(page, "AutoAimEnabled", Place::Centre({kSettingsColumnX, -70.0f}, {330.0f, 36.0f}),
              "AIM AT THE BALL ON", true);
    AddToggle(page, "TapToAimEnabled", Place::Centre({kSettingsColumnX, -150.0f}, {330.0f, 36.0f}),
              "TAP A BALL TO AIM AT IT", true);
}

// Makes a button without a caption and gives it an empty child named "Text" for the current value.
// The button is returned so that a caller can hang more on it, as the players' controls do.
engine::Button& AddValueButton(engine::GameObject& page, const std::string& name, Vec2 at) {
    engine::Button& button =
        AddButton(page, name, Place::Centre(at, {320.0f, 52.0f}), "", ButtonStyle::Secondary);
    AddLabel(button.gameObject(), "Text", Place::Fill(), "", 21.0f, palette::kWhite).shadow =
        engine::TextShadow{};
    return button;
}

void AddControlsPage(engine::GameObject& parent) {
    engine::GameObject& page = AddPage(parent, 1);
    AddCaption(page, "HandCaption", {-kSettingsColumnX, -10.0f}, "POWER METER ON THE");
    AddValueButton(page, "HandModeBtn1", {-kSettingsColumnX, -48.0f});
    AddCaption(page, "SensitivityCaption", {-kSettingsColumnX, -126.0f}, "AIM SENSITIVITY");
    // The starting value of 1 is the exact middle of 0.4 to 1.6, so the handle begins halfway
    // between SLOW and FAST.
    AddSlider(page, "SensitivitySlider", Place::Centre({-kSettingsColumnX, -166.0f}, {300.0f, 36.0f}),
              {.minValue = 0.4f, .maxValue = 1.6f, .value = 1.0f});
    AddLabel(page, "Slow", Place::Centre({-kSettingsColumnX - 120.0f, -198.0f}, {80.0f, 22.0f}), "SLOW",
             14.0f, palette::kMuted);
    AddLabel(page, "Fast", Place::Centre({-kSettingsColumnX + 120.0f, -198.0f}, {80.0f, 22.0f}), "FAST",
             14.0f, palette::kMuted);
    for (int player = 0; player < 2; ++player) {
        // Each player's block is 116 high. Player 1 has the caption at -10 and the button at -48,
        // player 2 at -126 and -164.
        const float y = -10.0f - 116.0f * static_cast<float>(player);
        AddCaption(page, "ControlsCaption" + std::to_string(player), {kSettingsColumnX, y},
                   player == 0 ? "PLAYER 1 CONTROLS" : "PLAYER 2 CONTROLS");
        engine::Button& button =
            AddValueButton(page, "ControlsBtn" + std::to_string(player), {kSettingsColumnX, y - 38.0f});
        // Hangs below the button, though it is its child. For player 1 it covers -81 to -103,
        // which stays clear of the next caption, whose top is at -113.
        engine::Text& line =
            AddLabel(button.gameObject(), "Line", Place::At({0.5f, 0.0f}, {0.0f, -18.0f}, {360.0f, 22.0f}),
                     "", 15.0f, palette::kMuted, engine::TextAnchor::MiddleCenter, false);
        line.raycastTarget = false;
    }
}

void AddSoundPage(engine::GameObject& parent) {
    engine::GameObject& page = AddPage(parent, 2);
    AddToggle(page, "SoundEnabled", Place::Centre({0.0f, -40.0f}, {300.0f, 40.0f}), "SOUND EFFECTS", true);
    AddCaption(page, "MusicCaption", {0.0f, -118.0f}, "MUSIC VOLUME");
    AddSlider(page, "MusicSlider", Place::Centre({0.0f, -160.0f}, {420.0f, 40.0f}), {.value = 0.75f});
}

// The side is -1 or 1 and sets both the place, 90 left or right of the middle, and the direction
// of the arrow.
void AddStep(engine::GameObject& box, const std::string& name, float side) {
    engine::Button& step =
        AddIconButton(box, name, Vec2(0.5f), {side * 90.0f, -276.0f}, engine::Icon::Chevron, "");
    // Scaling the transform shrinks the icon together with its button.
    step.transform().localScale = engine::Vec3(0.62f, 0.62f, 1.0f);
    // The chevron points right by itself, so only the left step needs the half turn.
    if (side < 0.0f) step.gameObject().Child("Icon").transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    Animate(step.gameObject(), {.animAlpha = true});
}

}  // namespace

void AddSettings(engine::GameObject& panel) {
    engine::GameObject& box = AddElement(panel, "Box", Place::Fill());
    engine::GameObject& parent = AddElement(box, "Parent", Place::Fill());
    AddTabs(parent);
    AddAimingPage(parent);
    AddControlsPage(parent);
    AddSoundPage(parent);
    Pop(parent);
    // The steps belong to the box and not to the parent, so the parent's Pop is not set on them
    // and AddStep gives them an animation of their own.
    AddStep(box, "PrevGroup", -1.0f);
    AddStep(box, "NextGroup", 1.0f);
    // Never shown in this game; it stays for the scene's shape.
    AddButton(panel, "ResetGameBtn", Place::Centre({300.0f, -276.0f}, {200.0f, 44.0f}), "RESET GAME",
              ButtonStyle::Quiet);
}

}  // namespace content
