/*
 * Runs the game frame by frame for tests and acts as its player. The constructor resets shared
 * state, applies the settings and loads the logo scene; after that the waiting methods step frames
 * through RunUntil, which records a test failure at its limit and returns false. Starting a match
 * or a scenario first waits for the main menu. The strike, ball and panel helpers reach the game
 * through Main(), which throws until the controller exists, while clicks and drags go in as
 * scripted touches that the following frames pick up.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/control/AimRules.h"
#include "game/core/BallNumbering.h"
#include "game/core/ClassWideState.h"
#include "game/core/MainScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/rules/Scenario.h"
#include "game/ui/PardaNames.h"

namespace support {
namespace {

// A limit in frames, not game time: 30 * 60 = 1800 frames, however much game time the clock's
// scale packs into each.
constexpr int kMainMenuWithinFrames = 30 * GameHarness::kFramesPerSecond;

// A hit on a child counts as a hit on the element, since a button's label or icon may be what the
// ray meets first. A null hit gives false.
bool IsSelfOrBelow(const engine::GameObject* hit, const engine::GameObject& element) {
    return hit && (hit == &element || hit->IsDescendantOf(element));
}

}  // namespace

engine::EngineSettings GameHarness::Settings(const GameOptions& options,
                                             const std::filesystem::path& folder) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.dataFolder = folder;
    settings.screenSize = options.screen;
    return settings;
}

// Members are built in the order the class declares them, so the folder exists before the engine
// is given its path, and the engine and window before the app that refers to them. Destruction
// runs backwards, which keeps a temporary folder in place until the engine is gone.
GameHarness::GameHarness(const GameOptions& options)
    : ownFolder_(options.dataFolder.empty() ? std::make_optional<TempDir>() : std::nullopt),
      dataFolder_(ownFolder_ ? ownFolder_->path() : options.dataFolder),
      window(options.screen),
      engine(Settings(options, dataFolder_)),
      app(engine, window) {
    app.drawBodiesBetweenSteps = false;
    // Static state outlives a harness, so a second one in the same process would otherwise start
    // with what the first left. The reset comes before the settings and the scene, so that neither
    // is set up on old values.
    game::ResetClassWideState();
    game::ApplyGameSettings(options.settings);
    content::RegisterScenes(engine.scenes);
    engine.scenes.LoadScene(content::kLogoSceneName);
    if (options.start == StartAt::Menu) RunToMainMenuQuickly();
}

void GameHarness::RunToMainMenuQuickly() {
    // Stored before the first frame runs, so that start-up already finds consent given when it
    // looks.
    engine.prefs.SetInt(game::PreferenceKeys::GDPR_CONSENT_DONE, 1);
    // Start-up's waits are all in game time: at this scale each frame is a third of a second of it.
    constexpr float kStartupFastForward = 20.0f;
    engine.clock.SetTimeScale(kStartupFastForward);
    RunUntilMainMenu();
    // Reached even when the menu never came, because RunUntil returns false at its limit. Without
    // it each later frame would still cover 20/60 s, and the test's own timing would be off.
    engine.clock.SetTimeScale(1.0f);
}

GameHarness::~GameHarness() = default;

void GameHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
}

void GameHarness::PressKey(engine::Key key) {
    input.PressKey(key);
    RunFrames(1);
    input.ReleaseKey(key);
    RunFrames(1);
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        app.RunFrame();
    }
    // One last look after the final frame: the condition is tested up to maxFrames + 1 times, and
    // a limit of 0 still tests it once without running a frame.
    if (condition()) return true;
    ADD_FAILURE() << "waited " << maxFrames << " frames for " << what << "; it had not come at "
                  << GameSeconds() << " s of game time";
    return false;
}

bool GameHarness::RunUntilMainMenu() {
    // The instance is tested first because there may be no controller during the early frames.
    return RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; },
                    kMainMenuWithinFrames, "the main menu");
}

bool GameHarness::RunUntilShowing(game::Parda panel) {
    const game::MainScript& main = Main();
    // The panel being current is not enough: no further panel may be queued behind the animation,
    // and both the animation's target and its present value must be 0, or the buttons would still
    // be on the move.
    const auto settled = [&main, panel] {
        return main.curScreen == panel && main.screenToGoAfterMenuAnim == game::Parda::Null &&
               main.btnAnimTarget == 0.0f && game::MainScript::btnAnimValue == 0.0f;
    };
    return RunUntil(settled, 2 * kFramesPerSecond,
                    "panel " + std::string(game::kPardaNames[game::SlotOf(panel)]) + " to fly in");
}

bool GameHarness::StartMatch(const game::MatchChoice& choice) {
    if (!RunUntilMainMenu()) return false;
    game::MainScript& main = Main();
    // The help screen before the first frame is a person's, not a test's.
    game::SaveSystem::saveData.bShowHelp = false;
    main.StartMatchWith(choice);
    constexpr int kTossWithinFrames = 10 * kFramesPerSecond;
    if (!RunUntil([&main] { return main.bTossDone && main.bBallIsStanding; }, kTossWithinFrames, "the toss"))
        return false;
    // A ball in hand has to be confirmed before the player can strike. When the break is not a
    // human's, nothing is pressed here.
    if (main.bBallInHand && main.IsHumanPlayer()) main.OnClickPlaceBallOkBtn();
    return true;
}

bool GameHarness::StartScenario(const std::filesystem::path& file) {
    if (!RunUntilMainMenu()) return false;
    const game::ScenarioRead read = game::ReadScenario(file);
    // An unreadable position stops here with the reader's own error, before the running game has
    // been touched.
    if (!read.scenario) {
        ADD_FAILURE() << read.error;
        return false;
    }
    game::MainScript& main = Main();
    main.PlayScenario(*read.scenario);
    constexpr int kFrameWithinFrames = 10 * kFramesPerSecond;
    return RunUntil([&main] { return main.bTossDone && main.bBallIsStanding; }, kFrameWithinFrames,
                    "the position's frame");
}

bool GameHarness::RunUntilRest(int maxSeconds) {
    game::MainScript& main = Main();
    return RunUntil([&main] { return main.bBallIsStanding; }, maxSeconds * kFramesPerSecond,
                    "every ball to stand");
}

void GameHarness::Strike(float yawDegrees, float power, engine::Vec2 spin) {
    game::MainScript& main = Main();
    // Target and current value are set alike, and the cue's parent is turned to match, so no gap
    // is left between the aim asked for and the aim in force.
    main.inputToRotTarget.x = main.inputToRotValue.x = yawDegrees;
    main.cueParentObjTransform->SetEulerAngles({0.0f, yawDegrees, 0.0f});
    RunFrames(1);
    const float travel = game::MainScript::SSV_MD;
    // The point's x is the negated side spin, and both parts are scaled by the control's travel: a
    // spin of (0.5, 0.25) becomes (-0.5 * travel, 0.25 * travel).
    const game::SpinSetting setting = game::SpinFromPoint({-spin.x * travel, spin.y * travel}, travel);
    main.spinValues = setting.values;
    main.spinCuePos = setting.cuePos;
    main.HitTheBall(power);
}

// The cue ball is reached through its own transform; other numbers go through RosterIndexOf,
// because a ball's number is not its index in the roster.
engine::GameObject& GameHarness::BallObject(int number) const {
    game::MainScript& main = Main();
    return number == 0 ? main.cueBallTransform->gameObject()
                       : *main.balls[static_cast<std::size_t>(game::RosterIndexOf(number))].gObj;
}

engine::RigidBody& GameHarness::BallBody(int number) const {
    return *BallObject(number).GetComponent<engine::RigidBody>();
}

engine::Vec3 GameHarness::BallPosition(int number) const { return BallObject(number).transform().position(); }

bool GameHarness::BallOnTable(int number) const { return BallObject(number).activeSelf(); }

void GameHarness::PlaceBall(int number, engine::Vec2 xz) {
    engine::GameObject& ball = BallObject(number);
    ball.SetActive(true);
    ball.transform().SetPosition({xz.x, game::SharedConstants::CUEBALL_START_POS.y, xz.y});
    engine::RigidBody& body = BallBody(number);
    // Both velocities are cleared, or a ball moved in mid-roll would carry on from its new place.
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetAngularVelocity(engine::Vec3(0.0f));
    // Adds the height lock to whatever constraints the body already has; assigning the flag alone
    // would drop the others.
    body.SetConstraints(body.constraints() | engine::kFreezePositionY);
}

void GameHarness::ClearTableBut(std::initializer_list<int> numbers) {
    // Counting from 1 leaves the cue ball as it is. Balls in the list are left alone too, so one
    // that was already off the table stays off.
    for (int number = 1; number <= game::SharedConstants::T_SB_COUNT; ++number) {
        const bool keep = std::find(numbers.begin(), numbers.end(), number) != numbers.end();
        if (!keep) BallObject(number).SetActive(false);
    }
}

GameHarness::TablePosition GameHarness::SaveTable() const {
    TablePosition position;
    for (int number = 0; number < static_cast<int>(position.balls.size()); ++number) {
        // A ball off the table leaves its slot empty, and RestoreTable reads an empty slot as an
        // order to take the ball off.
        if (BallOnTable(number)) position.balls[static_cast<std::size_t>(number)] = BallPosition(number);
    }
    return position;
}

void GameHarness::RestoreTable(const TablePosition& position) {
    for (int number = 0; number < static_cast<int>(position.balls.size()); ++number) {
        const auto& place = position.balls[static_cast<std::size_t>(number)];
        if (place) {
            // Only x and z are passed on: PlaceBall sets the height itself and brings the ball to
            // rest, so motion under way at the restore does not survive it.
            PlaceBall(number, {place->x, place->z});
        } else {
            BallObject(number).SetActive(false);
        }
    }
}

engine::Vec2 GameHarness::ScreenCentreOf(engine::GameObject& element) const {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(element);
    if (!rect || !canvas) {
        ADD_FAILURE() << element.Path() << " is not a UI element on a canvas";
        return engine::Vec2(-1.0f);
    }
    engine::Vec2 sum(0.0f);
    for (const engine::Vec2& corner : rect->GetCanvasCorners()) sum += corner;
    // The mean of the four corners is the centre wherever the pivot lies and however the rectangle
    // is turned.
    return canvas->CanvasToPixels(sum / 4.0f);
}

void GameHarness::Click(std::string_view path) {
    engine::GameObject& element = Find(path);
    if (!element.activeInHierarchy()) {
        ADD_FAILURE() << "cannot click " << path << ": it is not showing";
        return;
    }
    const engine::Vec2 centre = ScreenCentreOf(element);
    // Asks the UI what a touch at this point would meet, so a covered button fails the test by
    // naming what covers it instead of sending the tap elsewhere.
    const engine::GameObject* hit = engine.ui.Raycast(centre);
    if (!IsSelfOrBelow(hit, element)) {
        ADD_FAILURE() << "cannot click " << path << ": " << (hit ? hit->Path() : std::string("nothing"))
                      << " is what lies under its centre";
        return;
    }
    input.Press(0, centre);
    app.RunFrame();
    input.Release(0);
    app.RunFrame();
}

engine::Vec2 GameHarness::ScreenPointOf(const engine::Vec3& world) const {
    const engine::Vec3 onScreen = Main().camObjCam->WorldToScreenPoint(world);
    return {onScreen.x, onScreen.y};
}

// Press and release take a frame each besides the steps, so 3 steps run 5 frames. With no steps it
// is a plain tap.
void GameHarness::Drag(engine::Vec2 from, std::span<const engine::Vec2> steps) {
    input.Press(0, from);
    app.RunFrame();
    for (const engine::Vec2& step : steps) {
        input.MoveBy(0, step);
        app.RunFrame();
    }
    input.Release(0);
    app.RunFrame();
}

// Repeats one step, so the finger travels step * frames in all: (4, 0) over 5 frames moves it 20
// along x. The count must not be negative, as the cast would turn it into a huge size.
void GameHarness::Drag(engine::Vec2 from, engine::Vec2 step, int frames) {
    const std::vector<engine::Vec2> steps(static_cast<std::size_t>(frames), step);
    Drag(from, steps);
}

std::string GameHarness::Text(std::string_view path) const {
    const auto* text = Find(path).GetComponent<engine::Text>();
    if (!text) {
        ADD_FAILURE() << path << " has no Text";
        return {};
    }
    return text->text;
}

// Throws where other helpers record a failure, because a reference has to refer to something and
// there is no controller to return.
game::MainScript& GameHarness::Main() const {
    if (!game::MainScript::instance) {
        throw std::runtime_error("there is no controller yet, at " + std::to_string(GameSeconds()) +
                                 " s of game time");
    }
    return *game::MainScript::instance;
}

}  // namespace support
