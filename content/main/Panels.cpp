// The panels besides the main menu. Each stands as a card with a title bar for now, holding the
// objects the game already looks up in it (buttons, groups, texts) where they will stay; the
// screens that fill them in lay out the rest.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "game/ui/PardaNames.h"

namespace content {
namespace {

using engine::Vec2;
using game::Parda;

// Below the title banner, which stays on some panels.
constexpr Vec2 kCardCentre{0.0f, -70.0f};
constexpr Vec2 kCardSize{860.0f, 500.0f};
constexpr float kTitleBarHeight = 76.0f;
// Where the title bar's middle and its back button stand, from the panel's centre.
constexpr Vec2 kTitleCentre{kCardCentre.x, kCardCentre.y + kCardSize.y / 2 - kTitleBarHeight / 2};
constexpr Vec2 kBackButtonCentre{kCardCentre.x - kCardSize.x / 2 + 60.0f, kTitleCentre.y};
constexpr Vec2 kWideButton{360.0f, 62.0f};

struct PanelLook {
    Parda panel;
    const char* title;
};

// What the title bar says on each panel.
constexpr PanelLook kPanelTitles[] = {{Parda::Customize, "CUSTOMIZE"},
                                      {Parda::ModeTypeSelect, ""},
                                      {Parda::EnterName, "PLAYERS"},
                                      {Parda::SelectAvatar, "AVATAR"},
                                      {Parda::About, "ABOUT"},
                                      {Parda::Settings, "SETTINGS"},
                                      {Parda::Stats, "STATISTICS"},
                                      {Parda::Pause, "PAUSED"},
                                      {Parda::GameOver, "GAME OVER"},
                                      {Parda::GameOverSolo, "GAME OVER"},
                                      {Parda::MessageBox, "MESSAGE"},
                                      {Parda::Help, "HELP"},
                                      {Parda::Rules, "RULES"},
                                      {Parda::HighScores, "LEADERBOARD"},
                                      {Parda::SelectCue, "CHOOSE YOUR CUE"},
                                      {Parda::RateGameMsg, "RATE THE GAME"},
                                      {Parda::Loading, "LOADING"},
                                      {Parda::Console, "CONSOLE"}};

// The card with its title bar; the message box's card is its "Box".
engine::GameObject& AddCard(engine::GameObject& panel, const char* title, const std::string& name = "Card") {
    engine::RoundedPanel& card =
        AddPanel(panel, name, Place::Centre(kCardCentre, kCardSize), palette::kNavy, 28.0f);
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
    return cardObject;
}

void AddBackButton(engine::GameObject& panel) {
    AddIconButton(panel, "BackBtn", Vec2(0.5f), kBackButtonCentre, engine::Icon::Back, "")
        .transform()
        .localScale = engine::Vec3(0.72f, 0.72f, 1.0f);
}

void AddModeTypeSelect(engine::GameObject& panel) {
    engine::GameObject& buttons = AddElement(panel, "ButtonsParent", Place::Fill());
    AddLabel(buttons, "Title", Place::Centre(kTitleCentre, {600.0f, kTitleBarHeight}), "SNOOKER", 34.0f,
             palette::kGold)
        .shadow = engine::TextShadow{};
    AddButton(buttons, "1PlayerBtn", Place::Centre({0.0f, -30.0f}, kWideButton), "1 PLAYER",
              ButtonStyle::Primary);
    AddButton(buttons, "2PlayerBtn", Place::Centre({0.0f, -120.0f}, kWideButton), "2 PLAYERS",
              ButtonStyle::Secondary);
    AddBackButton(panel);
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
    AddBackButton(panel);
}

void AddShowHelpToggle(engine::GameObject& panel) {
    engine::GameObject& row =
        AddElement(panel, "ShowHelpEnabled", Place::Centre({0.0f, -200.0f}, {360.0f, 52.0f}));
    engine::RoundedPanel& box =
        AddPanel(row, "Box", Place::At({0.0f, 0.5f}, {26.0f, 0.0f}, Vec2(52.0f)), palette::kNavyLight, 10.0f);
    box.shadowSize = 0.0f;
    box.borderWidth = 3.0f;
    box.borderColor = palette::kGold;
    engine::Image& check =
        AddIcon(box.gameObject(), "Checkmark", Place::Fill(8.0f), engine::Icon::Check, palette::kGold);
    AddLabel(row, "Label", {{0.0f, 0.0f}, {1.0f, 1.0f}, Vec2(0.5f), {40.0f, 0.0f}, {-80.0f, 0.0f}},
             "SHOW HELP BEFORE A GAME", 22.0f, palette::kWhite, engine::TextAnchor::MiddleLeft);
    auto& toggle = row.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &box;
    toggle.graphic = &check;
}

void AddHelp(engine::GameObject& panel) {
    engine::GameObject& pc = AddElement(panel, "GroupPC", Place::Centre({0.0f, -10.0f}, {700.0f, 160.0f}));
    AddLabel(pc, "Text", Place::Fill(), "Drag to aim. Scroll the wheel to zoom.", 24.0f, palette::kWhite,
             engine::TextAnchor::MiddleCenter, false);
    AddShowHelpToggle(panel);
    AddBackButton(panel);
}

void AddPause(engine::GameObject& panel) {
    engine::GameObject& buttons =
        AddElement(panel, "ButtonsParent", Place::Centre({0.0f, -40.0f}, {400.0f, 290.0f}));
    const char* names[] = {"ResumeBtn", "RestartBtn", "SettingsBtn", "QuitBtn"};
    const char* labels[] = {"RESUME", "RESTART", "SETTINGS", "QUIT"};
    for (int i = 0; i < 4; ++i) {
        AddButton(buttons, names[i], Place::Centre({0.0f, 105.0f - 70.0f * i}, kWideButton), labels[i],
                  i == 0 ? ButtonStyle::Primary : ButtonStyle::Quiet);
    }
    const struct {
        const char* name;
        engine::Icon icon;
    } corners[] = {{"SelectCueBtn", engine::Icon::Spin},
                   {"CustomizeBtn", engine::Icon::Star},
                   {"RulesBtn", engine::Icon::Check},
                   {"HelpBtn", engine::Icon::Camera},
                   {"ConcedeBtn", engine::Icon::Close}};
    float x = -240.0f;
    for (const auto& c : corners) {
        AddIconButton(panel, c.name, Vec2(0.5f), {x, -240.0f}, c.icon, "").transform().localScale =
            engine::Vec3(0.75f, 0.75f, 1.0f);
        x += 120.0f;
    }
}

// Each player's name on a button of its own, and the start button with its missing-name mark.
void AddEnterName(engine::GameObject& panel) {
    for (int player = 0; player < 2; ++player) {
        engine::GameObject& row = AddElement(panel, "Player" + std::to_string(player),
                                             Place::Centre({0.0f, 90.0f - 100.0f * player}, {560.0f, 70.0f}));
        engine::Button& name =
            AddButton(row, "NameBtn", Place::Centre(Vec2(0.0f), {560.0f, 70.0f}), "", ButtonStyle::Quiet);
        AddLabel(name.gameObject(), "Text", Place::Fill(Vec2(36.0f, 0.0f)), "", 28.0f, palette::kWhite,
                 engine::TextAnchor::MiddleLeft);
    }
    engine::Button& start = AddButton(panel, "StartGameBtn", Place::Centre({0.0f, -180.0f}, kWideButton),
                                      "PLAY", ButtonStyle::Primary);
    AddLabel(start.gameObject(), "NameError", Place::At({0.5f, 1.0f}, {0.0f, 24.0f}, {560.0f, 30.0f}),
             "ENTER A NAME FOR EVERY PLAYER", 20.0f, palette::kCoral);
    AddBackButton(panel);
}

void AddHighScores(engine::GameObject& panel) {
    AddElement(panel, "HighScoresParent", Place::Centre({0.0f, -100.0f}, {780.0f, 360.0f}));
    AddBackButton(panel);
}

void AddSettings(engine::GameObject& panel) {
    AddButton(panel, "ResetGameBtn", Place::Centre({0.0f, -220.0f}, kWideButton), "RESET GAME",
              ButtonStyle::Quiet);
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
        case Parda::Pause:
            return AddPause(panel);
        case Parda::HighScores:
            return AddHighScores(panel);
        case Parda::Settings:
            return AddSettings(panel);
        case Parda::MessageBox:
            return AddMessageBoxContents(panel.Child("Box"));
        default:
            return;
    }
}

}  // namespace

engine::GameObject& AddPanelObject(engine::GameObject& root, Parda panel) {
    return AddElement(root, std::string(game::kPardaNames[game::SlotOf(panel)]), Place::Fill());
}

void AddPanels(engine::GameObject& root) {
    for (const PanelLook& look : kPanelTitles) {
        engine::GameObject& panel = AddPanelObject(root, look.panel);
        AddCard(panel, look.title, look.panel == Parda::MessageBox ? "Box" : "Card");
        AddContents(panel, look.panel);
    }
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
    AddElement(root, "Keyboard", {Vec2(0.0f), {1.0f, 0.0f}, {0.5f, 0.0f}, Vec2(0.0f), {0.0f, 300.0f}});
}

}  // namespace content
