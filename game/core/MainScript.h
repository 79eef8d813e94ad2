#pragma once
// The one controller. It holds the whole state of play, one state struct per subsystem, so every
// field keeps the name the rest of the game knows it by and each subsystem's fields sit beside its
// code. Its operations are declared here, grouped by subsystem, and defined in that subsystem.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "game/ai/AiState.h"
#include "game/ai/ShotGeometry.h"
#include "game/control/ControlState.h"
#include "game/core/CoreState.h"
#include "game/core/MatchChoice.h"
#include "game/core/RackTables.h"
#include "game/core/SharedConstants.h"
#include "game/online/OnlineState.h"
#include "game/physics/PhysicsState.h"
#include "game/physics/StrikeRecord.h"
#include "game/presentation/PresentationState.h"
#include "game/rules/ScenarioState.h"
#include "game/rules/SnookerRules.h"
#include "game/rules/SnookerState.h"
#include "game/ui/InfoPanelsState.h"
#include "game/ui/PlayerSetupState.h"
#include "game/ui/UiState.h"

namespace engine {
class Collider;
class Scene;
struct Collision;
struct Touch;
}  // namespace engine

namespace game {

class AnimatorCueSelected;

class MainScript : public engine::Component,
                   public SharedConstants,
                   public RackTables,
                   public CoreState,
                   public PhysicsState,
                   public StrikeRecord,
                   public SnookerState,
                   public ScenarioState,
                   public ControlState,
                   public AiState,
                   public PresentationState,
                   public UiState,
                   public PlayerSetupState,
                   public InfoPanelsState,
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

    // Core: the loops. Nothing runs before start-up is over; a paused or finished frame keeps only
    // the menus and the music going.
    void Update() override;

    // Core: game flow.
    // The options screen's start: both players need a name.
    void OnClickStartGameBtn();
    // The names typed on the options screen go into the save record.
    void ApplyPlayerNamesInputData();
    // Begins a match; every caller asks for the loading panel first (`ssl`).
    void StartNewGame(bool ssl);
    // The loading panel for 1.5 s of real time, then `action`; a newer call replaces a pending one.
    void DoLoadingThen(std::function<void()> action);
    // Sets up and begins one frame.
    void StartGameFunc();
    void ResetRacks();
    // Counts the frame just won by gameWinner; a decided match counts as fully played.
    void CalculateRacks();
    void DoToss();
    void GameStartAfterToss();
    void PauseUnpauseGame();
    // The result panel's first button: the next frame of the match, or a new match.
    void OnClickPlayAgainBtn();
    void CallbackRestart();
    void CallbackQuit();
    void CallbackCloseGame();
    void QuitToMainMenu();
    // Ends the frame now: shot events stop, the result follows after the notification and loading.
    void ScheduleGameOverWithNotif(const std::string& text);
    void GOverWithLoading();
    // Runs `action` once the current panel transition has completed.
    void DoThisAfterAnim(std::function<void()> action);
    void SetGameMode(GAME_MODE mode);
    // The match length being played: practice is one frame, whatever the options hold.
    int RacksIndexInPlay() const;
    // What the options screen sets before a match, then its start: the way in for quick starts.
    void StartMatchWith(const MatchChoice& choice);

    // Core: rack.
    // True puts the balls of the frame on their rack positions; false takes every ball off.
    void ActivateBalls(bool v);
    // Balls 1-15 show their snooker look.
    void SetupBallsTypes();
    // The cue ball on its starting point in the D, at rest.
    void ResetCueBallToStart();
    // Stops the cue ball, holds it at table height and brings the cue pivot to it.
    void CueBallRBReset();
    void CueBallChangeType();
    // A new practice rack.
    void ReplaceAllBalls();
    // Makes the first `lc` balls of `bs` immovable (v) or movable again, skipping index `e` (99 skips
    // none) and every ball off the table.
    void SetAllBallKinematic(bool v, int e, int lc, std::span<Ball> bs);

    // Core: the end of a frame.
    // The result panel, and the frame counted in the statistics and saved.
    void GameCompleteEvent();
    // Adds the game time since the last addition to the time played.
    void CalculateCommonStats();

