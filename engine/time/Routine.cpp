/*
 * Builds the waits that routines suspend on and manages the coroutine a Routine holds until the
 * runner takes it over.
 */
#include "engine/time/Routine.h"

#include "engine/platform/Engine.h"

namespace engine {
namespace {

// Stamps the current frame; the runner wants a later one before it resumes a timed or next-frame
// wait, so even Seconds(0) gives up a frame.
RoutineWait WaitFor(WaitKind kind, double until) {
    return {kind, until, Engine::Require().clock.time().frameCount, 0};
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Made but never started.
    if (handle_) handle_.destroy();
}

// False resumes the parent at once, because the child ended in its first run.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    return Engine::Require().routines.StartChild(child, parent);
}

WaitAwaiter Seconds(float seconds) {
    return {WaitFor(WaitKind::Seconds, Engine::Require().clock.time().time + seconds)};
}

WaitAwaiter SecondsRealtime(float seconds) {
    return {
        WaitFor(WaitKind::SecondsRealtime, Engine::Require().clock.time().realtimeSinceStartup + seconds)};
}

WaitAwaiter NextFrame() { return {WaitFor(WaitKind::NextFrame, 0.0)}; }

WaitAwaiter EndOfFrame() { return {WaitFor(WaitKind::EndOfFrame, 0.0)}; }

}  // namespace engine
