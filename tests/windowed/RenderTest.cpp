// The GL renderer in a real window on a virtual X server (Mesa's software GL): pictures are read
// back and checked at chosen pixels against the colours they must have, with a tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintedPicture.h"
#include "engine/render/procedural/Shapes.h"
#include "tests/support/MirrorReflection.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Material;
using engine::Rgba8;
using engine::ShaderKind;
using engine::Vec3;
using engine::Vec4;

constexpr engine::PixelSize kSize{320, 240};

class RenderTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin render test"));
        cameraObject = &engine->scenes.CreateObject("Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }

    // Where a world point lands in the picture read back (rows from the top).
    Rgba8 PixelAt(const engine::ImageData& image, const Vec3& world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        return GlWindowTest::PixelAt(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    engine::GameObject& Add(const char* name, engine::MeshData mesh, std::shared_ptr<Material> material,
                            const Vec3& position, int layer = 0) {
        engine::GameObject& object = engine->scenes.CreateObject(name);
        object.layer = layer;
        object.transform().localPosition = position;
        object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                                  std::move(material));
        return object;
    }

    static std::shared_ptr<Material> Flat(const Vec4& colour) {
        auto material = std::make_shared<Material>(ShaderKind::UnlitTransparent);
        material->SetColor(colour);
        return material;
    }

    static std::shared_ptr<Material> Lit(const Vec4& colour) {
        auto material = std::make_shared<Material>(ShaderKind::Lit);
        material->SetColor(colour);
        return material;
    }

    // An orthographic camera looking along +z at the z = 0 plane, 10 units high.
    void LookFlat() {
        camera->orthographic = true;
        cameraObject->transform().localPosition = {0, 0, -10};
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

void ExpectColour(const Rgba8& actual, const Rgba8& expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

int Brightness(const Rgba8& pixel) { return (pixel.r + pixel.g + pixel.b) / 3; }

TEST_F(RenderTest, ALitSphereOnAMirrorWithALine) {
    cameraObject->transform().localPosition = {0, 3, -6};
    cameraObject->transform().LookAt({0, 0.5f, 0});
    camera->backgroundColor = {0.2f, 0.2f, 0.8f, 1.0f};
    engine->scenes.CreateObject("Light").transform().SetEulerAngles({90, 0, 0});
    engine->scenes.Find("Light").AddComponent<engine::Light>();

    auto floor = Lit({0.0f, 0.25f, 0.0f, 1.0f});
    floor->SetFloat("_ReflStrength", 1.0f);
    engine::GameObject& mirrorFloor = Add("floor", engine::MakeQuad({.size = {8, 8}}), floor, {0, 0, 0});
    auto& mirrorCamera = engine->scenes.CreateObject("CameraReflection").AddComponent<engine::Camera>();
    mirrorCamera.SetEnabled(false);
    mirrorCamera.backgroundColor = {0, 0, 0, 1};
    mirrorFloor.AddComponent<support::MirrorReflection>().reflectionCamera = &mirrorCamera;
    Add("ball", engine::MakeSphere({.radius = 1.0f}), Lit({0.8f, 0.05f, 0.05f, 1.0f}), {0, 1, 0});
    auto& line = engine->scenes.CreateObject("line").AddComponent<engine::LineRenderer>();
    line.positions = {{-3, 0.02f, -2.5f}, {3, 0.02f, -2.5f}};
    line.startWidth = line.endWidth = 0.3f;

    const engine::ImageData image = Draw();
    ExpectColour(image.at(5, 5), {51, 51, 204}, 3, "background");
    const Rgba8 top = PixelAt(image, {0, 1.9f, -0.3f});
    EXPECT_GT(top.r, 150) << "lit top of the ball";
    EXPECT_LT(top.g, 70);
    const Rgba8 underside = PixelAt(image, {0, 0.35f, -0.75f});
    EXPECT_LT(Brightness(underside), Brightness(top)) << "the ball is lit from above";
    const Rgba8 floorPixel = PixelAt(image, {2.5f, 0, -1.5f});
    EXPECT_GT(floorPixel.g, floorPixel.r + 60) << "plain floor";
    ExpectColour(PixelAt(image, {-1.5f, 0.02f, -2.5f}), {255, 255, 255}, 3, "line");
    // Where the eye's ray to the ball's mirror image meets the floor, the floor shows red.
    const Rgba8 reflected = PixelAt(image, {0, 0, -1.5f});
    EXPECT_GT(reflected.r, floorPixel.r + 60) << "reflection of the ball";
}

TEST_F(RenderTest, ACullingMaskLeavesOutTheLayersItLacks) {
    LookFlat();
    Add("left", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), Flat({1, 0, 0, 1}), {-3, 0, 0}, 8);
    Add("right", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), Flat({0, 1, 0, 1}), {3, 0, 0}, 9);
    const struct {
        engine::LayerMask mask;
        Rgba8 left;
        Rgba8 right;
    } cases[] = {
        {engine::Layers::kEverything, {255, 0, 0}, {0, 255, 0}},
        {1u << 8, {255, 0, 0}, {0, 0, 0}},
        {1u << 9, {0, 0, 0}, {0, 255, 0}},
        {1u << 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        camera->cullingMask = c.mask;
        const engine::ImageData image = Draw();
        ExpectColour(PixelAt(image, {-3, 0, 0}), c.left, 3, "left quad");
        ExpectColour(PixelAt(image, {3, 0, 0}), c.right, 3, "right quad");
    }
}

TEST_F(RenderTest, InvertedCullingDrawsTheFacesThatNormallyAreCulled) {
    LookFlat();
    // Facing the camera, and facing away from it.
    Add("front", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), Lit({1, 1, 1, 1}), {-3, 0, 0});
    Add("back", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, 1}}), Lit({1, 1, 1, 1}), {3, 0, 0});
    for (const bool inverted : {false, true}) {
        engine->render.invertCulling = inverted;
        const engine::ImageData image = Draw();
        EXPECT_EQ(Brightness(PixelAt(image, {-3, 0, 0})) > 20, !inverted)
            << "front face, inverted " << inverted;
        EXPECT_EQ(Brightness(PixelAt(image, {3, 0, 0})) > 20, inverted) << "back face, inverted " << inverted;
    }
}

