#pragma once
// The controller's menu and panel fields: display names and the state of the panel transitions.
#include <array>
#include <functional>
#include <string_view>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"
#include "game/ui/PardaNames.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
class Text;
class UiParticleSystem;
}  // namespace engine

namespace game {

struct UiState {
    // The names the avatars suggest, indexed by avatar.
    static constexpr std::array<std::string_view, SharedConstants::TOTAL_AVATARS> avatarNames{
        "Alice", "Jack", "Emily", "David", "Anna", "James", "Ashley", "Will", "Jennifer", "Adam", "Player"};
    static constexpr std::array<std::string_view, EnumCount<GUIDE_TYPE>> guideNames{"NO GUIDE", "SHORT",
                                                                                    "MEDIUM", "LONG"};
    static constexpr std::array<std::string_view, EnumCount<HAND_MODE>> handSideNames{"RIGHT SIDE",
                                                                                      "LEFT SIDE"};

    // The in-game avatars' scales: the player to move is shown bigger.
    engine::Vec3 igPlayerScaleSmall{1.0f, 1.0f, 1.0f};
    engine::Vec3 igPlayerScaleBig{1.3f, 1.3f, 1.0f};

    // Every panel's object and its UI group, indexed by Parda value; the unused value 2 has none.
    std::array<engine::GameObject*, kPardaSlots> screensObjArray{};
    std::array<engine::CanvasGroup*, kPardaSlots> screensGroupArray{};
    Parda curScreen = Parda::MainMenu;
    // The panel that was active when the last switch was asked for.
    Parda prevScreen = Parda::MainMenu;
    // The title banner.
    engine::GameObject* gameNameObj = nullptr;
    // The leaderboard button's attention badge.
    engine::GameObject* leaderboardBtnBadge = nullptr;
    // The sparkle where the player touches the screen in menus.
    engine::RectTransform* uiTouchParticleRectTrans = nullptr;
    engine::UiParticleSystem* uiTouchParticleSystem = nullptr;
    // The mode-choice panel's title, which names the game.
    engine::Text* modeTypeTitleText = nullptr;

    // The panel to show when the out-animation ends; Null when none is pending.
    Parda screenToGoAfterMenuAnim = Parda::Null;
    // Where the transition is heading (0 or 1), its smoothing velocity, and what to run once it is
    // out.
    float btnAnimTarget = 0.0f;
    float btnAnimVel = 0.0f;
    std::function<void()> whatToDoAfterMenuAnim;
    // The title: 0 shown, 1 hidden; its slide's velocity; deactivated once fully out.
    float gameNameTargetPos = 0.0f;
    float gameNameVel = 0.0f;
    bool bGameNameHidden = false;

    // The options screen's name texts and the mark shown when a name is missing.
    std::array<engine::Text*, 2> enterNamePlayerBtnTexts{};
    engine::GameObject* enterNameErrorObj = nullptr;

    // The in-game panel's OK button, which confirms a placed cue ball, and the pause panel's concede
    // button.
    engine::GameObject* okBtnObj = nullptr;
    engine::GameObject* pauseConcedeBtnObj = nullptr;
    // The pause panel's paragraph on the state of play.
    engine::Text* pauseStatsText = nullptr;

    // The two player panels: the holder, each one's scaled part with its name, score and avatar,
    // where each is heading and how fast, and the marker beside the player to move.
    engine::GameObject* igPlayersParent = nullptr;
    engine::Transform* igPlayerTurnIndicator = nullptr;
    std::array<engine::Transform*, 2> igPlayerScaleParentTrans{};
    std::array<engine::Text*, 2> igPlayerNameTexts{};
    std::array<engine::Text*, 2> igPlayerScoreTexts{};
    std::array<engine::Image*, 2> igPlayerAvatarImgs{};
    std::array<engine::Vec3, 2> igPlayerScaleParentTarget{engine::Vec3(1.0f), engine::Vec3(1.0f)};
    std::array<engine::Vec3, 2> igPlayerScaleParentVel{engine::Vec3(0.0f), engine::Vec3(0.0f)};
    // The ball icons the scene supplies, as the tints of a ball drawn on a round sprite: 16 a red,
    // 17-22 yellow to black, 23 any colour.
    static constexpr std::size_t kBallIconCount = 24;
    static constexpr std::size_t kRedBallIcon = 16;
    static constexpr std::size_t kAnyColourIcon = 23;
    std::array<engine::Vec4, kBallIconCount> guiBallsTex{};
    // The ball-on indicator and the colour after it.
    engine::GameObject* guiBallDisplayObj = nullptr;
    engine::Image* guiBallDisplayImg = nullptr;
    engine::Image* guiBallDisplay2ndImg = nullptr;
    // The hint line at the bottom.
    engine::Text* bottomBlinkingTextText = nullptr;

    // The result panel: its title, each player's block, name and points, the winner's mark with
    // its particles, the frames won, and the first button's caption and icons (again, next).
    engine::Text* gmOverTitleText = nullptr;
    std::array<engine::GameObject*, 2> gmOverAvatarObjs{};
    std::array<engine::Text*, 2> gmOverNameTexts{};
    std::array<engine::Text*, 2> gmOverScoreTexts{};
    engine::Transform* gmOverWinnerParentTrans = nullptr;
    engine::GameObject* gmOverParticleParentObj = nullptr;
    engine::Text* gmOverRackText = nullptr;
    std::array<engine::Text*, 2> gmOverBtnsText{};
    std::array<engine::GameObject*, 2> gmOverNextAndAgainBtnImgs{};

    // The message box: its text, its two buttons with their labels and what each button runs.
    using MessageBoxCallbacks = std::array<std::function<void()>, 2>;
    engine::Text* msgBoxMessageText = nullptr;
    std::array<engine::GameObject*, 2> msgBoxBtnObjs{};
    std::array<engine::Text*, 2> msgBoxBtnTexts{};
    MessageBoxCallbacks msgCBAction;
    // A panel transition is in motion.
    static inline bool bAnimateGui = true;
    // The transition: 0 the panel's elements in place, 1 fully out.
    static inline float btnAnimValue = 1.0f;
    // The title's slide: 0 in place, 1 out.
    static inline float gameNamePos = 1.0f;
};

}  // namespace game
