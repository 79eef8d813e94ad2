#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/online/GDPRScript.h"

namespace support {
namespace {

constexpr int kMainMenuWithinFrames = 30 * GameHarness::kFramesPerSecond;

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

GameHarness::GameHarness(const GameOptions& options)
    : ownFolder_(options.dataFolder.empty() ? std::make_optional<TempDir>() : std::nullopt),
      dataFolder_(ownFolder_ ? ownFolder_->path() : options.dataFolder),
      window(options.screen),
      engine(Settings(options, dataFolder_)),
      app(engine, window) {
    // What a fresh launch knows of the consent check: nothing yet.
    game::GDPRScript::isApplicable = game::GDPRScript::State::Null;
    content::RegisterScenes(engine.scenes);
    engine.scenes.LoadScene(content::kLogoSceneName);
}

GameHarness::~GameHarness() = default;

void GameHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        app.RunFrame();
    }
    if (condition()) return true;
    ADD_FAILURE() << "waited " << maxFrames << " frames for " << what << "; it had not come at "
                  << GameSeconds() << " s of game time";
    return false;
}

bool GameHarness::RunUntilMainMenu() {
    return RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; },
                    kMainMenuWithinFrames, "the main menu");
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
    return canvas->CanvasToPixels(sum / 4.0f);
}

void GameHarness::Click(std::string_view path) {
    engine::GameObject& element = Find(path);
    if (!element.activeInHierarchy()) {
        ADD_FAILURE() << "cannot click " << path << ": it is not showing";
        return;
    }
    const engine::Vec2 centre = ScreenCentreOf(element);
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

std::string GameHarness::Text(std::string_view path) const {
    const auto* text = Find(path).GetComponent<engine::Text>();
    if (!text) {
        ADD_FAILURE() << path << " has no Text";
        return {};
    }
    return text->text;
}

game::MainScript& GameHarness::Main() const {
    if (!game::MainScript::instance) {
        throw std::runtime_error("there is no controller yet, at " + std::to_string(GameSeconds()) +
                                 " s of game time");
    }
    return *game::MainScript::instance;
}

}  // namespace support
