#pragma once
// The desktop's input: maps SDL's events to an Input. Fingers become touches; with no finger on a
// touch screen, the left mouse button is one touch moving with the mouse, so the desktop plays as a
// phone does. SDL's window coordinates (top-left origin, in points, or 0..1 for fingers) become
// pixels of the drawable with the origin at the bottom left.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;

class SdlInputBackend {
public:
    // Starts text input, so typed characters arrive with the keys; it ends with the video system.
    explicit SdlInputBackend(SDL_Window* window);
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Reports one event to `input`; events that are not input are ignored.
    void Handle(const SDL_Event& event, Input& input);

private:
    // A finger on a touch device, or the mouse held as a touch.
    struct Contact {
        std::int64_t device;
        std::int64_t finger;
        int fingerId;
    };

    void HandleMouseButton(const SDL_Event& event, bool down, Input& input);
    void HandleMouseMotion(const SDL_Event& event, Input& input);
    void HandleFinger(const SDL_Event& event, Input& input);
    void CancelContacts(Input& input);

    const Contact* FindContact(std::int64_t device, std::int64_t finger) const;
    int AddContact(std::int64_t device, std::int64_t finger);
    void RemoveContact(std::int64_t device, std::int64_t finger);
    bool AnyFingerDown() const;

    Vec2 PointToPixels(int x, int y) const;
    Vec2 NormalisedToPixels(float x, float y) const;

    SDL_Window* window_;
    std::vector<Contact> contacts_;
};

}  // namespace engine
