#pragma once
// What the player did, as the game reads it each frame: touches with their phase and movement,
// the pointer, mouse buttons and wheel, keys held and keys that went down or up, and the text
// typed. Backends (the window, a test script) report raw events at any time; BeginFrame applies
// everything reported since the previous frame at once, so phases and movements are worked out in
// one place whatever the source. Positions are pixels with the origin at the bottom left.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ButtonStates.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"
#include "engine/math/Vector.h"

namespace engine {

// Escape doubles as the phone's back key.
enum class Key {
    Escape,
    Return,
    KeypadEnter,
    Backspace,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    Count
};

// Mouse buttons by number, as GetMouseButton takes them.
inline constexpr int kLeftMouseButton = 0;
inline constexpr int kRightMouseButton = 1;
inline constexpr int kMiddleMouseButton = 2;

class Input {
public:
    // Starts a frame: forgets what went down, up or was typed last frame (what is held stays
    // held), then applies what backends reported since. `frameSeconds` is the touches' time step.
    void BeginFrame(float frameSeconds);

    // --- Read by the game, for the current frame.

    bool GetKey(Key key) const { return keys_.held(Index(key)); }
    bool GetKeyDown(Key key) const { return keys_.down(Index(key)); }
    bool GetKeyUp(Key key) const { return keys_.up(Index(key)); }
    bool backKeyDown() const { return GetKeyDown(Key::Escape); }
    // Some keyboard key went down this frame, named above or not; mouse buttons do not count.
    bool anyKeyDown() const { return keys_.anyDown() || otherKeyDown_; }
    // The characters typed this frame, UTF-8. Backspace and Return arrive as keys, not here.
    const std::string& inputString() const { return inputString_; }

    int touchCount() const { return static_cast<int>(touches_.count()); }
    // Touches in the order their fingers came down; `index` below touchCount().
    const Touch& GetTouch(int index) const;
    // The primary pointer went down this frame: a first finger touched the screen, or the left
    // mouse button, which plays as a finger, was pressed.
    bool primaryPointerDown() const { return touchCount() > 0 && GetTouch(0).phase == TouchPhase::Began; }

    // The primary pointer: where the mouse last went, or the first touch's position while there is
    // one; on a touch screen it stays where the last finger lifted.
    Vec2 mousePosition() const { return mousePosition_; }
    // Buttons 0 (left), 1 (right), 2 (middle); any other number is never pressed.
    bool GetMouseButton(int button) const { return IsMouseButton(button) && mouse_.held(button); }
    bool GetMouseButtonDown(int button) const { return IsMouseButton(button) && mouse_.down(button); }
    bool GetMouseButtonUp(int button) const { return IsMouseButton(button) && mouse_.up(button); }
    // Wheel notches this frame; y > 0 is the wheel turned away from the player.
    Vec2 mouseScrollDelta() const { return scrollDelta_; }

    // Pixels by which a pinch spread this frame (negative when the fingers closed): the growth of
    // the distance between exactly two touches, plus the wheel as if each notch away from the
    // player spread the fingers by `wheelSpreadPixels`. Touches and wheel taken by the UI do not
    // count. This is the one zoom path for fingers and wheel.
    float pinchSpread() const;
    float wheelSpreadPixels = 32.0f;

    // --- Used by the UI, after BeginFrame and before the game reads input.

    // Marks the touch of that finger, if there is one, as the UI's for this frame.
    void TakeTouchForUI(int fingerId);
    // Marks this frame's wheel as the UI's (a list scrolling under the pointer).
    void TakeScrollForUI() { scrollTakenByUI_ = true; }
    bool scrollTakenByUI() const { return scrollTakenByUI_; }

    // --- Reported by a backend at any time; applied, in order, by the next BeginFrame.

    void PressKey(Key key) { buttonReports_.push_back({ButtonReport::Kind::KeyDown, Index(key)}); }
    void ReleaseKey(Key key) { buttonReports_.push_back({ButtonReport::Kind::KeyUp, Index(key)}); }
    // A key with no name above went down: it counts for anyKeyDown only.
    void PressOtherKey() { pendingOtherKeyDown_ = true; }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(Vec2 position) {
        pendingMousePosition_ = position;
        mouseMoved_ = true;
    }
    void Scroll(Vec2 notches) { pendingScroll_ += notches; }
    void TypeText(std::string_view utf8) { pendingText_ += utf8; }
    void TouchDown(int fingerId, Vec2 position) { touches_.Down(fingerId, position); }
    void TouchMove(int fingerId, Vec2 position) { touches_.Move(fingerId, position); }
    void TouchUp(int fingerId, Vec2 position) { touches_.Up(fingerId, position); }
    void TouchCancel(int fingerId) { touches_.Cancel(fingerId); }

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
    static constexpr int kMouseButtonCount = 3;

    // Presses and releases keep their order: a key pressed and released between two frames shows
    // both in the next one.
    struct ButtonReport {
        enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp };
        Kind kind;
        std::size_t button;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static bool IsMouseButton(int button) { return button >= 0 && button < kMouseButtonCount; }
    void ApplyButtonReports();

    ButtonStates<kKeyCount> keys_;
    ButtonStates<kMouseButtonCount> mouse_;
    TouchTracker touches_;
    bool otherKeyDown_ = false;
    std::string inputString_;
    Vec2 mousePosition_{0.0f};
    Vec2 scrollDelta_{0.0f};
    bool scrollTakenByUI_ = false;

    std::vector<ButtonReport> buttonReports_;
    bool pendingOtherKeyDown_ = false;
    std::string pendingText_;
    Vec2 pendingMousePosition_{0.0f};
    bool mouseMoved_ = false;
    Vec2 pendingScroll_{0.0f};
};

}  // namespace engine
