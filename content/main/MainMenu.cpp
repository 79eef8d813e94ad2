// The main menu over the table: the four big choices down the middle, the table's look and the
// settings as round buttons at the bottom left, and about, more games and statistics at the bottom
// right. The title banner at the top is its own object, shared with the other menus.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace content {
namespace {

using engine::Vec2;

constexpr Vec2 kMenuButtonSize{400.0f, 66.0f};
constexpr float kMenuButtonStep = 82.0f;

void AddBadge(engine::GameObject& button) {
    engine::Image& badge =
        AddSolid(button, "Badge", Place::At({1.0f, 1.0f}, {-18.0f, -6.0f}, Vec2(34.0f)), palette::kBadgeRed);
    badge.sprite = &engine::SpriteLibrary::Get().Circle();
    badge.raycastTarget = false;
    AddLabel(badge.gameObject(), "Mark", Place::Fill(), "!", 22.0f);
}

void AddMenuButtons(engine::GameObject& menu) {
    engine::GameObject& parent =
        AddElement(menu, "ButtonsParent", Place::Centre({0.0f, -70.0f}, {440.0f, 340.0f}));
    engine::GameObject& contents = AddElement(parent, "Contents", Place::Fill());
    const engine::Icon trophy = engine::Icon::Trophy;
    const engine::Icon play = engine::Icon::Chevron;
    const struct {
        const char* name;
        const char* label;
        ButtonStyle style;
        const engine::Icon* icon;
    } buttons[] = {{"SnookerBtn", "PLAY SNOOKER", ButtonStyle::Primary, &play},
                   {"PracticeBtn", "PRACTICE", ButtonStyle::Secondary, nullptr},
                   {"LeaderboardBtn", "LEADERBOARD", ButtonStyle::Secondary, &trophy},
                   {"RulesBtn", "RULES", ButtonStyle::Quiet, nullptr}};
    float y = 1.5f * kMenuButtonStep;
    for (const auto& b : buttons) {
        AddButton(contents, b.name, Place::Centre({0.0f, y}, kMenuButtonSize), b.label, b.style, b.icon);
        y -= kMenuButtonStep;
    }
    AddBadge(contents.Child("LeaderboardBtn"));
    Pop(parent);
}

// Three rising bars: the statistics.
void AddStatsBars(engine::GameObject& button) {
    const float heights[] = {16.0f, 26.0f, 36.0f};
    for (int i = 0; i < 3; ++i) {
        AddSolid(button, "Bar" + std::to_string(i),
                 {Vec2(0.5f), Vec2(0.5f), {0.5f, 0.0f}, {-13.0f + 13.0f * i, -18.0f}, {9.0f, heights[i]}},
                 palette::kWhite)
            .raycastTarget = false;
    }
}

void AddCornerButtons(engine::GameObject& menu) {
    AddIconButton(menu, "CustomizeBtn", {0.0f, 0.0f}, {90.0f, 96.0f}, engine::Icon::Spin, "CUSTOMIZE");
    AddIconButton(menu, "SettingsBtn", {0.0f, 0.0f}, {200.0f, 96.0f}, engine::Icon::Settings, "SETTINGS");
    AddIconButton(menu, "ExitBtn", {0.0f, 1.0f}, {70.0f, -70.0f}, engine::Icon::Close, "");

    engine::GameObject& icons = AddElement(
        menu, "IconsGroup", {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-30.0f, 40.0f}, {340.0f, 120.0f}});
    // The more-games button, shown only from the third launch on, is the outermost, so the
    // others stay together while it is hidden.
    AddIconButton(icons, "GMGBtn", {0.0f, 0.5f}, {60.0f, 0.0f}, engine::Icon::Star, "MORE GAMES");
    AddGlyphButton(icons, "AboutBtn", {0.5f, 0.5f}, {0.0f, 0.0f}, "i", "ABOUT");
    AddStatsBars(AddRoundButton(icons, "StatsBtn", {1.0f, 0.5f}, {-60.0f, 0.0f}, "STATS").gameObject());
    for (const char* corner : {"CustomizeBtn", "SettingsBtn"})
        Animate(menu.Child(corner), {.animAlpha = true});
    Animate(icons, {.animAlpha = true});
}

}  // namespace

void AddMainMenu(engine::GameObject& root) {
    engine::GameObject& menu = AddPanelObject(root, game::Parda::MainMenu);
    AddMenuButtons(menu);
    AddCornerButtons(menu);
}

void AddGameName(engine::GameObject& root) {
    // Hung by its bottom edge from the top of the screen, so that sliding to its anchor takes it
    // out of sight.
    engine::GameObject& banner = AddElement(
        root, "GameName", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, -158.0f}, {520.0f, 132.0f}});
    engine::RoundedPanel& ribbon = AddPanel(banner, "Ribbon", Place::Fill(), palette::kNavy, 30.0f);
    ribbon.borderWidth = 3.0f;
    ribbon.borderColor = palette::kGold;
    ribbon.raycastTarget = false;
    engine::Text& title = AddLabel(banner, "Title", Place::Centre({0.0f, 14.0f}, {520.0f, 90.0f}), "TAVRIN",
                                   76.0f, palette::kGold);
    title.shadow = engine::TextShadow{{2.0f, -3.0f}, {0.0f, 0.0f, 0.0f, 0.7f}};
    AddLabel(banner, "Subtitle", Place::Centre({0.0f, -40.0f}, {520.0f, 30.0f}), "S N O O K E R", 22.0f,
             palette::kWhite);
    Animate(banner, {.animY = true, .isGameName = true});
}

}  // namespace content