    // Core: the end of a shot.
    // The rest test: once every ball on the table stands, the shot is settled.
    void DetermineBallStand();
    void OnBallStand();
    // Passes the turn unless the shot lets the player go on.
    void SwitchTurn();
    // A stalemated frame starts again from the rack, broken by the same player.
    void ReRackStalemate();
    // A human places the cue ball in the D before his shot.
    void GoToBallInHand();
    // Shows `msg` as the toast for `timeout` seconds.
    void NotificationShow(const std::string& msg, float timeout);
    // After a foul: the next player has the cue ball in hand when it was pocketed.
    void BallInHandOnBalStand();
    // Practice after each shot: the colours back if asked for, and a cleared table racked again.
    void PracticeOnBalStand();
    void SoloAndPracticeNextRack(const std::string& msg);
    // The human accepts the computer's offer to concede.
    void CallbackAcceptConcedeCPU();
    void AcceptConcedeCPUNextStep();
    // The player to move concedes from the pause panel.
    void CallbackHumanConcede();
    void HumanConcedeNextStep();
    void SetOtherPlayerAsWinner();

    // Table physics.
    // Each physics step once start-up is over: the cue ball's damping (its launch speed damped
    // alongside), roll and down force, then the first contact and the spin.
    void FixedUpdate() override;
    // Plays the armed first contact along the guide's prediction once the cue ball is nearly there.
    void CheckFirstBallColFxdUp();
    // The side spin's turn of the cue ball's look, and the vertical spin's push along the shot.
    void ApplySpinFxdUp();
    // Every contact of the cue ball, from its component.
    void OnCueBallCollisionEnter(const engine::Collision& collision);
    void OnCueBallCushionContact(const engine::Collision& collision);
    void OnCueBallBallContact(const engine::Collision& collision);
    bool IsPlayedFirstContact(const engine::Collider& other) const;
    // Each frame of play: the lift of the cue ball's look and its holder gliding back onto the ball.
    void CueBallVerticalAnim();

    // Rules.
    // Empties the HUD's row of pocketed-ball icons.
    void ClearAllPottedBallsUI();
    // The object ball numbered `bN` has entered a pocket's trigger.
    void HolesTriggerOnEnter(int bN);
    // The cue ball has entered the trigger volume `c`; only a pocket's trigger and sound volumes matter.
    void OnCueBallTriggerEnter(engine::Collider& c);
    // The cue ball's first contact of the shot was with the ball numbered `intName`.
    void CheckFirstLegalBallTouch(int intName);
    // The strike at power fraction s, for the rules: the nominated colour, the opening follow.
    void SnookerOnCueBallHit(float s);
    // Settles the shot just played under the rules; `sR` becomes true when that ends the frame.
    void SnookerOnBalStand(bool& sR);
    void SnookerGiveScorePoints(TURN toPlayer, int val);
    // The penalty of a foul, 4 to 7, to the opponent of the player at the table.
    void SnookerGivePenaltyPoints(int val);
    int SnookerCalculateRemainingPoints() const;
    // Puts back every colour off the table from roster entry max(l, 15) to the black.
    void SnookerReSpotColorBall(int l);
    // Releases the balls frozen for a re-spot, unless the cue ball is in hand.
    void SnookerNonKinematicAfterReSpot();
    // A match from table position `s`: its frame starts as any other, then takes the position.
    void PlayScenario(const Scenario& s);
    // At a frame start: takes the position asked for, if any, instead of the rack and the toss.
    bool StartFromScenario();
    // The position's balls, scores, ball on and player to move.
    void ApplyScenario();
    // After each settlement of a frame from a position: the next of its shots, or the end of the run.
    void AfterScenarioSettlement();
    void PlaceAndAimScenarioShotInvoke();
    void StrikeScenarioShotInvoke();
    // The event stream's lines, written when jsonEvents is set.
    void EmitFrameStart();
    void EmitShot(float s);
    void EmitPot(int bN);
    void EmitSettled();
    void EmitFrameEnd(const char* reason) const;
    void EmitExit(double wallSeconds) const;

