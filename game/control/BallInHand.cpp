// The cue ball in hand: confirming where it was put.
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {

void MainScript::BallInHandInit() {}

void MainScript::OnClickPlaceBallOkBtn() {
    if (bGameComplete) return;
    bBallInHand = false;
    // The coming shot is played from hand, as the event stream reports it.
    eventFromHand = true;
    canRePlaceCueBall = true;
    if (strikeCount == 0) ResetCueAndCamDirection(-1);
    ToggleSelectedCue(true);
    ShowGuideWithType(SaveSystem::saveData.guideType);
    SetAllBallKinematic(false, 99, T_SB_COUNT, balls);
    placeCueBtnObj->SetActive(true);
    spinBtnObj->SetActive(true);
    okBtnObj->SetActive(false);
    ShowPowerMeter(true);
}

}  // namespace game
