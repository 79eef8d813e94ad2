/*
 * Checks the built-in sprites by reading the alpha of the atlas they share on the CPU, with no GPU
 * involved. A point given as a fraction of a sprite is mapped through its uv rectangle to one
 * texel, and the tests on shapes are built on that lookup. They cover the packing of the atlas,
 * its redrawing after its pixels are freed, the outlines of boxes, shadow and icons, and whether
 * icons stay legible when small. Most use the one shared library, so a test that frees pixels
 * makes its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace {

using engine::AlphaImage;
using engine::Icon;
using engine::Sprite;
using engine::SpriteLibrary;
using engine::Vec2;

// The cast is unchecked and relies on the atlas being an alpha texture, which the first test below
// confirms through its kind.
const AlphaImage& Atlas() {
    return static_cast<const engine::AlphaTexture&>(*SpriteLibrary::Get().atlas()).image();
}

// Alpha 0..1 of the atlas texel under a point of the sprite, (0, 0) its bottom left, (1, 1) its top right.
float AlphaAt(const Sprite& sprite, Vec2 fraction) {
    const AlphaImage& atlas = Atlas();
    const Vec2 uv = sprite.uv.min + sprite.uv.size() * fraction;
    // A uv of exactly 1 would give an index one past the last texel, hence the clamp.
    const int x = std::clamp(static_cast<int>(uv.x * atlas.width), 0, atlas.width - 1);
    // Rows count from the top of the image while v counts from the bottom, so v is flipped.
    const int row = std::clamp(static_cast<int>((1.0f - uv.y) * atlas.height), 0, atlas.height - 1);
    return atlas.at(x, row) / 255.0f;
}

// The sprite's alpha, averaged down to `size` × `size` pixels as the GPU's mipmaps would.
std::vector<float> Shrunk(const Sprite& sprite, int size) {
    std::vector<float> alphas;
    // Each pixel averages 8 × 8 points taken at the centres of its sub-cells. At size 48 the
    // points lie 1/384 of the sprite apart.
    const int samples = 8;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0.0f;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    sum += AlphaAt(sprite,
                                   {(x + (sx + 0.5f) / samples) / size, (y + (sy + 0.5f) / samples) / size});
            alphas.push_back(sum / (samples * samples));
        }
    }
    return alphas;
}

// Looks at every texel centre for an alpha clearly between empty and solid. A shape with hard
// edges has none, so finding one shows that the outline is antialiased.
bool HasEdgeAlphas(const Sprite& sprite) {
    for (int y = 0; y < static_cast<int>(sprite.size.y); ++y)
        for (int x = 0; x < static_cast<int>(sprite.size.x); ++x) {
            const float alpha = AlphaAt(sprite, {(x + 0.5f) / sprite.size.x, (y + 0.5f) / sprite.size.y});
            if (alpha > 0.2f && alpha < 0.8f) return true;
        }
    return false;
}

// An alpha texture is sampled as white with its alpha, so the colour of what shows a sprite tints it.
TEST(SpriteLibraryTest, TheAtlasIsOneLinearAlphaTextureEverySpriteLiesInsideWithoutOverlap) {
    const SpriteLibrary& library = SpriteLibrary::Get();
    EXPECT_EQ(library.atlas()->kind(), engine::TextureKind::Alpha2D);
    EXPECT_EQ(library.atlas()->colourSpace, engine::ColourSpace::Linear);
    EXPECT_EQ(library.atlas()->wrap, engine::TextureWrap::Clamp);
    EXPECT_FALSE(library.atlas()->mipmaps);

    // The sprites to compare are listed by hand, apart from boxes and icons, which follow the
    // library's own radii and count. A new single shape has to be added here to be checked.
    std::vector<const Sprite*> sprites{&library.Circle(), &library.Ring(), &library.SoftShadow()};
    for (float radius : SpriteLibrary::kBoxRadii) sprites.push_back(&library.RoundedBox(radius));
    for (int i = 0; i < engine::kIconCount; ++i) sprites.push_back(&library.IconSprite(static_cast<Icon>(i)));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& a = *sprites[i];
        EXPECT_EQ(a.texture, library.atlas());
        EXPECT_GE(a.uv.min.x, 0.0f);
        EXPECT_GE(a.uv.min.y, 0.0f);
        EXPECT_LE(a.uv.max.x, 1.0f);
        EXPECT_LE(a.uv.max.y, 1.0f);
        // One unit of a sprite's size is one texel of the atlas across, which is what lets the
        // other tests step through a sprite by its size.
        EXPECT_NEAR(a.uv.width() * Atlas().width, a.size.x, 1e-3f);
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const Sprite& b = *sprites[j];
            // Two rectangles are apart if a gap separates them on either axis. Shared edges count
            // as apart.
            const bool apart = a.uv.max.x <= b.uv.min.x || b.uv.max.x <= a.uv.min.x ||
                               a.uv.max.y <= b.uv.min.y || b.uv.max.y <= a.uv.min.y;
            EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " overlap";
        }
    }
}

// Only ever drawn, its pixels leave the CPU once a device has them: a device that comes later, or
// a reader, has the same atlas drawn again.
TEST(SpriteLibraryTest, AFreedAtlasIsDrawnAgainWholeWhenNextAskedFor) {
    // A library of its own, so that freeing the pixels leaves the shared one alone.
    const SpriteLibrary library;
    const auto& atlas = static_cast<const engine::AlphaTexture&>(*library.atlas());
    EXPECT_TRUE(atlas.freeAfterUpload);
    // A copy, not a reference: the pixels are freed on the next line, and a reference would then
    // compare the redrawn image with itself.
    const AlphaImage drawn = atlas.image();
    atlas.FreePixels();
    const AlphaImage& again = atlas.image();
    EXPECT_EQ(again.width, drawn.width);
    EXPECT_EQ(again.height, drawn.height);
    EXPECT_TRUE(again.alpha == drawn.alpha);
}

TEST(SpriteLibraryTest, RoundShapesAreWhereTheirUvSays) {
    const SpriteLibrary& library = SpriteLibrary::Get();
    EXPECT_FLOAT_EQ(AlphaAt(library.Circle(), {0.5f, 0.5f}), 1.0f);
    EXPECT_FLOAT_EQ(AlphaAt(library.Circle(), {0.01f, 0.01f}), 0.0f);
    // Near the left edge at mid-height the circle is already solid, so it fills its sprite almost
    // to the border.
    EXPECT_FLOAT_EQ(AlphaAt(library.Circle(), {0.03f, 0.5f}), 1.0f);
    EXPECT_TRUE(HasEdgeAlphas(library.Circle()));

    EXPECT_FLOAT_EQ(AlphaAt(library.Ring(), {0.5f, 0.5f}), 0.0f) << "a ring is hollow";
    // Together with the next point this bounds the band: empty halfway from the centre to the top,
    // solid at 94 % of the way.
    EXPECT_FLOAT_EQ(AlphaAt(library.Ring(), {0.5f, 0.75f}), 0.0f);
    EXPECT_FLOAT_EQ(AlphaAt(library.Ring(), {0.5f, 0.97f}), 1.0f);
    EXPECT_FLOAT_EQ(AlphaAt(library.Ring(), {0.99f, 0.99f}), 0.0f);
}

TEST(SpriteLibraryTest, RoundedBoxesAreSolidToTheirEdgesWithAntialiasedCorners) {
    const SpriteLibrary& library = SpriteLibrary::Get();
    for (float radius : SpriteLibrary::kBoxRadii) {
        SCOPED_TRACE("radius " + std::to_string(radius));
        const Sprite& box = library.RoundedBox(radius);
        // Border x is the left one and w the top one. Both must equal the radius, so that slicing
        // keeps the whole curve inside the corner quads and never stretches it.
        EXPECT_FLOAT_EQ(box.borderUnits().x, radius) << "the border is the corner";
        EXPECT_FLOAT_EQ(box.borderUnits().w, radius);
        EXPECT_FLOAT_EQ(AlphaAt(box, {0.5f, 0.5f}), 1.0f);
        EXPECT_FLOAT_EQ(AlphaAt(box, {0.5f, 0.001f}), 1.0f) << "edge middle";
        EXPECT_FLOAT_EQ(AlphaAt(box, {0.001f, 0.999f}), 0.0f) << "corner";
        EXPECT_TRUE(HasEdgeAlphas(box));
    }
    // Compares addresses: radii between the available ones share the next larger box, so 5 gives
    // the box for 8, and anything above 32 gives the box for 32.
    EXPECT_EQ(&library.RoundedBox(5.0f), &library.RoundedBox(8.0f)) << "the next rounder box";
    EXPECT_EQ(&library.RoundedBox(100.0f), &library.RoundedBox(32.0f)) << "the roundest there is";
}

TEST(SpriteLibraryTest, TheSoftShadowIsSolidInsideAndFadesSmoothlyToNothingOutside) {
    const Sprite& shadow = SpriteLibrary::Get().SoftShadow();
    EXPECT_TRUE(shadow.hasBorder());
    EXPECT_FLOAT_EQ(AlphaAt(shadow, {0.5f, 0.5f}), 1.0f);
    float previous = 1.0f;
    int steps = 0;
    // Walks from the centre to the left edge in half-texel steps, so neighbouring reads often hit
    // the same texel. Equal values are therefore allowed, and only real drops are counted.
    for (float x = 0.5f; x > 0.0f; x -= 0.5f / shadow.size.x) {
        const float alpha = AlphaAt(shadow, {x, 0.5f});
        EXPECT_LE(alpha, previous + 1e-6f);
        if (alpha < previous) ++steps;
        previous = alpha;
    }
    // Holds the alpha of the outermost point read, so the fade must be all but finished at the
    // sprite's edge, or the shadow would end in a visible line.
    EXPECT_LT(previous, 0.02f);
    EXPECT_GE(steps, 10) << "a blur, not an edge";
}

struct IconPoint {
    Icon icon;
    Vec2 point;  // in the icon's square, -1..1
    bool covered;
};

class IconShapeTest : public ::testing::TestWithParam<IconPoint> {};

TEST_P(IconShapeTest, HasItsFeatureWhereItBelongs) {
    const IconPoint& c = GetParam();
    // Maps -1..1 to the sprite's 0..1: the point (-0.36, 0) is read at (0.32, 0.5).
    const float alpha = AlphaAt(SpriteLibrary::Get().IconSprite(c.icon), (c.point + Vec2(1.0f)) * 0.5f);
    // Expects exactly solid or exactly empty, so a point must be chosen well away from the
    // antialiased outline.
    EXPECT_FLOAT_EQ(alpha, c.covered ? 1.0f : 0.0f);
}

// The points pair what an icon must fill with what it must leave open, such as a bar of Pause and
// the gap between its bars.
INSTANTIATE_TEST_SUITE_P(
    Icons, IconShapeTest,
    ::testing::Values(
        IconPoint{Icon::Pause, {-0.36f, 0.0f}, true}, IconPoint{Icon::Pause, {0.0f, 0.0f}, false},
        IconPoint{Icon::Camera, {0.0f, -0.12f}, true}, IconPoint{Icon::Camera, {0.0f, 0.23f}, false},
        IconPoint{Icon::Spin, {0.3f, 0.3f}, true}, IconPoint{Icon::Spin, {-0.3f, -0.3f}, false},
        IconPoint{Icon::PlaceBall, {0.0f, -0.56f}, true}, IconPoint{Icon::PlaceBall, {0.0f, 0.6f}, true},
        IconPoint{Icon::Back, {-0.5f, 0.0f}, true}, IconPoint{Icon::Back, {0.2f, 0.5f}, false},
        IconPoint{Icon::Settings, {0.0f, 0.0f}, false}, IconPoint{Icon::Settings, {0.85f, 0.0f}, true},
        IconPoint{Icon::Trophy, {0.0f, 0.2f}, true}, IconPoint{Icon::Trophy, {-0.6f, -0.3f}, false},
        IconPoint{Icon::Star, {0.0f, 0.0f}, true}, IconPoint{Icon::Star, {0.0f, -0.85f}, false},
        IconPoint{Icon::Check, {-0.2f, -0.45f}, true}, IconPoint{Icon::Check, {-0.5f, 0.5f}, false},
        IconPoint{Icon::Chevron, {0.25f, 0.0f}, true}, IconPoint{Icon::Chevron, {-0.4f, 0.0f}, false},
        IconPoint{Icon::Close, {0.0f, 0.0f}, true}, IconPoint{Icon::Close, {0.0f, 0.5f}, false}));

// Runs over every icon by count, so a new one is checked without being listed here.
TEST(SpriteLibraryTest, IconsStillReadWhenShrunkTo48Pixels) {
    const SpriteLibrary& library = SpriteLibrary::Get();
    std::vector<std::vector<float>> shrunk;
    for (int i = 0; i < engine::kIconCount; ++i) {
        SCOPED_TRACE("icon " + std::to_string(i));
        const Sprite& icon = library.IconSprite(static_cast<Icon>(i));
        EXPECT_TRUE(HasEdgeAlphas(icon));
        shrunk.push_back(Shrunk(icon, 48));
        const std::vector<float>& pixels = shrunk.back();
        const auto solid = std::count_if(pixels.begin(), pixels.end(), [](float a) { return a > 0.95f; });
        const auto empty = std::count_if(pixels.begin(), pixels.end(), [](float a) { return a < 0.05f; });
        // Of 2304 pixels, more than 115 must be solid and more than 576 empty.
        EXPECT_GT(solid, 48 * 48 / 20) << "strokes too thin to stay solid";
        EXPECT_GT(empty, 48 * 48 / 4) << "too full to show a shape";
    }
    for (std::size_t i = 0; i < shrunk.size(); ++i)
        for (std::size_t j = i + 1; j < shrunk.size(); ++j) {
            float difference = 0.0f;
            for (std::size_t p = 0; p < shrunk[i].size(); ++p)
                difference += std::abs(shrunk[i][p] - shrunk[j][p]);
            // The summed difference must exceed 115.2, an average of 5 % alpha per pixel, for each
            // pair of icons.
            EXPECT_GT(difference, 48.0f * 48.0f * 0.05f) << "icons " << i << " and " << j << " look alike";
        }
}

}  // namespace
