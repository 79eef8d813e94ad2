// Start-up in the main scene, after the save record is loaded: the first-loading panel and the game's name,
// the table scene loaded on top, the consent gate, then every subsystem wired in a fixed order and the main
// menu shown. Until levelLoadingDone no per-frame game work runs.
#include <algorithm>
#include <cmath>
#include <string>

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
#include "game/online/GDPRScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/presentation/ResourcesTavrin.h"

namespace game {
namespace {

constexpr const char* kFirstLoading = "FirstLoadingParent";
constexpr const char* kFirstLoadingCanvas = "FirstLoadingParent/CanvasFirstLoading";
constexpr const char* kTableScene = "tavrin";
// Seconds the table stands behind the first-loading panel before the menu comes.
constexpr float kTableSettleSeconds = 4.0f;

engine::GameObject& FirstLoadingPart(const std::string& part) {
    return engine::Find(std::string(kFirstLoadingCanvas) + "/" + part);
}

engine::Button& ButtonAt(const std::string& path) {
    engine::Button* button = engine::Find(path).GetComponent<engine::Button>();
    if (!button) throw engine::MissingObjectError(path + " (Button)");
    return *button;
}

bool ConsentSaved() { return engine::Prefs().HasKey(PreferenceKeys::GDPR_CONSENT_DONE); }

}  // namespace

void MainScript::OnEnable() {
    sceneLoadedListener_ = engine::Scenes().AddSceneLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnLevelFinishedLoading(scene, mode); });
}

void MainScript::OnDisable() { engine::Scenes().RemoveSceneLoadedListener(sceneLoadedListener_); }

void MainScript::Start() {
    AdMobInit();
    cueBallLayerMask = engine::Layers::GetMask({"cueBall"});
    cueLayerMask = engine::Layers::GetMask({"cueLayer"});
    ballReSpotLayerMask = engine::Layers::GetMask({"cueBall", "ballsLayer"});
    igTouchableLayerMask = engine::Layers::GetMask({"igTouchableLayer"});
}

void MainScript::FirstLoadingInit() {
    firstLoadingParentObj = &engine::Find(kFirstLoading);
    firstLoadingLoadingGroup = &FirstLoadingPart("LoadingGroup");
    firstLoadingConsentGroup = &FirstLoadingPart("ConsentGroup");
    if (ConsentSaved()) {
        engine::KVUtils::DebugLog("Consent already saved");
    } else {
        engine::StartRoutine(this, GDPRScript::GetGDPRApplicable());
        ButtonAt(std::string(kFirstLoadingCanvas) + "/ConsentGroup/StartBtn").onClick.AddListener([this] {
            OnClickGDPRStartBtn();
        });
        ButtonAt(std::string(kFirstLoadingCanvas) + "/ConsentGroup/PrivacyPolicyBtn").onClick.AddListener([] {
            engine::OpenURL(Config::URL_PRIVACY_POLICY);
        });
    }
    firstLoadingConsentGroup->SetActive(false);
    engine::StartRoutine(this, FadeInFirstLoadingName());
}

