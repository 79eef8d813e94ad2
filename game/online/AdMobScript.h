#pragma once
// Full-screen interstitial adverts through the advertising SDK: one is requested at each game start
// and shown at a few moments of play, never sooner than Config::AM_MDBA seconds of real time after
// the last. Load failures are logged and forgotten; nothing is retried by itself.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/online/AdSdk.h"

namespace game {

class MainScript;

class AdMobScript : public engine::Component {
public:
    explicit AdMobScript(std::unique_ptr<AdSdk> sdk) : sdk_(std::move(sdk)) {}
    ~AdMobScript() override;

    static inline AdMobScript* instance = nullptr;

    bool bInitDone = false;
    MainScript* mSC = nullptr;
    float volToSet = 0.1f;
    std::unique_ptr<Interstitial> interstitialAd;
    bool bIntersLoaded = false;
    // Real time since start-up when the last interstitial was shown.
    double iLADT = -60.0;
    // Logs the component's steps when set.
    bool DEBUG = false;

    void Init(MainScript* ms, float vol);
    void RequestInterstitial();
    void ShowInterstitial();
    void SetVolumeExternal(float v);
    void AdMobLog(const std::string& msg) const;

private:
    void OnInitComplete();
    void OnInterstitialLoaded(std::unique_ptr<Interstitial> ad, const std::string& error);

    std::unique_ptr<AdSdk> sdk_;
};

}  // namespace game
