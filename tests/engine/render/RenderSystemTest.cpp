// The render path without a GPU: what each camera takes, who hears of it, nested renders, materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WillRenderObjectListener.h"
#include "engine/render/procedural/Shapes.h"
#include "tests/support/HeadlessLoop.h"

namespace {

using engine::Vec3;

// Keeps what each pass held, as the null device would have drawn it.
class RecordingDevice final : public engine::RenderDevice {
public:
    // The mesh and target pointers are kept only to be counted or compared. This struct is filled
    // by position in DrawCamera, so a field added here must be added there in the same place.
    struct Seen {
        std::vector<const engine::Mesh*> meshes;
        const engine::RenderTexture* target;
        bool invertCulling;
        bool blurred;
        std::size_t lines;
    };
    // Not owned: the fixture holds the vector, so tests can read and clear it without going
    // through the device.
    std::vector<Seen>* passes;
    // One entry per BeginFrame, so a frame that the render system skips leaves no trace here. The
    // still-picture tests count on that.
    std::vector<engine::PictureQuality> qualities;
    explicit RecordingDevice(std::vector<Seen>& into) : passes(&into) {}

    std::string description() const override { return "recording"; }
    void BeginFrame(engine::PixelSize, engine::PictureQuality quality) override {
        qualities.push_back(quality);
    }
    void DrawCamera(const engine::CameraPass& pass) override {
        Seen seen{{}, pass.target, pass.invertCulling, pass.blur.has_value(), pass.lines.size()};
        for (const auto* list : {&pass.opaque, &pass.transparent}) {
            // Opaque and transparent draws go into one list, so the mesh counts in the tests do
            // not depend on how a material is sorted.
            for (const engine::MeshDraw& draw : *list) seen.meshes.push_back(draw.mesh);
        }
        passes->push_back(seen);
    }
    void EndFrame(const engine::Vec4&) override {}
    void ShowLastPicture(const engine::Vec4&) override {}
    void DrawScreenQuads(std::span<const engine::ScreenQuad>, const engine::Texture*) override {}
    engine::ImageData ReadScreen() override { return {}; }
    engine::ImageData ReadTexture(const engine::RenderTexture&) override { return {}; }
};

// Renders a mirror camera into a texture whenever another camera is about to draw this object.
class Mirror final : public engine::Component, public engine::WillRenderObjectListener {
public:
    // Not owned, and null until a test sets it. A test that leaves it null must set the inside
    // flag, so that the listener returns before using it.
    engine::Camera* mirrorCamera = nullptr;
    std::map<const engine::Camera*, int> heard;
    bool inside = false;

    void OnWillRenderObject(engine::Camera& camera) override {
        // Counted before the guard below, so calls that arrive during the nested render are
        // counted too.
        ++heard[&camera];
        // The mirror camera can see this object as well, so its Render calls back into this
        // method. Without the guard the two would call each other without end.
        if (inside) return;
        inside = true;
        // The flag is shared by the whole render system. It is raised just for the nested render
        // and lowered again before the outer camera's own pass is drawn, which must not be
        // inverted.
        engine::Engine::Require().render.invertCulling = true;
        mirrorCamera->Render();
        engine::Engine::Require().render.invertCulling = false;
        inside = false;
    }
};

class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        // Installed in the constructor body, when all members exist, so the device can safely be
        // given the address of the pass list.
        loop.engine.render.SetDevice(std::make_unique<RecordingDevice>(passes));
        // Puts the main camera after any camera of lower depth, such as the one at -1 in the
        // depth-order test.
        camera.depth = 1;
    }

    // All balls share one mesh and one material, so tests tell draws apart by their number, and a
    // change to the material touches every ball.
    engine::GameObject& Ball(const char* name, int layer) {
        engine::GameObject& object = loop.engine.scenes.CreateObject(name);
        object.layer = layer;
        object.AddComponent<engine::MeshRenderer>(sphere, material);
        return object;
    }

    // Must stay declared before the camera, whose initialiser creates an object in this loop's
    // scene; members are built in the order of declaration.
    support::HeadlessLoop loop;
    std::vector<RecordingDevice::Seen> passes;
    std::shared_ptr<engine::Mesh> sphere = std::make_shared<engine::Mesh>(engine::MakeSphere());
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    engine::Camera& camera = loop.engine.scenes.CreateObject("Camera").AddComponent<engine::Camera>();
};

