// The end of a frame: the result panel and the statistics it records.
#include <cmath>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/online/HighScoresScript.h"
#include "game/ui/ScreenTexts.h"

namespace game {
namespace {

constexpr float kFanfareDelay = 0.7f;
// A demo match shows each result this long before it goes on.
constexpr float kDemoResultSeconds = 2.0f;

}  // namespace

// Runs once the loading panel's wait is over. The counters have to change before the save below,
// or this frame would be missing from the file.
void MainScript::GameCompleteEvent() {
    bGameComplete = true;
    ShowResultPanel();
    SaveBlock& save = SaveSystem::saveData;
    // Only the first player's score counts toward the record, whoever won.
    save.snHiFrmScr = std::max(save.snHiFrmScr, snookerScoresVal[0]);
    const bool firstPlayerWon = gameWinner == TURN::PLAYER_1;
    // With two humans there is always a winner to cheer; in the other play types the fanfare needs
    // the first player to have won.
    if (modeType == MODE_TYPE::VS_HUMAN || firstPlayerWon)
        engine::Invoke(this, &MainScript::PlayGameWinSoundInvoke, kFanfareDelay);
    CalculateCommonStats();
    if (modeType == MODE_TYPE::VS_HUMAN) {
        save.gamesPlayedVsHuman += 1;
        if (firstPlayerWon) save.gamesWonVsHuman += 1;
    } else if (modeType == MODE_TYPE::VS_CPU) {
        save.gamesPlayedVsCPU += 1;
        if (firstPlayerWon) save.gamesWonVsCPU += 1;
    }
    if (HighScoresScript::instance) {
        // The score sent is the first player's wins over both play types: 12 against the computer
        // and 5 against humans give 17. Practice adds nothing.
        HighScoresScript::instance->SubmitScore(save.gamesWonVsCPU + save.gamesWonVsHuman,
                                                save.playerNames[0]);
    }
    saveSystem->Save();
    BlurGameView(true);
    AMOnGameCompleteEv();
    if (demoMatch) engine::Invoke(this, &MainScript::DemoNextFrame, kDemoResultSeconds);
}

void MainScript::ShowResultPanel() {
    SwitchScreen(Parda::GameOver);
    gmOverParticleParentObj->SetActive(true);
    const SaveBlock& save = SaveSystem::saveData;
    for (std::size_t i = 0; i < gmOverNameTexts.size(); ++i) {
        gmOverNameTexts[i]->text = save.playerNames[i];
        gmOverAvatarObjs[i]->Child("Avatar").GetComponent<engine::Image>()->sprite = ChosenAvatarPicture(i);
    }
    // The one winner's mark is moved to the avatar of whoever won, so gameWinner must be settled
    // before this panel is shown.
    gmOverWinnerParentTrans->SetParent(&gmOverAvatarObjs[static_cast<std::size_t>(gameWinner)]->transform(),
                                       false);
    const ResultTexts texts =
        ResultPanelTexts({RacksIndexInPlay(), racksPlayed, playersRackWonArray, snookerScoresVal});
    gmOverTitleText->text = texts.title;
    for (std::size_t i = 0; i < texts.scores.size(); ++i) {
        gmOverScoreTexts[i]->text = texts.scores[i];
        gmOverBtnsText[i]->text = texts.buttons[i];
    }
    gmOverRackText->text = texts.rackText;
    // Exactly one of the two pictures shows: the first for playing again, the second for the next
    // frame.
    gmOverNextAndAgainBtnImgs[0]->SetActive(!texts.nextRack);
    gmOverNextAndAgainBtnImgs[1]->SetActive(texts.nextRack);
}

void MainScript::CalculateCommonStats() {
    // Game time stands still while paused, so a paused frame adds nothing.
    const double t = engine::GetTime().time;
    // The fraction of a second is carried over, not lost. From 0, a call at 10.7 adds 10 and one
    // at 25.3 adds floor(15.3) = 15, together 25. A second call at the same moment adds nothing.
    SaveSystem::saveData.timePlayed += static_cast<int>(std::floor(t - timeAlreadySaved));
    timeAlreadySaved = static_cast<int>(t);
}

}  // namespace game
