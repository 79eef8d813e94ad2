// The two ways a frame is conceded: the computer's offer when it cannot catch up, and the human
// player's own from the pause panel. Either ends the frame like any other.
#include <array>
#include <string>

#include "game/core/MainScript.h"

namespace game {
namespace {

std::string ConcededText(const std::string& name) { return name + " Conceded The Match"; }

}  // namespace

void MainScript::OfferCpuConcession() {
    if (!CpuOffersConcession(*this)) return;
    snookerAskedToConcedeCPU = true;
    const std::string& cpu = SaveSystem::saveData.playerNames[1];
    static const std::array<std::string, 2> kButtons{"KEEP PLAYING", "ACCEPT CONCEDE"};
    MessageBoxShow(2,
                   cpu + " wants to concede the match.\nDo you want to allow " + cpu +
                       " to concede or would you like to keep playing?",
                   {nullptr, [this] { CallbackAcceptConcedeCPU(); }}, &kButtons);
}

void MainScript::CallbackAcceptConcedeCPU() {
    DoThisAfterAnim([this] { AcceptConcedeCPUNextStep(); });
}

void MainScript::AcceptConcedeCPUNextStep() {
    gameWinner = TURN::PLAYER_1;
    CalculateRacks();
    EmitFrameEnd("concede");
    ScheduleGameOverWithNotif(ConcededText(SaveSystem::saveData.playerNames[1]));
}

void MainScript::CallbackHumanConcede() {
    SwitchScreen(Parda::InGame);
    DoThisAfterAnim([this] { HumanConcedeNextStep(); });
}

void MainScript::HumanConcedeNextStep() {
    PauseUnpauseGame();
    SetOtherPlayerAsWinner();
    CalculateRacks();
    EmitFrameEnd("concede");
    ScheduleGameOverWithNotif(
        ConcededText(SaveSystem::saveData.playerNames[static_cast<std::size_t>(currentTurn)]));
}

void MainScript::SetOtherPlayerAsWinner() { gameWinner = Opponent(currentTurn); }

}  // namespace game
