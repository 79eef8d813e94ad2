/*
 * Carries a component through waking, going live, going dormant and starting, with one flag
 * guarding each step against repeats. Each flag changes before its callback runs, so a callback
 * that re-enters these methods sees the new state.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveSetVersion.h"

namespace engine {

Component::~Component() {
    if (Engine* engine = Engine::Current()) engine->ForgetOwner(static_cast<const Component*>(this));
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        GoLive();
    } else {
        GoDormant();
    }
}

// Ignores `enabled_`: a disabled component still wakes once its object is active.
void Component::WakeIfAsleep() {
    if (awake_ || destroyed_ || !owner_->activeInHierarchy()) return;
    awake_ = true;
    Awake();
}

void Component::GoLive() {
    if (live_ || !enabled_ || destroyed_ || !owner_->activeInHierarchy()) return;
    WakeIfAsleep();
    // Awake may have switched the object or the component off again.
    if (!enabled_ || !owner_->activeInHierarchy()) return;
    live_ = true;
    LiveSetChanged();
    OnEnable();
}

// Checks only `live_`, so OnDisable runs only after a matching switch to live.
void Component::GoDormant() {
    if (!live_) return;
    live_ = false;
    LiveSetChanged();
    OnDisable();
}

void Component::StartIfNew() {
    if (started_) return;
    started_ = true;
    Start();
}

}  // namespace engine
