// What the frame loop does with the UI: headless, nothing is seen, so no drawing list is built at
// all; with a device that draws, a UI that looks as it did is not drawn again, and a change is.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "engine/render/RenderDevice.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Counts what the loop builds and what it hands on.
class CountedRect final : public ui_test::SolidRect {
public:
    void PopulateMesh(engine::UiMesh& mesh, const engine::UiDrawContext& context) const override {
        ++built;
        SolidRect::PopulateMesh(mesh, context);
    }
    mutable int built = 0;
};

class CountingDevice final : public engine::RenderDevice {
public:
    explicit CountingDevice(int& draws) : draws_(&draws) {}
    // The part of the window the last frame over the kept picture made again; none for the whole.
    std::optional<engine::PixelRect> shownIn;
    // Quads handed on to be drawn, all frames together.
    std::size_t quads = 0;
    std::string description() const override { return "counting"; }
    void BeginFrame(engine::PixelSize, engine::PictureQuality) override {}
    void DrawCamera(const engine::CameraPass&) override {}
    void EndFrame(const engine::Vec4&) override {}
    void ShowLastPicture(const engine::Vec4&) override { shownIn.reset(); }
    bool ShowLastPictureIn(const engine::Vec4&, const engine::PixelRect& area) override {
        shownIn = area;
        return true;
    }
    void DrawScreenQuads(std::span<const engine::ScreenQuad> drawn, const engine::Texture*) override {
        ++*draws_;
        quads += drawn.size();
    }
    engine::ImageData ReadScreen() override { return {}; }
    engine::ImageData ReadTexture(const engine::RenderTexture&) override { return {}; }

private:
    int* draws_;
};

class UiFramesTest : public ui_test::UiFixture {
protected:
    UiFramesTest() {
        engine::GameObject& object = canvasObject.AddChild("counted");
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {100, 100};
        counted = &object.AddComponent<CountedRect>();
    }

    CountedRect* counted = nullptr;
};

TEST_F(UiFramesTest, HeadlessFramesBuildNoDrawingList) {
    loop.RunFrames(5);
    EXPECT_EQ(counted->built, 0);
}

TEST_F(UiFramesTest, AnUnchangedUiIsNotDrawnAgainAndAChangedOneIs) {
    int draws = 0;
    loop.engine.render.SetDevice(std::make_unique<CountingDevice>(draws));
    loop.RunFrames(1);
    EXPECT_EQ(counted->built, 1);
    EXPECT_EQ(draws, 1);
    loop.RunFrames(3);
    EXPECT_EQ(counted->built, 4) << "looked at every frame";
    EXPECT_EQ(draws, 1) << "drawn once";
    EXPECT_EQ(loop.app.framesShown(), 1u);

    counted->color = {1, 0, 0, 1};
    loop.RunFrames(2);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(loop.app.framesShown(), 2u);
}

// Over a kept picture only the changed element's pixels are made again, rounded out to whole pixels,
// and only what reaches them is drawn: the element itself, not the one elsewhere.
TEST_F(UiFramesTest, AChangeOverTheKeptPictureRedrawsOnlyItsOwnPixels) {
    int draws = 0;
    auto device = std::make_unique<CountingDevice>(draws);
    CountingDevice& counting = *device;
    loop.engine.render.SetDevice(std::move(device));
    engine::GameObject& hint = AddRect(canvasObject, "hint", {{190.5f, 16.0f}, {1090.0f, 56.25f}});
    loop.RunFrames(2);
    EXPECT_EQ(counting.quads, 2u) << "the first frame draws both";
    hint.GetComponent<ui_test::SolidRect>()->color.a = 0.5f;
    loop.RunFrames(1);
    ASSERT_TRUE(counting.shownIn.has_value());
    EXPECT_EQ(*counting.shownIn, (engine::PixelRect{190, 16, 900, 41}));
    EXPECT_EQ(counting.quads, 3u) << "then the hint alone";
}

}  // namespace
