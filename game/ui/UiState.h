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
class GameObject;
class RectTransform;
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

    // Every panel's object, indexed by Parda value; the unused value 2 has none.
    std::array<engine::GameObject*, kPardaSlots> screensObjArray{};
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
