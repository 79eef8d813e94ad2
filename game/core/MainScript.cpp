/*
 * Sets up the single controller with its save record, and answers whose turn it is and where the
 * object balls stand.
 */
#include "game/core/MainScript.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/SingleInstance.h"

namespace game {

MainScript::MainScript(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

MainScript::~MainScript() { UnregisterSingleInstance(instance, *this); }

void MainScript::Awake() {
    // A refused second controller stops here, before it could load over the save record that the
    // first one shares.
    if (!RegisterSingleInstance(instance, *this)) return;
    LoadSavedData();
    FirstLoadingInit();
}

bool MainScript::IsHumanPlayer() const { return !IsAIPlaying(); }

bool MainScript::IsAIPlaying() const {
    // In a demo match the computer plays both sides, so PLAYER_1's turns count as its own too.
    return modeType == MODE_TYPE::VS_CPU && (currentTurn == TURN::PLAYER_2 || demoMatch);
}

std::vector<std::optional<engine::Vec3>> MainScript::RosterOnTable() const {
    // One slot per ball, so an index here is the ball's roster index even when others are off the
    // table.
    std::vector<std::optional<engine::Vec3>> roster(balls.size());
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (balls[i].gObj->activeSelf()) roster[i] = balls[i].trans->position();
    }
    return roster;
}

void MainScript::LoadSavedData() {
    saveSystem = std::make_unique<SaveSystem>(dataFolder_);
    SaveBlock& save = SaveSystem::saveData;
    kvPSID = save.kvPlayerID;
    // The saved avatar index was checked on loading, so it names an avatar.
    if (save.playerNames[1].empty()) save.playerNames[1] = avatarNames[save.chosenAvatar[1]];
}

}  // namespace game
