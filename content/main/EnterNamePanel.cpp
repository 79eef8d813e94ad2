// The options screen: on the left each player's avatar, name and cue, on the right the game's
// options, each a slider with the choice written beside it, and the start below them.
#include <string>
#include <vector>

#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/ui/SliderValueText.h"
#include "content/ui/UiControls.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/ui/SetupPaths.h"
#include "game/ui/UiPaths.h"

namespace content {
namespace {

using engine::Vec2;

// Half the distance between the two columns: the players are centred at -205 and the options at
// 205. Each column is 380 wide, so the pair leaves 30 free down the middle, from -15 to 15, and
// widening either eats into that gap.
constexpr float kColumnX = 205.0f;
constexpr Vec2 kPlayerRow{380.0f, 116.0f};
// Both names stand clear of the keyboard when it is up.
constexpr float kFirstRowY = 44.0f;
// Six more than a row's height, so the second row, centred at 44 - 122 = -78, leaves a gap of 6
// under the first.
constexpr float kRowPitch = 122.0f;
constexpr Vec2 kNameField{246.0f, 50.0f};
constexpr Vec2 kOptionsSize{380.0f, 272.0f};
constexpr float kOptionRowHeight = 66.0f;

// The avatar as a round picture in a gold ring; the game puts the picture in.
void AddAvatarButton(engine::GameObject& row, int player) {
    // The ring is 8 wider than the picture, which leaves 4 of gold showing all round. It is added
    // first so that the picture lies over it; the other way round the gold disc would cover the
    // picture.
    engine::GameObject& ring =
        AddElement(row, "AvatarRing", Place::Centre({-128.0f, 0.0f}, Vec2(kAvatarSize + 8)));
    engine::Image& gold = AddSolid(ring, "Gold", Place::Fill(), palette::kGold);
    gold.sprite = &engine::SpriteLibrary::Get().Circle();
    gold.raycastTarget = false;
    engine::Image& picture =
        AddSolid(row, "AvatarBtn", Place::Centre({-128.0f, 0.0f}, Vec2(kAvatarSize)), palette::kWhite);
    auto& button = picture.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &picture;
    // Placed from the picture, not from the row: 178 to the right of the picture's centre at -128
    // is 50 in the row, which puts the caption just above the name field. Moving the avatar moves
    // the caption with it.
    AddLabel(picture.gameObject(), "Title", Place::Centre({178.0f, 48.0f}, {246.0f, 26.0f}),
             player == 0 ? "PLAYER 1" : "PLAYER 2", 18.0f, palette::kGold, engine::TextAnchor::MiddleLeft);
    engine::Image& badge =
        AddIcon(picture.gameObject(), "Change", Place::At({1.0f, 0.0f}, {-14.0f, 14.0f}, Vec2(30.0f)),
                engine::Icon::Settings, palette::kGold);
    badge.raycastTarget = false;
}

// The name as a field: a sunk well the keyboard types into, with a coral mark while it is empty.
void AddNameButton(engine::GameObject& row) {
    engine::RoundedPanel& well =
        AddPanel(row, "NameBtn", Place::Centre({52.0f, 10.0f}, kNameField), palette::kWell, 12.0f);
    well.shadowSize = 0.0f;
    well.borderWidth = 2.0f;
    well.borderColor = engine::Vec4(palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.6f);
    auto& button = well.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &well;
    AddLabel(well.gameObject(), "Text", Place::Fill(Vec2(16.0f, 0.0f)), "", 24.0f, palette::kWhite,
             engine::TextAnchor::MiddleLeft);
    engine::GameObject& error =
        AddElement(well.gameObject(), "Error", Place::At({1.0f, 0.5f}, {-22.0f, 0.0f}, Vec2(26.0f)));
    engine::Image& dot = AddSolid(error, "Dot", Place::Fill(), palette::kCoral);
    dot.sprite = &engine::SpriteLibrary::Get().Circle();
    dot.raycastTarget = false;
    AddLabel(error, "Mark", Place::Fill(), "!", 18.0f, palette::kNavy);
}

void AddPlayer(engine::GameObject& panel, int player) {
    // The row's name carries the player's index from 0 while the caption counts from 1, so
    // "Player1" is the row headed PLAYER 2.
    engine::GameObject& row = AddElement(
        panel, "Player" + std::to_string(player),
        Place::Centre({-kColumnX, kFirstRowY - kRowPitch * static_cast<float>(player)}, kPlayerRow));
    engine::RoundedPanel& back = AddPanel(row, "BG", Place::Fill(), palette::kNavyLight, 20.0f);
    back.shadowSize = 0.0f;
    back.raycastTarget = false;
    AddAvatarButton(row, player);
    AddNameButton(row);
    const engine::Icon cue = engine::Icon::Chevron;
    AddButton(row, "CueBtn", Place::Centre({52.0f, -38.0f}, {kNameField.x, 34.0f}), "CHOOSE CUE",
              ButtonStyle::Quiet, &cue);
    Pop(row);
}

// One option: its caption on the left, the choice in gold on the right, the slider under them.
void AddOptionSlider(engine::GameObject& group, const std::string& name, const std::string& sliderName,
                     float y, const std::string& caption, std::vector<std::string> labels) {
    engine::GameObject& row =
        AddElement(group, name, Place::Centre({0.0f, y}, {kOptionsSize.x - 48.0f, kOptionRowHeight}));
    AddLabel(row, "Caption", Place::TopLeft(0, 0, 200, 28), caption, 18.0f, palette::kMuted,
             engine::TextAnchor::MiddleLeft);
    // The boxes of the caption and the choice overlap from 130 to 200 across the row. Only their
    // opposite alignment keeps the texts apart, so a long caption needs short choices.
    engine::Text& value = AddLabel(row, "Value", Place::TopLeft(130, 0, kOptionsSize.x - 178, 28), "", 20.0f,
                                   palette::kGold, engine::TextAnchor::MiddleRight);
    // The slider's positions are the indexes of the labels: four labels give the whole values 0 to
    // 3. There must be at least one label, since size() is unsigned and an empty list would wrap
    // round to a huge maximum. The count has to be taken here, before the labels are moved away
    // below.
    const float last = static_cast<float>(labels.size() - 1);
    engine::Slider& slider = AddSlider(row, sliderName, Place::TopLeft(0, 30, kOptionsSize.x - 48, 34),
                                       {.maxValue = last, .wholeNumbers = true});
    row.AddComponent<SliderValueText>(slider, value, std::move(labels));
}

void AddOptions(engine::GameObject& panel) {
    // The height of -34 lines the card's top edge up with the first player's row: -34 + 136 and 44
    // + 58 both come to 102.
    engine::RoundedPanel& card = AddPanel(
        panel, "OptionsGroup", Place::Centre({kColumnX, -34.0f}, kOptionsSize), palette::kCard, 20.0f);
    card.shadowSize = 0.0f;
    card.borderWidth = 1.0f;
    card.borderColor = palette::kCardEdge;
    card.raycastTarget = false;
    AddLabel(card.gameObject(), "Heading", Place::TopLeft(24, 14, 300, 26), "MATCH", 19.0f, palette::kGold,
             engine::TextAnchor::MiddleLeft);
    engine::GameObject& group = AddElement(card.gameObject(), "Group", Place::Fill());
    // The three places, 60, -14 and -88, are 74 apart for rows 66 high, which leaves 8 between
    // them. The top row ends at 93, just under the heading's box at 96, and the lowest at -121 in
    // a card that ends at -136, so a fourth place would need a taller card.
    AddOptionSlider(group, "Snooker", "SnookerRedSlider", 60.0f, "REDS",
                    {"15 REDS", "10 REDS", "6 REDS", "3 REDS"});
    // The match length and the re-spot option are never offered together, so they share a place.
    AddOptionSlider(group, "Common", "RacksSelectSlider", -14.0f, "MATCH LENGTH",
                    {"1 FRAME", "BEST OF 3", "BEST OF 5"});
    AddOptionSlider(group, "SinglePlayer", "AILevelSlider", -88.0f, "COMPUTER", {"EASY", "MEDIUM", "HARD"});
    engine::GameObject& practice = AddElement(
        group, "SnookerPractice", Place::Centre({0.0f, -14.0f}, {kOptionsSize.x - 48.0f, kOptionRowHeight}));
    AddToggle(practice, "ReSpotToggle", Place::Centre({0.0f, 0.0f}, {kOptionsSize.x - 48.0f, 34.0f}),
              "PUT POTTED BALLS BACK", false);
    Pop(card.gameObject());
}

}  // namespace

void AddEnterName(engine::GameObject& panel) {
    AddTitleOverBar(panel, "GAME OPTIONS");
    for (int player = 0; player < 2; ++player) AddPlayer(panel, player);
    AddLabel(panel, "Hint", Place::Centre({-kColumnX, -196.0f}, {380.0f, 48.0f}),
             "TAP A NAME TO TYPE IT, A PICTURE TO CHANGE IT", 16.0f, palette::kMuted,
             engine::TextAnchor::MiddleCenter, false)
        .horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    AddOptions(panel);
    engine::Button& start =
        AddButton(panel, "StartGameBtn", Place::Centre({kColumnX, -258.0f}, {300.0f, 64.0f}), "PLAY",
                  ButtonStyle::Primary);
    Pop(start.gameObject());
    // Placed from the button it belongs to, which stands at 205: 410 to the left of that is -205,
    // the middle of the players' column. It follows the button if that is moved.
    AddLabel(start.gameObject(), "NameError", Place::Centre({-2.0f * kColumnX, 0.0f}, {380.0f, 30.0f}),
             "ENTER A NAME FOR EVERY PLAYER", 19.0f, palette::kCoral);
}

}  // namespace content
