// What images, raw images and rounded panels hand the canvas: quads in the element's own space,
// with the sprite's part of the atlas on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::ScreenQuad;
using engine::Sprite;
using engine::SpriteLibrary;
using engine::UiMesh;
using engine::Vec2;
using engine::Vec4;

// Both ends start at a real corner rather than at zero, so the box does not stretch to the origin,
// and the corners may come in any order.
Rect Bounds(const ScreenQuad& quad) {
    Rect bounds{quad.corners[0], quad.corners[0]};
    for (const Vec2& corner : quad.corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

// Puts one graphic on an element of known size and inspects the mesh it produces, in the element's
// own units.
class ImageTest : public ui_test::UiFixture {
protected:
    // A 200 × 100 element with its pivot at its centre: its own space runs from (-100, -50) to (100, 50).
    template <typename T>
    T& Add() {
        engine::RectTransform& rect = Element(canvasObject, "element");
        rect.sizeDelta = {200, 100};
        return rect.gameObject().AddComponent<T>();
    }

    // Calls PopulateMesh directly, with no frame run, and starts from an empty mesh. A test can
    // therefore change a field and call this again without old quads left over.
    UiMesh Mesh(const engine::Graphic& graphic, float pixelsPerUnit = 1.0f) {
        UiMesh mesh;
        graphic.PopulateMesh(mesh, {pixelsPerUnit, graphic.rectTransform().rect()});
        return mesh;
    }

    const Rect kOwn{{-100, -50}, {100, 50}};
    const SpriteLibrary& library = SpriteLibrary::Get();
};

TEST_F(ImageTest, WithoutASpriteItIsAPlainRectangleOfItsColour) {
    Image& image = Add<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 0.8f};
    const UiMesh mesh = Mesh(image);
    ASSERT_EQ(mesh.entries().size(), 1u);
    EXPECT_EQ(mesh.entries()[0].texture, nullptr);
    ExpectRect(Bounds(mesh.entries()[0].quad), kOwn, "quad");
    EXPECT_EQ(mesh.entries()[0].quad.colour, image.color);
}

TEST_F(ImageTest, SimpleShowsTheSpritesPartOfTheAtlasAndCanKeepItsShape) {
    Image& image = Add<Image>();
    const Sprite& star = library.IconSprite(engine::Icon::Star);
    image.sprite = &star;
    UiMesh mesh = Mesh(image);
    ASSERT_EQ(mesh.entries().size(), 1u);
    EXPECT_EQ(mesh.entries()[0].texture, library.atlas().get());
    // Corner 0 is the bottom left and corner 2 the top right, so these two pin down the whole part
    // of the atlas.
    EXPECT_EQ(mesh.entries()[0].quad.uvs[0], star.uv.min);
    EXPECT_EQ(mesh.entries()[0].quad.uvs[2], star.uv.max);

    // The height is the tighter side: a square sprite becomes 100 × 100 and leaves 100 units of
    // width spare.
    image.preserveAspect = true;
    mesh = Mesh(image);
    ExpectRect(Bounds(mesh.entries()[0].quad), {{-50, -50}, {50, 50}}, "square, centred on the pivot");
    // Moving the pivot to the corner shifts the element's own space to (0, 0)–(200, 100). The
    // pivot also decides where the spare width goes, here all to the right of the square.
    image.rectTransform().pivot = {0, 0};
    mesh = Mesh(image);
    ExpectRect(Bounds(mesh.entries()[0].quad), {{0, 0}, {100, 100}}, "square, at the pivot's side");
}

TEST_F(ImageTest, SlicedKeepsTheCornersOfTheRoundedBox) {
    Image& image = Add<Image>();
    image.type = Image::Type::Sliced;
    image.sprite = &library.RoundedBox(16);
    UiMesh mesh = Mesh(image);
    ASSERT_EQ(mesh.entries().size(), 9u);
    // The nine quads start at the bottom left and end at the top right. The corner spans the
    // sprite's 16 unit border: -100 + 16 = -84 and -50 + 16 = -34.
    ExpectRect(Bounds(mesh.entries()[0].quad), {{-100, -50}, {-84, -34}}, "bottom-left corner, 16 units");
    ExpectRect(Bounds(mesh.entries()[8].quad), {{84, 34}, {100, 50}}, "top-right corner");

    // The multiplier divides the border: 16 / 2 = 8, so the corner ends at -100 + 8 = -92.
    image.pixelsPerUnitMultiplier = 2.0f;
    mesh = Mesh(image);
    ExpectRect(Bounds(mesh.entries()[0].quad), {{-100, -50}, {-92, -42}}, "half the border");

    // The type is still Sliced here; only the sprite has changed.
    image.sprite = &library.IconSprite(engine::Icon::Pause);
    EXPECT_EQ(Mesh(image).entries().size(), 1u) << "a sprite with no border is drawn simple";
}

TEST_F(ImageTest, FilledMapsTheFillOntoTheRectangleAndTheSpriteAlike) {
    Image& image = Add<Image>();
    image.type = Image::Type::Filled;
    const Sprite& circle = library.Circle();
    image.sprite = &circle;
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillOrigin = 2;
    image.SetFillAmount(0.25f);
    const UiMesh mesh = Mesh(image);
    // Without this an empty mesh would pass, as the loop below would check nothing.
    ASSERT_FALSE(mesh.entries().empty());
    for (const UiMesh::Entry& entry : mesh.entries()) {
        EXPECT_EQ(entry.texture, library.atlas().get());
        for (std::size_t i = 0; i < 4; ++i) {
            // Where the corner lies in the rectangle, from 0 to 1 on each axis. The same fraction
            // of the sprite's uv range must be its uv: a corner at (0, 50) is (0.5, 1), the middle
            // of the sprite's top edge. Otherwise the picture would shift or stretch as the amount
            // changes.
            const Vec2 fraction = (entry.quad.corners[i] - kOwn.min) / kOwn.size();
            const Vec2 uv = circle.uv.min + circle.uv.size() * fraction;
            EXPECT_NEAR(entry.quad.uvs[i].x, uv.x, 1e-5f);
            EXPECT_NEAR(entry.quad.uvs[i].y, uv.y, 1e-5f);
            EXPECT_GE(entry.quad.corners[i].x, -1e-3f) << "a quarter from the top, clockwise: the right";
            EXPECT_GE(entry.quad.corners[i].y, -1e-3f);
        }
    }

    // The setter clamps, so the stored amount stays within 0 to 1. At 0 no quads are made at all,
    // rather than quads of no area.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-1.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    EXPECT_TRUE(Mesh(image).entries().empty());
}

TEST_F(ImageTest, RawImageShowsItsUvRectOfItsTexture) {
    auto& raw = Add<engine::RawImage>();
    raw.texture = std::make_shared<engine::Texture2D>(engine::ImageData(4, 4));
    // Written as min and max corners: the middle half across and the upper half in v. The uvs
    // below go counter-clockwise from the bottom left.
    raw.uvRect = {{0.25f, 0.5f}, {0.75f, 1.0f}};
    raw.color = {1, 1, 1, 0.5f};
    const UiMesh mesh = Mesh(raw);
    ASSERT_EQ(mesh.entries().size(), 1u);
    const UiMesh::Entry& entry = mesh.entries()[0];
    EXPECT_EQ(entry.texture, raw.texture.get());
    ExpectRect(Bounds(entry.quad), kOwn, "quad");
    EXPECT_EQ(entry.quad.uvs[0], Vec2(0.25f, 0.5f));
    EXPECT_EQ(entry.quad.uvs[1], Vec2(0.75f, 0.5f));
    EXPECT_EQ(entry.quad.uvs[2], Vec2(0.75f, 1.0f));
    EXPECT_EQ(entry.quad.uvs[3], Vec2(0.25f, 1.0f));
    EXPECT_EQ(entry.quad.colour.a, 0.5f);
}

// Adds up bounding boxes, which is exact only for upright rectangles such as slices and bands. A
// gap makes the sum too small and an overlap too large, so comparing it with the whole rectangle
// checks the tiling.
float Area(const UiMesh& mesh, std::size_t first, std::size_t count) {
    float area = 0.0f;
    for (std::size_t i = first; i < first + count; ++i) {
        const Rect bounds = Bounds(mesh.entries()[i].quad);
        area += bounds.width() * bounds.height();
    }
    return area;
}

TEST_F(ImageTest, APanelIsItsShadowThenItsBorderThenItsFace) {
    auto& panel = Add<engine::RoundedPanel>();
    panel.cornerRadius = 12;
    panel.color = {0.1f, 0.2f, 0.3f, 0.5f};
    panel.shadowSize = 10;
    panel.shadowOffset = {0, -6};
    panel.borderWidth = 3;
    panel.borderColor = {1.0f, 0.8f, 0.3f, 1.0f};
    const UiMesh mesh = Mesh(panel);
    // Nine quads a box, in drawing order: 0 to 8 the shadow, 9 to 17 the border, 18 to 26 the
    // face. A different order would paint the shadow over the face.
    ASSERT_EQ(mesh.entries().size(), 27u) << "three sliced boxes";
    // Each box starts from its bottom-left slice, which already holds the minimum, so the loop
    // below only has to widen the maximum.
    Rect shadow = Bounds(mesh.entries()[0].quad);
    Rect border = Bounds(mesh.entries()[9].quad);
    Rect face = Bounds(mesh.entries()[18].quad);
    for (std::size_t i = 0; i < 9; ++i) {
        shadow.max = glm::max(shadow.max, Bounds(mesh.entries()[i].quad).max);
        border.max = glm::max(border.max, Bounds(mesh.entries()[9 + i].quad).max);
        face.max = glm::max(face.max, Bounds(mesh.entries()[18 + i].quad).max);
        // The panel's alpha multiplies that of the shadow and the border: 0.35 * 0.5 = 0.175 for
        // the shadow and 1.0 * 0.5 for the border.
        EXPECT_EQ(mesh.entries()[i].quad.colour, Vec4(0, 0, 0, 0.35f * 0.5f))
            << "shadow fades with the panel";
        EXPECT_EQ(mesh.entries()[9 + i].quad.colour, Vec4(1.0f, 0.8f, 0.3f, 0.5f));
        EXPECT_EQ(mesh.entries()[18 + i].quad.colour, panel.color);
    }
    // Left -100 - 10, bottom -50 - 10 - 6, right 100 + 10, top 50 + 10 - 6.
    ExpectRect(shadow, {{-110, -66}, {110, 54}}, "shadow: spread 10, offset down 6");
    ExpectRect(border, kOwn, "border: the whole rectangle");
    ExpectRect(face, {{-97, -47}, {97, 47}}, "face: inside the border");
    EXPECT_NEAR(Area(mesh, 18, 9), 194.0f * 94.0f, 1e-2f);
    // Taking the border's width off the radius gives both arcs one centre, so the border is
    // equally thick round the corner.
    EXPECT_NEAR(Bounds(mesh.entries()[18].quad).width(), 9.0f, 1e-4f) << "the face's corner is 12 - 3";
}

TEST_F(ImageTest, APanelsCornersComeFromASpriteAsFineAsTheScreen) {
    auto& panel = Add<engine::RoundedPanel>();
    panel.cornerRadius = 8;
    for (const float pixelsPerUnit : {1.0f, 1.5f, 3.0f}) {
        const UiMesh mesh = Mesh(panel, pixelsPerUnit);
        const ScreenQuad& corner = mesh.entries()[0].quad;
        // Turns the corner's share of the atlas into pixels. At 1.5 pixels a unit a radius of 8
        // covers 12 screen pixels, so between 12 and 48 sprite pixels are accepted: fewer would
        // blur.
        const float spritePixels = (corner.uvs[2].x - corner.uvs[0].x) * library.atlas()->width();
        EXPECT_GE(spritePixels, 8.0f * pixelsPerUnit) << pixelsPerUnit << " pixels a unit";
        EXPECT_LE(spritePixels, 4.0f * 8.0f * pixelsPerUnit) << "yet not needlessly fine";
    }
}

TEST_F(ImageTest, APanelsGradientRunsFromBottomToTopInBandsThatTileTheFace) {
    auto& panel = Add<engine::RoundedPanel>();
    panel.color = {0.5f, 0.5f, 0.5f, 1.0f};
    // The gradient colours multiply the panel's colour and may exceed 1: 0.5 * 1.4 = 0.7 at the
    // top and 0.5 * 0.8 = 0.4 at the bottom.
    panel.gradientTop = {1.4f, 1.4f, 1.4f, 1.0f};
    panel.gradientBottom = {0.8f, 0.8f, 0.8f, 1.0f};
    const UiMesh mesh = Mesh(panel);
    EXPECT_NEAR(Area(mesh, 0, mesh.entries().size()), 200.0f * 100.0f, 1e-1f);
    // Pairs sort by height first and then by shade, so quads side by side in one band cannot upset
    // the comparison of neighbours below.
    std::vector<std::pair<float, float>> shadeByHeight;
    for (const UiMesh::Entry& entry : mesh.entries())
        shadeByHeight.emplace_back(Bounds(entry.quad).center().y, entry.quad.colour.r);
    std::sort(shadeByHeight.begin(), shadeByHeight.end());
    for (std::size_t i = 1; i < shadeByHeight.size(); ++i)
        EXPECT_GE(shadeByHeight[i].second, shadeByHeight[i - 1].second - 1e-6f) << "lighter upwards";
    // A quad has a single colour, so the end bands may differ a little from the exact end shades;
    // hence the wide tolerance.
    EXPECT_NEAR(shadeByHeight.front().second, 0.4f, 0.02f);
    EXPECT_NEAR(shadeByHeight.back().second, 0.7f, 0.02f);
    // Caps the cost of a smooth gradient at 288 quads, as many as 32 full sets of nine slices.
    EXPECT_LE(mesh.entries().size(), 9u * 32u);
}

}  // namespace
