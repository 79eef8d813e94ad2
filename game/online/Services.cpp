// The controller's side of advertising, the rating prompt, the tracking prompt and the promotion.
#include "engine/platform/Engine.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/text/Text.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/online/ATTScript.h"
#include "game/online/AdMobScript.h"
#include "game/online/NewGamePromo.h"
#include "game/online/OnlinePaths.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

constexpr float kNextInterstitialDelay = 1.0f;
// The prompt comes from this launch on.
constexpr int kRatePromptAfterLaunch = 2;

}  // namespace

void MainScript::AdMobInit() {
    // A scene without the advertising object runs without adverts.
    engine::GameObject* ads = engine::Scenes().TryFind(online_paths::kAdsObject);
    if (AdMobScript* component = ads ? ads->GetComponent<AdMobScript>() : nullptr) {
        component->Init(this, SaveSystem::saveData.musicVolVal);
    }
}

// The first game of a run shows an advert, except on the very first launch, and asks for the next
// one after a delay. Later games return at the first line and only request, leaving the showing to
// AMOnGameCompleteEv.
void MainScript::AdMobOnGameStart() {
    if (firstEntryAdShown) return AMReqInters();
    if (SaveSystem::startupCounter > 1) AMShowInters();
    firstEntryAdShown = true;
    engine::Invoke(this, &MainScript::AMReqInters, kNextInterstitialDelay);
}

void MainScript::AMOnGameCompleteEv() { AMShowInters(); }

// Without an advertising component this does nothing, so callers need no check of their own.
void MainScript::AMShowInters() {
    if (AdMobScript::instance) AdMobScript::instance->ShowInterstitial();
}

void MainScript::AMReqInters() {
    if (AdMobScript::instance) AdMobScript::instance->RequestInterstitial();
}

void MainScript::AMOnIntersLoaded() {}

void MainScript::AMOnIntersFailedToLoad() {}

// Only the rate button stores a preference; after the other one AskToRate can prompt again in a
// later run.
void MainScript::RateGameInit() {
    ComponentAt<engine::Text>(online_paths::kRateMessage, "text").text =
        "LOVE TAVRIN?\nPLEASE RATE IT IN THE APP STORE!";
    OnClickAt(online_paths::kRateLater, this, [this] { BackButtonFunctions(); });
    OnClickAt(online_paths::kRateNow, this, [this] { CallbackRateGame(); });
}

void MainScript::AskToRate() {
    // With the limit at 2, launches 1 and 2 return here and launch 3 is the first that can ask.
    if (alreadyAskedToRate || SaveSystem::startupCounter <= kRatePromptAfterLaunch ||
        engine::Prefs().HasKey(PreferenceKeys::USER_RATED)) {
        return;
    }
    // Set before the screen changes, so the prompt comes at most once a run whichever button is
    // pressed.
    alreadyAskedToRate = true;
    SwitchScreen(Parda::RateGameMsg);
}

void MainScript::CallbackRateGame() {
    BackButtonFunctions();
    // Stored on the press, before the link opens, so it records the choice and not a finished
    // rating. AskToRate tests only that the key exists; the value 1 carries no meaning there.
    engine::Prefs().SetInt(PreferenceKeys::USER_RATED, 1);
    engine::Prefs().SetInt(PreferenceKeys::UserRatedVersion(), 1);
    GoToRateThisGame();
}

void MainScript::GoToRateThisGame() { engine::OpenURL(Config::URL_GAME); }

void MainScript::OnClickGMGBtn() {
    if (NewGamePromo::instance) NewGamePromo::instance->OnClickMoreGamesStore();
}

void MainScript::RequestTrackingPermission() { ATTScript::RequestATT(); }

// Does nothing when the scene has no promotion component.
void MainScript::ShowLoadedPromoImage() {
    if (NewGamePromo::instance) NewGamePromo::instance->ShowLoadedImage();
}

}  // namespace game
