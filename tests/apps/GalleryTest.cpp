// tavrin --ui-gallery: the page runs headless, and in a real window on a virtual X server its
// screenshot shows the cards, the gold controls in their states and the ground between them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "content/ui/UiPalette.h"
#include "engine/render/PngFile.h"
#include "tests/support/RunProcess.h"
#include "tests/support/SharedDisplay.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Rgba8;

struct Colour {
    int r, g, b;
};

// Display values as the palette sets them, in 0..255.
constexpr Colour Display(engine::Vec4 colour) {
    return {static_cast<int>(colour.x * 255 + 0.5f), static_cast<int>(colour.y * 255 + 0.5f),
            static_cast<int>(colour.z * 255 + 0.5f)};
}
constexpr Colour kGround = Display(content::palette::kGround);
constexpr Colour kCard = Display(content::palette::kCard);
constexpr Colour kWell = Display(content::palette::kWell);
constexpr Colour kGold = Display(content::palette::kGold);
// The label on a gold button.
constexpr Colour kInk = Display(content::palette::kNavy);

bool Near(Rgba8 pixel, Colour colour, int tolerance) {
    return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
           std::abs(pixel.b - colour.b) <= tolerance;
}

std::string Describe(Rgba8 pixel) {
    std::ostringstream text;
    text << "rgb(" << int{pixel.r} << ", " << int{pixel.g} << ", " << int{pixel.b} << ")";
    return text.str();
}

class GalleryScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path png = dir_ / "gallery.png";
        const support::ProcessResult run =
            support::RunProcess(TAVRIN_BINARY,
                                {"--ui-gallery", "--frames", "20", "--data-dir", (dir_ / "data").string(),
                                 "--screenshot", png.string()},
                                {{"ASAN_OPTIONS", "detect_leaks=0"}, {"DISPLAY", support::SharedDisplay()}});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::string error;
        ASSERT_TRUE(engine::ReadPng(png, shot_, error)) << error;
    }

    // A pixel by its place on the page: x from the left, y from the top.
    static Rgba8 At(int x, int y) { return shot_.at(x, y); }

    // Whether any pixel of the box is near the colour.
    static bool AnyNear(int x0, int y0, int x1, int y1, Colour colour, int tolerance) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (Near(At(x, y), colour, tolerance)) return true;
            }
        }
        return false;
    }

    static inline support::TempDir dir_;
    static inline engine::ImageData shot_;
};

TEST_F(GalleryScreenshot, ShowsTheWholePageAtTheWindowSize) {
    ASSERT_EQ(shot_.width, 1280);
    ASSERT_EQ(shot_.height, 720);
}

TEST_F(GalleryScreenshot, CardsStandOnTheGroundWithTheirOwnFill) {
    ASSERT_EQ(shot_.width, 1280);
    EXPECT_TRUE(Near(At(640, 8), kGround, 3)) << Describe(At(640, 8));
    // The Buttons card, right of its title and above its buttons; its face is a gentle gradient.
    EXPECT_TRUE(Near(At(380, 112), kCard, 8)) << Describe(At(380, 112));
    EXPECT_TRUE(Near(At(400, 650), kCard, 8)) << Describe(At(400, 650));
}

TEST_F(GalleryScreenshot, ButtonsShowTheirLabelsAndTheirStates) {
    ASSERT_EQ(shot_.width, 1280);
    // "Play": a gold face with dark letters on it.
    EXPECT_TRUE(AnyNear(60, 150, 144, 182, kInk, 24)) << "no dark label on the Play button";
    const Rgba8 play = At(64, 166);
    const Rgba8 pressed = At(168, 166);
    const Rgba8 disabled = At(286, 166);
    EXPECT_TRUE(Near(play, kGold, 30)) << Describe(play);
    EXPECT_LT(pressed.r, play.r * 0.9) << "pressed " << Describe(pressed) << " against " << Describe(play);
    EXPECT_LT(disabled.r - disabled.b, (play.r - play.b) / 2) << "disabled " << Describe(disabled);
}

TEST_F(GalleryScreenshot, ASliderAtItsRestBelowZeroShowsNoFill) {
    ASSERT_EQ(shot_.width, 1280);
    // Music volume at 65%: gold along the track's first half. Power at rest: the track is empty.
    EXPECT_TRUE(Near(At(520, 180), kGold, 30)) << Describe(At(520, 180));
    EXPECT_TRUE(Near(At(600, 250), kWell, 8)) << Describe(At(600, 250));
}

TEST(Gallery, RunsHeadless) {
    support::TempDir dir;
    const support::ProcessResult run = support::RunProcess(
        TAVRIN_BINARY,
        {"--ui-gallery", "--headless", "--frames", "30", "--data-dir", (dir / "data").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("rror"), std::string::npos) << run.output;
}

}  // namespace
