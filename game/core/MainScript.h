#pragma once
// The one controller. It holds the whole state of play, one state struct per subsystem, so every
// field keeps the name the rest of the game knows it by and each subsystem's fields sit beside its
// code. Its operations are declared here, grouped by subsystem, and defined in that subsystem.
#include <filesystem>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "game/ai/AiState.h"
#include "game/control/ControlState.h"
#include "game/core/CoreState.h"
#include "game/core/RackTables.h"
#include "game/core/SharedConstants.h"
#include "game/online/OnlineState.h"
#include "game/physics/PhysicsState.h"
#include "game/presentation/PresentationState.h"
#include "game/rules/SnookerState.h"
#include "game/ui/UiState.h"

namespace engine {
class Scene;
}

namespace game {

class MainScript : public engine::Component,
                   public SharedConstants,
                   public RackTables,
                   public CoreState,
                   public PhysicsState,
                   public SnookerState,
                   public ControlState,
                   public AiState,
                   public PresentationState,
                   public UiState,
                   public OnlineState {
public:
    // The save file lives in `dataFolder`; an empty path keeps the record in memory only.
    explicit MainScript(std::filesystem::path dataFolder);
    ~MainScript() override;

    // The one controller, from its creation on; a second one is refused.
    static inline MainScript* instance = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Core: model.
    // False only on the computer's turns: play type VS_CPU and PLAYER_2 to move.
    bool IsHumanPlayer() const;
    // The computer's turn; whether it has begun its visit is dmgKhelatHai.
    bool IsAIPlaying() const;

    // Core: start-up.
    // Loads or creates the save record, copies the player's identifier and gives an unnamed second
    // player the name of his avatar.
    void LoadSavedData();
    // Finds the first-loading panel, starts the consent check when consent is not yet settled,
    // and fades in the game's name, which then loads the table scene.
    void FirstLoadingInit();
    engine::Routine FadeInFirstLoadingName();
    void OnLevelFinishedLoading(engine::Scene& scene, engine::LoadSceneMode mode);
    // Four seconds after the table is in: the consent panel, or the rest of start-up.
    void LevelLoadingFinishedContinue();
    void OnClickGDPRStartBtn();
    // Wires every subsystem in a fixed order, empties the table and shows the main menu.
    void StartAfterLevelLoaded();
    void ResourcesInit();
    void FindSceneObjects();
    void InputInit();
    // True for a screen close to 4:3 (an iPad's), false for wider ones.
    static bool IsIPadRatio(float width, float height);

    // Core: rack.
    // True puts the balls of the frame on their rack positions; false takes every ball off.
    void ActivateBalls(bool v);

    // Rules.
    // Empties the HUD's row of pocketed-ball icons.
    void ClearAllPottedBallsUI();

    // Control.
    void GuideInit();
    void BallInHandInit();
    // Applies the control scheme of the player to move.
    void SwitchControls();

    // Computer opponent.
    void AIInit();

    // Presentation.
    void CameraInit();
    // Finds the Customize panel's labels and the table's parts, and applies the saved look.
    void CustomizeInit();
    // Each steps its saved choice on by one, wrapping round, and applies it.
    void OnClickTableSelection();
    void OnClickPatternSelection();
    void OnClickBorderSelection();
    // Apply the saved cloth colour, cloth print and frame wood to the table and the panel's labels.
    void ChangeTableTexture();
    void ChangeTablePattern();
    void ChangeTableBorder();

    // Menus and screens.
    void SetupUIFunctions();
    void FindUIObjects();
    void SelectCueInit();
    void SettingsInit();
    void StatsInit();
    void AvatarsInit();
    void EnterNameInit();
    void RulesUIInit();
    void InGameUIInit();
    void GameOverInit();
    void MsgBoxInit();
    // Builds the panel table, hides what never shows and leaves the main menu as the one panel.
    void MenuSystemInit();
    // The on-screen keyboard on "Canvas/A/Keyboard".
    void KeyboardInit();

    // Online.
    void AdMobInit();
    // The leaderboard, with the player's score and name and its list "Canvas/A/HighScores/HighScoresParent".
    void HighScoresInit();
    void RateGameInit();
    // The platform's prompt for tracking across apps, where it has one.
    void RequestTrackingPermission();
    // The promotion picture, if one arrived during start-up.
    void ShowLoadedPromoImage();

    // Debug.
    void ConsoleInit();

private:
    std::filesystem::path dataFolder_;
    int sceneLoadedListener_ = 0;
};

}  // namespace game
