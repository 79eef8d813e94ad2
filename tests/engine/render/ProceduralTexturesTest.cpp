/*
 * Makes cloth, wood, print, sky and shadow pictures in memory and checks properties that any good
 * picture of the kind must have, so no reference images are needed. Small helpers reduce a picture
 * to numbers: luminance, pixel differences and the step from column to column. The tiling check
 * builds on the last of these and runs on the picture and on its transpose, so one column routine
 * covers both directions. The sky tests tie pixels to directions through the same face order that
 * the cube test pins down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/procedural/ClothTexture.h"
#include "engine/render/procedural/ShadowBlob.h"
#include "engine/render/procedural/SkyCubeMap.h"
#include "engine/render/procedural/WoodTexture.h"

namespace {

using engine::ImageData;
using engine::Rgba8;
using engine::Vec3;

// The weights add up to 1, so the result keeps the 0 to 255 scale of the channels: white gives
// 255.
float Luminance(const Rgba8& p) { return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b; }

float MeanLuminance(const ImageData& image) {
    double sum = 0.0;
    for (const Rgba8& p : image.pixels) sum += Luminance(p);
    return static_cast<float>(sum / static_cast<double>(image.pixels.size()));
}

// Zero only for identical pixels, alpha included; black against white at equal alpha gives 765.
int ChannelDifference(const Rgba8& a, const Rgba8& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

// The mean step between neighbouring columns: across the wrap (last to first), and the largest
// found anywhere inside the picture. A seam shows as a wrap step beyond every inside one.
struct ColumnSteps {
    float wrap = 0.0f;
    float largestInside = 0.0f;
};

ColumnSteps StepsBetweenColumns(const ImageData& image) {
    const auto step = [&](int left, int right) {
        double sum = 0.0;
        for (int y = 0; y < image.height; ++y)
            sum += ChannelDifference(image.at(left, y), image.at(right, y));
        return static_cast<float>(sum / image.height);
    };
    // The wrap step pairs the last column with column 0, which become neighbours when the picture
    // is repeated.
    ColumnSteps steps{step(image.width - 1, 0), 0.0f};
    for (int x = 0; x + 1 < image.width; ++x)
        steps.largestInside = std::max(steps.largestInside, step(x, x + 1));
    return steps;
}

// Swaps rows and columns, so that a check on columns also covers the wrap from the bottom row to
// the top.
ImageData Transposed(const ImageData& image) {
    ImageData turned(image.height, image.width);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) turned.at(y, x) = image.at(x, y);
    return turned;
}

void ExpectTilesBothWays(const ImageData& image) {
    for (const ImageData& view : {image, Transposed(image)}) {
        const ColumnSteps steps = StepsBetweenColumns(view);
        // The wrap is judged against the picture's own roughest step, so a strong grain does not
        // count as a seam. The extra 0.5 keeps very smooth pictures, whose steps are near zero,
        // from failing on rounding.
        EXPECT_LE(steps.wrap, steps.largestInside * 1.05f + 0.5f);
    }
}

int DifferingPixels(const ImageData& a, const ImageData& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += ChannelDifference(a.pixels[i], b.pixels[i]) != 0;
    return count;
}

// The width and height are what the made picture must measure; they repeat the numbers given to
// the maker and have to be changed together with them.
struct SeededCase {
    const char* what;
    std::function<ImageData(std::uint64_t seed)> make;
    int width, height;
};

const SeededCase kSeeded[] = {
    {"cloth", [](std::uint64_t seed) { return engine::MakeClothTexture({.size = 128, .seed = seed}); }, 128,
     128},
    {"dark wood",
     [](std::uint64_t seed) { return engine::MakeWoodTexture({.width = 192, .height = 96, .seed = seed}); },
     192, 96},
    {"light wood",
     [](std::uint64_t seed) {
         return engine::MakeWoodTexture(
             {.stain = engine::WoodStain::Light, .width = 64, .height = 128, .seed = seed});
     },
     64, 128},
};

TEST(ProceduralTextures, SeededOnesHaveTheirSizeTileAndRepeatForASeedOnly) {
    for (const SeededCase& c : kSeeded) {
        SCOPED_TRACE(c.what);
        const ImageData image = c.make(7);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width * c.height));
        ExpectTilesBothWays(image);
        EXPECT_EQ(DifferingPixels(image, c.make(7)), 0);
        // More than half of the pixels must change with the seed, so a seed that only moved a few
        // details would fail.
        EXPECT_GT(DifferingPixels(image, c.make(8)), c.width * c.height / 2);
    }
}

TEST(ProceduralTextures, ClothKeepsItsColourWithSubtleNoise) {
    const Vec3 colour{0.1f, 0.3f, 0.6f};
    const ImageData cloth = engine::MakeClothTexture({.size = 128, .colour = colour, .fibre = 0.08f});
    double sum[3] = {0, 0, 0};
    int lowest = 255, highest = 0;
    for (const Rgba8& p : cloth.pixels) {
        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        lowest = std::min<int>(lowest, p.b), highest = std::max<int>(highest, p.b);
        ASSERT_EQ(p.a, 255);
    }
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(sum[channel] / cloth.pixels.size() / 255.0, colour[channel], 4.0 / 255.0) << channel;
    // Blue is 153: the noise moves it by at most 8 % either way, and visibly at all.
    EXPECT_GE(lowest, 153 * 0.92 - 1);
    // With the rounding allowance, blue has to stay between 140 and 166.
    EXPECT_LE(highest, 153 * 1.08 + 1);
    EXPECT_GT(highest - lowest, 6);
}

TEST(ProceduralTextures, DarkStainIsDarkerThanLight) {
    const float dark = MeanLuminance(engine::MakeWoodTexture({.stain = engine::WoodStain::Dark}));
    const float light = MeanLuminance(engine::MakeWoodTexture({.stain = engine::WoodStain::Light}));
    // Dark has to be under half as bright as light, not merely darker, so the two stains cannot
    // drift close together.
    EXPECT_LT(dark * 2.0f, light);
}

TEST(ProceduralTextures, PatternsAreDistinctTilingPrintsOnTransparency) {
    std::vector<ImageData> patterns;
    for (int index = 0; index < engine::kClothPatternCount; ++index) {
        SCOPED_TRACE(index);
        const ImageData pattern =
            engine::MakeClothPattern({.pattern = static_cast<engine::ClothPattern>(index),
                                      .size = 128,
                                      .repeats = 3,
                                      .opacity = 0.4f});
        ASSERT_EQ(pattern.width, 128);
        ASSERT_EQ(pattern.height, 128);
        const auto [least, most] =
            std::minmax_element(pattern.pixels.begin(), pattern.pixels.end(),
                                [](const Rgba8& a, const Rgba8& b) { return a.a < b.a; });
        EXPECT_EQ(least->a, 0);
        // The strongest print pixel carries exactly the asked opacity, 0.4 × 255 = 102, while the
        // check above needs at least one fully clear pixel.
        EXPECT_EQ(most->a, std::lround(0.4f * 255.0f));
        ExpectTilesBothWays(pattern);
        // Each pattern is compared with all those made before it, which covers every pair once.
        // More than 819 of the 16384 pixels must differ.
        for (const ImageData& other : patterns) EXPECT_GT(DifferingPixels(pattern, other), 128 * 128 / 20);
        patterns.push_back(pattern);
    }
}

TEST(ProceduralTextures, SkyZenithIsBrighterAndBluerThanTheGround) {
    // The lamp is switched off so that its glow cannot decide the comparison of sky and ground.
    const engine::CubeImage sky = engine::MakeSkyCubeMap({.size = 32, .lampStrength = 0.0f});
    for (const ImageData& face : sky.faces) {
        ASSERT_EQ(face.width, 32);
        ASSERT_EQ(face.height, 32);
    }
    // Faces 2 and 3 look along +y and -y, and pixel 16 of 32 is next to the centre, so these two
    // look almost straight up and down.
    const Rgba8 zenith = sky.faces[2].at(16, 16);
    const Rgba8 ground = sky.faces[3].at(16, 16);
    EXPECT_GT(Luminance(zenith), Luminance(ground) + 30.0f);
    EXPECT_GT(zenith.b - zenith.r, ground.b - ground.r + 30);
    // Every side face has the sky at its top row and the ground at its bottom.
    for (int face : {0, 1, 4, 5})
        EXPECT_GT(Luminance(sky.faces[face].at(16, 0)), Luminance(sky.faces[face].at(16, 31)));
}

TEST(ProceduralTextures, CubeFacesLookAlongTheirAxesAndMeetAtTheirEdges) {
    const int size = 16;
    const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int face = 0; face < 6; ++face) {
        // A cosine of 0.99 allows about 8 degrees, because with an even size the centre of the
        // face falls between pixels.
        EXPECT_GT(glm::dot(glm::normalize(engine::CubeFaceDirection(face, 8, 8, size)), axes[face]), 0.99f);
    }
    // The +z face's right edge runs into the +x face's left edge; the +y face's bottom into +z's top.
    const auto near = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 0.2f; };
    // Pixels on either side of an edge are neighbours, not the same point, so their directions
    // need only be close.
    EXPECT_TRUE(
        near(engine::CubeFaceDirection(4, size - 1, 8, size), engine::CubeFaceDirection(0, 0, 8, size)));
    EXPECT_TRUE(
        near(engine::CubeFaceDirection(2, 8, size - 1, size), engine::CubeFaceDirection(4, 8, 0, size)));
}

TEST(ProceduralTextures, SkyLampIsBrightestWhereItPoints) {
    const Vec3 lamp = glm::normalize(Vec3{0.4f, 1.0f, -0.3f});
    const int size = 48;
    const engine::CubeImage sky = engine::MakeSkyCubeMap({.size = size, .lampDirection = lamp});
    // Starts below any possible luminance, so the first pixel examined always sets a direction.
    float brightest = -1.0f;
    Vec3 direction{0.0f};
    for (int face = 0; face < 6; ++face)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (Luminance(sky.faces[face].at(x, y)) > brightest) {
                    brightest = Luminance(sky.faces[face].at(x, y));
                    direction = glm::normalize(engine::CubeFaceDirection(face, x, y, size));
                }
    // A face spans 90 degrees over 48 pixels, about 2 degrees each, so the brightest pixel may be
    // a few pixels off the lamp's direction.
    EXPECT_GT(glm::dot(direction, lamp), std::cos(glm::radians(8.0f)));
}

TEST(ProceduralTextures, ShadowBlobFadesFromItsCentreToNothingAtTheEdge) {
    const ImageData blob = engine::MakeShadowBlob({.size = 64, .opacity = 0.8f, .softness = 0.7f});
    ASSERT_EQ(blob.width, 64);
    ASSERT_EQ(blob.height, 64);
    EXPECT_NEAR(blob.at(32, 32).a, 0.8f * 255, 1.0f);
    // Walks from the centre to the right edge: alpha may stay level but must never rise, so the
    // blob shows no ring.
    for (int x = 33; x < 64; ++x) ASSERT_LE(blob.at(x, 32).a, blob.at(x - 1, 32).a) << x;
    EXPECT_GT(blob.at(32, 32).a, blob.at(52, 32).a + 40);
    EXPECT_EQ(blob.at(63, 32).a, 0);
    EXPECT_EQ(blob.at(0, 0).a, 0);
    // Channels cannot be negative, so a sum of 0 means each is 0: the blob is black and its shape
    // lives in alpha alone.
    for (const Rgba8& p : blob.pixels) ASSERT_EQ(p.r + p.g + p.b, 0);
}

}  // namespace