TEST_F(RenderSystemTest, ACullingMaskLeavesOutTheLayersItLacks) {
    Ball("on default", 0);
    Ball("on 8", 8);
    Ball("on 9", 9);
    const struct {
        engine::LayerMask mask;
        std::size_t drawn;
    } cases[] = {
        {engine::Layers::kEverything, 3}, {1u << 8, 1}, {(1u << 8) | (1u << 9), 2}, {0, 0}, {~(1u << 0), 2}};
    // Bit n of the mask stands for layer n: (1 << 8) | (1 << 9) takes two of the three balls, and
    // ~(1 << 0) takes the same two by leaving out layer 0. A mask of 0 still gives one pass, with
    // nothing in it.
    for (const auto& c : cases) {
        camera.cullingMask = c.mask;
        passes.clear();
        loop.RunFrames(1);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_EQ(passes[0].meshes.size(), c.drawn) << c.mask;
    }
}

TEST_F(RenderSystemTest, OnlyWhatTheViewVolumeTouchesIsDrawnOrHearsOfTheCamera) {
    // The camera stands at the origin looking along +z.
    const struct {
        // The cases cover ahead, behind, almost on the camera, far to the side, nearer the side,
        // and straight ahead but too far away.
        Vec3 position;
        bool seen;
    } cases[] = {{{0, 0, 10}, true},   {{0, 0, -10}, false},  {{0, 0, 0.1f}, true},
                 {{40, 0, 10}, false}, {{6.2f, 0, 10}, true}, {{0, 0, 2000}, false}};
    for (const auto& c : cases) {
        engine::GameObject& ball = Ball("ball", 0);
        ball.transform().localPosition = c.position;
        auto& listener = ball.AddComponent<Mirror>();
        // Makes the listener count only; it has no mirror camera here to render with.
        listener.inside = true;
        passes.clear();
        // Drawn even where it looks as the last case did: what the camera takes is the question.
        loop.engine.render.RenderFrame(loop.engine.screenSize, engine::Vec4(0.0f), true);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_EQ(passes[0].meshes.size(), c.seen ? 1u : 0u) << c.position.x << " " << c.position.z;
        EXPECT_EQ(listener.heard[&camera], c.seen ? 1 : 0);
        // Each case expects one mesh at most, so this ball has to be gone before the next one is
        // placed.
        engine::Destroy(ball);
        loop.RunFrames(1);
    }
}

TEST_F(RenderSystemTest, DisabledRenderersCamerasAndObjectsDrawNothing) {
    engine::GameObject& ball = Ball("ball", 0);
    auto* renderer = ball.GetComponent<engine::MeshRenderer>();
    // Looks at every pass since the test began, and is also true when there are none. The check on
    // the number of passes is what proves that the camera did draw.
    const auto nothingDrawn = [&] {
        return std::all_of(passes.begin(), passes.end(),
                           [](const auto& pass) { return pass.meshes.empty(); });
    };
    renderer->SetEnabled(false);
    loop.RunFrames(1);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_TRUE(nothingDrawn());

    renderer->SetEnabled(true);
    ball.SetActive(false);
    loop.RunFrames(10);
    EXPECT_TRUE(nothingDrawn());

    ball.SetActive(true);
    camera.SetEnabled(false);
    // A disabled camera is left out of the frame loop, yet an explicit Render still draws. The
    // count taken here shows that the call adds exactly one pass.
    const std::size_t before = passes.size();
    loop.RunFrames(10);
    EXPECT_TRUE(nothingDrawn());
    camera.Render();
    ASSERT_EQ(passes.size(), before + 1);
    EXPECT_EQ(passes.back().meshes.size(), 1u);
}

