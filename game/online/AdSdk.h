#pragma once
// The advertising SDK as the game uses it: initialisation with a request configuration, the
// application volume of adverts, and interstitials. A mobile SDK plugs in here; the desktop has a
// house advert of the game's own. An SDK calls back on the main thread, or hands its callbacks to
// it before they touch the game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct AdRequestConfiguration {
    // The app pauses while an advert is in the foreground.
    bool pauseAppWhileAdShows = true;
    std::vector<std::string> testDeviceIds;
    bool childDirected = false;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual void Initialize(const AdRequestConfiguration& configuration,
                            std::function<void()> onComplete) = 0;
    virtual void SetApplicationVolume(float volume) = 0;
    // `loaded` gets the advert, or none with the SDK's error (an empty error: no advert and no
    // error).
    using Loaded = std::function<void(std::unique_ptr<Interstitial> ad, const std::string& error)>;
    virtual void LoadInterstitial(const std::string& adUnit, const std::vector<std::string>& keywords,
                                  Loaded loaded) = 0;
};

}  // namespace game
