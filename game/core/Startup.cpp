// Start-up in the main scene, after the save record is loaded: the first-loading panel and the game's name,
// the table scene loaded on top, the consent gate, then every subsystem wired in a fixed order and the main
// menu shown. Until levelLoadingDone no per-frame game work runs.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/math/KVUtils.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/platform/LinkOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/online/GDPRScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/physics/ColliderTags.h"
#include "game/presentation/ResourcesTavrin.h"

namespace game {
namespace {

// The panel's root object; StartAfterLevelLoaded hides everything under it in one step.
constexpr const char* kFirstLoading = "FirstLoadingParent";
constexpr const char* kFirstLoadingCanvas = "FirstLoadingParent/CanvasFirstLoading";
// Used both to load the table and to recognise it in OnLevelFinishedLoading, so the two cannot
// drift apart.
constexpr const char* kTableScene = "tavrin";
// Seconds the table stands behind the first-loading panel before the menu comes.
constexpr float kTableSettleSeconds = 4.0f;

// Builds a full scene path from a part below the loading canvas: "Name" becomes
// "FirstLoadingParent/CanvasFirstLoading/Name".
std::string FirstLoadingPath(std::string_view part) {
    std::string path = kFirstLoadingCanvas;
    return path.append("/").append(part);
}

// Only the key's presence counts; the number stored under it is not read.
bool ConsentSaved() { return engine::Prefs().HasKey(PreferenceKeys::GDPR_CONSENT_DONE); }

}  // namespace

// The listener captures this object, so its handle is kept for OnDisable to remove it by.
void MainScript::OnEnable() {
    sceneLoadedListener_ = engine::Scenes().AddSceneLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnLevelFinishedLoading(scene, mode); });
}

void MainScript::OnDisable() { engine::Scenes().RemoveSceneLoadedListener(sceneLoadedListener_); }

// Layer names are turned into masks once here. The re-spot mask covers the cue ball as well as the
// other balls.
void MainScript::Start() {
    AdMobInit();
    cueBallLayerMask = engine::Layers::GetMask({"cueBall"});
    cueLayerMask = engine::Layers::GetMask({"cueLayer"});
    ballReSpotLayerMask = engine::Layers::GetMask({"cueBall", "ballsLayer"});
    igTouchableLayerMask = engine::Layers::GetMask({"igTouchableLayer"});
}

// Prepares the loading panel and starts the name's fade, which in turn loads the table. The
// consent buttons are wired only when no consent is stored, and the consent group starts hidden
// either way; LevelLoadingFinishedContinue shows it if it is needed.
void MainScript::FirstLoadingInit() {
    firstLoadingParentObj = &engine::Find(kFirstLoading);
    firstLoadingLoadingGroup = &engine::Find(FirstLoadingPath("LoadingGroup"));
    firstLoadingConsentGroup = &engine::Find(FirstLoadingPath("ConsentGroup"));
    if (ConsentSaved()) {
        engine::KVUtils::DebugLog("Consent already saved");
    } else {
        // Runs alongside the fade and the table's loading; its answer is first read in
        // LevelLoadingFinishedContinue.
        engine::StartRoutine(this, GDPRScript::GetGDPRApplicable());
        OnClickAt(FirstLoadingPath("ConsentGroup/StartBtn"), this, [this] { OnClickGDPRStartBtn(); });
        OnClickAt(FirstLoadingPath("ConsentGroup/PrivacyPolicyBtn"), this,
                  [] { engine::OpenURL(Config::URL_PRIVACY_POLICY); });
    }
    firstLoadingConsentGroup->SetActive(false);
    engine::StartRoutine(this, FadeInFirstLoadingName());
}

