#pragma once
// Held, went-down and went-up flags for a fixed set of buttons (keys, mouse buttons). A press of a
// button already held is the platform's key repeat and is not a new press.
#include <bitset>
#include <cstddef>

namespace engine {

template <std::size_t Count>
class ButtonStates {
public:
    // Forgets what went down or up; what is held stays held.
    void BeginFrame() {
        down_.reset();
        up_.reset();
    }

    void Press(std::size_t button) {
        if (held_[button]) return;
        held_.set(button);
        down_.set(button);
    }

    void Release(std::size_t button) {
        if (!held_[button]) return;
        held_.reset(button);
        up_.set(button);
    }

    bool held(std::size_t button) const { return held_[button]; }
    bool down(std::size_t button) const { return down_[button]; }
    bool up(std::size_t button) const { return up_[button]; }
    bool anyDown() const { return down_.any(); }

private:
    std::bitset<Count> held_;
    std::bitset<Count> down_;
    std::bitset<Count> up_;
};

}  // namespace engine
