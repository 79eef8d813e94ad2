/*
 * Plays scripted fingers into an Input as a backend would, remembering where each one is so that
 * moves can be relative and a release needs no position. Moving or lifting a finger that is not
 * down stops the program.
 */
#include "engine/input/ScriptedInput.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

[[noreturn]] void NotDown(int fingerId) {
    FailFast("the script moves finger " + std::to_string(fingerId) + ", which is not down");
}

}  // namespace

void ScriptedInput::Press(int fingerId, Vec2 at) {
    fingers_[fingerId] = at;
    input_.TouchDown(fingerId, at);
}

void ScriptedInput::MoveTo(int fingerId, Vec2 at) {
    Finger(fingerId) = at;
    input_.TouchMove(fingerId, at);
}

void ScriptedInput::MoveBy(int fingerId, Vec2 by) { MoveTo(fingerId, Finger(fingerId) + by); }

void ScriptedInput::Release(int fingerId) {
    // The position is read before the entry is erased.
    input_.TouchUp(fingerId, Finger(fingerId));
    fingers_.erase(fingerId);
}

void ScriptedInput::Cancel(int fingerId) {
    // Erasing reports how many entries went, so it doubles as the check.
    if (fingers_.erase(fingerId) == 0) NotDown(fingerId);
    input_.TouchCancel(fingerId);
}

Vec2& ScriptedInput::Finger(int fingerId) {
    const auto found = fingers_.find(fingerId);
    if (found == fingers_.end()) NotDown(fingerId);
    return found->second;
}

}  // namespace engine
