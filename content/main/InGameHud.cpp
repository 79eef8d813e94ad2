// What the in-game panel shows over the table in every frame: the scoreboard along the top edge (the
// two player panels with the ball on between them), the pause button, the OK button that confirms a
// placed cue ball, the toast and the hint line at the bottom. The panel has no card of its own: the table
// must stay in view, so everything hugs the edges and the scoreboard stays inside the narrowest (4:3)
// screen's width.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/ui/NotificationScript.h"
#include "game/ui/UIBlinkingText.h"
#include "game/ui/UiPaths.h"
#include "game/ui/UiState.h"

namespace content {
namespace {

using engine::Vec2;

constexpr Vec2 kOkButtonSize{220.0f, 70.0f};
// The scoreboard: each player's panel either side of the ball on, far enough apart that the one to
// move, grown by 1.3, still clears the ball on, and narrow enough to clear the pause button on 4:3.
constexpr float kScoreboardDrop = -58.0f;
constexpr Vec2 kPlayerPanelSize{250.0f, 72.0f};
// The toast slides in under the scoreboard (the player to move's panel grown by 1.3), dropping
// this far below it; sliding out, it fades before it reaches the scoreboard.
constexpr float kUnderScoreboard = kScoreboardDrop - kPlayerPanelSize.y * 1.3f / 2 - 4.0f;
constexpr float kToastDrop = -36.0f;
constexpr float kPlayerPanelCentreX = 185.0f;
constexpr float kAvatarDiameter = 58.0f;
constexpr float kBallOnDiameter = 34.0f;
constexpr engine::Vec4 kPlayerTints[] = {palette::kGold, palette::kSky};
constexpr const char* kPlayerPanelNames[] = {"P1", "P2"};

engine::Image& AddHudDisc(engine::GameObject& parent, const std::string& name, const Place& place,
                          engine::Vec4 colour) {
    engine::Image& disc = AddSolid(parent, name, place, colour);
    disc.sprite = &engine::SpriteLibrary::Get().Circle();
    disc.raycastTarget = false;
    return disc;
}

// A player's panel: the avatar at the outer end, the name beside it and the frame's points in a
// well at the inner end, nearest the ball on. Player 2's panel is the mirror of player 1's.
void AddPlayerPanel(engine::GameObject& parent, int player) {
    const float side = player == 0 ? -1.0f : 1.0f;
    engine::GameObject& holder =
        AddElement(parent, kPlayerPanelNames[player],
                   Place::Centre({side * kPlayerPanelCentreX, 0.0f}, kPlayerPanelSize));
    engine::GameObject& scaled = AddElement(holder, "ScaleParent", Place::Fill());
    engine::RoundedPanel& plate = AddPanel(scaled, "Plate", Place::Fill(), palette::kNavy, 36.0f);
    plate.borderWidth = 2.0f;
    plate.borderColor = palette::kGoldDark;
    plate.raycastTarget = false;
    const float outer = kPlayerPanelSize.x / 2 - kAvatarDiameter / 2 - 7.0f;
    // The player's colour rings the picture, which the game puts in, so the two panels are told apart
    // at a glance even with look-alike avatars.
    const Vec2 avatarCentre{side * outer, 0.0f};
    AddHudDisc(scaled, "AvatarRing", Place::Centre(avatarCentre, Vec2(kAvatarDiameter + 6.0f)),
               kPlayerTints[player]);
    AddHudDisc(scaled, "Avatar", Place::Centre(avatarCentre, Vec2(kAvatarDiameter)), palette::kWhite);
    const engine::TextAnchor towardsAvatar =
        player == 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    // Between the avatar's edge and the points' well, a little clear of each.
    AddLabel(scaled, "Name", Place::Centre({-side * 2.0f, 0.0f}, {96.0f, 40.0f}), "", 22.0f, palette::kWhite,
             towardsAvatar)
        .raycastTarget = false;
    engine::RoundedPanel& well = AddPanel(
        scaled, "ScoreWell", Place::Centre({-side * 86.0f, 0.0f}, {64.0f, 52.0f}), palette::kWell, 14.0f);
    well.shadowSize = 0.0f;
    well.raycastTarget = false;
    AddLabel(scaled, "Score", Place::Centre({-side * 86.0f, 0.0f}, {64.0f, 52.0f}), "0", 30.0f,
             palette::kGold);
}

// The marker of the player to move, a bright dot at the avatar's lower inner edge; the game moves
// it from avatar to avatar.
void AddTurnIndicator(engine::GameObject& avatar) {
    engine::Image& ring =
        AddHudDisc(avatar, "TurnIndicator", Place::Centre({22.0f, -22.0f}, Vec2(20.0f)), palette::kNavy);
    AddHudDisc(ring.gameObject(), "Dot", Place::Fill(3.0f), palette::kMint);
}

Place OnScoreboard(Vec2 size) { return Place::At({0.5f, 1.0f}, {0.0f, kScoreboardDrop}, size); }

void AddBallOn(engine::GameObject& panel) {
    engine::GameObject& display = AddElement(panel, "GuiBallDisplay", OnScoreboard(Vec2(60.0f)));
    engine::Image& ball =
        AddHudDisc(display, "Image", Place::Centre(Vec2(0.0f), Vec2(kBallOnDiameter)), palette::kWhite);
    AddHudDisc(ball.gameObject(), "Shine", Place::Centre({-6.0f, 6.0f}, Vec2(9.0f)),
               {1.0f, 1.0f, 1.0f, 0.55f});
    AddHudDisc(ball.gameObject(), "2ndNext", Place::Centre({20.0f, -16.0f}, Vec2(18.0f)), palette::kWhite);
}

void AddScoreboard(engine::GameObject& panel) {
    engine::GameObject& players = AddElement(panel, "PlayersParent", OnScoreboard({620.0f, 90.0f}));
    for (int player = 0; player < 2; ++player) AddPlayerPanel(players, player);
    AddTurnIndicator(players.Child("P1").Child("ScaleParent").Child("Avatar"));
    AddBallOn(panel);
}

void AddBottomHint(engine::GameObject& panel) {
    engine::Text& hint =
        AddLabel(panel, "BottomBlinkingText", Place::At({0.5f, 0.0f}, {0.0f, 36.0f}, {900.0f, 40.0f}), "",
                 26.0f, palette::kGold);
    hint.raycastTarget = false;
    hint.shadow = engine::TextShadow{};
    hint.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    hint.gameObject().AddComponent<game::UIBlinkingText>();
}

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
    engine::GameObject& parent =
        AddElement(panel, "NotificationParent",
                   {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kUnderScoreboard}, {}});
    // Hung by its top edge, so that it grows downward as its text is laid out.
    engine::RoundedPanel& toast =
        AddPanel(parent, "Notification",
                 {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kToastDrop}, {400.0f, 90.0f}},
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
    AddScoreboard(panel);
    AddPauseButton(panel);
    AddOkButton(panel);
    AddBottomHint(panel);
    AddToast(panel);
}

std::array<engine::Vec4, game::UiState::kBallIconCount> BallIconTints() {
    std::array<engine::Vec4, game::UiState::kBallIconCount> tints{};
    tints.fill(palette::kWhite);
    const engine::Vec4 balls[] = {{0.80f, 0.06f, 0.07f, 1.0f}, {0.98f, 0.84f, 0.10f, 1.0f},
                                  {0.05f, 0.55f, 0.24f, 1.0f}, {0.50f, 0.29f, 0.12f, 1.0f},
                                  {0.10f, 0.33f, 0.85f, 1.0f}, {0.98f, 0.50f, 0.66f, 1.0f},
                                  {0.07f, 0.07f, 0.08f, 1.0f}, palette::kGold};
    std::copy(std::begin(balls), std::end(balls), tints.begin() + game::UiState::kRedBallIcon);
    return tints;
}

}  // namespace content
