// Pictures made by code are painted only when their pixels are first asked for, and at once where
// there is no engine to ask.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/PaintedPicture.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/LogCapture.h"

namespace {

// A 2 × 1 picture, red then blue, that counts its paintings.
std::function<engine::ImageData()> Counted(int& paintings, int width = 2) {
    return [&paintings, width] {
        ++paintings;
        engine::ImageData image(width, 1);
        image.at(0, 0) = {255, 0, 0, 255};
        image.at(1, 0) = {0, 0, 255, 255};
        return image;
    };
}

TEST(PaintedPictureTest, HeadlessAPictureIsPaintedOnceWhenFirstAskedFor) {
    const support::HeadlessLoop loop;
    int paintings = 0;
    const auto picture = engine::PaintedPicture(2, 1, Counted(paintings));
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(picture->width(), 2);
    EXPECT_EQ(picture->height(), 1);
    EXPECT_EQ(picture->image().at(1, 0).b, 255);
    EXPECT_EQ(picture->image().at(0, 0).r, 255);
    EXPECT_EQ(paintings, 1);
}

TEST(PaintedPictureTest, WithoutAnEngineToAskAPictureIsPaintedAtOnce) {
    int paintings = 0;
    const auto picture = engine::PaintedPicture(2, 1, Counted(paintings));
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(picture->image().at(1, 0).b, 255);
    EXPECT_EQ(paintings, 1);
}

// A picture replaced or edited before it was painted is never painted over what was put there.
TEST(PaintedPictureTest, AnEditSeesThePaintedPictureAndAReplacementDropsIt) {
    const support::HeadlessLoop loop;
    int paintings = 0;
    const auto edited = engine::PaintedPicture(2, 1, Counted(paintings));
    edited->EditImage([](engine::ImageData& image) { image.at(0, 0).g = 7; });
    EXPECT_EQ(edited->image().at(0, 0).r, 255);
    EXPECT_EQ(edited->image().at(0, 0).g, 7);
    const auto replaced = engine::PaintedPicture(2, 1, Counted(paintings));
    replaced->SetImage(engine::ImageData(3, 3));
    EXPECT_EQ(replaced->image().width, 3);
    EXPECT_EQ(paintings, 1);
}

TEST(PaintedPictureTest, APictureOfTheWrongSizeIsReportedAndLeftClear) {
    const support::HeadlessLoop loop;
    support::LogCapture log;
    int paintings = 0;
    const auto picture = engine::PaintedPicture(4, 1, Counted(paintings, 2));
    const engine::ImageData& image = picture->image();
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.at(0, 0).a, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "painted 2 x 1"));
}

// A picture that keeps its painter is painted again when asked for after its pixels were freed (a
// device that comes later uploads it whole); once changed, it no longer is.
TEST(PaintedPictureTest, AKeptPainterPaintsAFreedPictureAgainUntilItIsChanged) {
    int paintings = 0;
    engine::Texture2D picture(Counted(paintings)());
    picture.KeepPainter(Counted(paintings));
    picture.FreePixels();
    EXPECT_EQ(paintings, 1);
    ASSERT_EQ(picture.image().pixels.size(), 2u);
    EXPECT_EQ(picture.image().at(1, 0).b, 255);
    EXPECT_EQ(paintings, 2);

    picture.EditImage([](engine::ImageData& image) { image.at(0, 0).g = 99; });
    picture.FreePixels();
    EXPECT_TRUE(picture.image().pixels.empty());
    EXPECT_EQ(paintings, 2);
}

}  // namespace