    // Control: the cue and the guide.
    // Finds the guide's parts and hides it.
    void GuideInit();
    // Finds the cue's pivot, models, shadow and resting place.
    void FindCueObjects();
    // The guide's prediction of the first contact for the current aim, and its colour.
    void UpdateGuide();
    // The guide's base visibility and line lengths for a guide type.
    void ShowGuideWithType(GUIDE_TYPE type);
    void SetGuideColorWhite();
    void SetGuideColorRed();
    // Brings the player's cue to the ball (true) or puts it away (false).
    void ToggleSelectedCue(bool val);
    // Cue model v fully opaque.
    void CueSetOpaque(int v);
    // One step of the put-away cue's fade, every 0.05 s.
    void FadeOutCueInvoke();
    // Each frame: the cue's glide in or out and its shadow.
    void CueUpdate();
    // Points the cue and the camera at roster ball lt; -1 at the opening shot's red.
    void ResetCueAndCamDirection(int lt);
    // When the balls come to rest: the cue points at the ball on.
    void DoAutoTarget();
    // Each frame of play without a ball being placed: the aim, the cue's lift and the camera's pitch.
    void AimAndViewUpdate();

    // Control: the strike and spin.
    // Launches the cue ball at power fraction s along the aim; refused unless every ball stands,
    // the toss is done and no ball is in hand.
    void HitTheBall(float s);
    // Finds the spin control and its buttons and wires them.
    void SpinControlInit();
    // Opens or closes the spin control.
    void OnClickSpinBtn();
    // Each frame while the spin control is open: the drag moves the spin point.
    void SpinSetUpdate();
    // Closes the spin control; the chosen spin stays.
    void SpinReset();
    // Clears the chosen spin.
    void ResetSpinSetUI();

    // Control: input schemes.
    // The help panel's toggle: whether help shows before a first frame.
    void OnShowHelpToggle(bool on);
    // Each frame of play, before the aim: a one-finger drag becomes the frame's aiming input, a
    // quick flick coasts, a pinch or the wheel moves the camera.
    void InputUpdate();
    // Applies the control scheme and the hand side of the player to move.
    void SwitchControls();
    // The scheme's power before its gesture begins.
    void SetInitialStrikePower();
    // The meters slide in and take input (true), or slide out.
    void ShowPowerMeter(bool val);
    void ShowPowerValDisplay(bool val);
    void HidePowerValDisplay();
    void SetStrikePowerVal_SetPower(float val);
    void SetStrikePowerVal_DragRelease(float v);
    void DragReleaseOnPointerDown();
    void DragReleaseOnPointerUp();
    void SetStrikePowerVal_PowerFlick(float val);
    void PowerFlickOnPointerDown();
    void PowerFlickOnPointerUp();
    // Each frame a DRAG_CUE player may shoot: the pull on the cue and the stroke through.
    void PowerMeterUpdateDragCue();
    // Each frame tap-to-aim may act: a quick tap on a ball turns the cue and the camera onto it.
    void DoTapToAim();
    // The help hand's loop, each step a scheduled call.
    void HelpStart();
    void HelpStep1();
    void HelpStep2();
    void HelpStep3();
    // Stops the help hand for good: the first drag-and-release strike has been made.
    void StopHelpHand();
    // Desktop keys in play: Space pauses, Tab changes the view, the arrows nudge the aim and
    // Return strikes at the set power.
    void DesktopKeysUpdate();

    // Control: ball in hand.
    void BallInHandInit();
    // Each frame a ball is in hand: the drag moves the cue ball within its limits.
    void BallInHandUpdate();
    // Keeps the cue ball within the D (the bed in practice) and clear of every ball.
    void LimitBallInHand();
    // Confirms where the cue ball in hand was put; the cue and guide come back. Refused while the
    // cue ball overlaps a ball.
    void OnClickPlaceBallOkBtn();
    void ShowBallHandUIAnim(bool val);
    void HideBallHandUI();
    void ShowHideBallInHandUI(bool v);

    // Computer opponent: one shot of its visit is a chain of scheduled steps ending in a strike.
    // Loads the preference to draw the guide on its turns.
    void AIInit();
    // Begins one computer shot.
    void AIStart();
    // The level of the computer to move: in a demo match each side has its own.
    AI_DIFFICULTY AILevel() const;
    // After a demo match's result: its next frame, or the end of the run.
    void DemoNextFrame();
    // The choice of shot follows a second later.
    void AIModeBasedCall();
    void AIStepSnooker();
    // Ball in hand: the cue ball into the D, then the shot a second later.
    void AIPlaceBall();
    void AINextStepPlaceBall();
    // The ball and pocket among the reds or the colours; `arraySize` is the roster's length.
    void AIStepForBestBall(int arraySize);
    // The pocket for the one colour on in the final sequence.
    void AIStepForTargetBallOnly();
    // The pot of aiBallNum into pocket `targetHole`, lined up step by step.
    void AIShoot(int targetHole);
    void AISetAngle();
    // The direct hit at aiBallNum; `f` is the power, or 0 to have it computed.
    void AIJustHitTargetBall(float f);
    // The one-cushion search over a full circle.
    void AIReboundShot();
    void AIReboundTurningInvoke();
    // The stroke: the cue draws back, comes forward and strikes with aiHitForce.
    void AICueAnimStart();
    void AIAnimateCue();