TEST_F(RenderSystemTest, AMirrorRendersItsCameraFirstInvertedAndIntoItsTexture) {
    engine::GameObject& cloth = Ball("cloth", 0);
    Ball("ball", 0);
    auto& mirror = cloth.AddComponent<Mirror>();
    engine::GameObject& mirrorObject = loop.engine.scenes.CreateObject("CameraReflection");
    mirror.mirrorCamera = &mirrorObject.AddComponent<engine::Camera>();
    // Keeps the frame loop from drawing this camera by itself; it draws only when the mirror calls
    // Render.
    mirror.mirrorCamera->SetEnabled(false);
    mirror.mirrorCamera->targetTexture = std::make_shared<engine::RenderTexture>(256, 256, 16);
    // Layer 4 never reaches the reflection.
    mirror.mirrorCamera->cullingMask = ~(1u << 4);
    Ball("water", 4);
    // The effect sits on the reflection camera's object, so only its passes may come out blurred.
    mirrorObject.AddComponent<engine::BlurEffect>();

    loop.RunFrames(1);
    // The ball rolls on, so the next frame is drawn too.
    loop.engine.scenes.Find("ball").transform().localPosition.x += 0.5f;
    loop.RunFrames(1);
    // Two frames of two passes each. The listener runs before the outer camera's pass reaches the
    // device, so reflections take the even places and main pictures the odd ones.
    ASSERT_EQ(passes.size(), 4u);
    for (int frame = 0; frame < 2; ++frame) {
        const RecordingDevice::Seen& reflection = passes[static_cast<std::size_t>(2 * frame)];
        const RecordingDevice::Seen& main = passes[static_cast<std::size_t>(2 * frame + 1)];
        EXPECT_EQ(reflection.target, mirror.mirrorCamera->targetTexture.get());
        EXPECT_TRUE(reflection.invertCulling);
        EXPECT_TRUE(reflection.blurred);
        // Cloth and ball only: the water on layer 4 is masked out here, while the main camera
        // below draws all three.
        EXPECT_EQ(reflection.meshes.size(), 2u);
        EXPECT_EQ(main.target, nullptr);
        EXPECT_FALSE(main.invertCulling);
        EXPECT_FALSE(main.blurred);
        EXPECT_EQ(main.meshes.size(), 3u);
    }
    // Once per camera and frame: the main camera's, and the mirror's own (which it ignores).
    EXPECT_EQ(mirror.heard[&camera], 2);
    EXPECT_EQ(mirror.heard[mirror.mirrorCamera], 2);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndLinesGoWithTheirLayer) {
    engine::GameObject& second = loop.engine.scenes.CreateObject("Second");
    auto& early = second.AddComponent<engine::Camera>();
    // Created after the main camera but with a lower depth, so coming first proves that depth
    // decides the order, not creation.
    early.depth = -1;
    early.targetTexture = std::make_shared<engine::RenderTexture>(64, 64, 0);
    // The guide line stays on its default layer, which this mask lacks, so the early pass must
    // hold no lines and the main pass one.
    early.cullingMask = 1u << 8;
    engine::GameObject& guide = loop.engine.scenes.CreateObject("guide");
    auto& line = guide.AddComponent<engine::LineRenderer>();
    line.positions = {{0, 0, 0}, {0, 0, 5}};

    loop.RunFrames(1);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].target, early.targetTexture.get());
    EXPECT_EQ(passes[0].lines, 0u);
    EXPECT_EQ(passes[1].lines, 1u);
}

// A frame like the last one is left alone; once the picture has kept still for a few frames it is
// drawn once more at full quality, and then left alone until anything it draws changes: a
// transform, a material, the camera, a line or the scene-wide lighting.
TEST_F(RenderSystemTest, AStillFrameIsDrawnOnceMoreThenNotUntilSomethingChanges) {
    engine::GameObject& ball = Ball("ball", 0);
    ball.transform().localPosition = {0, 0, 10};
    auto& line = loop.engine.scenes.CreateObject("guide").AddComponent<engine::LineRenderer>();
    line.positions = {{0, 0, 5}, {1, 0, 5}};
    // The cast is valid because the fixture installed a RecordingDevice.
    auto& device = static_cast<RecordingDevice&>(loop.engine.render.device());
    using Quality = engine::PictureQuality;
    // Long enough for a picture to count as still, and a few frames more.
    const auto settle = [&] {
        // Clears the record first, so the result holds only the qualities drawn in these twelve
        // frames.
        device.qualities.clear();
        loop.RunFrames(12);
        return device.qualities;
    };
    // Of twelve frames two are drawn: the first as a moving picture and one more at full quality
    // after the wait. The others are skipped.
    EXPECT_EQ(settle(), (std::vector{Quality::Moving, Quality::Still}));
    EXPECT_TRUE(settle().empty());

    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a transform", [&] { ball.transform().localPosition.x += 0.1f; }},
        {"a material",
         [&] {
             material->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
         }},
        {"the camera", [&] { camera.fieldOfView = 50.0f; }},
        {"a line", [&] { line.positions[1].x = 2.0f; }},
        {"the lighting", [&] { loop.engine.render.settings.ambientIntensity = 0.3f; }},
        {"a renderer switched off", [&] { ball.GetComponent<engine::MeshRenderer>()->SetEnabled(false); }},
    };
    for (const auto& c : changes) {
        // Changes add up, each applied to the settled picture left by the one before, so every one
        // must wake the drawing by itself.
        c.apply();
        EXPECT_EQ(settle(), (std::vector{Quality::Moving, Quality::Still})) << c.change;
    }
    // Setting a value to what it already is changes nothing.
    material->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_TRUE(settle().empty());
    EXPECT_GT(loop.engine.render.framesSkipped(), 0u);
}

