/*
 * Writes launch values by hand into static fields of several classes; fields held by each object
 * are not touched. The values repeat the initialisers at the declarations, such as 1.0 for the
 * power meter's animTarget, so a change there must be made here too.
 */
#include "game/core/ClassWideState.h"

#include "game/control/UIAnimatorPowerMeter.h"
#include "game/core/MainScript.h"
#include "game/online/GDPRScript.h"
#include "game/online/NewGamePromo.h"
#include "game/ui/NotificationScript.h"

namespace game {

void ResetClassWideState() {
    MainScript::currentTurn = TURN::PLAYER_1;
    MainScript::quickStart.reset();
    MainScript::quickScenario.reset();
    MainScript::jsonEvents = nullptr;
    MainScript::bAnimateGui = true;
    MainScript::btnAnimValue = 1.0f;
    MainScript::gameNamePos = 1.0f;
    MainScript::kvPSID.clear();
    SaveSystem::saveData = SaveBlock{};
    SaveSystem::startupCounter = 0;
    GDPRScript::isApplicable = GDPRScript::State::Null;
    NewGamePromo::a = false;
    NotificationScript::optionalTextPrefix.clear();
    UIAnimatorPowerMeter::animTarget = 1.0f;
    // UIAnimatorPowerMeter::Awake measures this again from the scene.
    UIAnimatorPowerMeter::targetPosX = 0.0f;
}

}  // namespace game
