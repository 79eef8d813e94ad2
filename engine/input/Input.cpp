/*
 * Turns reports gathered between frames into the state the game reads for one frame. Buttons, text
 * and wheel wait in pending members that BeginFrame publishes and empties, while touches go
 * through their own tracker. The UI's claim on the wheel is dropped at each frame start, so it
 * must be made anew.
 */
#include "engine/input/Input.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void Input::BeginFrame(float frameSeconds) {
    // Last frame's flags go first; clearing them after the reports were applied would wipe the new
    // presses.
    keys_.BeginFrame();
    mouse_.BeginFrame();
    ApplyButtonReports();
    otherKeyDown_ = pendingOtherKeyDown_;
    pendingOtherKeyDown_ = false;
    inputString_ = std::move(pendingText_);
    // A moved-from string has unspecified contents, so it is emptied explicitly before more text
    // is appended.
    pendingText_.clear();
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = Vec2{0.0f};
    scrollTakenByUI_ = false;

    touches_.BeginFrame(frameSeconds);
    if (mouseMoved_) mousePosition_ = pendingMousePosition_;
    mouseMoved_ = false;
    // Comes after the mouse so that a finger wins when both reported a position.
    if (touches_.count() > 0) mousePosition_ = touches_.at(0).position;
}

void Input::ApplyButtonReports() {
    for (const ButtonReport& report : buttonReports_) {
        switch (report.kind) {
            case ButtonReport::Kind::KeyDown:
                keys_.Press(report.button);
                break;
            case ButtonReport::Kind::KeyUp:
                keys_.Release(report.button);
                break;
            case ButtonReport::Kind::MouseDown:
                mouse_.Press(report.button);
                break;
            case ButtonReport::Kind::MouseUp:
                mouse_.Release(report.button);
                break;
        }
    }
    buttonReports_.clear();
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        FailFast("GetTouch(" + std::to_string(index) + ") with " + std::to_string(touchCount()) + " touches");
    }
    return touches_.at(static_cast<std::size_t>(index));
}

void Input::PressMouseButton(int button) {
    // Other numbers are dropped here, since they would index past the end of the button bitset.
    if (IsMouseButton(button))
        buttonReports_.push_back({ButtonReport::Kind::MouseDown, static_cast<std::size_t>(button)});
}

void Input::ReleaseMouseButton(int button) {
    if (IsMouseButton(button))
        buttonReports_.push_back({ButtonReport::Kind::MouseUp, static_cast<std::size_t>(button)});
}

float Input::pinchSpread() const {
    float spread = 0.0f;
    if (touchCount() == 2) {
        const Touch& first = GetTouch(0);
        const Touch& second = GetTouch(1);
        if (!first.takenByUI && !second.takenByUI) {
            // Steps both fingers back by their movement. Fingers now at x 100 and 200 that moved
            // -10 and +10 were 80 apart, so the spread is 20.
            const Vec2 before =
                (first.position - first.deltaPosition) - (second.position - second.deltaPosition);
            spread += glm::length(first.position - second.position) - glm::length(before);
        }
    }
    if (!scrollTakenByUI_) spread += scrollDelta_.y * wheelSpreadPixels;
    return spread;
}

void Input::TakeTouchForUI(int fingerId) {
    if (Touch* touch = touches_.Find(fingerId)) touch->takenByUI = true;
}

}  // namespace engine
