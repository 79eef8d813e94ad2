/*
 * Reports only collect in pending_ until BeginFrame replays them in order onto tracked_, so
 * touches change phase and position once per frame. Apply either consumes a report or refuses it,
 * and refused ones stay in pending_ for the next frame. Settle runs last, when positions are
 * final, and works out movement from them.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void TouchTracker::BeginFrame(float frameSeconds) {
    // Ended touches go before the replay, which frees their finger for a Down that has been
    // waiting.
    std::erase_if(tracked_, [](const Tracked& tracked) { return IsOver(tracked.touch.phase); });
    for (Tracked& tracked : tracked_) {
        // Must be saved before any report moves the touch, since Settle measures from it.
        tracked.lastFramePosition = tracked.touch.position;
        // Provisional: Settle decides between Moved and Stationary once the reports are in.
        tracked.touch.phase = TouchPhase::Stationary;
        tracked.touch.takenByUI = false;
    }

    // Once one report of a finger waits, the later ones of that finger wait behind it.
    std::vector<Report> waiting;
    std::vector<int> waitingFingers;
    // Down, Up, Down of one finger between two frames takes three frames to show: Began, then
    // Ended, then a new Began. Other fingers' reports are not held up.
    for (const Report& report : pending_) {
        const bool fingerWaits = std::ranges::find(waitingFingers, report.fingerId) != waitingFingers.end();
        if (fingerWaits || !Apply(report)) {
            waiting.push_back(report);
            if (!fingerWaits) waitingFingers.push_back(report.fingerId);
        }
    }
    pending_ = std::move(waiting);

    for (Tracked& tracked : tracked_) Settle(tracked, frameSeconds);
}

// True also covers reports that have no effect, such as a Move for an unknown finger; they are
// dropped, not retried.
bool TouchTracker::Apply(const Report& report) {
    Tracked* tracked = FindTracked(report.fingerId);
    switch (report.kind) {
        case Report::Kind::Down:
            if (!tracked) {
                Touch touch;
                touch.fingerId = report.fingerId;
                touch.position = report.position;
                tracked_.push_back({touch, report.position});
                return true;
            }
            // The same finger again after it lifted in this frame: its new touch starts next frame.
            if (IsOver(tracked->touch.phase)) return false;
            // A second Down for a live touch only moves it.
            tracked->touch.position = report.position;
            return true;
        case Report::Kind::Move:
            if (tracked && !IsOver(tracked->touch.phase)) tracked->touch.position = report.position;
            return true;
        case Report::Kind::Up:
        case Report::Kind::Cancel:
            if (!tracked || IsOver(tracked->touch.phase)) return true;
            // A touch shows its Began frame before it may end.
            if (tracked->touch.phase == TouchPhase::Began) return false;
            if (report.kind == Report::Kind::Up) {
                tracked->touch.phase = TouchPhase::Ended;
                tracked->touch.position = report.position;
            } else {
                // A cancel carries no position, so the touch keeps its last one.
                tracked->touch.phase = TouchPhase::Canceled;
            }
            return true;
    }
    return true;
}

// A touch going from (100, 50) to (103, 54) gets a delta of (3, 4) and becomes Moved. Ended and
// Canceled keep their phase but still get a delta.
void TouchTracker::Settle(Tracked& tracked, float frameSeconds) {
    Touch& touch = tracked.touch;
    touch.deltaTime = frameSeconds;
    touch.deltaPosition =
        touch.phase == TouchPhase::Began ? Vec2{0.0f} : touch.position - tracked.lastFramePosition;
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vec2{0.0f}) {
        touch.phase = TouchPhase::Moved;
    }
}

// The pointer goes into tracked_, so do not keep it past the next BeginFrame.
Touch* TouchTracker::Find(int fingerId) {
    Tracked* tracked = FindTracked(fingerId);
    return tracked ? &tracked->touch : nullptr;
}

TouchTracker::Tracked* TouchTracker::FindTracked(int fingerId) {
    const auto found = std::ranges::find_if(
        tracked_, [fingerId](const Tracked& tracked) { return tracked.touch.fingerId == fingerId; });
    return found == tracked_.end() ? nullptr : &*found;
}

}  // namespace engine
