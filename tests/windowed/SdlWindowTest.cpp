// The real SDL window on a virtual X server: what it reports and what it feeds the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"

namespace {

std::unique_ptr<engine::SdlWindow> OpenOrFail(engine::PixelSize size) {
    std::string error;
    auto window = engine::SdlWindow::Open({size, false, "Tavrin test"}, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

void Push(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

TEST(SdlWindow, OpensAtTheAskedSizeAndShowsFrames) {
    auto window = OpenOrFail({800, 600});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), (engine::PixelSize{800, 600}));
    EXPECT_FALSE(window->headless());
    engine::Input input;
    for (int frame = 0; frame < 3; ++frame) {
        window->BeginFrame();
        EXPECT_TRUE(window->PollEvents(input));
        window->Present(60, true);
    }
    EXPECT_EQ(window->swapCount(), 3u);
    // A frame in which nothing changed keeps the one on screen.
    window->Present(60, false);
    EXPECT_EQ(window->swapCount(), 3u);
}

TEST(SdlWindow, EscapeReachesTheGameAsTheBackKeyAndClosingEndsTheLoop) {
    auto window = OpenOrFail({640, 360});
    ASSERT_TRUE(window);
    engine::Input input;

    Push(SDL_KEYDOWN, SDLK_ESCAPE);
    Push(SDL_KEYDOWN, SDLK_KP_ENTER);
    EXPECT_TRUE(window->PollEvents(input));
    input.BeginFrame(window->BeginFrame());
    EXPECT_TRUE(input.backKeyDown());
    EXPECT_TRUE(input.GetKeyDown(engine::Key::KeypadEnter));

    // Held, not pressed again, on the next frame; then released.
    window->PollEvents(input);
    input.BeginFrame(window->BeginFrame());
    EXPECT_FALSE(input.backKeyDown());
    EXPECT_TRUE(input.GetKey(engine::Key::Escape));
    Push(SDL_KEYUP, SDLK_ESCAPE);
    window->PollEvents(input);
    input.BeginFrame(window->BeginFrame());
    EXPECT_TRUE(input.GetKeyUp(engine::Key::Escape));
    EXPECT_FALSE(input.GetKey(engine::Key::Escape));

    Push(SDL_QUIT);
    EXPECT_FALSE(window->PollEvents(input));
}

}  // namespace
