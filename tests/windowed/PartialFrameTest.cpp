// Frames over a 3D picture that stands still, in a real window: where only part of the UI changed,
// the kept picture and the UI that reaches there are drawn back over what the window kept of the
// frame before, and frame after frame the window shows, to the bit, what drawing all of it shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/procedural/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Vec2;
using engine::Vec4;

constexpr engine::PixelSize kSize{640, 360};

class PartialFrameTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin partial frame test"));
        // A lit ball on a blue ground: a still picture of many shades, each of which must come back
        // from the kept picture as it was.
        engine::GameObject& eye = engine->scenes.CreateObject("Camera");
        eye.transform().localPosition = {0, 0, -4};
        eye.AddComponent<engine::Camera>().backgroundColor = {0.05f, 0.1f, 0.3f, 1.0f};
        engine::GameObject& light = engine->scenes.CreateObject("Light");
        light.transform().SetEulerAngles({50, 30, 0});
        light.AddComponent<engine::Light>();
        auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
        material->SetColor({0.9f, 0.2f, 0.1f, 1.0f});
        engine->scenes.CreateObject("Ball").AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::MakeSphere({.radius = 1.4f})), std::move(material));
        canvas = &engine->scenes.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        app = std::make_unique<engine::App>(*engine, *window);
    }
    void TearDown() override {
        app.reset();
        GlWindowTest::TearDown();
    }

    // A bordered, shadowed panel at `min` (canvas units from the bottom left).
    engine::RectTransform& AddPanel(const std::string& name, Vec2 min, Vec2 size, const Vec4& colour) {
        engine::GameObject& object = canvas->AddChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
        rect.anchoredPosition = min;
        rect.sizeDelta = size;
        auto& panel = object.AddComponent<engine::RoundedPanel>();
        panel.color = colour;
        panel.cornerRadius = 24.0f;
        panel.borderWidth = 3.0f;
        panel.borderColor = {0.85f, 0.68f, 0.25f, 1.0f};
        panel.shadowSize = 12.0f;
        return rect;
    }

    static int Differing(const engine::ImageData& a, const engine::ImageData& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const engine::Rgba8 p = a.pixels[i];
            const engine::Rgba8 q = b.pixels[i];
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
        }
        return count;
    }

    engine::GameObject* canvas = nullptr;
    std::unique_ptr<engine::App> app;
};

// A button sliding and fading across the ball, under a see-through panel drawn after it, with a
// panel elsewhere that never changes: as the help hand beside the power meter moves.
TEST_F(PartialFrameTest, AnElementMovingAndFadingUnderAnotherShowsWhatAWholeFrameWould) {
    engine::RectTransform& mover = AddPanel("mover", {200, 180}, {110, 110}, {0.95f, 0.75f, 0.2f, 1.0f});
    auto& fade = mover.gameObject().AddComponent<engine::CanvasGroup>();
    AddPanel("over", {560, 60}, {180, 560}, {0.06f, 0.1f, 0.22f, 0.7f});
    AddPanel("aside", {1000, 520}, {200, 120}, {0.1f, 0.2f, 0.4f, 1.0f});
    // The picture drawn, and drawn again at full quality once still; the window, shown a few
    // frames, found to keep each one.
    for (int frame = 0; frame < 12; ++frame) {
        mover.anchoredPosition += Vec2(0.0f, 1.0f);
        app->RunFrame();
    }
    ASSERT_TRUE(device->keepsWindowFrames());

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::uint64_t scenes = engine->render.framesDrawn();
        const std::uint64_t shown = app->framesShown();
        for (int frame = 0; frame < 12; ++frame) {
            mover.anchoredPosition += Vec2(21.5f, 7.25f);
            fade.alpha = 1.0f - 0.045f * static_cast<float>(frame);
            app->RunFrame();
        }
        EXPECT_EQ(app->framesShown(), shown + 12) << "every change is shown";
        EXPECT_EQ(engine->render.framesDrawn(), scenes) << "over the kept 3D picture";
        const engine::ImageData partial = device->ReadScreen();
        app->Redraw();
        EXPECT_EQ(Differing(partial, device->ReadScreen()), 0);
    }
}

}  // namespace
