#include "game/online/HouseAdSdk.h"

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace game {
namespace {

class HouseInterstitial : public Interstitial {
public:
    explicit HouseInterstitial(HouseAdPanel& panel) : panel_(panel) {}

    bool CanShowAd() const override { return !panel_.showing(); }
    void Show() override {
        if (onOpening) onOpening();
        panel_.Open(onClosed);
    }

private:
    HouseAdPanel& panel_;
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

bool HouseAdPanel::showing() const { return gameObject().activeSelf(); }

void HouseAdPanel::Open(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    openedAt_ = engine::GetTime().realtimeSinceStartup;
    closeButton_->SetActive(false);
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
}

void HouseAdPanel::Close() {
    gameObject().SetActive(false);
    if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}

void HouseAdSdk::Initialize(const AdRequestConfiguration&, std::function<void()> onComplete) { onComplete(); }

void HouseAdSdk::LoadInterstitial(const std::string& adUnit, const std::vector<std::string>&, Loaded loaded) {
    if (adUnit.empty()) return loaded(nullptr, "no ad unit is set");
    loaded(std::make_unique<HouseInterstitial>(panel_), "");
}

}  // namespace game
