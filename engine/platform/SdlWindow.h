#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, without a depth buffer of its own (the
// renderer draws into its own targets and copies the picture over the whole window). It asks for
// vsync and also paces frames itself, because under a virtual X server or a compositor that ignores
// vsync the loop would otherwise run as fast as the CPU goes; a frame in which nothing changed is
// not swapped at all.
#include <memory>
#include <string>

#include "engine/input/SdlInputBackend.h"
#include "engine/platform/Window.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    PixelSize size;
    bool fullscreen = false;
    std::string title = "Tavrin";
};

class SdlWindow final : public Window {
public:
    // nullptr and a reason in `error` when no window or GL context can be had.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool headless() const override { return false; }
    PixelSize size() const override;
    bool PollEvents(Input& input) override;
    double BeginFrame() override;
    void Present(int targetFrameRate, bool drawn) override;
    void SetKeepAwake(bool keepAwake) override;
    // Frames shown so far: a still screen shows none.
    unsigned long long swapCount() const { return swaps_; }

private:
    SdlWindow(SDL_Window* window, void* context);

    SDL_Window* window_;
    void* context_;
    SdlInputBackend input_;
    unsigned long long frameStart_ = 0;
    unsigned long long counterFrequency_ = 1;
    unsigned long long swaps_ = 0;
};

}  // namespace engine