engine::Routine MainScript::FadeInFirstLoadingName() {
    engine::CanvasGroup* name = FirstLoadingPart("Name").GetComponent<engine::CanvasGroup>();
    // Fully shown after 0.8 s; the table is asked for a little after, at one second.
    float timer = 0.0f;
    while (timer < 1.0f) {
        timer += engine::GetTime().deltaTime;
        name->alpha = std::clamp(timer / 0.8f, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    name->alpha = 1.0f;
    engine::Scenes().LoadScene(kTableScene, engine::LoadSceneMode::Additive);
}

void MainScript::OnLevelFinishedLoading(engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.name() == "main") return;
    engine::CancelInvoke(this, &MainScript::LevelLoadingFinishedContinue);
    engine::Invoke(this, &MainScript::LevelLoadingFinishedContinue, kTableSettleSeconds);
    // Its lighting and rendering settings are the ones that apply.
    if (scene.name() == kTableScene) engine::Scenes().SetActiveScene(scene);
}

void MainScript::LevelLoadingFinishedContinue() {
    // A check that has not answered by now counts as not applicable.
    if (ConsentSaved() || GDPRScript::isApplicable != GDPRScript::State::True) {
        StartAfterLevelLoaded();
        return;
    }
    firstLoadingLoadingGroup->SetActive(false);
    firstLoadingConsentGroup->SetActive(true);
}

void MainScript::OnClickGDPRStartBtn() {
    engine::Prefs().SetInt(PreferenceKeys::GDPR_CONSENT_DONE, 1);
    StartAfterLevelLoaded();
}

bool MainScript::IsIPadRatio(float width, float height) {
    return std::floor(width / height * 100.0f) < 145.0f;
}

void MainScript::StartAfterLevelLoaded() {
    engine::SetTimeScale(1.0f);
    screenWidth = static_cast<float>(engine::ScreenWidth());
    screenHeight = static_cast<float>(engine::ScreenHeight());
    screenMul = screenWidth / SCREEN_REF_WIDTH;
    canvasSize = engine::Find("Canvas").GetComponent<engine::Canvas>()->size();
    if (IsIPadRatio(screenWidth, screenHeight)) iPadRatioDevice = true;
    HighScoresInit();
    KeyboardInit();
    ResourcesInit();
    FindSceneObjects();
    InputInit();

    CameraInit();
    GuideInit();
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
    levelLoadingDone = true;
    RequestTrackingPermission();
    ShowLoadedPromoImage();
}

void MainScript::ResourcesInit() {
    resourcesComp = engine::Find("ResourcesObj").GetComponent<ResourcesTavrin>();
    if (!resourcesComp) throw engine::MissingObjectError("ResourcesObj (ResourcesTavrin)");
}

void MainScript::FindSceneObjects() {
    engine::GameObject& cueBall = engine::Find("cueBall");
    cueBallTransform = &cueBall.transform();
    cueBallRBody = cueBall.GetComponent<engine::RigidBody>();
    cueBallParentTrans = &cueBall.Child("parent").transform();
    cueBallMeshParentTrans = &cueBall.Child("parent/meshParent").transform();
    for (std::size_t look = 0; look < cueBallTypesArray.size(); ++look) {
        cueBallTypesArray[look] = &cueBall.Child("parent/meshParent/type" + std::to_string(look));
    }
    currentCueBallTrans = cueBallTransform;
    currentCueBallRBody = cueBallRBody;

    thisAudioSource = gameObject().GetComponent<engine::AudioSource>();
    musicAudioSource = engine::Find("MusicObj").GetComponent<engine::AudioSource>();
    engine::GameObject& railHit = engine::Find("railHitAudioObj");
    railHitAudioTransform = &railHit.transform();
    railHitAudioComponent = railHit.GetComponent<engine::AudioSource>();

    for (int number = 1; number <= T_SB_COUNT; ++number) {
        const std::string name = std::to_string(number);
        engine::GameObject& ball = engine::Find("BallsParent/pool/" + name);
        balls[RosterIndexOf(number)] = {&ball, &ball.transform(), ball.GetComponent<engine::RigidBody>(),
                                        engine::Find("BallSnookerPositions/" + name).transform().position()};
        if (!IsRedNumber(number)) continue;
        for (int look = 0; look < T_BALL_TYPES; ++look) {
            ballsTypesArray[RosterIndexOf(number)][look] = &ball.Child("in/r/type" + std::to_string(look));
        }
    }
    for (int hole = 0; hole < T_HOLES_COUNT; ++hole) {
        holesTriggerPos[hole] =
            engine::Find("holePoses/holePos" + std::to_string(hole)).transform().position();
    }
}

void MainScript::InputInit() {
    inputToRotValue = {0.0f, camParentRotTargetY};
    inputToRotTarget = {0.0f, camParentRotTargetY};
}

}  // namespace game
