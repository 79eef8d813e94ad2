// The leaderboard's list: a masked scroll area of rows made from a first row, a "you" marker, the
// error text, the row below the list for a player off the board, and the loading indicator.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Prototype.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/online/HighScoresScript.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// Taken from the script rather than set here, so that the rows built below and the script's own
// figure can't drift apart.
constexpr float kBoardRowHeight = game::HighScoresScript::R_H;
constexpr Vec4 kMedalSilver{0.80f, 0.84f, 0.90f, 1.0f};
constexpr Vec4 kMedalBronze{0.80f, 0.50f, 0.25f, 1.0f};

// A band across the top of its parent, `height` tall.
Place BoardTopBand(float height) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, Vec2(0.0f), {0.0f, height}};
}

// A row's rank, name and score; `medal` adds the medal with its sparkle.
void BuildBoardRowParts(engine::GameObject& row, bool medal) {
    // Centred 50 in and 80 wide, the rank takes 10 to 90 from the row's left edge. The medal sits
    // in the same spot, over the number.
    engine::GameObject& rank =
        AddElement(row, "Rank", Place::At({0.0f, 0.5f}, {50.0f, 0.0f}, {80.0f, kBoardRowHeight}));
    AddLabel(rank, "Text", Place::Fill(), "1", 30.0f, palette::kGold);
    if (medal) {
        engine::Image& icon = AddIcon(rank, "Medal", Place::Centre(Vec2(0.0f), Vec2(54.0f)),
                                      engine::Icon::Trophy, palette::kGold);
        // The negative inset lets the sparkle reach 10 past the medal on each side, 74 across for
        // an icon of 54.
        AddElement(icon.gameObject(), "Particle", Place::Fill(-10.0f))
            .AddComponent<engine::UiParticleSystem>();
    }
    AddLabel(row, "Name",
             {{0.0f, 0.0f},
              {0.0f, 1.0f},
              {0.0f, 0.5f},
              {game::HighScoresScript::kNameInset, 0.0f},
              {420.0f, 0.0f}},
             "", 28.0f, palette::kWhite, engine::TextAnchor::MiddleLeft, false);
    AddLabel(row, "Score", Place::At({1.0f, 0.5f}, {-80.0f, 0.0f}, {140.0f, kBoardRowHeight}), "", 30.0f,
             palette::kGold, engine::TextAnchor::MiddleRight);
}

// The builder handed to MakePrototype, so it puts the background on the row object itself. The row
// below the list already has a panel of its own and calls BuildBoardRowParts directly.
void BuildBoardRow(engine::GameObject& row) {
    row.AddComponent<engine::RoundedPanel>().color = game::HighScoresScript::kRowColour;
    BuildBoardRowParts(row, true);
}

void AddBoardList(engine::GameObject& panel) {
    // Fully transparent, but still a raycast target, so that a drag starting between two rows has
    // something to land on.
    engine::Image& area = AddSolid(panel, "ScrollArea", Place::Fill(), Vec4(0.0f));
    area.gameObject().AddComponent<engine::RectMask>();
    engine::GameObject& contents = AddElement(area.gameObject(), "Contents", BoardTopBand(2048.0f));
    auto& scroll = area.gameObject().AddComponent<engine::ScrollView>();
    scroll.content = contents.GetComponent<engine::RectTransform>();
    scroll.wheelStep = kBoardRowHeight;
    engine::MakePrototype(AddElement(contents, "Row0", BoardTopBand(kBoardRowHeight)), BuildBoardRow);
    // A child of the contents, so that it scrolls with the rows. It covers 185 to 275 from the
    // right edge, clear of the score, which ends 150 from it.
    engine::RoundedPanel& you =
        AddPanel(contents, "YouLabel", Place::At({1.0f, 0.5f}, {-230.0f, 0.0f}, {90.0f, 40.0f}),
                 palette::kGold, 20.0f);
    AddLabel(you.gameObject(), "Text", Place::Fill(), "YOU", 22.0f, palette::kNavy);
    you.gameObject().SetActive(false);
}

// Hung by its top edge from the panel's bottom edge, 2 below it, so it lies outside the masked
// area and doesn't scroll. It takes no medal, but its parts have the same names as a list row's.
void AddBoardOutPlace(engine::GameObject& panel) {
    engine::GameObject& outPlace =
        AddElement(panel, "OutPlace",
                   {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, -2.0f}, {0.0f, kBoardRowHeight}});
    engine::RoundedPanel& row =
        AddPanel(outPlace, "Row", Place::Fill(), Vec4(0.96f, 0.76f, 0.29f, 0.30f), 16.0f);
    BuildBoardRowParts(row.gameObject(), false);
    outPlace.SetActive(false);
}

}  // namespace

void AddHighScoresBoard(engine::GameObject& parent) {
    engine::GameObject& panel = AddElement(parent, "Panel", Place::Fill());
    AddBoardList(panel);
    engine::Text& error = AddLabel(
        panel, "ErrorText", Place::Fill(20.0f),
        "THE LEADERBOARD COULD NOT BE LOADED.\nCHECK YOUR CONNECTION AND TRY AGAIN.", 26.0f, palette::kMuted);
    error.gameObject().SetActive(false);
    AddBoardOutPlace(panel);
    // Added to the parent, beside the panel, so that it can show while the whole panel is hidden.
    AddLabel(parent, "LoadingRound", Place::Fill(), "LOADING...", 28.0f, palette::kGold);
}

// The order is the ranking: index 0 is gold, 1 silver and 2 bronze. All three share one trophy
// sprite and differ only in tint. The pointers refer to the library's sprite, so the caller
// doesn't own it.
std::array<game::MedalImage, 3> MedalImages() {
    const engine::Sprite* trophy = &engine::SpriteLibrary::Get().IconSprite(engine::Icon::Trophy);
    return {{{trophy, palette::kGold}, {trophy, kMedalSilver}, {trophy, kMedalBronze}}};
}

}  // namespace content
