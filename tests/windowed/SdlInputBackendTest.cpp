// SDL's events, as a real X window gets them, mapped to what the game reads: the mouse as one
// touch, fingers, the wheel, typed text and keys, in pixels with the origin at the bottom left.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SdlWindow.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kFrame = 1.0f / 60.0f;
// An ordinary touch device id. It must differ from the ids SDL keeps for touches and mice that it
// synthesizes from one another.
constexpr SDL_TouchID kTouchScreen = 7;

// Coordinates are SDL's, with y counted down from the top edge. `which` tells a real mouse (0
// here) from the one SDL plays for a finger, SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// The relative fields xrel and yrel stay zero, so a movement the tests expect has to come from the
// difference between positions.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from its top left. In these tests pixel x
// is x * 640 and pixel y is (1 - y) * 360.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = kTouchScreen) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Only the keycode is filled in and the scancode stays zero, so these tests cover mapping by
// keycode.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Feeds hand-made events straight to the backend, past SDL's queue, so nothing the window system
// sends can slip into a test's frame.
class SdlInputBackendTest : public ::testing::Test {
protected:
    // ASSERT macros return from the function and so cannot be used in a constructor. EXPECT
    // records the failure and lets construction go on.
    SdlInputBackendTest() {
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("Tavrin input test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        EXPECT_NE(window_, nullptr) << SDL_GetError();
        backend_.emplace(window_);
    }
    // Teardown reverses the construction: the backend, which was given the window, goes first,
    // then the window, then the video subsystem.
    ~SdlInputBackendTest() override {
        backend_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Hands the events to the backend as the window would, then starts a frame.
    const engine::Input& Frame(std::initializer_list<SDL_Event> events = {}) {
        // All events of one call land in the same frame, so a test can check how several of them
        // combine.
        for (const SDL_Event& event : events) backend_->Handle(event, input);
        input.BeginFrame(kFrame);
        return input;
    }

    engine::Input input;

private:
    SDL_Window* window_ = nullptr;
    // Optional because it can only be built once the window exists, and must be destroyed before
    // the window is.
    std::optional<engine::SdlInputBackend> backend_;
};

TEST_F(SdlInputBackendTest, TheLeftMouseButtonIsOneTouchInBottomLeftPixels) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, kHeight - 50}));
    EXPECT_TRUE(input.GetMouseButtonDown(engine::kLeftMouseButton));
    EXPECT_EQ(input.mousePosition(), (Vec2{100, kHeight - 50}));

    // Two motions in one frame add up to one move: from (100, 310) to (130, 320) in bottom-left
    // pixels, a delta of (30, 10).
    Frame({MouseMotion(110, 45), MouseMotion(130, 40)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{30, 10})) << "moving up the window is +y";
    EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, kFrame);

    // A held button with no events still reports its touch, now as Stationary.
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    // The touch is still listed in the frame of its release, so the game can see Ended. It is gone
    // one frame later.
    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 40)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(engine::kLeftMouseButton));
    Frame({MouseMotion(300, 300)});
    EXPECT_EQ(input.touchCount(), 0) << "a mouse moving with no button held is not a touch";
    EXPECT_EQ(input.mousePosition(), (Vec2{300, kHeight - 300}));
}

TEST_F(SdlInputBackendTest, OtherMouseButtonsAreButtonsOnly) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10)});
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.GetMouseButtonDown(engine::kRightMouseButton));
    EXPECT_TRUE(input.GetMouseButtonDown(engine::kMiddleMouseButton));
    EXPECT_FALSE(input.GetMouseButton(engine::kLeftMouseButton));
}

