// The UI's procedural pictures on a real GL window (Mesa's software GL on a virtual X server): a
// rounded panel, a panel with a drop shadow and a radial fill, read back at chosen pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Rgba8;
using engine::Vec2;
using engine::Vec4;

// Half the reference height: a canvas unit is half a pixel.
constexpr engine::PixelSize kSize{640, 360};
constexpr float kPixelsPerUnit = 0.5f;

class UiSpritesTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin UI sprites test"));
        auto& camera = engine->scenes.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.backgroundColor = {0.5f, 0.5f, 0.5f, 1.0f};
        canvas = &engine->scenes.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // An element covering `min` to `max` in canvas units.
    template <typename T>
    T& Add(const char* name, Vec2 min, Vec2 max) {
        engine::GameObject& object = canvas->AddChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
        rect.anchoredPosition = min;
        rect.sizeDelta = max - min;
        return object.AddComponent<T>();
    }

    void Draw() { picture = GlWindowTest::Draw(); }

    // The pixel under a point in canvas units.
    Rgba8 At(Vec2 canvasPoint) const {
        const Vec2 pixel = canvasPoint * kPixelsPerUnit;
        return picture.at(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    }

    engine::GameObject* canvas = nullptr;
    engine::ImageData picture;
};

int Brightness(const Rgba8& p) { return (p.r + p.g + p.b) / 3; }

void ExpectColour(const Rgba8& actual, const Rgba8& expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST_F(UiSpritesTest, ARoundedPanelWithItsShadowAndARadialFill) {
    // Gold, with round corners of 60 units (30 pixels) and no shadow.
    auto& plain = Add<engine::RoundedPanel>("plain", {40, 360}, {440, 680});
    plain.color = {1.0f, 0.8f, 0.2f, 1.0f};
    plain.cornerRadius = 60;
    // Navy, with a shadow reaching 40 units past it, 24 units down.
    auto& shadowed = Add<engine::RoundedPanel>("shadowed", {520, 360}, {920, 680});
    shadowed.color = {0.1f, 0.15f, 0.35f, 1.0f};
    shadowed.cornerRadius = 24;
    shadowed.shadowSize = 40;
    shadowed.shadowOffset = {0, -24};
    shadowed.shadowColor = {0, 0, 0, 0.6f};
    // A white disc filled a quarter of the way round from the top, clockwise.
    auto& fill = Add<engine::Image>("fill", {40, 40}, {280, 280});
    fill.sprite = &engine::SpriteLibrary::Get().Circle();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = 2;
    fill.SetFillAmount(0.25f);
    Draw();

    const Rgba8 background = At({1100, 100});
    ExpectColour(At({240, 520}), {255, 204, 51, 255}, 3, "the panel's centre is its colour");
    ExpectColour(At({42, 678}), background, 3, "its corner is cut away");
    ExpectColour(At({42, 520}), {255, 204, 51, 255}, 3, "its side is straight up to the edge");
    const int cornerArc = Brightness(At({40 + 18, 680 - 18}));
    EXPECT_GT(cornerArc, Brightness(background) + 5) << "the arc's edge is blended";
    EXPECT_LT(cornerArc, Brightness({255, 204, 51, 255}) - 5);

    ExpectColour(At({720, 520}), {26, 38, 89, 255}, 3, "the shadowed panel's centre");
    EXPECT_LT(Brightness(At({720, 345})), Brightness(background) - 30) << "the shadow lies dark below";
    EXPECT_GT(Brightness(At({720, 320})), Brightness(At({720, 345})) + 10) << "and fades out";
    EXPECT_LT(Brightness(At({720, 320})), Brightness(background) - 3);
    ExpectColour(At({720, 290}), background, 4, "beyond its reach it is gone");
    EXPECT_GT(Brightness(At({720, 690})), Brightness(background) - 20) << "above, it barely shows";

    ExpectColour(At({220, 220}), {255, 255, 255, 255}, 3, "the fill's first quarter, top right");
    ExpectColour(At({100, 220}), background, 3, "not yet the top left");
    ExpectColour(At({220, 100}), background, 3, "nor the bottom right");
    ExpectColour(At({270, 270}), background, 3, "the disc's own corner stays clear");
}

}  // namespace