// Pixels neither black nor white along the middle row: how wide the edge between them has become.
int EdgeWidth(const engine::ImageData& image) {
    int soft = 0;
    for (int x = 0; x < image.width; ++x) {
        const int value = image.at(x, image.height / 2).r;
        if (value > 8 && value < 247) ++soft;
    }
    return soft;
}

TEST_F(RenderTest, TheBlurSoftensAnEdgeAsItsSettingsSay) {
    LookFlat();
    Add("white", engine::MakeQuad({.size = {20, 20}, .normal = {0, 0, -1}}), Flat({1, 1, 1, 1}), {-10, 0, 0});
    auto& blur = cameraObject->AddComponent<engine::BlurEffect>();
    blur.SetEnabled(false);
    const engine::ImageData sharp = Draw();
    EXPECT_LE(EdgeWidth(sharp), 2);

    blur.SetEnabled(true);
    blur.downsample = 0;
    blur.blurSize = 0;
    blur.iterations = 1;
    const engine::ImageData still = Draw();
    EXPECT_LE(EdgeWidth(still), 2) << "size 0 and one pass at full size leave the image";
    EXPECT_EQ(still.at(100, 120).r, sharp.at(100, 120).r);

    int previous = EdgeWidth(still);
    const struct {
        int downsample;
        float size;
        int iterations;
    } stronger[] = {{0, 2, 1}, {1, 3, 2}, {2, 5, 2}, {2, 8, 4}};
    for (const auto& settings : stronger) {
        blur.downsample = settings.downsample;
        blur.blurSize = settings.size;
        blur.iterations = settings.iterations;
        const engine::ImageData image = Draw();
        const int width = EdgeWidth(image);
        EXPECT_GT(width, previous) << "size " << settings.size << ", iterations " << settings.iterations;
        previous = width;
        // Far from the edge the picture stays black and white.
        EXPECT_GT(image.at(10, 120).r, 245);
        EXPECT_LT(image.at(310, 120).r, 10);
    }
}

// A blur at the picture's own size blurs where the picture was drawn, through one image of that size;
// a smaller one keeps the blurred picture at its own size, and changing strength lets go of the
// other size. Once a frame is drawn without the blur, what it went through is given back.
TEST_F(RenderTest, AScreenBlurHoldsItsImagesOnlyWhileItIsOn) {
    LookFlat();
    Add("white", engine::MakeQuad({.size = {20, 20}, .normal = {0, 0, -1}}), Flat({1, 1, 1, 1}), {-10, 0, 0});
    auto& blur = cameraObject->AddComponent<engine::BlurEffect>();
    blur.downsample = 0;
    blur.blurSize = 0;
    blur.iterations = 0;
    const int sharpEdge = EdgeWidth(Draw());
    EXPECT_EQ(device->screenBlurImages(), 0) << "a blur not yet begun keeps the picture as drawn";

    blur.blurSize = 2;
    blur.iterations = 1;
    EXPECT_GT(EdgeWidth(Draw()), sharpEdge);
    EXPECT_EQ(device->screenBlurImages(), 1) << "one image to blur through";

    blur.downsample = 2;
    blur.iterations = 2;
    const engine::ImageData quarter = Draw();
    EXPECT_GT(EdgeWidth(quarter), sharpEdge + 4);
    EXPECT_EQ(device->screenBlurImages(), 2)
        << "two images at a quarter of the size, and none of the window's";
    EXPECT_GT(quarter.at(10, 120).r, 245) << "stretched onto the whole window";
    EXPECT_LT(quarter.at(quarter.width - 10, 120).r, 10);

    blur.SetEnabled(false);
    Draw();
    EXPECT_EQ(device->screenBlurImages(), 0);
}

