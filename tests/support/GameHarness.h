#pragma once
// The whole game, headless: the real scenes as content registers them, real Bullet, one frame =
// 1/60 s of game time, a seeded generator and a data folder of its own (a temporary one unless a
// test gives one, to see what a second launch finds). It starts at the logo scene, as the game
// does, and plays the player's part through real touches.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessWindow.h"
#include "tests/support/TempDir.h"

namespace game {
class MainScript;
}

namespace support {

struct GameOptions {
    std::uint64_t seed = 1;
    engine::PixelSize screen{1280, 720};
    // Empty: a temporary folder, removed with the harness.
    std::filesystem::path dataFolder;
};

class GameHarness {
public:
    explicit GameHarness(const GameOptions& options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    static constexpr int kFramesPerSecond = 60;

    void RunFrames(int count);
    // Runs frames until `condition` holds (checked before each frame) or `maxFrames` have run. At
    // the limit the test fails with a line naming `what` and the game time reached; returns whether
    // the condition came.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames,
                  std::string_view what = "the condition");
    // Runs until start-up has finished and the main menu shows, within 30 s of game time.
    bool RunUntilMainMenu();

    // A tap (down one frame, up the next) at the centre of the UI element at `path`. The test fails
    // when the element is not showing or something else lies over its centre.
    void Click(std::string_view path);
    // The text of the Text component at `path`.
    std::string Text(std::string_view path) const;

    // The controller; throws, failing the test, while there is none.
    game::MainScript& Main() const;
    engine::GameObject& Find(std::string_view path) const { return engine.scenes.Find(path); }
    engine::GameObject* TryFind(std::string_view path) const { return engine.scenes.TryFind(path); }
    // Game seconds since the harness started.
    double GameSeconds() const { return engine.clock.time().time; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    static engine::EngineSettings Settings(const GameOptions& options, const std::filesystem::path& folder);
    // Where the element's centre is on the window, in pixels.
    engine::Vec2 ScreenCentreOf(engine::GameObject& element) const;

    std::optional<TempDir> ownFolder_;
    std::filesystem::path dataFolder_;

public:
    engine::HeadlessWindow window;
    engine::Engine engine;
    engine::App app;
    engine::ScriptedInput input{engine.input};
};

}  // namespace support
