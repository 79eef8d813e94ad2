#pragma once
// The parts the main scene is built from, one function each: the first-loading panel, the title
// banner, the main menu and the other panels, each under the canvas root "Canvas/A".
#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"
#include "game/online/HighScoresScript.h"
#include "game/online/HouseAdSdk.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UiState.h"

namespace content {

void AddFirstLoading(engine::Scene& scene);
void AddGameName(engine::GameObject& root);
void AddMainMenu(engine::GameObject& root);
// Every panel but the main menu.
void AddPanels(engine::GameObject& root);
// A title the game writes, over the card's title bar: "Title" under `parent`.
engine::Text& AddTitleOverBar(engine::GameObject& parent, const std::string& text);
// The options screen: each player's avatar, name and cue, the game's options and the start.
void AddEnterName(engine::GameObject& panel);
void AddSelectAvatar(engine::GameObject& panel);
// The cue choice: six buttons over the picture of the cues turning.
void AddSelectCue(engine::GameObject& panel);
// The settings' three tabs, with the steps between them.
void AddSettings(engine::GameObject& panel);
// The on-screen keyboard, over every panel, closed.
void AddKeyboard(engine::GameObject& root);
// The avatars' pictures, by avatar.
std::array<engine::Sprite, game::SharedConstants::TOTAL_AVATARS> AvatarPictures();
// The table's looks: a title and a dock of the three choices, leaving the table to be seen.
void AddCustomize(engine::GameObject& panel);
// The in-game panel's controls and toast, over the table.
void AddInGameHud(engine::GameObject& panel);
// The ball icons' tints the in-game panel shows the ball on with.
std::array<engine::Vec4, game::UiState::kBallIconCount> BallIconTints();
// The leaderboard's list, error text, off-board row and loading indicator, in its container.
void AddHighScoresBoard(engine::GameObject& parent);
// The three medal pictures of the leaderboard's first rows.
std::array<game::MedalImage, 3> MedalImages();
// The rating prompt's message and buttons, in its card.
void AddRateGameContents(engine::GameObject& box);
// The desktop's house advert, over every panel, and the advertising component that shows it.
game::HouseAdPanel& AddHouseAd(engine::GameObject& root);
void AddAds(engine::Scene& scene, game::HouseAdPanel& houseAd);
// The promotion popup, over every panel.
void AddPromoOverlay(engine::GameObject& root);
// The touch sparkle and the on-screen keyboard.
void AddOverlays(engine::GameObject& root);
// The frame-rate display the console switches, over everything.
void AddFrameRateDisplay(engine::GameObject& root);

// The contents of the statistics, rules, help and console panels, in their cards.
void AddStats(engine::GameObject& panel);
void AddRules(engine::GameObject& panel);
void AddHelp(engine::GameObject& panel);
void AddConsole(engine::GameObject& panel);
// The round back button in a card's title bar, under `parent`.
void AddBackButton(engine::GameObject& parent);

// The in-game panel's power meters, power read-out and ball-in-hand hint.
void AddPowerMeters(engine::GameObject& panel);
// The in-game panel's spin button, place-cue button and spin control.
void AddSpinControl(engine::GameObject& panel);
// A panel's full-screen object, named as its Parda value, under `root`, with the UI group the game
// holds its taps with during a transition.
engine::GameObject& AddPanelObject(engine::GameObject& root, game::Parda panel);
// Makes `element` follow the panel transition as `settings` says; a fading one gets its UI group.
void Animate(engine::GameObject& element, const game::UIAnimatorSettings& settings);
// The usual way in and out: the element pops, growing from nothing and fading in.
void Pop(engine::GameObject& element);

}  // namespace content
