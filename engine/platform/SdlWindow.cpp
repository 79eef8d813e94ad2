/*
 * Opens a resizable SDL window with an OpenGL 3.3 core context and gives the frame loop its
 * events, frame time and pacing. Open builds everything or returns null with the reason in the
 * error. BeginFrame stamps the start of a frame and Present measures from that stamp, so
 * BeginFrame has to come first in each frame for the frame rate limit to hold.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL reads the GL attributes when it creates the window, so they must be set before that call;
// later changes would not reach this window.
SDL_Window* CreateGlWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Nothing draws into the window with depth: every frame is a copy of the renderer's picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // No multisampling here: a multisampled window costs a few hundred milliseconds of start-up on
    // software GL before anything is shown. Antialiasing belongs to an offscreen target instead.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            settings.size.width, settings.size.height, flags);
}

}  // namespace

// Each failure undoes the steps before it in reverse order. SDL_GetError is read before the
// cleanup calls, which could replace its message.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = CreateGlWindow(settings);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) LogInfo("Window: no vsync; frames are paced by the loop alone");
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::SdlWindow(SDL_Window* window, void* context)
    : window_(window), context_(context), input_(window), counterFrequency_(SDL_GetPerformanceFrequency()) {
    frameStart_ = SDL_GetPerformanceCounter();
}

// The context goes before the window it was made for, and the last call balances the
// SDL_InitSubSystem in Open.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Gives the size in pixels, not window units: on a high-DPI display an 800-unit width may be 1600
// pixels.
PixelSize SdlWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

bool SdlWindow::PollEvents(Input& input) {
    bool open = true;
    SDL_Event event;
    // The queue is emptied even after a quit event, so input that came with it still reaches the
    // handler.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        input_.Handle(event, input);
    }
    return open;
}

double SdlWindow::BeginFrame() {
    const unsigned long long now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - frameStart_) / static_cast<double>(counterFrequency_);
    frameStart_ = now;
    return seconds;
}

void SdlWindow::Present(int targetFrameRate, bool drawn) {
    if (drawn) {
        SDL_GL_SwapWindow(window_);
        ++swaps_;
    }
    if (targetFrameRate <= 0) return;
    const double budget = 1.0 / static_cast<double>(targetFrameRate);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                         static_cast<double>(counterFrequency_);
    // Sleeps only for what is left of the frame, counting any wait in the swap as time spent. At
    // 50 frames a second the budget is 20 ms, so a frame that took 12 ms sleeps about 8, and one
    // that took 25 does not sleep.
    if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
}

void SdlWindow::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