    // Presentation.
    void CameraInit();
    void CameraMatrixInit();
    // Attaches the camera to the view of `mode`; it then glides there.
    void CameraSwitchMode(CAMERA_MODE mode);
    // Each frame, after the cue: the camera glides onto its view's anchor.
    void CameraUpdate();
    // Turns each of the camera's local angles toward 0 the short way.
    void SetCameraLocalRotUnscaledSmooth(float t);
    // The in-game camera button: NORMAL and TOP on a human's turn, the computer's view on its own.
    void OnClickCameraBtn();
    void BlendToMatrix(const engine::Mat4& target, float duration);
    engine::Routine LerpMatrixFromTo(engine::Mat4 from, engine::Mat4 to, float duration);
    // Blurs the game behind a panel (true), or clears it.
    void BlurGameView(bool val);
    engine::Routine CamBlurInOut(bool val);
    // Wires the Customize panel's buttons, finds its labels and the table's parts, and applies the
    // saved look.
    void CustomizeInit();
    // Opens the Customize panel with the camera on the table's customisation view, sharp.
    void GoToCustomize();
    // Each steps its saved choice on by one, wrapping round, and applies it.
    void OnClickTableSelection();
    void OnClickPatternSelection();
    void OnClickBorderSelection();
    // Apply the saved cloth colour, cloth print and frame wood to the table and the panel's labels.
    void ChangeTableTexture();
    void ChangeTablePattern();
    void ChangeTableBorder();

    // Presentation: music and sound.
    // Plays `clip` once on the effects channel at `vol`, when sound is on; the channel's volume
    // also reaches the effects still sounding.
    void PlaySoundFX(const engine::AudioClipRef& clip, float vol);
    // A ball-to-ball click drawn from ballsHitSound, at the contact's volume.
    void PlayBallHitSound(float vol);
    // The cushion thud from `position`, unless sound is off or the previous thud still sounds.
    void PlayRailHitSound(const engine::Vec3& position, float vol);
    // A drop into a pocket drawn from ballPocketSounds, at full volume.
    void HolesSoundTriggerOnEnter();
    // The end-of-game fanfare; a scheduled call.
    void PlayGameWinSoundInvoke();
    // Music channel volume = musicVolVal × multiplier (MUSIC_VOL_MULTIPLIER_MENU or _INGAME).
    void SetMusicVol(float multiplier);
    // The playlist's step, once a frame after loading: starts the next track once the last ended.
    void MusicPlayerUpdate();

    // Menus and screens.
    void SetupUIFunctions();
    void FindUIObjects();
    void SelectCueInit();
    void SettingsInit();
    // Makes the statistics rows from the first one (the back button is wired with the others).
    void StatsInit();
    // Fills the statistics rows from the save record; GoToStats then shows the panel.
    void SetTextsInStatsScreen();
    void GoToStats();
    void AvatarsInit();
    void EnterNameInit();
    void RulesUIInit();
    // Shows rules tab `v` alone, its button marked.
    void SwitchRulesGroup(int v);
    void InGameUIInit();
    void GameOverInit();
    void MsgBoxInit();
    // Builds the panel table, hides what never shows and leaves the main menu as the one panel.
    void MenuSystemInit();
    // The only way to change panels: the current one flies out, then `t` comes in.
    void SwitchScreen(Parda t);
    void SwitchToPrevScreen();
    // Each frame: the panel transition, the title's slide and the back key.
    void MenuSystemUpdate();
    // The back key and every panel's back button.
    void BackButtonFunctions();
    // Shows (true) or hides the title banner.
    void GameNameShow(bool v);
    // Freezes the frame and shows the pause panel with the state of play.
    void PauseGameFunction();
    // The player panels: names and scores at a frame start, the one to move grown, each frame.
    void IGAvatarsOnGameStart();
    void IGAvatarsUpdate();
    // The turn marker and the bigger panel go to the player to move.
    void SetTurnIndicator();
    // The ball-on indicator shows the ball on, and in the final sequence the colour after it.
    void ShowBallOnIndicator();
    // The hint line at the bottom of the table.
    void ShowBottomBlinkingText(const std::string& val);
    void HideBottomBlinkingText();
    // Readies the in-game panel for a frame; the frame's scoring starts from nothing.
    void InGameUIOnGameStart();
    // One confirmation dialog for the whole game: one or two buttons, each running its callback.
    // Labels left out (all, or the second) keep the usual ones: "OK" alone, or "CANCEL" and "YES".
    void MessageBoxShow(int btnCount, const std::string& msg, MessageBoxCallbacks callbacks = {},
                        std::span<const std::string> btnsText = {});
    // A message-box button was pressed: 0 the first, 1 the second.
    void MessageBoxOnClickBtn(int id);
    // The on-screen keyboard on "Canvas/A/Keyboard".
    void KeyboardInit();