// On a software rasteriser a blurred picture is drawn smaller, into a corner of an image of the
// window's size: the blur reads its own picture only, not what lies beyond it in the image, and is
// shown where the sharp picture was.
TEST_F(RenderTest, APictureBlurredSmallerThanTheWindowReadsOnlyItself) {
    ASSERT_NO_FATAL_FAILURE(UseDevice({}));
    ASSERT_LT(device->movingScale(), 1.0f) << device->description();
    LookFlat();
    // White along the top fifth, black below.
    Add("top", engine::MakeQuad({.size = {40, 3}, .normal = {0, 0, -1}}), Flat({1, 1, 1, 1}), {0, 4.5f, 0});
    Draw();
    const engine::ImageData sharp = DrawSettled();
    ASSERT_GT(GlWindowTest::PixelAt(sharp, 160, 239).r, 245);
    ASSERT_LT(GlWindowTest::PixelAt(sharp, 160, 150).r, 10);

    auto& blur = cameraObject->AddComponent<engine::BlurEffect>();
    blur.downsample = 0;
    blur.blurSize = 2;
    blur.iterations = 1;
    const engine::ImageData blurred = Draw();
    EXPECT_LT(GlWindowTest::PixelAt(blurred, 160, 150).r, 10) << "black below the band";
    // The window's last row is the stretch's, which reads beside the picture as any stretch does.
    for (const int y : {238, 237, 234}) {
        EXPECT_GT(GlWindowTest::PixelAt(blurred, 160, y).r, 245) << "the top edge stays white at row " << y;
    }
}

// Once the programs made ahead are in, the compiler lets go of its tables after each compile: a
// program first needed after that (a lit surface's) still compiles and draws.
TEST_F(RenderTest, ProgramsFirstNeededAfterThoseMadeAheadStillCompileAndDraw) {
    LookFlat();
    Add("white", engine::MakeQuad({.size = {20, 20}, .normal = {0, 0, -1}}), Flat({1, 1, 1, 1}), {-10, 0, 0});
    while (device->PrepareAhead()) {
    }
    EXPECT_FALSE(device->PrepareAhead());
    const int madeAhead = device->programsCompiled();
    const int sharpEdge = EdgeWidth(Draw());

    auto& blur = cameraObject->AddComponent<engine::BlurEffect>();
    blur.downsample = 2;
    blur.blurSize = 5;
    blur.iterations = 2;
    EXPECT_GT(EdgeWidth(Draw()), sharpEdge + 4) << "blurred";
    device->PrepareAhead();
    blur.SetEnabled(false);
    engine->scenes.CreateObject("Light").transform().SetEulerAngles({0, 0, 0});
    engine->scenes.Find("Light").AddComponent<engine::Light>();
    Add("lit", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), Lit({1, 0, 0, 1}), {3, 0, 0});
    const Rgba8 lit = PixelAt(Draw(), {3, 0, 0});
    EXPECT_GT(lit.r, lit.g + 100) << "a red lit quad";
    EXPECT_GT(device->programsCompiled(), madeAhead);
    EXPECT_EQ(device->programsFailed(), 0);
}

