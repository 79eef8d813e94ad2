// The controller's side of the leaderboard: it hands the board its player and opens its screen.
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "game/core/MainScript.h"
#include "game/online/HighScoresScript.h"
#include "game/online/OnlinePaths.h"
#include "game/persistence/SaveSystem.h"

namespace game {

void MainScript::HighScoresInit() {
    const SaveBlock& save = SaveSystem::saveData;
    HighScoresScript* board = gameObject().GetComponent<HighScoresScript>();
    if (!board) engine::FailFast("the controller's object has no leaderboard");
    board->Init(save.gamesWonVsCPU + save.gamesWonVsHuman, save.playerNames[0],
                engine::Find(online_paths::kHighScoresParent));
}

void MainScript::GoToHighScores() {
    SwitchScreen(Parda::HighScores);
    gameNameTargetPos = 1.0f;
    if (HighScoresScript::instance) HighScoresScript::instance->GetScores();
    leaderboardBtnBadge->SetActive(false);
}

}  // namespace game
