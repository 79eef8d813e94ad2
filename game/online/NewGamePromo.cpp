/*
 * Fetches a promotion and shows it as a popup that stops game time until it is closed. After the
 * first frame, and only when the startup counter is above 1, one request brings the offer's fields
 * and a second its picture; ShowLoadedImage then puts a finished picture on screen. The flag `a`
 * marks that the popup holds the time, and it ties the showing step to the closing step. Init must
 * come first, because it finds the parts that the other methods switch on and off.
 */
#include "game/online/NewGamePromo.h"

#include "engine/core/Log.h"
#include "engine/math/KVUtils.h"
#include "engine/platform/Engine.h"
#include "engine/platform/LinkOpener.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/image/RawImage.h"
#include "game/core/Config.h"
#include "game/online/PromoRules.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

void OnClick(engine::GameObject& object, const NewGamePromo* owner, std::function<void()> action) {
    engine::Button* button = object.GetComponent<engine::Button>();
    if (!button) engine::FailFast("the promotion's " + object.Path() + " is no button");
    button->onClick.AddListener(owner, std::move(action));
}

}  // namespace

NewGamePromo::~NewGamePromo() {
    // Only the registered popup clears the pointer and `a`; another one going away leaves both as
    // they are.
    if (instance == this) {
        instance = nullptr;
        a = false;
    }
}

void NewGamePromo::Init() {
    if (!instance) instance = this;
    engine::GameObject& self = gameObject();
    OnClick(self.Child("Loading/TimeoutAbortBtn"), this, [this] { OnClickMoreGamesClose(); });
    OnClick(self.Child("Loading/ErrorText/CloseBtn"), this, [this] { OnClickMoreGamesClose(); });
    OnClick(self.Child("BGBlack/CloseBtn"), this, [this] { OnClickMoreGamesClose(); });
    OnClick(self.Child("GoToStore"), this, [this] { OnClickMoreGamesStore(); });
    OnClick(self.Child("BGBlack/ImagePlace/Image"), this, [this] { OnClickPromoImage(); });
    mgLoadingParent = &self.Child("Loading");
    mgLoadingRound = &self.Child("Loading/Round");
    mgLoadingTABtn = &self.Child("Loading/TimeoutAbortBtn");
    mgLoadingError = &self.Child("Loading/ErrorText");
    mgUIParent = &self.Child("BGBlack");
    mgImageComp = self.Child("BGBlack/ImagePlace/Image").GetComponent<engine::RawImage>();
    mgStoreBtnObj = &self.Child("GoToStore");
    for (engine::GameObject* part :
         {mgLoadingParent, mgLoadingTABtn, mgLoadingError, mgUIParent, mgStoreBtnObj}) {
        part->SetActive(false);
    }
    engine::StartRoutine(this, LoadAfterFirstFrame());
}

engine::Routine NewGamePromo::LoadAfterFirstFrame() {
    co_await engine::EndOfFrame();
    if (SaveSystem::startupCounter > 1) co_await LoadPromoImage();
}

engine::Routine NewGamePromo::LoadPromoImage() {
    engine::Http& http = engine::Engine::Require().http;
    wwwMoreGamesData =
        http.Get(Config::SERVER_BASE_URL + "/gmg/kvng-promo.php?id=" + std::to_string(Config::THIS_GAME_ID));
    co_await engine::WaitFor(wwwMoreGamesData);
    const engine::HttpResult& data = wwwMoreGamesData.result();
    if (!data.ok) co_return ShowRequestError(data.error);
    // A reply of nothing but blanks means there is no promotion: the popup closes quietly, without
    // a log line.
    if (data.text.find_first_not_of(" \t\r\n") == std::string::npos) co_return OnClickMoreGamesClose();
    mgDataArray = PromoFields(data.text);
    const std::optional<PromoOffer> offer = ReadPromoOffer(mgDataArray);
    if (!offer) {
        engine::KVUtils::DebugLog("The promotion reply offers no picture and link");
        co_return;
    }
    // The link is stored before the picture is requested, so it is in place by the time the
    // picture can be clicked.
    link_ = offer->link;
    wwwMoreGamesImg = http.GetPicture(PromoPictureAddress(offer->pictureAddress, Config::SERVER_BASE_URL));
    co_await engine::WaitFor(wwwMoreGamesImg);
    // Success needs no step here: the picture stays in the request for ShowLoadedImage to take up.
    if (!wwwMoreGamesImg.result().ok) ShowRequestError(wwwMoreGamesImg.result().error);
}

void NewGamePromo::ShowRequestError(const std::string& error) {
    mgLoadingError->SetActive(true);
    mgLoadingRound->SetActive(false);
    mgLoadingTABtn->SetActive(false);
    engine::KVUtils::DebugLog(error);
}

void NewGamePromo::ShowLoadedImage() {
    // Until the request is done and its result holds a picture, this returns before it stops time
    // or changes the screen.
    if (!wwwMoreGamesImg.done() || !wwwMoreGamesImg.result().picture) return;
    a = true;
    engine::SetTimeScale(0.0f);
    mgLoadingParent->SetActive(false);
    mgImageComp->texture = engine::MakeDrawnTexture(*wwwMoreGamesImg.result().picture);
    mgUIParent->SetActive(true);
}

void NewGamePromo::OnClickPromoImage() {
    engine::OpenURL(link_);
    // Following the offer also closes the popup, which lets game time run again.
    OnClickMoreGamesClose();
}

void NewGamePromo::OnClickMoreGamesClose() {
    mgLoadingParent->SetActive(false);
    mgUIParent->SetActive(false);
    mgStoreBtnObj->SetActive(false);
    // Only the popup's own pause is undone: a reply that comes late or empty leaves the time as it is.
    if (a) engine::SetTimeScale(1.0f);
    a = false;
}

void NewGamePromo::OnClickMoreGamesStore() { engine::OpenURL(Config::URL_GMG_STORE); }

}  // namespace game
