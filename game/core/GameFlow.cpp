// A match from its start to the main menu: the frame start, the toss, pausing, restarting, leaving,
// and the end-of-frame hand-over to the result.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/Toss.h"
#include "game/ui/PlayerSetupRules.h"

namespace game {
namespace {

// Counted in real time by LoadingThen, so the wait also runs out when a start is asked for while
// the time scale is 0.
constexpr float kLoadingSeconds = 1.5f;
constexpr float kTossDelay = 2.0f;
constexpr float kAfterTossDelay = 1.0f;
// Longer than kAfterTossDelay, so the text still shows for about three seconds after play has
// opened.
constexpr float kTossNotificationSeconds = 4.0f;
// Longer than the 1.5 s notification, which is gone a second before the loading panel comes. With
// that panel's own 1.5 s, the result shows about 4 s after the frame was decided.
constexpr float kGameOverDelay = 2.5f;
constexpr float kGameOverNotificationSeconds = 1.5f;
// The opening aim is turned by up to this much either way, so frames do not all open alike.
constexpr float kOpeningAimSpread = 0.4f;

// Cuts white space at both ends and keeps it inside: " Ann Lee " has its first letter at 1 and its
// last at 7, so 7 characters are kept. A blank or empty text gives an empty string, which is what
// the name check tests for.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

// The action is taken by value so that it lives in the coroutine across the wait; a reference
// could outlive the caller's object.
engine::Routine LoadingThen(std::function<void()> action) {
    co_await engine::SecondsRealtime(kLoadingSeconds);
    action();
}

}  // namespace

void MainScript::OnClickStartGameBtn() {
    // Only the names the screen shows are asked for: practice hides the second.
    const auto shown = static_cast<std::ptrdiff_t>(NamedPlayers(modeType));
    const bool nameMissing =
        std::any_of(enterNamePlayerBtnTexts.begin(), enterNamePlayerBtnTexts.begin() + shown,
                    [](const engine::Text* name) { return Trimmed(name->text).empty(); });
    // A missing name stops the start only on the options screen, where the error mark can be seen.
    // StartMatchWith may come through here from another panel.
    if (curScreen == Parda::EnterName && nameMissing) {
        enterNameErrorObj->SetActive(true);
        return;
    }
    ApplyPlayerNamesInputData();
    StartNewGame(true);
}

// Writes every field, the one practice hides included, so a blank there is stored as an empty
// name.
void MainScript::ApplyPlayerNamesInputData() {
    for (std::size_t player = 0; player < enterNamePlayerBtnTexts.size(); ++player)
        SaveSystem::saveData.playerNames[player] = Trimmed(enterNamePlayerBtnTexts[player]->text);
}

// Only a new match clears the rack tally; StartGameFunc leaves it alone because it also begins the
// later frames of a match. The save here also stores the names just taken from the options screen.
void MainScript::StartNewGame(bool ssl) {
    ResetRacks();
    SetMusicVol(MUSIC_VOL_MULTIPLIER_INGAME);
    saveSystem->Save();
    if (!ssl) {
        StartGameFunc();
        return;
    }
    DoLoadingThen([this] { StartGameFunc(); });
}

void MainScript::DoLoadingThen(std::function<void()> action) {
    // Stopping the earlier routine drops its action too, so two quick presses begin one game, not
    // two.
    if (loadingRoutine) engine::StopRoutine(loadingRoutine);
    SwitchScreen(Parda::Loading);
    loadingRoutine = engine::StartRoutine(this, LoadingThen(std::move(action)));
}

void MainScript::ResetRacks() {
    racksPlayed = 0;
    playersRackWonArray = {0, 0};
}

// The result is an index into racksToPlay, not a number of frames.
int MainScript::RacksIndexInPlay() const { return modeType == MODE_TYPE::PRACTICE ? 0 : racksSelected; }

void MainScript::CalculateRacks() {
    const auto winner = static_cast<std::size_t>(gameWinner);
    racksPlayed += 1;
    playersRackWonArray[winner] += 1;
    const int frames = racksToPlay[static_cast<std::size_t>(RacksIndexInPlay())];
    // A majority decides the match. Of 5 frames, 5 / 2 is 2, so the third win sets racksPlayed to
    // 5 even at 3-0, and OnClickPlayAgainBtn then sees no frame left. With a single frame the
    // first win is enough.
    if (playersRackWonArray[winner] > frames / 2) racksPlayed = frames;
}

// Runs for the first frame of a match and for each later one, so whatever a frame can leave behind
// has to be reset here or in ClearFrameState.
void MainScript::StartGameFunc() {
    LogFrameStart();
    engine::SetTimeScale(1.0f);
    // Drops the calls still scheduled from the frame before, such as a toss or a result, which
    // would otherwise fire in this one. It has to stay ahead of the steps below that schedule new
    // calls.
    engine::CancelInvoke(this);
    cueBallTransform->gameObject().SetActive(true);
    currentCueBallTrans = cueBallTransform;
    currentCueBallRBody = cueBallRBody;
    ballInHandIndicatorMeshPool->SetActive(true);
    ResetCueBallToStart();
    cueBallPosOnHit = currentCueBallTrans->position();
    CueBallChangeType();
    ClearFrameState();
    SpinReset();
    InGameUIOnGameStart();
    ToggleSelectedCue(false);
    ShowGuideWithType(GUIDE_TYPE::NO);
    SetGuideColorWhite();
    ballInHandIndicatorObj->SetActive(false);
    HideBallHandUI();
    ActivateBalls(true);
    SetupBallsTypes();
    const float opening = engine::Rng().Range(-kOpeningAimSpread, kOpeningAimSpread);
    // The input value, its target and the cue's rotation all get the same number, so none of them
    // still holds the last frame's aim.
    inputToRotTarget.x = inputToRotValue.x = cueRotValueX = opening;
    ResetCueAndCamDirection(-1);
    BlurGameView(false);
    hhDnRRectTrans->gameObject().SetActive(false);
    AdMobOnGameStart();
    // A frame from a set position goes through all the resets above but skips the help panel and
    // the toss.
    if (StartFromScenario()) return;
    // No toss is scheduled on the help branch. playingFirstMatch stays true until DoToss clears
    // it, so another start before then shows the help again.
    if (playingFirstMatch && SaveSystem::saveData.bShowHelp && !demoMatch) {
        SwitchScreen(Parda::Help);
    } else {
        SwitchScreen(Parda::InGame);
        engine::CancelInvoke(this, &MainScript::DoToss);
        engine::Invoke(this, &MainScript::DoToss, kTossDelay);
    }
}

void MainScript::LogFrameStart() const {
    // The entries follow the MODE_TYPE values 0 to 2, the play types played here; a further play
    // type needs its own entry.
    static constexpr std::array<std::string_view, 3> kPlayTypes{"against the computer", "two players",
                                                                "practice"};
    engine::LogInfo("Game: frame " + std::to_string(racksPlayed + 1) + " of a match of " +
                    std::to_string(racksToPlay[static_cast<std::size_t>(RacksIndexInPlay())]) + ", " +
                    std::to_string(snookerRedCountVal) + " reds, " +
                    std::string(kPlayTypes[static_cast<std::size_t>(modeType)]));
}

void MainScript::ClearFrameState() {
    // Update does no play while the first two are set. bTossDone holds back the pull on the cue
    // until GameStartAfterToss sets it.
    bGamePaused = bGameComplete = bTossDone = dmgKhelatHai = false;
    bBallInHand = bBallIsStanding = canRePlaceCueBall = false;
    strikeCount = 0;
    ballsPottedCount = 0;
    currentTurn = TURN::PLAYER_1;
    // So that the settlement right after the start keeps the turn.
    ballPottedInThisTurn = true;
    firstBallTouched = foulInThisTurn = cueBallPotted = false;
    // Nothing of the last frame's shot may act on this one.
    static_cast<StrikeRecord&>(*this) = StrikeRecord{};
    stalemateWatch = StalemateWatch{};
    spinRotationY = 0.0f;
}

void MainScript::DoToss() {
    const SaveBlock& save = SaveSystem::saveData;
    // A demo has no newcomer to let break first: its toss is drawn as a later match's is.
    const TossInput input{modeType,   racksPlayed,        racksSelected,   playingFirstMatch && !demoMatch,
                          gameWinner, practiceCurRackNum, save.playerNames};
    const int draw = TossNeedsDraw(input) ? engine::Rng().Range(0, 100) : 0;
    TossResult toss = DecideToss(input, draw);
    // After a re-rack the recorded breaker replaces both the turn and the text of the toss.
    // std::exchange empties the record as it is read, so the next frame is tossed for as usual.
    if (reRackBreaker) {
        toss.turn = *std::exchange(reRackBreaker, std::nullopt);
        toss.text = "Re-rack\n" + save.playerNames[static_cast<std::size_t>(toss.turn)] + " to Play";
    }
    frameBreaker = currentTurn = toss.turn;
    SetTurnIndicator();
    NotificationShow(toss.text, kTossNotificationSeconds);
    EmitFrameStart();
    // Cleared only now, because the toss input above and the help test in StartGameFunc both
    // depend on it.
    playingFirstMatch = false;
    SwitchControls();
    engine::CancelInvoke(this, &MainScript::GameStartAfterToss);
    engine::Invoke(this, &MainScript::GameStartAfterToss, kAfterTossDelay);
}

void MainScript::GameStartAfterToss() {
    if (IsHumanPlayer()) GoToBallInHand();
    // Has to be set before AIStart, since the computer's visit owns the table only once the toss
    // is done.
    bTossDone = true;
    if (IsAIPlaying()) {
        engine::SetKeepAwake(true);
        bBallInHand = true;
        AIStart();
    }
}

// One call both pauses and resumes. Resuming brings back the cue, guide and meter only if the
// human could aim before; with a ball in hand or the balls still rolling they stay away.
void MainScript::PauseUnpauseGame() {
    bGamePaused = !bGamePaused;
    if (bGamePaused) {
        engine::SetKeepAwake(false);
        ShowPowerMeter(false);
        engine::SetTimeScale(0.0f);
        return;
    }
    if (IsAIPlaying()) engine::SetKeepAwake(true);
    // A frame already decided (a concession while paused) waits for its result without the cue.
    const bool readyToAim = bBallIsStanding && !bBallInHand && bTossDone && !bGameComplete;
    if (IsHumanPlayer()) {
        SwitchControls();
        if (readyToAim && !spinSetOn) ShowPowerMeter(true);
    }
    if (readyToAim && !IsAIPlaying()) {
        ToggleSelectedCue(true);
        ShowGuideWithType(SaveSystem::saveData.guideType);
    }
    engine::SetTimeScale(1.0f);
    // Drops input gathered around the pause, so that it cannot turn the aim once play goes on.
    inputValues = engine::Vec2(0.0f);
}

// Depends on CalculateRacks having counted the frame. In a match of 3, a 1-0 lead leaves
// racksPlayed at 1 and the next frame starts; at 2-0 it has been raised to 3 and a new match
// begins.
void MainScript::OnClickPlayAgainBtn() {
    if (racksPlayed < racksToPlay[static_cast<std::size_t>(RacksIndexInPlay())]) {
        StartGameFunc();
        return;
    }
    StartNewGame(true);
}

void MainScript::CallbackRestart() { StartNewGame(true); }

void MainScript::CallbackQuit() { QuitToMainMenu(); }

void MainScript::CallbackCloseGame() { engine::Quit(); }

void MainScript::QuitToMainMenu() {
    engine::CancelInvoke(this);
    // A frame that reached its result was saved by GameCompleteEvent. One left halfway adds its
    // playing time here but counts as neither played nor won. The test must come before the flag
    // is cleared below.
    if (!bGameComplete) {
        CalculateCommonStats();
        saveSystem->Save();
        AMShowInters();
    }
    bGamePaused = bGameComplete = false;
    engine::SetTimeScale(1.0f);
    CameraSwitchMode(CAMERA_MODE::MAIN_MENU);
    ActivateBalls(false);
    cueBallTransform->gameObject().SetActive(false);
    ToggleSelectedCue(false);
    ballInHandIndicatorObj->SetActive(false);
    ShowGuideWithType(GUIDE_TYPE::NO);
    HideBottomBlinkingText();
    SetMusicVol(MUSIC_VOL_MULTIPLIER_MENU);
    BlurGameView(false);
    SwitchScreen(Parda::MainMenu);
    gameNameTargetPos = 0.0f;
    AskToRate();
}

void MainScript::ScheduleGameOverWithNotif(const std::string& text) {
    // From here Update moves only the cue. The result follows in steps: GOverWithLoading after the
    // delay, then the loading panel, then GameCompleteEvent.
    bGameComplete = true;
    // Put away as at a strike: after the last black it already is, after a concession it is still
    // at the ball.
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
    ToggleSelectedCue(false);
    ShowGuideWithType(GUIDE_TYPE::NO);
    engine::Invoke(this, &MainScript::GOverWithLoading, kGameOverDelay);
    NotificationShow(text, kGameOverNotificationSeconds);
}

void MainScript::GOverWithLoading() {
    DoLoadingThen([this] { GameCompleteEvent(); });
}

// A single action can wait at a time; a later call replaces it.
void MainScript::DoThisAfterAnim(std::function<void()> action) {
    // A transition standing at its end is rewound so that it plays again, while one under way goes
    // on from where it is.
    if (btnAnimValue == 1.0f) btnAnimValue = 0.0f;
    btnAnimTarget = 1.0f;
    whatToDoAfterMenuAnim = std::move(action);
}

void MainScript::SetGameMode(GAME_MODE mode) {
    gameMode = mode;
    modeTypeTitleText->text = std::string(gmNames[static_cast<std::size_t>(mode)]);
}

void MainScript::StartMatchWith(const MatchChoice& choice) {
    SaveBlock& save = SaveSystem::saveData;
    SetGameMode(GAME_MODE::SNOOKER);
    modeType = choice.modeType;
    save.snkrRedSelected = choice.redIndex;
    // The save record keeps the index of the choice, while play uses the number of reds found
    // under it.
    snookerRedCountVal = snookerRedCountArray[static_cast<std::size_t>(choice.redIndex)];
    racksSelected = choice.racksIndex;
    if (choice.level) save.aiDifficulty = *choice.level;
    demoMatch = choice.demo;
    // Read after the level above is stored: with HARD chosen and no first level given, both levels
    // are HARD. With neither given, both are the saved one.
    demoFirstLevel = choice.firstLevel.value_or(save.aiDifficulty);
    // A player who never typed a name plays under his avatar's.
    for (std::size_t player = 0; player < save.playerNames.size(); ++player) {
        // The start below reads the names from the screen's fields, not from the record, so they
        // are filled first. ApplyPlayerNamesInputData then stores them, an avatar's name included.
        const std::string& saved = save.playerNames[player];
        enterNamePlayerBtnTexts[player]->text =
            saved.empty() ? std::string(avatarNames[save.chosenAvatar[player]]) : saved;
    }
    // The options screen's start takes the title away with it.
    gameNameTargetPos = 1.0f;
    OnClickStartGameBtn();
}

}  // namespace game
