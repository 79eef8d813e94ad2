#pragma once
// The X server's own pointer, wheel and keyboard, moved and pressed through its test extension
// (XTest), over the window GL draws into: the game hears them as it would a person's hand, through
// the server, SDL and the engine's input. Positions are window pixels with the origin at the bottom
// left, as the game counts them. Each action has reached SDL's queue when it returns.
#include <string>

#include "engine/math/Vector.h"

class XTestHand {
public:
    // On the window of the current GL context, raised over any other window on the display.
    XTestHand();

    // Empty when the window is on an X server with the test extension; otherwise why it is not.
    const std::string& error() const { return error_; }

    void MoveTo(engine::Vec2 pixel);
    // The left button; the press raises the window first, so that it lands on this one.
    void Press();
    void Release();
    // Notches of the wheel: positive turns it away from the player.
    void Wheel(int notches);
    // A key pressed and released, by its X name ("Tab", "Return").
    void TapKey(const char* name);

private:
    void Sync();

    void* display_ = nullptr;
    unsigned long window_ = 0;
    int height_ = 0;
    std::string error_;
};
