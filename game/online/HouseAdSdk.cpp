/*
 * Shows a house advert as a card over the game and reports its opening and closing through the
 * interstitial's callbacks. Loading hands out an object that merely refers to the shared panel, so
 * the panel must outlive it; showing it fires the opening callback, then passes the closing
 * callback and the pause choice to the panel. The pause is released when the panel is disabled,
 * not by the close button itself.
 */
#include "game/online/HouseAdSdk.h"

#include <utility>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace game {
namespace {

class HouseInterstitial : public Interstitial {
public:
    HouseInterstitial(HouseAdPanel& panel, bool pauseApp) : panel_(panel), pauseApp_(pauseApp) {}

    bool CanShowAd() const override { return !panel_.showing(); }
    void Show() override {
        if (onOpening) onOpening();
        panel_.Open(onClosed, pauseApp_);
    }

private:
    HouseAdPanel& panel_;
    bool pauseApp_;
};

}  // namespace

void HouseAdPanel::Awake() {
    closeButton_ = &gameObject().Child("CloseBtn");
    closeButton_->GetComponent<engine::Button>()->onClick.AddListener(this, [this] { Close(); });
    gameObject().SetActive(false);
}

void HouseAdPanel::Update() {
    if (!closeButton_->activeSelf() &&
        engine::GetTime().realtimeSinceStartup - openedAt_ >= kCloseAfterSeconds) {
        closeButton_->SetActive(true);
    }
}

void HouseAdPanel::OnDisable() {
    // The exchange releases each pause once, so a disable without a pause of the card's own leaves
    // the app's state alone.
    if (std::exchange(pausedApp_, false)) engine::SetAppPaused(false);
}

bool HouseAdPanel::showing() const { return gameObject().activeSelf(); }

void HouseAdPanel::Open(std::function<void()> onClosed, bool pauseApp) {
    onClosed_ = std::move(onClosed);
    if (pauseApp) {
        pausedApp_ = true;
        engine::SetAppPaused(true);
    }
    openedAt_ = engine::GetTime().realtimeSinceStartup;
    closeButton_->SetActive(false);
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
}

void HouseAdPanel::Close() {
    gameObject().SetActive(false);
    // The callback is taken out of the field before it runs, so it may open the card again without
    // the new callback being lost.
    if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}

void HouseAdSdk::Initialize(const AdRequestConfiguration& configuration, std::function<void()> onComplete) {
    pauseAppWhileAdShows_ = configuration.pauseAppWhileAdShows;
    onComplete();
}

void HouseAdSdk::LoadInterstitial(const std::string& adUnit, const std::vector<std::string>&, Loaded loaded) {
    if (adUnit.empty()) return loaded(nullptr, "no ad unit is set");
    loaded(std::make_unique<HouseInterstitial>(panel_, pauseAppWhileAdShows_), "");
}

}  // namespace game
