#pragma once
// The toast: a short message that drops in at the top of the table, stays for a given time and
// leaves again. One exists; the rules put a prefix ("Missed! ") in front of the next message only.
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MainScript;

class NotificationScript : public engine::Component {
public:
    static inline NotificationScript* instance = nullptr;
    // Put in front of the next message, then cleared.
    static inline std::string optionalTextPrefix;

    ~NotificationScript() override;

    // Finds its parts and hides itself; the controller runs its routines, since the toast's own
    // object is inactive between messages.
    void Init(MainScript& ms);
    void Show(const std::string& m, float t);
    void Disable();
    void NotifHidInv();

    std::string textVal;
    // 0 fully shown, 1 fully hidden.
    float animValue = 1.0f;

private:
    engine::Routine Resize();
    engine::Routine NotifAnimtr(float target);
    void StartAnimation(float target);

    engine::RectTransform* rT = nullptr;
    engine::CanvasGroup* cG = nullptr;
    float targetPosY = 0.0f;
    engine::Text* textComp = nullptr;
    engine::LayoutElement* textLE = nullptr;
    MainScript* mSC = nullptr;
    engine::RoutineHandle notifAnimCoro;
};

}  // namespace game
