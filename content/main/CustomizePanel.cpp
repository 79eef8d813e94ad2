// The table's looks: the camera shows the table from its customisation view, so the panel leaves
// the picture to the table. A title banner stands at the top, and a dock along the bottom holds
// the three choices, each a caption over a button that names what the table wears and steps on to
// the next on a tap.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/sprites/Icon.h"

namespace content {
namespace {

using engine::Vec2;

constexpr Vec2 kDockSize{960.0f, 150.0f};
constexpr float kDockLift = 24.0f;
constexpr Vec2 kChoiceButton{260.0f, 62.0f};
constexpr float kChoiceSpacing = 300.0f;

void AddTitleBanner(engine::GameObject& panel) {
    engine::RoundedPanel& banner =
        AddPanel(panel, "TitleBar", Place::At({0.5f, 1.0f}, {0.0f, -56.0f}, {420.0f, 72.0f}), palette::kNavy);
    banner.borderWidth = 3.0f;
    banner.borderColor = palette::kGoldDark;
    AddLabel(banner.gameObject(), "Title", Place::Fill(), "CUSTOMIZE", 34.0f, palette::kGold).shadow =
        engine::TextShadow{};
    Pop(banner.gameObject());
}

// Where a point of the dock lies, from the bottom middle of the screen.
Vec2 OnDock(float x, float y) { return {x, kDockLift + kDockSize.y / 2 + y}; }

// A choice's button shows its value, with a chevron that says a tap moves it on. Each stays a
// direct child of the panel, where the game looks it up, laid over the dock.
void AddChoice(engine::GameObject& panel, const char* name, const char* caption, float x) {
    engine::Text& label = AddLabel(panel, std::string(name) + "Caption",
                                   Place::At({0.5f, 0.0f}, OnDock(x, 36.0f), {kChoiceButton.x, 34.0f}),
                                   caption, 22.0f, palette::kMuted);
    label.raycastTarget = false;
    Pop(label.gameObject());
    engine::Button& button = AddButton(panel, name, Place::At({0.5f, 0.0f}, OnDock(x, -22.0f), kChoiceButton),
                                       "", ButtonStyle::Quiet);
    Pop(button.gameObject());
    AddLabel(button.gameObject(), "TextDyna", Place::Fill(Vec2(36.0f, 0.0f)), "", 26.0f, palette::kGold)
        .raycastTarget = false;
    AddIcon(button.gameObject(), "Next", Place::At({1.0f, 0.5f}, {-26.0f, 0.0f}, Vec2(22.0f)),
            engine::Icon::Chevron, palette::kMuted)
        .raycastTarget = false;
}

}  // namespace

void AddCustomize(engine::GameObject& panel) {
    AddTitleBanner(panel);
    engine::RoundedPanel& dock = AddPanel(
        panel, "Dock", Place::At({0.5f, 0.0f}, OnDock(0.0f, 0.0f), kDockSize), palette::kNavy, 28.0f);
    dock.borderWidth = 3.0f;
    dock.borderColor = palette::kGoldDark;
    dock.raycastTarget = false;
    Pop(dock.gameObject());
    AddChoice(panel, "TableBtn", "CLOTH", -kChoiceSpacing);
    AddChoice(panel, "PatternBtn", "PATTERN", 0.0f);
    AddChoice(panel, "BorderBtn", "FRAME", kChoiceSpacing);
    engine::Button& back =
        AddIconButton(panel, "BackBtn", {0.0f, 1.0f}, {70.0f, -56.0f}, engine::Icon::Back, "");
    back.transform().localScale = engine::Vec3(0.72f, 0.72f, 1.0f);
    Animate(back.gameObject(), {.animAlpha = true});
}

}  // namespace content