// A routine that advances once a frame. The clamp holds the name at full opacity between 0.8 s and
// 1 s: at 0.4 s alpha is 0.5, at 0.9 s it is 1 and not 1.125.
engine::Routine MainScript::FadeInFirstLoadingName() {
    engine::CanvasGroup& name = ComponentAt<engine::CanvasGroup>(FirstLoadingPath("Name"), "opacity group");
    // Fully shown after 0.8 s; the table is asked for a little after, at one second.
    float timer = 0.0f;
    while (timer < 1.0f) {
        timer += engine::GetTime().deltaTime;
        name.alpha = std::clamp(timer / 0.8f, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    name.alpha = 1.0f;
    // Additive, because the main scene holding the loading panel has to stay loaded.
    engine::Scenes().LoadScene(kTableScene, engine::LoadSceneMode::Additive);
}

// Hears of each scene load while the listener is registered. The main scene is passed over, so
// only a scene loaded on top of it starts the wait for the menu.
void MainScript::OnLevelFinishedLoading(engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.name() == "main") return;
    // Dropping a pending call first leaves at most one, so another load restarts the four-second
    // wait and does not run the start-up twice.
    engine::CancelInvoke(this, &MainScript::LevelLoadingFinishedContinue);
    engine::Invoke(this, &MainScript::LevelLoadingFinishedContinue, kTableSettleSeconds);
    // Its lighting and rendering settings are the ones that apply.
    if (scene.name() == kTableScene) engine::Scenes().SetActiveScene(scene);
}

// Either goes straight on to the start-up or swaps the loading group for the consent group. In the
// second case nothing more happens until the start button calls OnClickGDPRStartBtn.
void MainScript::LevelLoadingFinishedContinue() {
    // A check that has not answered by now counts as not applicable.
    if (ConsentSaved() || GDPRScript::isApplicable != GDPRScript::State::True) {
        StartAfterLevelLoaded();
        return;
    }
    firstLoadingLoadingGroup->SetActive(false);
    firstLoadingConsentGroup->SetActive(true);
}

// The key is written before the start-up goes on, so ConsentSaved holds from here and
// FirstLoadingInit skips the question while the key exists.
void MainScript::OnClickGDPRStartBtn() {
    engine::Prefs().SetInt(PreferenceKeys::GDPR_CONSENT_DONE, 1);
    StartAfterLevelLoaded();
}

// Tells a squarish screen from a wide one, with the limit at 1.45. A 4:3 screen gives 133 and
// passes; 3:2 gives 150 and 16:9 gives 177, and both fail. Width must be the long side, since an
// upright screen would pass whatever its shape.
bool MainScript::IsIPadRatio(float width, float height) {
    return std::floor(width / height * 100.0f) < 145.0f;
}

// Reached once the table has settled, directly or through the consent button. It runs from top to
// bottom in a single call, so a new step belongs after the ones whose results it reads.
void MainScript::StartAfterLevelLoaded() {
    engine::SetTimeScale(1.0f);
    screenWidth = static_cast<float>(engine::ScreenWidth());
    screenHeight = static_cast<float>(engine::ScreenHeight());
    // Above 1 on a screen wider than the reference width, below 1 on a narrower one.
    screenMul = screenWidth / SCREEN_REF_WIDTH;
    canvasSize = ComponentAt<engine::Canvas>("Canvas", "canvas").size();
    if (IsIPadRatio(screenWidth, screenHeight)) iPadRatioDevice = true;
    HighScoresInit();
    KeyboardInit();
    ResourcesInit();
    // Fills the ball, cue ball, audio and hole members, so it stands ahead of the set-up steps and
    // the ball calls further down.
    FindSceneObjects();
    FindCueObjects();
    InputInit();

    CameraInit();
    GuideInit();
    SpinControlInit();
    BallInHandInit();
    SetupUIFunctions();
    FindUIObjects();
    ConsoleInit();
    SelectCueInit();
    SettingsInit();
    StatsInit();
    AvatarsInit();
    EnterNameInit();
    RulesUIInit();
    InGameUIInit();
    GameOverInit();
    MsgBoxInit();
    RateGameInit();
    CustomizeInit();
    MenuSystemInit();
    AIInit();

    ActivateBalls(false);
    SwitchControls();
    firstLoadingParentObj->SetActive(false);
    // Set only after the steps above, so the per-frame work it releases starts with the scene
    // pointers filled.
    levelLoadingDone = true;
    RequestTrackingPermission();
    ShowLoadedPromoImage();
    // The exchange empties the request before the match starts, so it is used once and is already
    // gone while StartMatchWith runs. The scenario below is taken the same way, after the match if
    // both are set.
    if (quickStart) StartMatchWith(*std::exchange(quickStart, std::nullopt));
    if (quickScenario) PlayScenario(*std::exchange(quickScenario, std::nullopt));
}

void MainScript::ResourcesInit() {
    resourcesComp = &ComponentAt<ResourcesTavrin>("ResourcesObj", "ResourcesTavrin");
}

// Looks up the table's objects by path once and keeps pointers to them. The names in the scene and
// the counts in the code must agree.
void MainScript::FindSceneObjects() {
    engine::GameObject& cueBall = engine::Find(tags::kCueBallName);
    cueBallTransform = &cueBall.transform();
    cueBallRBody = &ComponentAt<engine::RigidBody>(tags::kCueBallName, "rigid body");
    cueBallParentTrans = &cueBall.Child("parent").transform();
    cueBallMeshParentTrans = &cueBall.Child("parent/meshParent").transform();
    // The array's size decides how many looks are expected, named from type0 upwards.
    for (std::size_t look = 0; look < cueBallTypesArray.size(); ++look) {
        cueBallTypesArray[look] = &cueBall.Child("parent/meshParent/type" + std::to_string(look));
    }
    // The shot code, BallsAtRest for one, reads the current pointers and not the two found above,
    // so they need a value before a shot is judged.
    currentCueBallTrans = cueBallTransform;
    currentCueBallRBody = cueBallRBody;

    thisAudioSource = &ComponentAt<engine::AudioSource>(gameObject().Path(), "audio source");
    musicAudioSource = &ComponentAt<engine::AudioSource>("MusicObj", "audio source");
    railHitAudioComponent = &ComponentAt<engine::AudioSource>("railHitAudioObj", "audio source");
    railHitAudioTransform = &railHitAudioComponent->transform();

    // Balls are named from 1, and RosterIndexOf turns the number into a slot. Ball 3 comes from
    // "BallsParent/pool/3" and its spot from "BallSnookerPositions/3".
    for (int number = 1; number <= T_SB_COUNT; ++number) {
        const std::string name = std::to_string(number);
        const std::string path = "BallsParent/pool/" + name;
        engine::GameObject& ball = engine::Find(path);
        balls[RosterIndexOf(number)] = {&ball, &ball.transform(),
                                        &ComponentAt<engine::RigidBody>(path, "rigid body"),
                                        engine::Find("BallSnookerPositions/" + name).transform().position()};
        // Only reds have their looks collected; the entries of the other balls in ballsTypesArray
        // stay as they were.
        if (!IsRedNumber(number)) continue;
        for (int look = 0; look < T_BALL_TYPES; ++look) {
            ballsTypesArray[RosterIndexOf(number)][look] = &ball.Child("in/r/type" + std::to_string(look));
        }
    }
    // Holes are numbered from 0, unlike the balls.
    for (int hole = 0; hole < T_HOLES_COUNT; ++hole) {
        holesTriggerPos[hole] =
            engine::Find("holePoses/holePos" + std::to_string(hole)).transform().position();
    }
}

}  // namespace game
