/*
 * Loads a full-screen advert, holds it and shows it when InterstitialDue allows. Init starts the
 * SDK, whose callback applies the stored volume and requests the first advert;
 * OnInterstitialLoaded takes ownership of it and tells the controller. Showing or closing an
 * advert does not request the next one, which takes another RequestInterstitial call.
 */
#include "game/online/AdMobScript.h"

#include "engine/math/KVUtils.h"
#include "engine/platform/Engine.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/online/AdRules.h"

namespace game {

AdMobScript::~AdMobScript() {
    if (instance == this) instance = nullptr;
}

void AdMobScript::Init(MainScript* ms, float vol) {
    if (instance) {
        engine::KVUtils::DebugLog("Ye ek hi hona chahiye", engine::LogType::Error);
        return;
    }
    instance = this;
    // Puts the last showing a minute before launch: 5 s into the run, the two times given to
    // InterstitialDue lie 65 s apart.
    iLADT = -60.0;
    mSC = ms;
    volToSet = vol;
    AdRequestConfiguration configuration;
    configuration.pauseAppWhileAdShows = true;
    configuration.testDeviceIds = {"SIMULATOR"};
    configuration.childDirected = false;
    sdk_->Initialize(configuration, [this] { OnInitComplete(); });
}

void AdMobScript::OnInitComplete() {
    // Set before the volume call, which would otherwise only store the value.
    bInitDone = true;
    SetVolumeExternal(volToSet);
    RequestInterstitial();
}

void AdMobScript::RequestInterstitial() {
    if (!bInitDone) AdMobLog("AM I Not Initialized yet");
    if (bIntersLoaded) return;
    interstitialAd.reset();
    sdk_->LoadInterstitial(Config::AM_AND_AD_ID_INTERS, {"game"},
                           [this](std::unique_ptr<Interstitial> ad, const std::string& error) {
                               OnInterstitialLoaded(std::move(ad), error);
                           });
}

void AdMobScript::OnInterstitialLoaded(std::unique_ptr<Interstitial> ad, const std::string& error) {
    // A null advert is what marks a failure; the error text may be empty.
    if (!ad) {
        AdMobLog(error.empty() ? "Interstitial failed to load"
                               : "Interstitial failed to load with error: " + error);
        bIntersLoaded = false;
        if (mSC) mSC->AMOnIntersFailedToLoad();
        return;
    }
    AdMobLog("Interstitial loaded");
    interstitialAd = std::move(ad);
    bIntersLoaded = true;
    if (mSC) mSC->AMOnIntersLoaded();
    // Clearing the flag lets a later RequestInterstitial get past its early return.
    interstitialAd->onOpening = [this] {
        AdMobLog("Interstitial opening");
        bIntersLoaded = false;
    };
    interstitialAd->onClosed = [this] {
        AdMobLog("Interstitial closed");
        bIntersLoaded = false;
    };
}

void AdMobScript::ShowInterstitial() {
    const double now = engine::GetTime().realtimeSinceStartup;
    if (!InterstitialDue(now, iLADT, Config::AM_MDBA)) return;
    if (!interstitialAd) return AdMobLog("Interstitial is null");
    if (!interstitialAd->CanShowAd()) return AdMobLog("Interstitial not ready");
    interstitialAd->Show();
    // Recorded only after Show is called, so an attempt turned away above does not push back the
    // next one.
    iLADT = now;
}

// Before the SDK is ready the volume is only remembered; OnInitComplete passes it on.
void AdMobScript::SetVolumeExternal(float v) {
    volToSet = v;
    if (bInitDone) sdk_->SetApplicationVolume(AdVolume(volToSet));
}

void AdMobScript::AdMobLog(const std::string& msg) const {
    if (DEBUG) engine::KVUtils::DebugLog("AdMob: " + msg);
}

}  // namespace game
