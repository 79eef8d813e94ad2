/*
 * Handle sorts each SDL event by type and passes it to a helper, which translates its codes and
 * position and reports to Input before returning, so nothing is queued here. The state kept
 * between events is contacts_, which ties SDL's device and finger pair to the small fingerId that
 * Input sees. Finger handlers and the left mouse button share that list, and this is how one knows
 * whether the other is touching. A contact is added on down, looked up on motion, and removed on
 * up or when the window loses focus.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"

namespace engine {
namespace {

// The mouse's place among the contacts: SDL's own id for "the mouse as a touch device".
constexpr std::int64_t kMouseDevice = SDL_MOUSE_TOUCHID;
// Together with kMouseDevice this keys the one mouse contact. HandleFinger drops events from that
// device, so no reported finger can share the key.
constexpr std::int64_t kMouseFinger = 0;

// An empty result means the key has no name in Key, which HandleKey treats differently for presses
// and releases. The platform's back key counts as Escape.
std::optional<Key> MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        default:
            return std::nullopt;
    }
}

// Buttons beyond these three, such as side buttons, give nullopt, and HandleMouseButton then
// ignores the whole event, position included.
std::optional<int> MapMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return kLeftMouseButton;
        case SDL_BUTTON_RIGHT:
            return kRightMouseButton;
        case SDL_BUTTON_MIDDLE:
            return kMiddleMouseButton;
        default:
            return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    // The platform's key repeat is not a press; held keys are read with GetKey.
    if (event.repeat) return;
    // sym is the keycode under the current layout, not the physical position of the key.
    const std::optional<Key> key = MapKey(event.keysym.sym);
    if (event.type == SDL_KEYDOWN) {
        if (key) {
            input.PressKey(*key);
        } else {
            // A key without a mapping still counts as a press of something, but its release is not
            // reported because there is no Key to name.
            input.PressOtherKey();
        }
    } else if (key) {
        input.ReleaseKey(*key);
    }
}

void HandleWheel(const SDL_MouseWheelEvent& wheel, Input& input) {
    // SDL marks a wheel whose values arrive reversed as flipped. Multiplying by -1 undoes that, so
    // a flipped preciseY of 1.5 scrolls by -1.5.
    const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    input.Scroll(Vec2{wheel.preciseX, wheel.preciseY} * sign);
}

}  // namespace

// The window is kept as a raw pointer and asked for its size at each conversion, so it must stay
// valid while events are handled.
SdlInputBackend::SdlInputBackend(SDL_Window* window) : window_(window) { SDL_StartTextInput(); }

void SdlInputBackend::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, input);
            break;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event, event.type == SDL_MOUSEBUTTONDOWN, input);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event, input);
            break;
        case SDL_MOUSEWHEEL:
            // Wheel events that come from SDL's touch-made mouse are dropped, as the button and
            // motion handlers do.
            if (event.wheel.which != SDL_TOUCH_MOUSEID) HandleWheel(event.wheel, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, input);
            break;
        case SDL_WINDOWEVENT:
            // The fingers and the mouse held over the window no longer reach it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelContacts(input);
            break;
        default:
            break;
    }
}

void SdlInputBackend::HandleMouseButton(const SDL_Event& event, bool down, Input& input) {
    // SDL also plays each finger as a mouse; the finger itself is already a touch.
    const SDL_MouseButtonEvent& mouse = event.button;
    if (mouse.which == SDL_TOUCH_MOUSEID) return;
    const std::optional<int> button = MapMouseButton(mouse.button);
    if (!button) return;
    const Vec2 at = PointToPixels(mouse.x, mouse.y);
    // The move goes first, so the mouse is already at the click when the button change is
    // reported.
    input.MoveMouse(at);
    if (down) {
        input.PressMouseButton(*button);
    } else {
        input.ReleaseMouseButton(*button);
    }
    // Right and middle buttons stop here; the left one goes on to act as a touch too.
    if (*button != kLeftMouseButton) return;

    const Contact* held = FindContact(kMouseDevice, kMouseFinger);
    // With a finger already down, the press stays a plain mouse press. No contact is stored, so
    // the matching release ends no touch either, even if the finger has lifted meanwhile.
    if (down && !held && !AnyFingerDown()) {
        input.TouchDown(AddContact(kMouseDevice, kMouseFinger), at);
    } else if (!down && held) {
        // Report before removing: held points into contacts_, and the erase would leave it
        // dangling.
        input.TouchUp(held->fingerId, at);
        RemoveContact(kMouseDevice, kMouseFinger);
    }
}

void SdlInputBackend::HandleMouseMotion(const SDL_Event& event, Input& input) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 at = PointToPixels(motion.x, motion.y);
    input.MoveMouse(at);
    // Without a held contact, the motion only moves the mouse.
    if (const Contact* held = FindContact(kMouseDevice, kMouseFinger)) input.TouchMove(held->fingerId, at);
}

void SdlInputBackend::HandleFinger(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A mouse that SDL plays as a finger: the mouse events already cover it.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 at = NormalisedToPixels(finger.x, finger.y);
    const Contact* contact = FindContact(finger.touchId, finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down for a known finger is ignored, so it cannot get a second fingerId.
        // Motion and up need a stored contact, so after CancelContacts a finger still on the glass
        // stays silent until it comes down again.
        if (!contact) input.TouchDown(AddContact(finger.touchId, finger.fingerId), at);
    } else if (contact && event.type == SDL_FINGERMOTION) {
        input.TouchMove(contact->fingerId, at);
    } else if (contact) {
        input.TouchUp(contact->fingerId, at);
        RemoveContact(finger.touchId, finger.fingerId);
    }
}

// Each contact is reported before the list is emptied. A late up event then finds no contact and
// cannot end the touch twice.
void SdlInputBackend::CancelContacts(Input& input) {
    for (const Contact& contact : contacts_) input.TouchCancel(contact.fingerId);
    contacts_.clear();
}

// The pointer goes into contacts_ and holds only until the next add, removal or clear.
const SdlInputBackend::Contact* SdlInputBackend::FindContact(std::int64_t device, std::int64_t finger) const {
    const auto found = std::ranges::find_if(contacts_, [&](const Contact& contact) {
        return contact.device == device && contact.finger == finger;
    });
    return found == contacts_.end() ? nullptr : &*found;
}

// Takes the lowest fingerId not in use: with 0 and 2 held, the new contact gets 1. It does not
// look for an existing entry with the same pair, so callers check with FindContact first.
int SdlInputBackend::AddContact(std::int64_t device, std::int64_t finger) {
    int fingerId = 0;
    while (
        std::ranges::any_of(contacts_, [&](const Contact& contact) { return contact.fingerId == fingerId; }))
        ++fingerId;
    contacts_.push_back({device, finger, fingerId});
    return fingerId;
}

// The remaining contacts keep their fingerId, and the freed number becomes available to
// AddContact.
void SdlInputBackend::RemoveContact(std::int64_t device, std::int64_t finger) {
    std::erase_if(contacts_, [&](const Contact& contact) {
        return contact.device == device && contact.finger == finger;
    });
}

// The mouse's own contact does not count as a finger.
bool SdlInputBackend::AnyFingerDown() const {
    return std::ranges::any_of(contacts_,
                               [](const Contact& contact) { return contact.device != kMouseDevice; });
}

// Sizes are read on each call, so a resize or a change of density takes effect at once. In a
// window of 800x600 points and 1600x1200 pixels, the point (100, 50) scales to (200, 100), and
// flipping y gives (200, 1100). A window size of zero falls back to a scale of 1 instead of
// dividing by zero.
Vec2 SdlInputBackend::PointToPixels(int x, int y) const {
    int points = 0;
    int pointsHigh = 0;
    int pixels = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GetWindowSizeInPixels(window_, &pixels, &pixelsHigh);
    // High-density screens have more pixels than points; the game measures in pixels.
    const Vec2 scale{points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f,
                     pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.0f};
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(pixelsHigh) - static_cast<float>(y) * scale.y};
}

// Fractions need no density scale, only the pixel size and the flip of y: (0.25, 0.25) in
// 1600x1200 pixels becomes (400, 900).
Vec2 SdlInputBackend::NormalisedToPixels(float x, float y) const {
    int pixels = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSizeInPixels(window_, &pixels, &pixelsHigh);
    return {x * static_cast<float>(pixels), (1.0f - y) * static_cast<float>(pixelsHigh)};
}

}  // namespace engine