// A blur that shrinks the picture draws its frame single-sampled; the next frame without it is
// multisampled again, so a slanted edge has its in-between pixels back.
TEST_F(RenderTest, APictureIsMultisampledOnceItStandsStillButNeverUnderABlur) {
    LookFlat();
    engine::GameObject& white = Add("white", engine::MakeQuad({.size = {20, 20}, .normal = {0, 0, -1}}),
                                    Flat({1, 1, 1, 1}), {-10, 0, 0});
    white.transform().SetEulerAngles({0, 0, 20});
    auto& blur = cameraObject->AddComponent<engine::BlurEffect>();
    blur.SetEnabled(false);
    const auto inBetween = [](const engine::ImageData& image) {
        return std::count_if(image.pixels.begin(), image.pixels.end(),
                             [](const Rgba8& pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(inBetween(Draw()), 0) << "a new picture is drawn single-sampled";
    const engine::ImageData still = DrawSettled();
    ASSERT_GT(inBetween(still), 50) << "the same picture, kept still: a multisampled slanted edge";
    EXPECT_FALSE(engine->render.RenderFrame(window->size())) << "and then it is not drawn again";

    blur.SetEnabled(true);
    blur.downsample = 2;
    blur.blurSize = 3;
    blur.iterations = 1;
    const engine::ImageData blurred = Draw();
    EXPECT_GT(inBetween(blurred), 4 * inBetween(still)) << "blurred";
    EXPECT_EQ(inBetween(Draw()), inBetween(blurred)) << "a still blurred picture, drawn as before";
    EXPECT_FALSE(engine->render.RenderFrame(window->size())) << "a still blur is blurred once";
    blur.SetEnabled(false);
    EXPECT_EQ(inBetween(Draw()), 0);
    EXPECT_EQ(inBetween(DrawSettled()), inBetween(still));
}

// On a software rasteriser a moving picture is drawn smaller and stretched, which softens an edge
// across a few pixels; the same picture standing still is drawn at full size, the edge crisp.
TEST_F(RenderTest, OnSoftwareGlAMovingPictureIsDrawnSmallerAndAStillOneAtFullSize) {
    ASSERT_NO_FATAL_FAILURE(UseDevice({}));
    ASSERT_FLOAT_EQ(device->movingScale(), engine::gl::kSoftwareMovingScale) << device->description();
    LookFlat();
    // White from the left edge to the middle column, which falls on a pixel boundary.
    Add("white", engine::MakeQuad({.size = {20, 20}, .normal = {0, 0, -1}}), Flat({1, 1, 1, 1}), {-10, 0, 0});
    const auto softened = [](const engine::ImageData& image) {
        int rows = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = image.width / 2 - 3; x < image.width / 2 + 3; ++x) {
                const int red = image.at(x, y).r;
                if (red > 20 && red < 235) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    const engine::ImageData moving = Draw();
    EXPECT_GT(softened(moving), kSize.height / 2) << "stretched: the edge is soft";
    EXPECT_GT(Brightness(GlWindowTest::PixelAt(moving, 20, 120)), 230) << "white on the left";
    EXPECT_LT(Brightness(GlWindowTest::PixelAt(moving, 300, 120)), 20) << "black on the right";
    EXPECT_EQ(softened(DrawSettled()), 0) << "still, at full size: the edge is crisp";
}

// Where multisampling is cheap, a moving picture is multisampled as it comes, at full size, and
// nothing is drawn again when it stops.
TEST_F(RenderTest, OnAGpuEveryPictureIsMultisampledAsItComes) {
    ASSERT_NO_FATAL_FAILURE(UseDevice({.rasteriser = engine::gl::Rasteriser::Hardware}));
    EXPECT_FLOAT_EQ(device->movingScale(), 1.0f);
    LookFlat();
    Add("white", engine::MakeQuad({.size = {20, 20}, .normal = {0, 0, -1}}), Flat({1, 1, 1, 1}), {-10, 0, 0})
        .transform()
        .SetEulerAngles({0, 0, 20});
    const engine::ImageData moving = Draw();
    EXPECT_GT(std::count_if(moving.pixels.begin(), moving.pixels.end(),
                            [](const Rgba8& pixel) { return pixel.r > 20 && pixel.r < 235; }),
              50)
        << "a multisampled slanted edge at once";
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(engine->render.RenderFrame(window->size())) << "frame " << frame;
    }
}

TEST_F(RenderTest, ACameraDrawsIntoItsRenderTextureAndTheUiDrawsOnTop) {
    LookFlat();
    Add("green", engine::MakeQuad({.size = {40, 40}, .normal = {0, 0, -1}}), Flat({0, 1, 0, 1}), {0, 0, 0});
    auto& offscreen = engine->scenes.CreateObject("Offscreen").AddComponent<engine::Camera>();
    offscreen.SetEnabled(false);
    offscreen.transform().localPosition = {0, 0, -10};
    offscreen.targetTexture = std::make_shared<engine::RenderTexture>(64, 32, 16);
    offscreen.Render();
    const engine::ImageData texture = device->ReadTexture(*offscreen.targetTexture);
    ASSERT_EQ(texture.width, 64);
    ExpectColour(texture.at(32, 16), {0, 255, 0}, 3, "render texture");

    engine->render.RenderFrame(window->size());
    const engine::ScreenQuad quad = engine::ScreenQuad::Rect({0, 0}, {40, 30}, {1, 0, 0, 0.5f});
    engine->render.DrawScreenQuads({&quad, 1});
    const engine::ImageData screen = device->ReadScreen();
    // Straight alpha over the green scene, in display values; the bottom-left corner is the last row.
    ExpectColour(screen.at(10, screen.height - 10), {128, 128, 0}, 3, "half-transparent UI quad");
    ExpectColour(screen.at(100, 100), {0, 255, 0}, 3, "scene beside the quad");
}

TEST_F(RenderTest, ARunningSceneMakesNoNewGlObjects) {
    LookFlat();
    Add("quad", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), Lit({1, 1, 1, 1}), {0, 0, 0});
    Add("ball", engine::MakeSphere(), Lit({1, 0, 0, 1}), {2, 0, 0});
    Draw();
    const std::size_t made = device->resourceCount();
    EXPECT_EQ(made, 2u);
    for (int frame = 0; frame < 5; ++frame) Draw();
    EXPECT_EQ(device->resourceCount(), made);
}

TEST_F(RenderTest, APictureMadeOnlyToBeDrawnLeavesTheCpuOnceUploadedAndKeepsItsLook) {
    LookFlat();
    const auto orange = [] {
        engine::ImageData image(4, 4);
        std::fill(image.pixels.begin(), image.pixels.end(), Rgba8{255, 128, 0, 255});
        return image;
    };
    auto kept = std::make_shared<engine::Texture2D>(orange());
    std::shared_ptr<engine::Texture2D> drawn = engine::MakeDrawnTexture(orange());
    const struct {
        const char* name;
        std::shared_ptr<engine::Texture2D> texture;
        float x;
    } quads[] = {{"kept", kept, -2.5f}, {"drawn", drawn, 2.5f}};
    for (const auto& quad : quads) {
        auto material = Flat({1, 1, 1, 1});
        material->SetMainTexture(quad.texture);
        Add(quad.name, engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), material, {quad.x, 0, 0});
    }
    for (int frame = 0; frame < 3; ++frame) {
        cameraObject->transform().localPosition.y = 0.01f * static_cast<float>(frame);
        const engine::ImageData picture = Draw();
        for (const auto& quad : quads)
            ExpectColour(PixelAt(picture, Vec3(quad.x, 0, 0)), {255, 128, 0}, 3, quad.name);
    }
    EXPECT_TRUE(drawn->image().pixels.empty());
    EXPECT_EQ(drawn->width(), 4);
    EXPECT_EQ(kept->image().pixels.size(), 16u);
}

// A picture made by code waits until the device first draws it, even in a window, and, drawn only,
// leaves the CPU once uploaded like any other.
TEST_F(RenderTest, APictureMadeByCodeIsPaintedWhenFirstDrawnAndLeavesTheCpuOnceUploaded) {
    LookFlat();
    int paintings = 0;
    const auto painted = engine::PaintedPicture(4, 4, [&paintings] {
        ++paintings;
        engine::ImageData image(4, 4);
        std::fill(image.pixels.begin(), image.pixels.end(), Rgba8{255, 128, 0, 255});
        return image;
    });
    auto material = Flat({1, 1, 1, 1});
    material->SetMainTexture(painted);
    Add("painted", engine::MakeQuad({.size = {4, 4}, .normal = {0, 0, -1}}), material, {0, 0, 0});
    EXPECT_EQ(paintings, 0);
    ExpectColour(PixelAt(Draw(), Vec3(0, 0, 0)), {255, 128, 0}, 3, "painted");
    EXPECT_TRUE(painted->image().pixels.empty());
    EXPECT_EQ(painted->width(), 4);
    EXPECT_EQ(paintings, 1);
}

TEST_F(RenderTest, AssetsThatOutliveTheDeviceLetGoOfItsObjectsQuietly) {
    LookFlat();
    auto mesh = std::make_shared<engine::Mesh>(engine::MakeSphere());
    auto material = Lit({1, 0, 0, 1});
    material->SetMainTexture(std::make_shared<engine::Texture2D>(engine::ImageData(4, 4)));
    engine->scenes.CreateObject("ball").AddComponent<engine::MeshRenderer>(mesh, material);
    Draw();
    EXPECT_EQ(device->resourceCount(), 2u);
    engine->render.SetDevice(nullptr);
    device = nullptr;
    // The mesh and texture hold GL objects of a device that is gone: dropping them must not reach
    // into its freed registry (the sanitizer build would catch it).
    engine.reset();
    EXPECT_EQ(mesh.use_count(), 1);
    mesh.reset();
    material.reset();
}

}  // namespace
