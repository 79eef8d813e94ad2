// The table scene drawn by the GL renderer in a real window, from the scene's own camera: the cloth,
// the wooden frame, the pockets and the balls each show their colour where they stand. The picture is
// also written to the test's temporary folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "content/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Rgba8;
using engine::Vec3;

constexpr engine::PixelSize kSize{1280, 720};
constexpr float kBedY = 13.45f;

class TableSceneRenderTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin table test"));
        content::RegisterScenes(engine->scenes);
        ASSERT_TRUE(engine->scenes.LoadScene("tavrin"));
        camera = engine->scenes.Find("Camera").GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
    }

    Rgba8 PixelAt(const engine::ImageData& image, const Vec3& world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        return GlWindowTest::PixelAt(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    engine::Camera* camera = nullptr;
};

int Brightness(const Rgba8& pixel) { return (pixel.r + pixel.g + pixel.b) / 3; }

TEST_F(TableSceneRenderTest, TheTableShowsClothWoodPocketsAndBalls) {
    const engine::ImageData image = Draw();
    const std::filesystem::path picture = std::filesystem::path(::testing::TempDir()) / "tavrin_table.png";
    std::string error;
    EXPECT_TRUE(engine::WritePng(image, picture, error)) << error;
    std::printf("table picture: %s\n", picture.c_str());

    for (const Vec3& cloth :
         {Vec3{6.0f, kBedY, -8.0f}, Vec3{-8.0f, kBedY, 10.0f}, Vec3{0.0f, kBedY, -28.0f}}) {
        const Rgba8 pixel = PixelAt(image, cloth);
        EXPECT_GT(pixel.g, pixel.r + 30) << "cloth at " << cloth.x << ", " << cloth.z;
        EXPECT_GT(pixel.g, pixel.b + 30) << "cloth at " << cloth.x << ", " << cloth.z;
    }
    // The top of the long rail at −x, half way across the wood.
    for (const float z : {-20.0f, 5.0f}) {
        const Rgba8 wood = PixelAt(image, {-18.7f, kBedY + 0.93f, z});
        EXPECT_GT(wood.r, wood.b + 15) << "wood at z " << z;
        EXPECT_GE(wood.r, wood.g) << "wood at z " << z;
    }
    // Down into each pocket's cup.
    for (int i = 0; i < 6; ++i) {
        const std::string cup = "LevelParent/Table/Pockets/pocket" + std::to_string(i) + "/cup";
        const Vec3 centre = engine->scenes.Find(cup).transform().position();
        // The cup's far side: the near side is hidden behind the rail's edge.
        Vec3 away = centre - camera->transform().position();
        away.y = 0.0f;
        EXPECT_LT(Brightness(PixelAt(image, Vec3{centre.x, kBedY, centre.z} + 0.5f * glm::normalize(away))),
                  40)
            << cup;
    }

    const Rgba8 yellow = PixelAt(image, {5.75f, 13.95f, -20.108f});
    EXPECT_GT(yellow.r, 120);
    EXPECT_GT(yellow.g, 90);
    EXPECT_LT(yellow.b, yellow.g - 50);
    const Rgba8 cueBall = PixelAt(image, {3.7f, 13.95f, -20.108f});
    EXPECT_GT(Brightness(cueBall), 150);
    // The black mirrors the sky, so it reads dark grey; what tells it from the cloth is its colour.
    const Rgba8 black = PixelAt(image, {0.0f, 13.95f, 27.29f});
    EXPECT_LT(std::max({black.r, black.g, black.b}), 110);
    EXPECT_LT(black.g - black.r, 25);
}

}  // namespace
