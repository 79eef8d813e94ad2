// What each guide type draws, as the settings show it: the cue ball, the ball it is aimed at and,
// from "SHORT" on, the line to the ring where they meet; "MEDIUM" and "LONG" add the two balls' paths
// after the contact, short or long.
#include <algorithm>

#include "content/table/CueDisplay.h"
#include "content/ui/PicturePainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/ShapeDistance.h"
#include "game/presentation/ResourcesTavrin.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace shape = engine::shape;

constexpr int kWidth = 560;
constexpr int kHeight = 224;
// In the picture's units (its height is 2).
constexpr float kBall = 0.19f;
constexpr Vec2 kCueBall{-1.8f, -0.3f};
constexpr Vec2 kObjectBall{0.95f, 0.28f};
constexpr float kLine = 0.035f;
constexpr Vec4 kWhiteLine{1.0f, 1.0f, 1.0f, 0.85f};

// The shadow goes down first, shifted right and down, so that the ball painted after it leaves
// only a rim showing.
void PaintBall(PicturePainter& painter, Vec2 centre, Vec4 colour) {
    painter.Paint([centre](Vec2 p) { return shape::Circle(p, centre + Vec2(0.02f, -0.04f), kBall); },
                  Vec4(0.0f, 0.0f, 0.0f, 0.35f));
    painter.Paint([centre](Vec2 p) { return shape::Circle(p, centre, kBall); },
                  [centre, colour](Vec2 p) {
                      // Brightness falls with distance from a highlight up and left of the centre:
                      // 1.15 at the highlight, about 1.0 at the centre and 0.70 at the far rim.
                      const float light = 1.15f - 1.6f * glm::length(p - centre - Vec2(-0.06f, 0.07f));
                      return Vec4(Vec3(colour) * std::max(light, 0.45f), 1.0f);
                  });
}

void PaintGuide(PicturePainter& painter, game::GUIDE_TYPE type) {
    const Vec2 contactNormal = glm::normalize(Vec2(1.0f, 0.55f));
    // Touching balls have their centres two radii apart, so the ring sits 0.38 back from the
    // object ball along the contact normal, at about (0.62, 0.10).
    const Vec2 ring = kObjectBall - 2.0f * kBall * contactNormal;
    // The normal turned a quarter clockwise, which is the side the cue ball's own travel carries
    // it to after the contact.
    const Vec2 tangent{contactNormal.y, -contactNormal.x};
    if (type != game::GUIDE_TYPE::NO) {
        painter.Paint([ring](Vec2 p) { return shape::Capsule(p, kCueBall, ring, kLine); }, kWhiteLine);
        painter.Paint([ring](Vec2 p) { return shape::Ring(p, ring, kBall, kLine); }, kWhiteLine);
    }
    if (type == game::GUIDE_TYPE::FULL || type == game::GUIDE_TYPE::LONG) {
        // The cue ball's path gets 0.7 of this length: 0.84 against 1.2 for LONG, 0.35 against 0.5
        // for FULL.
        const float length = type == game::GUIDE_TYPE::LONG ? 1.2f : 0.5f;
        // Both paths start at a rim, not a centre, so neither line runs through its ball or ring.
        const Vec2 objectFrom = kObjectBall + contactNormal * kBall;
        painter.Paint(
            [=](Vec2 p) { return shape::Capsule(p, objectFrom, objectFrom + contactNormal * length, kLine); },
            Vec4(1.0f, 0.85f, 0.35f, 0.9f));
        const Vec2 cueFrom = ring + tangent * kBall;
        painter.Paint(
            [=](Vec2 p) { return shape::Capsule(p, cueFrom, cueFrom + tangent * length * 0.7f, kLine); },
            Vec4(0.6f, 0.85f, 1.0f, 0.9f));
    }
    // The balls come last because the aiming line starts at the cue ball's centre and has to be
    // covered there.
    PaintBall(painter, kCueBall, {0.97f, 0.96f, 0.92f, 1.0f});
    PaintBall(painter, kObjectBall, {0.82f, 0.08f, 0.10f, 1.0f});
}

}  // namespace

void AddGuidePictures(engine::Scene& scene) {
    // "ResourcesObj" and its ResourcesTavrin must already be in the scene, as both are
    // dereferenced straight away.
    auto& resources = *scene.FindPath("ResourcesObj")->GetComponent<game::ResourcesTavrin>();
    // The slot number is cast to the guide type, so the array's order has to follow the enum's
    // values.
    for (std::size_t i = 0; i < resources.guideSelectionTex.size(); ++i)
        resources.guideSelectionTex[i] = PicturePainter::Painted(
            kWidth, kHeight,
            [i](PicturePainter& painter) { PaintGuide(painter, static_cast<game::GUIDE_TYPE>(i)); });
}

}  // namespace content
