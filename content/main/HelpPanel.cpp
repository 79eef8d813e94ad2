// The help panel: how to play by touch on the left, the keyboard of a desktop player on the right,
// each a card of lines with the gesture or key in a gold cap, and under them the switch that shows
// this help before the first game. The desktop group of old stays, hidden, where the game looks for
// it.
#include <span>
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/ui/UiControls.h"
#include "content/ui/UiKit.h"
#include "game/ui/HelpTexts.h"
#include "game/ui/UiPaths.h"

namespace content {
namespace {

using engine::Vec2;

constexpr Vec2 kColumnSize{402.0f, 304.0f};
constexpr float kColumnsY = kCardBodyTop - 18.0f - kColumnSize.y / 2;
constexpr float kHelpColumnX = 207.0f;
constexpr float kLineTop = 48.0f;
constexpr float kLineStep = 48.0f;
constexpr float kCapWidth = 108.0f;
constexpr float kCapHeight = 36.0f;

const game::KeyHelp kTouchHelp[] = {
    {"DRAG", "Turn the aim and the view"},      {"PINCH", "Zoom in and out"},
    {"METER", "Set the power, then let go"},    {"TAP BALL", "Aim straight at a ball"},
    {"SPIN", "Strike the cue ball off centre"},
};

void AddLines(engine::GameObject& column, std::span<const game::KeyHelp> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = kLineTop + kLineStep * static_cast<float>(i);
        engine::GameObject& line = AddElement(column, "Line" + std::to_string(i),
                                              Place::TopLeft(18, y, kColumnSize.x - 36, kCapHeight));
        engine::RoundedPanel& cap =
            AddPanel(line, "Cap", Place::TopLeft(0, 0, kCapWidth, kCapHeight), palette::kWell, 9.0f);
        cap.borderWidth = 1.5f;
        cap.borderColor = palette::kGoldDark;
        cap.raycastTarget = false;
        AddLabel(cap.gameObject(), "Key", Place::Fill(), lines[i].keys, 16.0f, palette::kGold);
        AddLabel(line, "Does",
                 Place::TopLeft(kCapWidth + 14, 0, kColumnSize.x - 36 - kCapWidth - 14, kCapHeight),
                 lines[i].does, 17.0f, palette::kWhite, engine::TextAnchor::MiddleLeft, false);
    }
}

}  // namespace

void AddHelp(engine::GameObject& panel) {
    engine::GameObject& touch =
        AddCard(panel, "TOUCH", Place::Centre({-kHelpColumnX, kColumnsY}, kColumnSize));
    AddLines(touch, kTouchHelp);
    Pop(touch);
    engine::GameObject& keys =
        AddCard(panel, "KEYBOARD", Place::Centre({kHelpColumnX, kColumnsY}, kColumnSize));
    const auto keyHelp = game::DesktopKeysHelp();
    AddLines(keys, keyHelp);
    Pop(keys);
    AddElement(panel, "GroupPC", Place::Centre({0.0f, kColumnsY}, kColumnSize));

    const float toggleY = kColumnsY - kColumnSize.y / 2 - 40.0f;
    engine::Toggle& show =
        AddToggle(panel, "ShowHelpEnabled", Place::Centre({0.0f, toggleY}, {330.0f, 34.0f}),
                  "SHOW HELP BEFORE A GAME", true);
    Pop(show.gameObject());
}

}  // namespace content
