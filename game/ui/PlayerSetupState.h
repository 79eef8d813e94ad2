#pragma once
// The controller's fields of the options screen, the avatar and cue choices and the settings
// panel: what they found in the scene and what is being chosen.
#include <array>

#include "engine/ui/sprites/Sprite.h"
#include "game/core/SharedConstants.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct PlayerSetupState {
    engine::Text* enterNameTitleText = nullptr;
    std::array<engine::GameObject*, 2> enterNamePlayerErrObjs{};
    std::array<engine::Image*, 2> enterNameAvatars{};
    // The avatars' pictures, by avatar; the scene supplies them.
    std::array<engine::Sprite, SharedConstants::TOTAL_AVATARS> avatarTexArray{};

    // The player whose avatar or cue is being chosen.
    int avtrPTC = 0;
    engine::Text* selectAvatarTitleText = nullptr;
    int cuePTC = 0;
    engine::Text* selectCueTitleText = nullptr;
    std::array<engine::RectTransform*, SharedConstants::T_CUE_COUNT> selectCueBtnObjsTrans{};
    engine::RectTransform* selectCueSelectedObjTrans = nullptr;
    engine::GameObject* cueSelectParentObj = nullptr;
    std::array<engine::GameObject*, SharedConstants::T_CUE_COUNT> cueSelCuesObjArray{};

    static constexpr int T_SETTINGS_GROUPS = 3;
    int curSettingsGroup = 0;
    std::array<engine::GameObject*, T_SETTINGS_GROUPS> settingsGroupsArray{};
    std::array<engine::RectTransform*, T_SETTINGS_GROUPS> settingsTabBtnsTransArray{};
    engine::RectTransform* settSelTabArowTrans = nullptr;
    engine::Image* settingsGuideImg = nullptr;
    engine::Text* settingsGuideText = nullptr;
    // Slot 0 is the hand button's; slot 1 has no button.
    std::array<engine::Text*, 2> settingsHandModeTexts{};
    engine::Slider* settingsSensitivitySlider = nullptr;
    // Each player's control scheme button: its name and the line saying how it plays.
    std::array<engine::Text*, 2> settingsControlsTexts{};
    std::array<engine::Text*, 2> settingsControlsLines{};
};

}  // namespace game
