#include "content/table/CueModels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PaintedPicture.h"
#include "engine/render/procedural/MeshBuilder.h"
#include "engine/render/procedural/PixelColour.h"
#include "engine/render/procedural/WoodTexture.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// Distances from the tip where each part of the cue ends.
constexpr float kTipEnd = 0.2f;
constexpr float kFerruleEnd = 0.55f;
constexpr float kPointsStart = 12.0f;
constexpr float kJoint = 17.0f;
constexpr float kJointRingEnd = 17.25f;
constexpr float kWrapStart = 20.5f;
constexpr float kWrapEnd = 24.5f;
constexpr float kWrapRingEnd = 24.7f;
constexpr float kBumper = 27.2f;
constexpr int kPoints = 4;

constexpr float kTipRadius = 0.086f;
constexpr float kJointRadius = 0.19f;
constexpr float kButtRadius = 0.265f;
// The cue's texture: around it, then along it.
constexpr int kCueTextureWidth = 64;
constexpr int kCueTextureHeight = 1024;

struct ProfilePoint {
    float fromTip;
    float radius;
};

// The outline from the butt's end to the tip, both closed to the axis.
const std::vector<ProfilePoint>& Profile() {
    static const std::vector<ProfilePoint> profile{{kCueLength, 0.0f},
                                                   {kCueLength, 0.16f},
                                                   {kCueLength - 0.06f, 0.235f},
                                                   {kBumper, 0.25f},
                                                   {kBumper - 0.01f, kButtRadius},
                                                   {kWrapRingEnd, 0.258f},
                                                   {kWrapStart, 0.236f},
                                                   {kJointRingEnd, 0.198f},
                                                   {kJoint, 0.198f},
                                                   {kJoint - 0.01f, kJointRadius},
                                                   {kFerruleEnd, 0.088f},
                                                   {kTipEnd, 0.088f},
                                                   {kTipEnd - 0.01f, kTipRadius},
                                                   {0.06f, kTipRadius},
                                                   {0.025f, 0.072f},
                                                   {0.008f, 0.045f},
                                                   {0.0f, 0.0f}};
    return profile;
}

// Ash for every shaft, made once: the butts take their own tint over the same grain.
const engine::ImageData& Ash() {
    static const engine::ImageData ash =
        engine::MakeWoodTexture({.stain = engine::WoodStain::Light, .rings = 22, .seed = 7});
    return ash;
}

// The grain's brightness at a place on the cue, about 1 on average; the grain runs along the cue.
float Grain(const engine::ImageData& wood, float fromTip, float around, float offset) {
    const int x = static_cast<int>(glm::fract(fromTip / kCueLength + offset) * (wood.width - 1));
    const int y = static_cast<int>(glm::fract(around) * (wood.height - 1));
    const engine::Rgba8 pixel = wood.at(x, y);
    return (pixel.r + pixel.g + pixel.b) / (3.0f * 150.0f);
}

// Inside one of the butt's points: each is a long triangle reaching up the shaft from the joint.
// Returns 1 inside, 0 outside, and the veneer's band in between as 0 < t < 1.
float PointCover(float fromTip, float around) {
    if (fromTip >= kJoint) return 1.0f;
    if (fromTip <= kPointsStart) return 0.0f;
    const float halfWidth = 0.5f * (fromTip - kPointsStart) / (kJoint - kPointsStart);
    const float offCentre = std::abs(glm::fract(around * kPoints) - 0.5f);
    const float veneer = 0.035f;
    if (offCentre < halfWidth - veneer) return 1.0f;
    if (offCentre < halfWidth) return 0.5f;
    return 0.0f;
}

Vec3 WrapColour(const CueStyle& style, float fromTip, float around) {
    // Linen thread wound both ways: a fine diamond of lighter and darker crossings.
    const float a = std::sin(6.2832f * (around * 14.0f + fromTip * 3.0f));
    const float b = std::sin(6.2832f * (around * 14.0f - fromTip * 3.0f));
    const float weave = 1.0f + style.wrapPattern * 0.28f * a * b;
    return style.wrap * weave;
}

Vec3 CueColour(const CueStyle& style, float fromTip, float around) {
    const Vec3 ash{0.86f, 0.72f, 0.52f};
    if (fromTip < kTipEnd) return Vec3{0.16f, 0.32f, 0.56f};  // a chalked leather tip
    if (fromTip < kFerruleEnd) return style.ferrule;
    if (fromTip >= kBumper) return Vec3{0.04f, 0.04f, 0.045f};
    if ((fromTip >= kJoint && fromTip < kJointRingEnd) || (fromTip >= kWrapEnd && fromTip < kWrapRingEnd))
        return style.ring;
    if (fromTip >= kWrapStart && fromTip < kWrapEnd) return WrapColour(style, fromTip, around);
    const float cover = PointCover(fromTip, around);
    const Vec3 shaft = ash * Grain(Ash(), fromTip, around, 0.0f);
    const Vec3 butt = style.butt * (0.75f + 0.35f * Grain(Ash(), fromTip, around, 0.37f));
    if (cover == 1.0f) return butt;
    if (cover > 0.0f) return style.veneer;
    return shaft;
}

