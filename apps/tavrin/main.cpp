// Tavrin: starts the engine, the game's scenes and the window, then runs the frame loop.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/tavrin/CommandLine.h"
#include "content/Scenes.h"
#include "content/gallery/GalleryScene.h"
#include "content/logo/LogoScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/HeapSettings.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlDevice.h"
#include "game/core/Config.h"
#include "game/core/ConfigFile.h"
#include "game/core/MainScript.h"
#include "game/rules/Scenario.h"

namespace {

// Bad usage and an unusable data folder are the caller's to fix: exit code 2, as shells expect.
constexpr int kUsageError = 2;

int Fail(int code, const std::string& message, bool hintHelp) {
    std::fprintf(stderr, "tavrin: %s\n", message.c_str());
    if (hintHelp) std::fputs("Try 'tavrin --help'.\n", stderr);
    return code;
}

std::unique_ptr<engine::Window> OpenWindow(const app::Options& options, std::string& error) {
    if (options.headless) return std::make_unique<engine::HeadlessWindow>(options.size);
    return engine::SdlWindow::Open({options.size, options.fullscreen, "Tavrin"}, error);
}

// Windowed runs draw with the GPU; headless ones keep the null renderer.
bool StartRenderer(const engine::Window& window, engine::Engine& engine, std::string& error) {
    if (window.headless()) return true;
    std::unique_ptr<engine::gl::GlDevice> device = engine::gl::GlDevice::Create(error);
    if (!device) return false;
    engine::LogInfo("Render: " + device->description());
    engine.render.SetDevice(std::move(device));
    return true;
}

bool WriteScreenshot(engine::App& app, engine::Engine& engine, const std::filesystem::path& path,
                     std::string& error) {
    app.Redraw();
    return engine::WritePng(engine.render.device().ReadScreen(), path, error);
}

}  // namespace

int main(int argc, char** argv) {
    const auto launch = std::chrono::steady_clock::now();
    engine::KeepLargeBuffersOutOfTheHeap();
    const app::ParsedCommandLine parsed =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(kUsageError, parsed.error, true);
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Tavrin %s\n", game::Config::APP_VERSION);
        return 0;
    }

    // A bad table position stops the run before anything is written.
    if (options.scenario) {
        game::ScenarioRead read = game::ReadScenario(*options.scenario);
        if (!read.scenario) return Fail(kUsageError, read.error, false);
        game::MainScript::quickScenario = std::move(read.scenario);
    }

    // Bad settings stop the run before anything is written, as a bad table position does.
    game::GameSettings settings;
    if (options.config) {
        game::GameSettingsRead read = game::ReadGameSettings(*options.config);
        if (!read.settings) return Fail(kUsageError, read.error, false);
        settings = std::move(*read.settings);
    }

    // An advert holds the game until a player closes it: a run without a screen, or a demo with
    // nobody playing, shows none.
    if (options.headless || options.demo) settings.interstitialAdUnit.clear();

    const engine::DataFolderResult folder = engine::OpenDataFolder(options.dataDir);
    if (!folder.ok()) return Fail(kUsageError, folder.error, false);

    std::string windowError;
    std::unique_ptr<engine::Window> window = OpenWindow(options, windowError);
    if (!window) return Fail(1, windowError + " (try --headless)", false);

    const std::uint64_t seed = options.seed.value_or(engine::FreshSeed());
    engine::Engine engine({seed, folder.path, window->size()});
    game::ApplyGameSettings(settings);
    engine::LogInfo("App: seed " + std::to_string(seed) + ", data in " +
                    engine::QuotedForLog(folder.path.string()));
    std::string renderError;
    if (!StartRenderer(*window, engine, renderError)) {
        return Fail(1, "cannot start the renderer: " + renderError + " (try --headless)", false);
    }
    engine::App app(engine, *window);
    app.SetLaunchTime(launch);
    app.PresentBlank();
    // Headless runs keep the engine's silent backend.
    if (!options.headless) engine.audio.UseBackend(engine::OpenAudioDevice(engine.clock));
    game::MainScript::quickStart = options.play;
    if (options.json) game::MainScript::jsonEvents = &std::cout;
    content::RegisterScenes(engine.scenes);
    // Headless runs start the same way, in game time.
    engine.scenes.LoadScene(options.uiGallery ? gallery::kSceneName : content::kLogoSceneName);
    app.Run(options.frames);
    if (options.json && game::MainScript::instance) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - launch;
        game::MainScript::instance->EmitExit(wall.count());
    }
    if (options.screenshot) {
        std::string screenshotError;
        if (!WriteScreenshot(app, engine, *options.screenshot, screenshotError)) {
            return Fail(1, screenshotError, false);
        }
    }
    return 0;
}
