#pragma once
// Tests with a real window (Mesa's software GL on a virtual X server), the GL renderer and an engine
// drawing into it, for checks on the picture read back. Pictures read back have their rows from the
// top; window pixels, as the engine counts them, have their origin at the bottom left.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/GlDevice.h"

class GlWindowTest : public ::testing::Test {
protected:
    static constexpr engine::Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

    // A fixture's SetUp calls it first, under ASSERT_NO_FATAL_FAILURE. Unless told otherwise, moving
    // pictures are drawn at the window's size, so that pixels can be checked exactly.
    void OpenWindow(engine::PixelSize size, const char* title,
                    const engine::gl::GlDeviceSettings& settings = {.movingScale = 1.0f}) {
        std::string error;
        window = engine::SdlWindow::Open({size, false, title}, error);
        ASSERT_TRUE(window) << error;
        engine = std::make_unique<engine::Engine>(engine::EngineSettings{1, std::nullopt, window->size()});
        ASSERT_NO_FATAL_FAILURE(UseDevice(settings));
    }

    void UseDevice(const engine::gl::GlDeviceSettings& settings) {
        std::string error;
        auto created = engine::gl::GlDevice::Create(error, settings);
        ASSERT_TRUE(created) << error;
        device = created.get();
        engine->render.SetDevice(std::move(created));
    }

    void TearDown() override {
        engine.reset();
        window.reset();
    }

    // Every camera, then the UI over them, read back. As the frame loop does, a 3D picture that did
    // not change is put back from the kept one rather than drawn again.
    engine::ImageData Draw() {
        if (!engine->render.RenderFrame(window->size(), kBlack)) engine->render.ShowLastPicture(kBlack);
        engine->ui.Render(engine->render);
        return device->ReadScreen();
    }

    // The picture as the loop leaves it once nothing has moved for a while: drawn again at full
    // quality, then read back.
    engine::ImageData DrawSettled() {
        bool drawn = false;
        for (int frame = 0; frame < 30 && !drawn; ++frame)
            drawn = engine->render.RenderFrame(window->size(), kBlack);
        if (!drawn) engine->render.ShowLastPicture(kBlack);
        engine->ui.Render(engine->render);
        return device->ReadScreen();
    }

    // The pixel of a picture read back at window pixel (x, y).
    static engine::Rgba8 PixelAt(const engine::ImageData& image, int x, int y) {
        return image.at(x, image.height - 1 - y);
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::Engine> engine;
    engine::gl::GlDevice* device = nullptr;
};
