#pragma once
// Where frames go and where input comes from. One backend per file behind this interface: the SDL
// window for play, the headless one for tests, CI and simulations.
#include "engine/math/PixelSize.h"

namespace engine {

class Input;

class Window {
public:
    virtual ~Window() = default;

    virtual bool headless() const = 0;
    virtual PixelSize size() const = 0;
    // Feeds this frame's events to `input`; false once the player has closed the window.
    virtual bool PollEvents(Input& input) = 0;
    // Seconds since the previous frame began (a fixed 1/60 when headless).
    virtual double BeginFrame() = 0;
    // Shows the frame when it was drawn (`drawn` false leaves the screen as it is: nothing changed),
    // then holds the pace at `targetFrameRate` where the display does not; 0 holds no pace.
    virtual void Present(int targetFrameRate, bool drawn) = 0;
    // True keeps the screen from dimming and locking; false leaves that to the system's setting.
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

}  // namespace engine