    // Menus: player setup. The options screen shows what fits the play type, with the options the
    // next game will be played with.
    void EnterNameOnModeTypeSel();
    void OnSnookerRedSliderValueChange(float v);
    void OnRackSelectSliderValueChange(float v);
    void OnAILevelSliderValueChange(float v);
    void OnSnookerPracticeReSpotToggle(bool v);
    // The avatar and cue choices of player v (0 or 1).
    void GoToSelectAvatar(int v);
    void OnAvatarSelected(int v);
    // The picture of the avatar player `player` chose; against the computer, player 2's is its own.
    const engine::Sprite* ChosenAvatarPicture(std::size_t player) const;
    void GoToSelectCue(int v);
    void OnCueSelected(int v);

    // Menus: settings.
    void GoToSettings();
    void SwitchSettingsGroup(int v);
    // Steps the tab by v, wrapping round.
    void SettingsGroupNextPrev(int v);
    void OnClickGuideSelection();
    void OnAutoAimToggle(bool val);
    void OnTapToAimToggle(bool val);
    void OnSoundEnabledToggle(bool val);
    // Both players change to the other side of player val's.
    void OnClickHandModeSelect(int val);
    void OnSensitivitySliderValueChange(float val);
    void OnMusicSliderValueChange(float val);
    // Steps player `player`'s control scheme on to the next.
    void OnClickControlsSelect(int player);

    // Online.
    // The advertising component, with the music volume.
    void AdMobInit();
    // At every game or frame start: the first of the run shows an interstitial from the second launch
    // on; each asks for the next one.
    void AdMobOnGameStart();
    void AMOnGameCompleteEv();
    void AMShowInters();
    void AMReqInters();
    // The advertising component's notices; nothing waits on them.
    void AMOnIntersLoaded();
    void AMOnIntersFailedToLoad();
    // The rating prompt's text and buttons.
    void RateGameInit();
    // On every return to the main menu: the rating prompt, once a run, from the third launch on, until
    // the player chose to rate.
    void AskToRate();
    void CallbackRateGame();
    void GoToRateThisGame();
    // The main menu's button for the maker's other games.
    void OnClickGMGBtn();
    // The leaderboard, with the player's score and name and its list "Canvas/A/HighScores/HighScoresParent".
    void HighScoresInit();
    // The main menu's leaderboard button: its screen, a fresh fetch, and the badge gone.
    void GoToHighScores();
    // The platform's prompt for tracking across apps, where it has one.
    void RequestTrackingPermission();
    // The promotion picture, if one arrived during start-up.
    void ShowLoadedPromoImage();

    // Debug.
    void ConsoleInit();
    // The console's command words that are this game's own; false when `word` is none of them.
    bool GameSpecificConsyaParse(const std::string& word, bool value);

private:
    // Presentation.
    void GlideOntoMenuView();
    void GlideOnto(const engine::Vec3& localTarget, float smoothTime);
    void FollowInGameView();
    void PoseAiRig();
    void SetAmbient(const engine::Vec4& colour);

    // Control: input schemes.
    void FindPowerMeters();
    void WirePowerMeters();
    void OneFingerInput(const engine::Touch& touch);
    void CoastAim();
    void LayOutForHand(HAND_MODE hand);
    void BeginCuePull(engine::Vec2 pointer);
    void FollowCuePull(engine::Vec2 pointer);
    void EndCuePull();
    void StrikeWithCuePull();
    // The number of the ball whose touch volume lies under the screen point, if any.
    std::optional<int> TouchedBallNumber(engine::Vec2 pointer) const;
    void NudgeAim(float degrees);

