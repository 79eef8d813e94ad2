#pragma once
// The whole game, headless: the real scenes as content registers them, real Bullet, one frame =
// 1/60 s of game time, a seeded generator and a data folder of its own (a temporary one unless a
// test gives one, to see what a second launch finds). It starts at the logo scene, as the game
// does, and plays the player's part through real touches.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessWindow.h"
#include "game/core/ConfigFile.h"
#include "game/core/Enums.h"
#include "game/core/MatchChoice.h"
#include "tests/support/TempDir.h"

namespace engine {
class RigidBody;
}

namespace game {
class MainScript;
}

namespace support {

// Where a test wants the game when the harness hands it over: at the logo as a launch starts, or at
// the main menu with consent settled and start-up run through quickly.
enum class StartAt { Logo, Menu };

struct GameOptions {
    StartAt start = StartAt::Logo;
    std::uint64_t seed = 1;
    engine::PixelSize screen{1280, 720};
    // Empty: a temporary folder, removed with the harness.
    std::filesystem::path dataFolder;
    // As --config would give them. A test talks to no server but one it starts itself: by default
    // the online services point at a port where nothing listens, and no advert covers the game.
    game::GameSettings settings = OfflineSettings();

    static game::GameSettings OfflineSettings() {
        game::GameSettings offline;
        offline.serverBaseAddress = "http://127.0.0.1:9";
        offline.interstitialAdUnit.clear();
        return offline;
    }
};

// The options of a game handed over at the main menu, otherwise as they come.
inline GameOptions AtMenu() {
    GameOptions options;
    options.start = StartAt::Menu;
    return options;
}

class GameHarness {
public:
    explicit GameHarness(const GameOptions& options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    static constexpr int kFramesPerSecond = 60;

    void RunFrames(int count);
    // A key as a person presses it: down one frame, up the next.
    void PressKey(engine::Key key);
    // Runs frames until `condition` holds (checked before each frame) or `maxFrames` have run. At
    // the limit the test fails with a line naming `what` and the game time reached; returns whether
    // the condition came.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames,
                  std::string_view what = "the condition");
    // Runs until start-up has finished and the main menu shows, within 30 s of game time; its
    // buttons are still flying in.
    bool RunUntilMainMenu();
    // Runs until `panel` is the one showing and has flown all the way in, so its buttons stand
    // where a person would tap them; within two seconds.
    bool RunUntilShowing(game::Parda panel);

    // From the main menu into the first frame of a match, through the options screen's start, up to
    // where the player to break may strike: a human's cue ball confirmed where it was racked.
    // Returns whether it got there.
    bool StartMatch(const game::MatchChoice& choice);
    // From the main menu into a frame from the table-position file `file`, up to where the player to
    // move may play; the position's shots, if it has any, then play themselves. A bad file fails the
    // test with the file's error.
    bool StartScenario(const std::filesystem::path& file);
    // Runs until the shot in play has been settled: every ball stands.
    bool RunUntilRest(int maxSeconds = 60);
    // A strike as a player makes it: the aim turned to `yawDegrees`, a frame for the guide to see
    // it, the spin (side, vertical) set as the spin control would, then HitTheBall(power).
    void Strike(float yawDegrees, float power, engine::Vec2 spin = engine::Vec2(0.0f));

    // Ball 0 is the cue ball; 1-21 the object balls.
    engine::Vec3 BallPosition(int number) const;
    bool BallOnTable(int number) const;
    // Puts the ball at rest on the cloth at (x, z), on the table.
    void PlaceBall(int number, engine::Vec2 xz);
    // Every object ball off the table but those in `numbers`.
    void ClearTableBut(std::initializer_list<int> numbers);

    // Where every ball stands, to be put back exactly as it was.
    struct TablePosition {
        std::array<std::optional<engine::Vec3>, 22> balls;
    };
    TablePosition SaveTable() const;
    void RestoreTable(const TablePosition& position);

    // A tap (down one frame, up the next) at the centre of the UI element at `path`. The test fails
    // when the element is not showing or something else lies over its centre.
    void Click(std::string_view path);
    // Where the centre of the UI element at `path` is on the window, in pixels.
    engine::Vec2 ScreenCentre(std::string_view path) const { return ScreenCentreOf(Find(path)); }
    // Where a point of the table shows on the window, through the game's camera, in pixels.
    engine::Vec2 ScreenPointOf(const engine::Vec3& world) const;
    // A finger put down at `from`, moved by each step in turn, a frame apart, and lifted a frame
    // after the last step.
    void Drag(engine::Vec2 from, std::span<const engine::Vec2> steps);
    void Drag(engine::Vec2 from, engine::Vec2 step, int frames);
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
    void RunToMainMenuQuickly();
    engine::GameObject& BallObject(int number) const;
    engine::RigidBody& BallBody(int number) const;
    static engine::EngineSettings Settings(const GameOptions& options, const std::filesystem::path& folder);
    // Where the element's centre is on the window, in pixels.
    engine::Vec2 ScreenCentreOf(engine::GameObject& element) const;

    std::optional<TempDir> ownFolder_;
    std::filesystem::path dataFolder_;

public:
    engine::HeadlessWindow window;
    engine::Engine engine;
    // Headless, nothing is seen: the balls are drawn where the steps left them, as tests read them,
    // unless a test switches `app.drawBodiesBetweenSteps` back on to draw them as a window does.
    engine::App app;
    engine::ScriptedInput input{engine.input};
};

}  // namespace support
