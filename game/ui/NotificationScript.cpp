/*
 * Shows a short message that slides in, waits and slides out. Show stores the text, starts the
 * sizing and the slide, and schedules NotifHidInv, which runs the same slide the other way. Both
 * directions share animValue, where 1 is hidden and 0 is fully shown. The routines are started on
 * `mSC`, not on the toast, whose own object is switched off while hidden.
 */
#include "game/ui/NotificationScript.h"

#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"

namespace game {
namespace {

// A long message is laid out on a line this wide before the toast takes its size.
constexpr float kLayoutWidth = 1000.0f;
constexpr float kMarginWidth = 70.0f;
constexpr float kMarginHeight = 40.0f;
constexpr float kAnimSmoothTime = 0.2f;
constexpr float kHiddenAt = 0.97f;

}  // namespace

NotificationScript::~NotificationScript() {
    if (instance == this) instance = nullptr;
}

void NotificationScript::Init(MainScript& ms) {
    // A second toast returns before its parts are found, so it must not be used.
    if (instance) return;
    instance = this;
    rT = gameObject().GetComponent<engine::RectTransform>();
    cG = gameObject().GetComponent<engine::CanvasGroup>();
    textLE = gameObject().GetComponent<engine::LayoutElement>();
    textComp = gameObject().Child("Text").GetComponent<engine::Text>();
    if (!rT || !cG || !textLE || !textComp)
        throw std::runtime_error("the toast at " + gameObject().Path() +
                                 " lacks its rectangle, group or text");
    // The shown position comes from the scene and must be read before the next line overwrites it.
    targetPosY = rT->anchoredPosition.y;
    rT->anchoredPosition.y = 0.0f;
    cG->alpha = 1.0f;
    mSC = &ms;
    Disable();
}

void NotificationScript::Disable() { gameObject().SetActive(false); }

void NotificationScript::Show(const std::string& m, float t) {
    if (m.empty()) return;
    textVal = optionalTextPrefix + m;
    // The prefix serves one message; an empty message returns earlier and leaves it waiting.
    optionalTextPrefix.clear();
    animValue = 1.0f;
    rT->anchoredPosition.y = 0.0f;
    gameObject().SetActive(true);
    engine::StartRoutine(mSC, Resize());
    StartAnimation(0.0f);
    // Drops the hide still pending for an earlier message, which would otherwise cut this one
    // short.
    engine::CancelInvoke(this, &NotificationScript::NotifHidInv);
    engine::Invoke(this, &NotificationScript::NotifHidInv, t);
}

void NotificationScript::NotifHidInv() { StartAnimation(1.0f); }

void NotificationScript::StartAnimation(float target) {
    // Two slides at once would both write animValue and pull it towards different targets.
    if (notifAnimCoro) engine::StopRoutine(notifAnimCoro);
    notifAnimCoro = engine::StartRoutine(mSC, NotifAnimtr(target));
}

engine::Routine NotificationScript::Resize() {
    textLE->preferredWidth = kLayoutWidth;
    co_await engine::EndOfFrame();
    textComp->text = textVal;
    // The new text gets a frame at the wide layout before its preferred size is read.
    co_await engine::EndOfFrame();
    textLE->preferredWidth = textComp->preferredWidth() + kMarginWidth;
    textLE->preferredHeight = textComp->preferredHeight() + kMarginHeight;
}

engine::Routine NotificationScript::NotifAnimtr(float target) {
    float velocity = 0.0f;
    while (true) {
        const engine::Time& time = engine::GetTime();
        // While the time scale is 0 the slide holds its place but keeps waiting for the next
        // frame.
        if (time.timeScale != 0.0f) {
            // With targetPosY at 100, this runs from -10 when hidden to 100 when shown.
            rT->anchoredPosition.y = targetPosY * (1.0f - 1.1f * animValue);
            cG->alpha = 1.0f - animValue;
            animValue = engine::DampTowards(animValue, target, velocity, kAnimSmoothTime, time.deltaTime);
            // Only the slide out ends itself, at 0.97, as damping merely nears 1. The slide in
            // loops until StartAnimation stops it.
            if (animValue > kHiddenAt && target == 1.0f) {
                textVal.clear();
                optionalTextPrefix.clear();
                animValue = 1.0f;
                cG->alpha = 0.0f;
                Disable();
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
