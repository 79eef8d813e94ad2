/*
 * Sends pointer, button, wheel and key events through the X server on the display connection SDL
 * already holds. The constructor either sets error_ or stores the display, window and height the
 * actions work with, so error() must be empty before an action is called.
 */
#include "tests/windowed/XTestHand.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>

namespace {

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

constexpr unsigned int kLeftButton = 1;
// X reports the wheel as buttons: one press and release of 4 or 5 per notch.
constexpr unsigned int kWheelAway = 4;
constexpr unsigned int kWheelToward = 5;

}  // namespace

XTestHand::XTestHand() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    // SDL refuses the query below unless the caller has filled in the version.
    SDL_VERSION(&info.version);
    if (!window) {
        error_ = "no window has the current GL context";
        return;
    }
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        const char* driver = SDL_GetCurrentVideoDriver();
        error_ = std::string("the GL window is SDL's \"") + (driver ? driver : "?") +
                 "\" video driver's, not an X window: " + SDL_GetError();
        return;
    }
    // SDL's own connection: what it sends comes back on the queue SDL reads, in order.
    Display* display = info.info.x11.display;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        error_ = "the X server has no XTest extension";
        return;
    }
    display_ = display;
    window_ = info.info.x11.window;
    // Read once, and MoveTo flips y with it, so the window must keep this height.
    SDL_GetWindowSizeInPixels(window, nullptr, &height_);
    XRaiseWindow(display, window_);
    Sync();
}

void XTestHand::MoveTo(engine::Vec2 pixel) {
    Display* display = AsDisplay(display_);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest wants root coordinates with y running down: at height 360, {100.7, 100.9} becomes
    // column 100, row 260 of the window.
    XTranslateCoordinates(display, window_, DefaultRootWindow(display), static_cast<int>(pixel.x),
                          height_ - static_cast<int>(pixel.y), &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    Sync();
}

void XTestHand::Press() {
    XRaiseWindow(AsDisplay(display_), window_);
    XTestFakeButtonEvent(AsDisplay(display_), kLeftButton, True, CurrentTime);
    Sync();
}

void XTestHand::Release() {
    XTestFakeButtonEvent(AsDisplay(display_), kLeftButton, False, CurrentTime);
    Sync();
}

void XTestHand::Wheel(int notches) {
    const unsigned int button = notches > 0 ? kWheelAway : kWheelToward;
    // -3 gives three clicks of button 5; zero sends none.
    for (int notch = 0; notch < (notches > 0 ? notches : -notches); ++notch) {
        XTestFakeButtonEvent(AsDisplay(display_), button, True, CurrentTime);
        XTestFakeButtonEvent(AsDisplay(display_), button, False, CurrentTime);
    }
    Sync();
}

void XTestHand::TapKey(const char* name) {
    Display* display = AsDisplay(display_);
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    Sync();
}

// Flushes the requests and waits until the server has handled them. False keeps the queued events;
// True would discard those SDL has yet to read.
void XTestHand::Sync() { XSync(AsDisplay(display_), False); }
