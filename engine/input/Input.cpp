#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    down_.reset();
    up_.reset();
}

void Input::PressKey(Key key) {
    // Key repeat sends presses for a key already held; the game wants the first one only.
    if (held_[Index(key)]) return;
    held_.set(Index(key));
    down_.set(Index(key));
}

void Input::ReleaseKey(Key key) {
    if (!held_[Index(key)]) return;
    held_.reset(Index(key));
    up_.set(Index(key));
}

}  // namespace engine
