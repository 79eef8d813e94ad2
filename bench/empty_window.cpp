// The yardstick for the game's first frame: an empty SDL2 window with an OpenGL 3.3 core context,
// cleared and swapped once, the least any game on this stack can do before its first picture. It
// says "first frame on screen" on standard error right after the swap, as the game does, so
// scripts/measure-frames times both from their launch the same way.
#include <SDL.h>

#include <cstdio>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    // Through SDL's loader, so that this program needs no GL headers.
    using ClearColour = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    auto clearColour = reinterpret_cast<ClearColour>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    constexpr unsigned kColourBufferBit = 0x4000;
    clearColour(0.0f, 0.0f, 0.0f, 1.0f);
    clear(kColourBufferBit);
    SDL_GL_SwapWindow(window);
    std::fputs("first frame on screen\n", stderr);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
