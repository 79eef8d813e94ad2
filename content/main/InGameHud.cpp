// What the in-game panel shows over the table in every frame: the pause button, the OK button that
// confirms a placed cue ball and the toast; and the message box's text and buttons. The panel has no
// card of its own: the table must stay in view.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/UiPaths.h"

namespace content {
namespace {

using engine::Vec2;

// The toast drops to this far below the top edge.
constexpr float kToastDrop = -120.0f;
constexpr Vec2 kOkButtonSize{220.0f, 70.0f};

// The column of side buttons, the full height of the screen by the edge away from the player's
// hand; the game moves it to the other edge for a left-handed player.
constexpr float kSideColumnWidth = 100.0f;

void AddPauseButton(engine::GameObject& panel) {
    const Place column{
        {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.5f}, {kSideColumnWidth, 0.0f}, {kSideColumnWidth, 0.0f}};
    engine::GameObject& side = AddElement(panel, "LSB", column);
    AddIconButton(side, "PauseBtn", {0.5f, 1.0f}, {0.0f, -70.0f}, engine::Icon::Pause, "");
}

void AddOkButton(engine::GameObject& panel) {
    // Its side follows the player's hand, beside where the meters come in.
    const Place place{{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.5f}, {-160.0f, 90.0f}, kOkButtonSize};
    engine::GameObject& holder = AddElement(panel, "OkBtn", place);
    AddButton(holder, "Btn", Place::Centre({0.0f, 0.0f}, kOkButtonSize), "OK", ButtonStyle::Primary);
}

void AddToast(engine::GameObject& panel) {
    engine::GameObject& parent = AddElement(panel, "NotificationParent", Place::Fill());
    engine::RoundedPanel& toast =
        AddPanel(parent, "Notification", Place::At({0.5f, 1.0f}, {0.0f, kToastDrop}, {400.0f, 90.0f}),
                 palette::kNavy, 22.0f);
    toast.borderWidth = 2.0f;
    toast.borderColor = palette::kGoldDark;
    toast.raycastTarget = false;
    engine::GameObject& object = toast.gameObject();
    object.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    object.AddComponent<engine::LayoutElement>();
    AddLabel(object, "Text", Place::Fill(), "", 28.0f, palette::kWhite).raycastTarget = false;
    object.AddComponent<game::NotificationScript>();
}

}  // namespace

void AddInGameHud(engine::GameObject& panel) {
    AddPauseButton(panel);
    AddOkButton(panel);
    AddToast(panel);
}

void AddMessageBoxContents(engine::GameObject& box) {
    AddLabel(box, "Message", Place::Centre({0.0f, 20.0f}, {760.0f, 240.0f}), "", 28.0f, palette::kWhite,
             engine::TextAnchor::MiddleCenter, false);
    engine::GameObject& buttons = AddElement(box, "Buttons", Place::Centre({0.0f, -170.0f}, {760.0f, 70.0f}));
    AddButton(buttons, "Btn1", Place::Centre({-190.0f, 0.0f}, {300.0f, 62.0f}), "CANCEL", ButtonStyle::Quiet);
    AddButton(buttons, "Btn2", Place::Centre({190.0f, 0.0f}, {300.0f, 62.0f}), "YES", ButtonStyle::Primary);
}

}  // namespace content