// SDL's finger ids, such as 501 and 502, become small ids counted from 0. The mouse event marked
// SDL_TOUCH_MOUSEID repeats the first finger's spot and must add neither a touch nor a held
// button.
TEST_F(SdlInputBackendTest, FingersAreTouchesAndTheMouseSdlPlaysForThemIsNotASecondOne) {
    Frame({Finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 180, SDL_TOUCH_MOUSEID),
           Finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{160, 180}));
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{480, 180}));
    EXPECT_FALSE(input.GetMouseButton(engine::kLeftMouseButton));

    // Spreading: 0.05 of the width each way is 32 px each.
    Frame({Finger(SDL_FINGERMOTION, 501, 0.2f, 0.5f), Finger(SDL_FINGERMOTION, 502, 0.8f, 0.5f),
           MouseMotion(128, 180, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(input.touchCount(), 2);
    // The fingers were 320 px apart (160 to 480) and are now 384 px apart (128 to 512), so the
    // spread is 64. The tolerance absorbs float rounding of the fractions.
    EXPECT_NEAR(input.pinchSpread(), 64.0f, 1e-3f);

    // A real mouse pressed while fingers are down is not a touch of its own.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), Finger(SDL_FINGERUP, 501, 0.2f, 0.1f)});
    // The two are finger 501, listed once more as Ended, and finger 502, still down.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{128, 324}));

    // The freed finger id goes to the next finger down.
    Frame({Finger(SDL_FINGERDOWN, 503, 0.5f, 0.0f)});
    ASSERT_EQ(input.touchCount(), 2);
    // Position in the list and finger id are separate: finger 502 moved up to index 0 but keeps id
    // 1, while the newcomer at index 1 takes the freed id 0.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{320, kHeight}));
}

// The mouse goes down before any finger here, so it counts as a touch beside the finger, and
// losing the focus has to cancel both.
TEST_F(SdlInputBackendTest, LosingTheFocusCancelsTheTouches) {
    Frame(
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)});
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Frame({focusLost});
    // Cancelled touches are reported for one frame, as ended ones are, so the game can drop
    // whatever they were doing.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    // The button let go later, elsewhere, ends nothing more.
    Frame({MouseMotion(0, 0), MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0)});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputBackendTest, TheWheelScrollsTheWayThePlayerTurnedIt) {
    SDL_Event away{};
    away.type = SDL_MOUSEWHEEL;
    away.wheel.y = 1;
    // Both the whole and the precise amount are set, as in a real wheel event, and they agree.
    away.wheel.preciseY = 1.0f;
    Frame({away});
    EXPECT_EQ(input.mouseScrollDelta(), (Vec2{0, 1}));
    EXPECT_GT(input.pinchSpread(), 0.0f) << "the wheel away from the player zooms in, as spreading does";

    // With the flipped direction SDL's amounts have the opposite sign, so the same y of 1 must
    // read as -1.
    SDL_Event flipped = away;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Frame({flipped});
    EXPECT_EQ(input.mouseScrollDelta(), (Vec2{0, -1}));
}

TEST_F(SdlInputBackendTest, TypedTextAndKeys) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One plain letter followed by a two-byte UTF-8 character, to check that multi-byte text
    // arrives whole.
    SDL_strlcpy(text.text.text, "a\xc3\xa9", sizeof text.text.text);
    Frame({Key(SDL_KEYDOWN, SDLK_a), text, Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_AC_BACK)});
    // Text comes from the text event alone: the A key press does not add a second letter, and
    // Backspace removes nothing from the string.
    EXPECT_EQ(input.inputString(), "a\xc3\xa9");
    EXPECT_TRUE(input.anyKeyDown());
    EXPECT_TRUE(input.GetKeyDown(engine::Key::Backspace));
    EXPECT_TRUE(input.backKeyDown()) << "the phone's back key is Escape";

    // Key repeat: no new press, of a named key or any other.
    Frame({Key(SDL_KEYDOWN, SDLK_BACKSPACE, true), Key(SDL_KEYDOWN, SDLK_a, true)});
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_TRUE(input.GetKey(engine::Key::Backspace));
    // Typed text lasts for one frame, and a repeated key press without a text event adds none.
    EXPECT_EQ(input.inputString(), "");

    Frame({Key(SDL_KEYUP, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_KP_ENTER), Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_TRUE(input.GetKeyUp(engine::Key::Backspace));
    EXPECT_TRUE(input.GetKeyDown(engine::Key::KeypadEnter));
    EXPECT_TRUE(input.GetKeyDown(engine::Key::Return));
}

// The game window itself: its events reach the game through the backend, its size is the
// screen's, and it keeps the screen awake only when asked.
class SdlWindowDeviceTest : public ::testing::Test {
protected:
    // A failed open gives a null window and a message. The constructor cannot stop the test, so
    // each test asserts the window before using it.
    SdlWindowDeviceTest() {
        std::string error;
        window = engine::SdlWindow::Open({{kWidth, kHeight}, false, "Tavrin device test"}, error);
        EXPECT_NE(window, nullptr) << error;
    }

    std::unique_ptr<engine::SdlWindow> window;
};

TEST_F(SdlWindowDeviceTest, MouseEventsOfTheWindowBecomeATouch) {
    ASSERT_TRUE(window);
    engine::Engine engine({1, std::nullopt, window->size()});
    engine::App app(engine, *window);
    // What the X server says about the pointer as the window appears comes first.
    ASSERT_TRUE(app.RunFrame());
    SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30);
    // Goes through SDL's own queue, so the whole path is covered: the window's polling, the
    // backend, and the input the game reads through GetInput.
    SDL_PushEvent(&press);
    ASSERT_TRUE(app.RunFrame());
    const engine::Input& input = engine::GetInput();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{20, kHeight - 30}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlWindowDeviceTest, KeepAwakeIsTheGamesChoiceAndTheScreenSizeIsTheWindows) {
    ASSERT_TRUE(window);
    // No screen size is given to the engine, and the size checks below come before the first
    // frame, so the window's size must be in place once the App is built.
    engine::Engine engine({1, std::nullopt, {}});
    engine::App app(engine, *window);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the screen sleeps as the system says until asked otherwise";
    EXPECT_EQ(engine::ScreenWidth(), kWidth);
    EXPECT_EQ(engine::ScreenHeight(), kHeight);

    engine::SetKeepAwake(true);
    // The keep-awake choice is checked after a frame has run, since the loop carries it to the
    // window.
    app.RunFrame();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    engine::SetKeepAwake(false);
    app.RunFrame();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
