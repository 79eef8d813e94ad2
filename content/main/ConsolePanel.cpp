// The testers' console: a sunk well of output lines that scrolls, and under it the command line
// with its enter button; and the frame-rate display it switches, in the screen's top right corner.
#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/ui/UiControls.h"
#include "content/ui/UiKit.h"
#include "game/debug/FrameRateCounter.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kOutputWidth = 780.0f;
constexpr float kOutputHeight = 300.0f;
constexpr float kCommandHeight = 56.0f;
constexpr float kEnterWidth = 150.0f;
constexpr float kOutputTextSize = 19.0f;

}  // namespace

void AddConsole(engine::GameObject& panel) {
    engine::GameObject& bg = AddElement(panel, "BG", Place::Fill());
    AddBackButton(bg);
    const float top = kCardBodyTop - 20.0f;
    engine::GameObject& group = AddElement(bg, "Group",
                                           {Vec2(0.5f),
                                            Vec2(0.5f),
                                            {0.5f, 1.0f},
                                            {0.0f, top},
                                            {kOutputWidth, kOutputHeight + 16.0f + kCommandHeight}});
    AddTextArea(group, "DebugDataField", Place::TopLeft(0, 0, kOutputWidth, kOutputHeight), kOutputTextSize,
                true);
    AddInputField(
        group, "InputCmdField",
        Place::TopLeft(0, kOutputHeight + 16.0f, kOutputWidth - kEnterWidth - 16.0f, kCommandHeight), "",
        "Type a command");
    AddButton(group, "EnterBtn",
              Place::TopLeft(kOutputWidth - kEnterWidth, kOutputHeight + 16.0f, kEnterWidth, kCommandHeight),
              "ENTER", ButtonStyle::Primary);
    Pop(group);
}

void AddFrameRateDisplay(engine::GameObject& root) {
    engine::Text& text = AddLabel(root, "FPS", Place::At({1.0f, 1.0f}, {-70.0f, -22.0f}, {120.0f, 30.0f}), "",
                                  18.0f, palette::kGold, engine::TextAnchor::MiddleRight);
    text.shadow = engine::TextShadow{};
    auto& counter = text.gameObject().AddComponent<game::FrameRateCounter>();
    counter.text = &text;
    // Off until a tester asks for it.
    text.SetEnabled(false);
    counter.SetEnabled(false);
}

}  // namespace content