    // Control: ball in hand.
    void RollCueBallLook(const engine::Vec3& moved);
    void UpdateBallInHandIndicator();
    // Where the object balls on the table stand.
    std::vector<engine::Vec3> ObjectBallPositions() const;

    // Control.
    int SelectedCueIndex() const;
    engine::GameObject& SelectedCue() const;
    void StartCueFade();
    void CueShadowUpdate();
    // The cue group at its spin offset and draw-back.
    void PlaceCueGroup();
    void TurnAimFromInput(float dt);
    void LiftCueOverObstacles();
    void ShowGuideOnBall(GUIDE_TYPE type, int ballNumber);
    void ShowGuideOnCushion(GUIDE_TYPE type, bool sideCushion);
    void SetGuideColor(const engine::Vec4& colour, bool red);
    bool CanStrike() const;
    CONTROLS CurrentControls() const;
    void RecordGuidePrediction();
    void ArmFirstContact(const engine::Vec3& aim);
    void ApplySpinPoint(const engine::Vec2& point);

    // Computer opponent.
    // The visit still owns the table: its frame runs, the toss is done and it is the computer's turn.
    bool AIOwnsTable() const;
    // Stops every scheduled step of the visit.
    void AICancelVisit();
    void AISetYaw(float yaw);
    // The break-off's yaw, turned by `side` degrees off a red's centre, or as little further as
    // gives a line that meets a red before any colour.
    float AIBreakOffYaw(const engine::Vec3& cue, float side) const;
    void AIShowGuide();
    engine::Vec3 AIBallPosition(int index) const;
    PocketPoints AIPockets() const;
    PathClear AIPathClear() const;
    bool AIBallIsOn(const engine::Collider& ball) const;

    // Core.
    // Where each object ball stands, by roster index; unset for a ball off the table.
    std::vector<std::optional<engine::Vec3>> RosterOnTable() const;
    void ClearFrameState();
    void LogFrameStart() const;
    // The cue ball and every ball on the table stand still and the side spin has died out.
    bool BallsAtRest() const;
    // Every ball on the table and the cue ball's side spin stop where they are.
    void StopEveryBall();
    void GiveHumanTheCue();
    // Against the computer: its visit starts, or the human gets the table back.
    void HandTableToNextPlayer();
    // Against the computer, with the human to move: its offer to concede, once a frame.
    void OfferCpuConcession();

    // Rules.
    void LatePotAfterSettlement(int bN);
    // Points or the penalty of a settled shot, and the break.
    void AwardShot(const ShotSettlement& r);
    void FrameWonOnTheBlack(TURN winner);
    void TieOnTheBlack(TURN first);
    ColoursOff ColoursOffTable() const;
    // The colours worth `values` back on the table, in that order.
    void PutColoursBack(std::span<const int> values);
    // The position the player to move faces now.
    FacedPosition FacedPositionNow() const;
    // The centres of the object balls on the table, and of the cue ball if asked.
    std::vector<engine::Vec3> BallsOnTable(bool withCueBall) const;
    // The cue ball moved to the nearest point where it lies inside no other ball.
    void KeepCueBallClear();

    // Menus and screens.
    void UpdateGameNameSlide();
    void UpdatePanelTransition();
    // In menus a press sparkles where it lands, and on the options screen it clears the name mark.
    void OnPointerDownInMenus(engine::Vec2 pixels);
    void SetPanelTouchable(Parda panel, bool touchable);
    void BackToPauseOrMenu();
    void BackFromCustomize();
    void ResumeFromPause();
    void BackFromHelp();
    void ShowResultPanel();
    void FindPlayerPanels();
    void WireMainMenu();
    void WireModeTypeSelect();
    void WireAbout();
    void WirePause();
    // The options screen for a play type, the title hidden.
    void ChoosePlayType(MODE_TYPE type);
    void ShowEnterNameOptions();
    AnimatorCueSelected& CueDisplayAnimator(int cue) const;
    void HideCueDisplay();
    void ShowGuideSelection();
    void ShowControls(int player);

    std::filesystem::path dataFolder_;
    int sceneLoadedListener_ = 0;
};

}  // namespace game
