#pragma once
// The desktop's advertising SDK: its one advert is the game's own full-screen card, whose close
// button comes after kCloseAfterSeconds of real time. As a phone's SDK pauses the app behind its
// advert when asked to, the card holds game time and the game's per-frame work until it goes.
// Initialisation and loading complete at once, on the main thread; an empty ad unit loads nothing.
#include "engine/scene/Component.h"
#include "game/online/AdSdk.h"

namespace engine {
class GameObject;
}

namespace game {

// The card on screen, with its close button.
class HouseAdPanel : public engine::Component {
public:
    static constexpr float kCloseAfterSeconds = 5.0f;

    void Awake() override;
    void Update() override;
    // However the card goes, the app goes on.
    void OnDisable() override;
    bool showing() const;
    void Open(std::function<void()> onClosed, bool pauseApp);
    void Close();

private:
    engine::GameObject* closeButton_ = nullptr;
    double openedAt_ = 0.0;
    bool pausedApp_ = false;
    std::function<void()> onClosed_;
};

class HouseAdSdk : public AdSdk {
public:
    explicit HouseAdSdk(HouseAdPanel& panel) : panel_(panel) {}

    void Initialize(const AdRequestConfiguration& configuration, std::function<void()> onComplete) override;
    void SetApplicationVolume(float volume) override { applicationVolume = volume; }
    void LoadInterstitial(const std::string& adUnit, const std::vector<std::string>& keywords,
                          Loaded loaded) override;

    // The card is silent; the volume is kept as a mobile SDK would apply it.
    float applicationVolume = 1.0f;

private:
    HouseAdPanel& panel_;
    bool pauseAppWhileAdShows_ = true;
};

}  // namespace game