// A camera drifting so slowly that the picture shifts by a tenth of a pixel a frame is drawn only
// once the shift since the picture on screen would show, and drawn still where it stops; one
// turning by a visible amount is drawn every frame.
TEST_F(RenderSystemTest, ACameraDriftingByLessThanAPixelIsDrawnOnlyWhenTheShiftWouldShow) {
    Ball("ball", 0).transform().localPosition = {0, 0, 10};
    auto& device = static_cast<RecordingDevice&>(loop.engine.render.device());
    using Quality = engine::PictureQuality;
    // Lets the picture settle first, so the drift is measured from a still picture already on
    // screen.
    loop.RunFrames(12);
    // The field of view divided by the height in pixels turns a shift in pixels into a turn in
    // degrees, whatever the screen size.
    const float degreesPerPixel = camera.fieldOfView / static_cast<float>(camera.pixelHeight());
    const struct {
        float pixelsPerFrame;
        // At 0.1 pixels a frame, 30 frames shift the picture by 3 pixels; 7 draws mean one about
        // every 0.4 pixels. At 2 pixels a frame every frame shows a change, so all 30 are drawn.
        std::size_t drawnOf30;
    } drifts[] = {{0.1f, 7}, {2.0f, 30}};
    for (const auto& drift : drifts) {
        device.qualities.clear();
        for (int frame = 0; frame < 30; ++frame) {
            camera.transform().Rotate({0.0f, drift.pixelsPerFrame * degreesPerPixel, 0.0f});
            loop.RunFrames(1);
        }
        EXPECT_NEAR(static_cast<double>(device.qualities.size()), static_cast<double>(drift.drawnOf30), 1.0)
            << drift.pixelsPerFrame << " pixels a frame";
        // Frames skipped during a slow drift must not count as standing still, or a full-quality
        // draw would slip in between.
        EXPECT_EQ(std::count(device.qualities.begin(), device.qualities.end(), Quality::Still), 0);
        device.qualities.clear();
        loop.RunFrames(12);
        // Exactly one draw follows the stop, at full quality and without another moving one before
        // it.
        EXPECT_EQ(device.qualities, (std::vector{Quality::Still})) << "drawn sharp where it stopped";
    }
}

TEST(Material, SharedPropertiesDefaultsAndWhatEachShaderReads) {
    engine::Material lit(engine::ShaderKind::Lit);
    engine::Material unlit(engine::ShaderKind::UnlitTransparent);
    for (const char* property : {"_MainTex", "_Detail2", "_Cube", "_ReflectionTex", "_Color", "_InnerColor",
                                 "_ReflColor", "_AlphaVal"}) {
        EXPECT_TRUE(lit.HasProperty(property)) << property;
    }
    EXPECT_FALSE(unlit.HasProperty("_ReflectionTex"));
    EXPECT_TRUE(unlit.HasProperty("_Color"));
    EXPECT_FLOAT_EQ(lit.GetFloat("_AlphaVal"), 1.0f);
    EXPECT_EQ(lit.color(), engine::Vec4(1.0f));
    EXPECT_FALSE(lit.transparent());
    EXPECT_TRUE(unlit.transparent());

    lit.SetFloat("_AlphaVal", 0.5f);
    // A lit material turns transparent once its alpha value drops below 1, without a change of
    // shader.
    EXPECT_TRUE(lit.transparent());
    lit.SetColor("_InnerColor", {1, 0, 0, 0.25f});
    EXPECT_EQ(lit.GetColor("_InnerColor"), engine::Vec4(1, 0, 0, 0.25f));
    auto texture = std::make_shared<engine::RenderTexture>(32, 32, 16);
    lit.SetTexture("_ReflectionTex", texture);
    EXPECT_EQ(lit.GetTexture("_ReflectionTex"), texture.get());
    // A slot that was never set gives null, even though the shader has the property.
    EXPECT_EQ(lit.GetTexture("_Detail2"), nullptr);
}

}  // namespace
