#pragma once
// The cross-promotion popup: from the second launch on it fetches an offer and its picture from the
// maker's server during start-up, and shows the picture once, at the end of start-up, if it has come
// by then. While it is on screen game time stands still and the menus and the camera wait.
#include <string>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace game {

class NewGamePromo : public engine::Component {
public:
    static inline NewGamePromo* instance = nullptr;
    // The popup is on screen.
    static inline bool a = false;

    ~NewGamePromo() override;

    engine::HttpRequest wwwMoreGamesData;
    engine::HttpRequest wwwMoreGamesImg;
    std::vector<std::string> mgDataArray;
    engine::GameObject* mgLoadingParent = nullptr;
    engine::GameObject* mgLoadingRound = nullptr;
    engine::GameObject* mgLoadingTABtn = nullptr;
    engine::GameObject* mgLoadingError = nullptr;
    engine::GameObject* mgUIParent = nullptr;
    engine::RawImage* mgImageComp = nullptr;
    engine::GameObject* mgStoreBtnObj = nullptr;

    void Start() override { Init(); }
    void Init();
    engine::Routine LoadPromoImage();
    void ShowLoadedImage();
    void OnClickPromoImage();
    void OnClickMoreGamesClose();
    void OnClickMoreGamesStore();

private:
    engine::Routine LoadAfterFirstFrame();
    void ShowRequestError(const std::string& error);
    std::string link_;
};

}  // namespace game
