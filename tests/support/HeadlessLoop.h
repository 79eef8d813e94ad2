#pragma once
// The real engine and frame loop without a window: each frame is exactly 1/60 s, and the
// preference store stays in memory unless a data folder is given.
#include <cstdint>
#include <filesystem>

#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessWindow.h"

namespace support {

class HeadlessLoop {
public:
    explicit HeadlessLoop(std::uint64_t seed = 1) : engine(Settings(seed)), app(engine, window) {}
    explicit HeadlessLoop(const std::filesystem::path& dataFolder, std::uint64_t seed = 1)
        : engine(Settings(seed, dataFolder)), app(engine, window) {}

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) app.RunFrame();
    }

    engine::Engine engine;
    engine::HeadlessWindow window;

private:
    static engine::EngineSettings Settings(std::uint64_t seed, const std::filesystem::path& dataFolder = {}) {
        engine::EngineSettings settings;
        settings.seed = seed;
        if (!dataFolder.empty()) settings.dataFolder = dataFolder;
        return settings;
    }

public:
    engine::App app;
};

}  // namespace support
