#pragma once
// A backend that plays touches, the mouse, keys and typed text into an Input, for tests and
// scripted runs: call it between frames and the next frame shows what it played, exactly as it
// would show the window's events. It remembers where each finger is, so a drag can be played as
// steps ("move by 10 px") and a release happens where the finger last was.
#include <map>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInput {
public:
    explicit ScriptedInput(Input& input) : input_(input) {}

    void Press(int fingerId, Vec2 at);
    void MoveTo(int fingerId, Vec2 at);
    void MoveBy(int fingerId, Vec2 by);
    void Release(int fingerId);
    void Cancel(int fingerId);

    void MoveMouse(Vec2 at) { input_.MoveMouse(at); }
    void PressMouseButton(int button) { input_.PressMouseButton(button); }
    void ReleaseMouseButton(int button) { input_.ReleaseMouseButton(button); }
    void Scroll(Vec2 notches) { input_.Scroll(notches); }

    void PressKey(Key key) { input_.PressKey(key); }
    void ReleaseKey(Key key) { input_.ReleaseKey(key); }
    void Type(std::string_view utf8) { input_.TypeText(utf8); }

private:
    // Where a finger that is down is now; a finger that is not down is a fault in the script.
    Vec2& Finger(int fingerId);

    Input& input_;
    std::map<int, Vec2> fingers_;
};

}  // namespace engine
