// The panels besides the main menu: each a navy card with a gold-edged title bar that pops in and
// out with the transition, holding the objects the game looks up in it. The table's looks, the
// statistics, rules, help, console, player setup, avatar and cue choices and settings have files of
// their own.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/ui/UiControls.h"
#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/ui/PardaNames.h"
#include "game/ui/RotateObject.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UIAnimatorParticle.h"
#include "game/ui/UIBobAnim.h"

namespace content {
namespace {

using engine::Vec2;
using game::Parda;

constexpr Vec2 kWideButton{360.0f, 62.0f};
// The message box and the loading panel hold little: smaller cards.
constexpr Vec2 kMessageBoxSize{720.0f, 400.0f};
constexpr Vec2 kLoadingSize{440.0f, 300.0f};
// A player's block on the result panel, and how far into its corner the winner's mark stands.
constexpr Vec2 kResultBlockSize{260.0f, 240.0f};
constexpr Vec2 kWinnerMarkInset{28.0f, 28.0f};
constexpr Vec2 kResultAvatarCentre{0.0f, 46.0f};
constexpr float kResultAvatarSize = 96.0f;

struct PanelLook {
    Parda panel;
    const char* title;
    // Left by a back button of its own (the others by their own buttons or the back key).
    bool backButton;
    // Shown over a frame, where the title banner is away: the card stands in the middle.
    bool overTable = false;
    Vec2 cardSize = kCardSize;
};

// What the title bar says on each panel; an empty one leaves the bar to a title the game writes.
constexpr PanelLook kPanelTitles[] = {{Parda::ModeTypeSelect, "", true},
                                      {Parda::EnterName, "", true},
                                      {Parda::SelectAvatar, "", true},
                                      {Parda::About, "ABOUT", true},
                                      {Parda::Settings, "SETTINGS", true},
                                      {Parda::Stats, "STATISTICS", true},
                                      {Parda::Pause, "PAUSED", false, true},
                                      {Parda::GameOver, "", false, true},
                                      {Parda::GameOverSolo, "GAME OVER", false},
                                      {Parda::MessageBox, "PLEASE CONFIRM", false, false, kMessageBoxSize},
                                      {Parda::Help, "HELP", true},
                                      {Parda::Rules, "RULES", true},
                                      {Parda::HighScores, "LEADERBOARD", true},
                                      {Parda::SelectCue, "", true},
                                      {Parda::RateGameMsg, "RATE THE GAME", false},
                                      {Parda::Loading, "LOADING", false, false, kLoadingSize},
                                      {Parda::Console, "CONSOLE", false}};

// The card with its title bar; the message box's card is its "Box".
engine::GameObject& AddCard(engine::GameObject& panel, const char* title, const std::string& name = "Card",
                            Vec2 size = kCardSize) {
    engine::RoundedPanel& card =
        AddPanel(panel, name, Place::Centre(kCardCentre, size), palette::kNavy, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = palette::kGoldDark;
    engine::GameObject& cardObject = card.gameObject();
    engine::RoundedPanel& bar =
        AddPanel(cardObject, "TitleBar",
                 {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -3.0f}, {-6.0f, kTitleBarHeight}},
                 palette::kGreen, 24.0f);
    bar.shadowSize = 0.0f;
    AddLabel(bar.gameObject(), "Title", Place::Fill(), title, 34.0f, palette::kGold).shadow =
        engine::TextShadow{};
    Pop(cardObject);
    return cardObject;
}

// A button whose caption the game writes: its text is "Text".
engine::Button& AddCaptionedButton(engine::GameObject& parent, const std::string& name, const Place& place,
                                   ButtonStyle style) {
    engine::Button& button = AddButton(parent, name, place, "", style);
    const engine::Vec4 ink = style == ButtonStyle::Primary ? palette::kNavy : palette::kWhite;
    AddLabel(button.gameObject(), "Text", Place::Fill(), "", place.size.y * 0.40f, ink);
    return button;
}

// The message, and the two buttons whose captions each box sets.
void AddMessageBoxContents(engine::GameObject& box) {
    AddLabel(box, "Message", Place::Centre({0.0f, 10.0f}, {660.0f, 170.0f}), "", 28.0f, palette::kWhite,
             engine::TextAnchor::MiddleCenter, false)
        .horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    engine::GameObject& buttons = AddElement(box, "Buttons", Place::Centre({0.0f, -125.0f}, {640.0f, 70.0f}));
    AddCaptionedButton(buttons, "Btn1", Place::Centre({-160.0f, 0.0f}, {280.0f, 62.0f}), ButtonStyle::Quiet);
    AddCaptionedButton(buttons, "Btn2", Place::Centre({160.0f, 0.0f}, {280.0f, 62.0f}), ButtonStyle::Primary);
}

void AddModeTypeSelect(engine::GameObject& panel) {
    engine::GameObject& buttons = AddElement(panel, "ButtonsParent", Place::Fill());
    AddTitleOverBar(buttons, "SNOOKER");
    const struct {
        const char* name;
        const char* label;
        const char* line;
        ButtonStyle style;
        float y;
    } choices[] = {{"1PlayerBtn", "1 PLAYER", "AGAINST THE COMPUTER", ButtonStyle::Primary, 0.0f},
                   {"2PlayerBtn", "2 PLAYERS", "PASS n PLAY ON ONE DEVICE", ButtonStyle::Secondary, -160.0f}};
    for (const auto& c : choices) {
        engine::Button& button =
            AddButton(buttons, c.name, Place::Centre({0.0f, c.y}, {420.0f, 76.0f}), c.label, c.style);
        Pop(button.gameObject());
        AddLabel(buttons, std::string(c.name) + "Line", Place::Centre({0.0f, c.y - 60.0f}, {520.0f, 30.0f}),
                 c.line, 20.0f, palette::kMuted)
            .raycastTarget = false;
    }
}

void AddAbout(engine::GameObject& panel) {
    engine::GameObject& texts =
        AddElement(panel, "TextGroup", Place::Centre({0.0f, -10.0f}, {600.0f, 240.0f}));
    engine::Text& version =
        AddLabel(texts, "Version", Place::Centre({0.0f, 70.0f}, {300.0f, 40.0f}), "", 24.0f, palette::kMuted);
    version.raycastTarget = true;
    version.gameObject().AddComponent<engine::Button>().targetGraphic = &version;
    AddButton(texts, "KVWebsite", Place::Centre({0.0f, 10.0f}, kWideButton), "WEBSITE", ButtonStyle::Quiet);
    AddButton(texts, "PrivacyPolicy", Place::Centre({0.0f, -62.0f}, kWideButton), "PRIVACY POLICY",
              ButtonStyle::Quiet);
    AddButton(panel, "RateThisGame", Place::Centre({0.0f, -150.0f}, kWideButton), "RATE THIS GAME",
              ButtonStyle::Primary);
    AddGlyphButton(panel, "FacebookBtn", Vec2(0.5f), {-120.0f, -238.0f}, "f", "");
    AddGlyphButton(panel, "TwitterBtn", Vec2(0.5f), {0.0f, -238.0f}, "t", "");
    AddIconButton(panel, "YouTubeBtn", Vec2(0.5f), {120.0f, -238.0f}, engine::Icon::Chevron, "");
}

// The state of play in a sunk well on the left, the four main choices on the right, and the
// lesser ones as captioned round buttons along the bottom.
void AddPause(engine::GameObject& panel) {
    engine::RoundedPanel& stats =
        AddPanel(panel, "StatsBG", Place::Centre({-200.0f, -70.0f}, {380.0f, 250.0f}), palette::kWell, 20.0f);
    stats.shadowSize = 0.0f;
    stats.raycastTarget = false;
    engine::Text& text = AddLabel(stats.gameObject(), "Text", Place::Fill(Vec2(24.0f, 18.0f)), "", 27.0f,
                                  palette::kWhite, engine::TextAnchor::MiddleLeft, false);
    text.raycastTarget = false;
    text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    Pop(stats.gameObject());
    engine::GameObject& buttons =
        AddElement(panel, "ButtonsParent", Place::Centre({210.0f, -70.0f}, {340.0f, 260.0f}));
    const char* names[] = {"ResumeBtn", "RestartBtn", "SettingsBtn", "QuitBtn"};
    const char* labels[] = {"RESUME", "RESTART", "SETTINGS", "QUIT"};
    for (int i = 0; i < 4; ++i) {
        AddButton(buttons, names[i], Place::Centre({0.0f, 96.0f - 64.0f * i}, {320.0f, 54.0f}), labels[i],
                  i == 0 ? ButtonStyle::Primary : ButtonStyle::Quiet);
    }
    Pop(buttons);
    // Each shows an icon, or a glyph where there is none that says it.
    const struct {
        const char* name;
        engine::Icon icon;
        const char* glyph;
        const char* caption;
    } corners[] = {{"SelectCueBtn", engine::Icon::Spin, nullptr, "CUE"},
                   {"CustomizeBtn", engine::Icon::Star, nullptr, "TABLE"},
                   {"RulesBtn", engine::Icon::Check, nullptr, "RULES"},
                   {"HelpBtn", engine::Icon::Check, "?", "HELP"},
                   {"ConcedeBtn", engine::Icon::Close, nullptr, "CONCEDE"}};
    float x = -280.0f;
    for (const auto& c : corners) {
        const Vec2 at{x, -250.0f};
        engine::Button& button = c.glyph ? AddGlyphButton(panel, c.name, Vec2(0.5f), at, c.glyph, c.caption)
                                         : AddIconButton(panel, c.name, Vec2(0.5f), at, c.icon, c.caption);
        button.transform().localScale = engine::Vec3(0.78f, 0.78f, 1.0f);
        Animate(button.gameObject(), {.animAlpha = true});
        x += 140.0f;
    }
}

// One player's block on the result panel: an avatar disc, the name and the points under it.
void AddResultBlock(engine::GameObject& group, int player) {
    const float side = player == 0 ? -1.0f : 1.0f;
    engine::RoundedPanel& block =
        AddPanel(group, std::to_string(player), Place::Centre({side * 235.0f, 0.0f}, kResultBlockSize),
                 palette::kNavyLight, 22.0f);
    block.raycastTarget = false;
    engine::GameObject& object = block.gameObject();
    // The picture, which the game puts in, in a ring of the player's colour as on the scoreboard.
    engine::Image& ring =
        AddSolid(object, "AvatarRing", Place::Centre(kResultAvatarCentre, Vec2(kResultAvatarSize + 8.0f)),
                 player == 0 ? palette::kGold : palette::kSky);
    ring.sprite = &engine::SpriteLibrary::Get().Circle();
    ring.raycastTarget = false;
    AddSolid(object, "Avatar", Place::Centre(kResultAvatarCentre, Vec2(kResultAvatarSize)), palette::kWhite)
        .raycastTarget = false;
    AddLabel(object, "Text", Place::Centre({0.0f, -30.0f}, {240.0f, 40.0f}), "", 28.0f, palette::kWhite);
    AddLabel(object, "ScoreText", Place::Centre({0.0f, -78.0f}, {240.0f, 40.0f}), "", 30.0f, palette::kGold);
}

// The winner's mark: a trophy on the corner of the winner's block, and confetti tossed up from
// the block's top edge to flutter down over it, low enough to leave the title clear.
void AddWinnerMark(engine::GameObject& block) {
    engine::GameObject& mark =
        AddElement(block, "WinnerParent", Place::At({1.0f, 1.0f}, -kWinnerMarkInset, Vec2(70.0f)));
    // The cup pulses gently; the confetti beside it keeps its own size.
    engine::GameObject& cup = AddElement(mark, "Cup", Place::Fill());
    cup.AddComponent<game::UIBobAnim>(game::UIBobSettings{.animScale = true}).scaleAmount = 0.08f;
    engine::Image& disc = AddSolid(cup, "Badge", Place::Fill(), palette::kGold);
    disc.sprite = &engine::SpriteLibrary::Get().Circle();
    disc.raycastTarget = false;
    AddIcon(cup, "Trophy", Place::Fill(14.0f), engine::Icon::Trophy, palette::kNavy).raycastTarget = false;
    engine::UiParticleSettings confetti = engine::UiParticleSettings::Confetti();
    confetti.speedMin = 120.0f;
    confetti.speedMax = 260.0f;
    confetti.spread = 40.0f;
    // Across the block's width, a little below its top edge.
    const Vec2 overBlock{kWinnerMarkInset.x - kResultBlockSize.x / 2, kWinnerMarkInset.y - 40.0f};
    engine::GameObject& parent =
        AddElement(mark, "ParticleParent", Place::Centre(overBlock, {kResultBlockSize.x - 40.0f, 10.0f}));
    parent.AddComponent<engine::UiParticleSystem>(confetti).raycastTarget = false;
    parent.AddComponent<game::UIAnimatorParticle>();
}

void AddGameOver(engine::GameObject& panel) {
    AddTitleOverBar(panel, "Game Complete");
    engine::GameObject& bg = AddElement(panel, "BG", Place::Centre({0.0f, -40.0f}, {780.0f, 250.0f}));
    engine::GameObject& group = AddElement(bg, "Group", Place::Fill());
    for (int player = 0; player < 2; ++player) AddResultBlock(group, player);
    AddWinnerMark(group.Child("0"));
    engine::GameObject& vs = AddElement(group, "VsText", Place::Centre(Vec2(0.0f), {180.0f, 140.0f}));
    AddLabel(vs, "Vs", Place::Centre({0.0f, 24.0f}, {180.0f, 60.0f}), "VS", 44.0f, palette::kMuted);
    AddLabel(vs, "RackText", Place::Centre({0.0f, -34.0f}, {180.0f, 44.0f}), "", 34.0f, palette::kGold);
    Pop(bg);
    engine::Button& again = AddCaptionedButton(
        panel, "PlayAgainBtn", Place::Centre({-170.0f, -245.0f}, {300.0f, 64.0f}), ButtonStyle::Primary);
    const Place icon = Place::At({0.0f, 0.5f}, {40.0f, 0.0f}, Vec2(34.0f));
    AddIcon(again.gameObject(), "ImageAgain", icon, engine::Icon::Spin, palette::kNavy);
    AddIcon(again.gameObject(), "ImageNext", icon, engine::Icon::Chevron, palette::kNavy);
    engine::Button& menu = AddCaptionedButton(
        panel, "MainMenuBtn", Place::Centre({170.0f, -245.0f}, {300.0f, 64.0f}), ButtonStyle::Quiet);
    Pop(again.gameObject());
    Pop(menu.gameObject());
}

// A gold arc turning in a ring, in the card under its title.
void AddLoadingSpinner(engine::GameObject& panel) {
    const float underTitle = kCardCentre.y - kTitleBarHeight / 2;
    engine::Image& arc =
        AddFilled(panel, "Spinner", Place::Centre({0.0f, underTitle}, Vec2(110.0f)),
                  engine::FillMethod::Radial360, 0.7f, palette::kGold, &engine::SpriteLibrary::Get().Ring());
    arc.gameObject().AddComponent<game::RotateObject>(engine::Vec3(0.0f, 0.0f, -300.0f), false);
}

void AddHighScores(engine::GameObject& panel) {
    AddHighScoresBoard(
        AddElement(panel, "HighScoresParent", Place::Centre({0.0f, -100.0f}, {780.0f, 360.0f})));
}

// The objects the game looks up on each panel, beyond its card.
void AddContents(engine::GameObject& panel, Parda value) {
    switch (value) {
        case Parda::ModeTypeSelect:
            return AddModeTypeSelect(panel);
        case Parda::About:
            return AddAbout(panel);
        case Parda::EnterName:
            return AddEnterName(panel);
        case Parda::Help:
            return AddHelp(panel);
        case Parda::Stats:
            return AddStats(panel);
        case Parda::Rules:
            return AddRules(panel);
        case Parda::Console:
            return AddConsole(panel);
        case Parda::Pause:
            return AddPause(panel);
        case Parda::HighScores:
            return AddHighScores(panel);
        case Parda::Loading:
            return AddLoadingSpinner(panel);
        case Parda::Settings:
            return AddSettings(panel);
        case Parda::SelectAvatar:
            return AddSelectAvatar(panel);
        case Parda::SelectCue:
            return AddSelectCue(panel);
        case Parda::GameOver:
            return AddGameOver(panel);
        case Parda::MessageBox:
            return AddMessageBoxContents(panel.Child("Box"));
        case Parda::RateGameMsg:
            return AddRateGameContents(panel.Child("Box"));
        default:
            return;
    }
}

}  // namespace

engine::Text& AddTitleOverBar(engine::GameObject& parent, const std::string& text) {
    engine::Text& title = AddLabel(parent, "Title", Place::Centre(kTitleCentre, {600.0f, kTitleBarHeight}),
                                   text, 34.0f, palette::kGold);
    title.shadow = engine::TextShadow{};
    Pop(title.gameObject());
    return title;
}

void AddBackButton(engine::GameObject& panel) {
    engine::Button& back =
        AddIconButton(panel, "BackBtn", Vec2(0.5f), kBackButtonCentre, engine::Icon::Back, "");
    back.transform().localScale = engine::Vec3(0.72f, 0.72f, 1.0f);
    Animate(back.gameObject(), {.animAlpha = true});
}

engine::GameObject& AddPanelObject(engine::GameObject& root, Parda panel) {
    engine::GameObject& object =
        AddElement(root, std::string(game::kPardaNames[game::SlotOf(panel)]), Place::Fill());
    object.AddComponent<engine::CanvasGroup>();
    return object;
}

void Animate(engine::GameObject& element, const game::UIAnimatorSettings& settings) {
    if (settings.animAlpha && !element.GetComponent<engine::CanvasGroup>())
        element.AddComponent<engine::CanvasGroup>();
    element.AddComponent<game::UIAnimator>(settings);
}

void Pop(engine::GameObject& element) {
    Animate(element, {.animScaleX = true, .animScaleY = true, .animAlpha = true});
}

void AddPanels(engine::GameObject& root) {
    for (const PanelLook& look : kPanelTitles) {
        engine::GameObject& panel = AddPanelObject(root, look.panel);
        if (look.overTable) panel.GetComponent<engine::RectTransform>()->anchoredPosition.y = -kCardCentre.y;
        AddCard(panel, look.title,
                (look.panel == Parda::MessageBox || look.panel == Parda::RateGameMsg) ? "Box" : "Card",
                look.cardSize);
        AddContents(panel, look.panel);
        if (look.backButton) AddBackButton(panel);
    }
    AddCustomize(AddPanelObject(root, Parda::Customize));
    engine::GameObject& inGame = AddPanelObject(root, Parda::InGame);
    AddInGameHud(inGame);
    AddSpinControl(inGame);
    AddPowerMeters(inGame);
}

void AddOverlays(engine::GameObject& root) {
    engine::GameObject& touch =
        AddElement(root, "TouchParticle", Place::At(Vec2(0.0f), Vec2(0.0f), Vec2(10.0f)));
    engine::UiParticleSettings sparkle = engine::UiParticleSettings::Sparkle();
    sparkle.playOnEnable = false;
    auto& particles = AddElement(touch, "ParticleStarLoop", Place::Centre(Vec2(0.0f), Vec2(10.0f)))
                          .AddComponent<engine::UiParticleSystem>(sparkle);
    particles.raycastTarget = false;
    AddKeyboard(root);
}

}  // namespace content