engine::ImageData CuePicture(const CueStyle& style) {
    // Around the cue, then along it from the tip (the picture's top row) to the butt.
    engine::ImageData picture(kCueTextureWidth, kCueTextureHeight);
    for (int y = 0; y < picture.height; ++y) {
        const float fromTip = (static_cast<float>(y) + 0.5f) / picture.height * kCueLength;
        for (int x = 0; x < picture.width; ++x) {
            const float around = (static_cast<float>(x) + 0.5f) / picture.width;
            picture.at(x, y) = engine::ToRgba8(CueColour(style, fromTip, around));
        }
    }
    return picture;
}

// The outward normal of the outline at point i, in (radius, along) terms, from its neighbours.
Vec2 ProfileNormal(const std::vector<ProfilePoint>& profile, std::size_t i) {
    const ProfilePoint& before = profile[i == 0 ? 0 : i - 1];
    const ProfilePoint& after = profile[std::min(i + 1, profile.size() - 1)];
    // Along the cue toward the tip is +z, so fromTip falls as z rises.
    const Vec2 tangent{after.radius - before.radius, before.fromTip - after.fromTip};
    const float length = glm::length(tangent);
    return length > 0.0f ? Vec2{tangent.y, -tangent.x} / length : Vec2{1.0f, 0.0f};
}

}  // namespace

const std::vector<CueStyle>& CueStyles() {
    static const std::vector<CueStyle> styles{// Ebony and brass, a black linen grip: the classic.
                                              {{0.09f, 0.06f, 0.05f},
                                               {0.85f, 0.75f, 0.55f},
                                               {0.83f, 0.66f, 0.30f},
                                               {0.07f, 0.07f, 0.07f},
                                               {0.86f, 0.70f, 0.36f},
                                               1.0f},
                                              // Rosewood with a red grip and a silver ring.
                                              {{0.36f, 0.11f, 0.06f},
                                               {0.95f, 0.92f, 0.85f},
                                               {0.78f, 0.80f, 0.84f},
                                               {0.55f, 0.05f, 0.06f},
                                               {0.93f, 0.91f, 0.84f},
                                               0.8f},
                                              // Stained blue with a blue and silver grip.
                                              {{0.07f, 0.14f, 0.42f},
                                               {0.90f, 0.90f, 0.92f},
                                               {0.80f, 0.82f, 0.86f},
                                               {0.16f, 0.30f, 0.66f},
                                               {0.82f, 0.84f, 0.88f},
                                               0.9f},
                                              // Malachite green and gold.
                                              {{0.04f, 0.30f, 0.17f},
                                               {0.90f, 0.80f, 0.50f},
                                               {0.86f, 0.68f, 0.28f},
                                               {0.05f, 0.20f, 0.11f},
                                               {0.86f, 0.70f, 0.36f},
                                               0.7f},
                                              // Pale maple with ebony veneers and a smooth black grip.
                                              {{0.80f, 0.60f, 0.34f},
                                               {0.06f, 0.05f, 0.05f},
                                               {0.10f, 0.10f, 0.10f},
                                               {0.10f, 0.09f, 0.09f},
                                               {0.95f, 0.93f, 0.88f},
                                               0.2f},
                                              // Burgundy with a pearl grip and gold.
                                              {{0.32f, 0.05f, 0.16f},
                                               {0.90f, 0.80f, 0.50f},
                                               {0.86f, 0.68f, 0.28f},
                                               {0.88f, 0.86f, 0.80f},
                                               {0.86f, 0.70f, 0.36f},
                                               0.5f}};
    return styles;
}

engine::MeshData MakeCueMesh() {
    constexpr int kSegments = 24;
    const std::vector<ProfilePoint>& profile = Profile();
    engine::MeshBuilder builder;
    builder.AddGrid(kSegments, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
        const auto i = static_cast<std::size_t>(row);
        // Turning clockwise seen from the tip, so that the grid's faces point outward.
        const float angle = -6.2831853f * static_cast<float>(column) / kSegments;
        const Vec3 radial{std::cos(angle), std::sin(angle), 0.0f};
        const Vec2 normal = ProfileNormal(profile, i);
        return engine::Vertex{
            radial * profile[i].radius + Vec3{0.0f, 0.0f, -profile[i].fromTip},
            glm::normalize(radial * normal.x + Vec3{0.0f, 0.0f, normal.y}),
            {static_cast<float>(column) / kSegments, 1.0f - profile[i].fromTip / kCueLength}};
    });
    return builder.Take();
}

std::shared_ptr<engine::Material> MakeCueMaterial(const CueStyle& style,
                                                  std::shared_ptr<engine::Cubemap> sky) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "cue");
    material->SetMainTexture(
        engine::PaintedPicture(kCueTextureWidth, kCueTextureHeight, [style] { return CuePicture(style); }));
    material->SetColor("_SpecColor", {0.7f, 0.7f, 0.7f, 1.0f});
    material->SetFloat("_Shininess", 90.0f);
    material->SetTexture("_Cube", std::move(sky));
    material->SetColor("_ReflColor", {0.16f, 0.16f, 0.16f, 1.0f});
    // A faint warm lift on the lacquer; the fade takes it away first.
    material->SetColor("_InnerColor", {0.05f, 0.04f, 0.03f, 1.0f});
    material->SetFloat("_AlphaVal", 1.0f);
    return material;
}

}  // namespace content
