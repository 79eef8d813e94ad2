#pragma once
// What the player pressed, as the game reads it each frame: keys held, and keys that went down or
// up during this frame. Backends (the window, a test script) feed it between frames.
#include <bitset>

namespace engine {

// Escape doubles as the phone's back key.
enum class Key { Escape, Return, KeypadEnter, Backspace, Space, Count };

class Input {
public:
    // Forgets what happened last frame; what is held stays held.
    void BeginFrame();

    void PressKey(Key key);
    void ReleaseKey(Key key);

    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return down_[Index(key)]; }
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }
    bool backKeyDown() const { return GetKeyDown(Key::Escape); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> down_;
    std::bitset<kKeyCount> up_;
};

}  // namespace engine
