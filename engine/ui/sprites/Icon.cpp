/*
 * Builds each icon by joining simple shape distances with Union and taking parts away with Cut or
 * a plain max. IconDistance picks the function for the icon and hands it the point unchanged;
 * nothing is kept between calls, so points can be asked in any order. Coordinates and results are
 * in the icon's own units, so a caller drawing in pixels scales the point down and the returned
 * distance back up, as the sprite library's AddIcon does.
 */
#include "engine/ui/sprites/Icon.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/ui/sprites/ShapeDistance.h"

namespace engine {

namespace {

using shape::Capsule;
using shape::Circle;
using shape::Cut;
using shape::RoundedBox;
using shape::Union;

constexpr float kStroke = 0.2f;

float Pause(Vec2 p) {
    return Union(RoundedBox(p, {-0.36f, 0.0f}, {0.17f, 0.72f}, 0.08f),
                 RoundedBox(p, {0.36f, 0.0f}, {0.17f, 0.72f}, 0.08f));
}

float CameraIcon(Vec2 p) {
    const Vec2 lens(0.0f, -0.12f);
    const float body = Union(RoundedBox(p, {0.0f, -0.12f}, {0.92f, 0.6f}, 0.2f),
                             RoundedBox(p, {0.0f, 0.55f}, {0.36f, 0.2f}, 0.08f));
    // The hole is cut before the lens is added, or it would take the lens away too. The radii 0.44
    // and 0.27 leave a clear band 0.17 wide between them.
    return Union(Cut(body, Circle(p, lens, 0.44f)), Circle(p, lens, 0.27f));
}

float Spin(Vec2 p) {
    return Union(shape::Ring(p, {0.0f, 0.0f}, 0.82f, 0.16f), Circle(p, {0.3f, 0.3f}, 0.24f));
}

float PlaceBall(Vec2 p) {
    // The round cap carries the tip down to -0.08 and the ball's top is at -0.56 + 0.4 = -0.16, so
    // a gap of 0.08 keeps them apart.
    const Vec2 tip(0.0f, 0.02f);
    const float arrow =
        Union(Capsule(p, {0.0f, 0.92f}, tip, kStroke),
              Union(Capsule(p, tip, {-0.32f, 0.34f}, kStroke), Capsule(p, tip, {0.32f, 0.34f}, kStroke)));
    return Union(arrow, Circle(p, {0.0f, -0.56f}, 0.4f));
}

float Back(Vec2 p) {
    const Vec2 tip(-0.72f, 0.0f);
    return Union(Capsule(p, tip, {0.76f, 0.0f}, kStroke),
                 Union(Capsule(p, tip, {-0.2f, 0.52f}, kStroke), Capsule(p, tip, {-0.2f, -0.52f}, kStroke)));
}

float Settings(Vec2 p) {
    // Folding the plane into one 45° sector gives eight teeth from one box.
    constexpr float kSector = glm::two_pi<float>() / 8.0f;
    const float angle = std::atan2(p.y, p.x);
    // Takes away the nearest whole number of sectors, leaving -22.5° to 22.5°. A point at 100° is
    // 2.22 sectors round, so it loses two and is tested at 10°.
    const float folded = angle - kSector * std::round(angle / kSector);
    const float radius = glm::length(p);
    const Vec2 q(radius * std::cos(folded), radius * std::sin(folded));
    // The tooth starts at 0.8 - 0.18 = 0.62, inside the disc's 0.7, so no seam shows between them.
    const float gear =
        Union(Circle(p, {0.0f, 0.0f}, 0.7f), RoundedBox(q, {0.8f, 0.0f}, {0.18f, 0.17f}, 0.06f));
    return Cut(gear, Circle(p, {0.0f, 0.0f}, 0.3f));
}

float Trophy(Vec2 p) {
    const float rim = RoundedBox(p, {0.0f, 0.6f}, {0.52f, 0.26f}, 0.04f);
    // Keeps only the disc below y = 0.4. The rim's lower edge is at 0.34, so the two overlap.
    const float bowl = std::max(Circle(p, {0.0f, 0.36f}, 0.52f), p.y - 0.4f);
    // Both handles from one, mirrored, kept outside the cup.
    const Vec2 mirrored(std::abs(p.x), p.y);
    // The second term is positive left of x = 0.52, the rim's half width, so the max drops the
    // part of the ring that would lie over the cup.
    const float handle = std::max(shape::Ring(mirrored, {0.52f, 0.5f}, 0.24f, 0.12f), 0.52f - mirrored.x);
    const float stand = Union(RoundedBox(p, {0.0f, -0.34f}, {0.09f, 0.24f}, 0.02f),
                              Union(RoundedBox(p, {0.0f, -0.55f}, {0.26f, 0.07f}, 0.03f),
                                    RoundedBox(p, {0.0f, -0.76f}, {0.44f, 0.14f}, 0.05f)));
    return Union(Union(rim, bowl), Union(handle, stand));
}

float Star(Vec2 p) {
    std::array<Vec2, 10> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        // Even corners are the points and odd ones the notches, starting straight up and going
        // counter-clockwise. The centre is lowered by 0.08 because a five-pointed star reaches
        // higher than it hangs: this one runs from about -0.87 to 0.90.
        const float radius = i % 2 == 0 ? 0.98f : 0.42f;
        corners[i] = Vec2(0.0f, -0.08f) + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    return shape::Polygon(p, corners);
}

float Check(Vec2 p) {
    const Vec2 corner(-0.2f, -0.5f);
    return Union(Capsule(p, {-0.66f, -0.02f}, corner, 0.24f), Capsule(p, corner, {0.7f, 0.54f}, 0.24f));
}

float Chevron(Vec2 p) {
    const Vec2 tip(0.32f, 0.0f);
    return Union(Capsule(p, {-0.26f, 0.58f}, tip, 0.24f), Capsule(p, tip, {-0.26f, -0.58f}, 0.24f));
}

float Close(Vec2 p) {
    return Union(Capsule(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, kStroke),
                 Capsule(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, kStroke));
}

}  // namespace

// The sprite library calls this for each value below kIconCount, so a new icon needs its case here
// as well as its place before Close in the enum.
float IconDistance(Icon icon, Vec2 point) {
    switch (icon) {
        case Icon::Pause:
            return Pause(point);
        case Icon::Camera:
            return CameraIcon(point);
        case Icon::Spin:
            return Spin(point);
        case Icon::PlaceBall:
            return PlaceBall(point);
        case Icon::Back:
            return Back(point);
        case Icon::Settings:
            return Settings(point);
        case Icon::Trophy:
            return Trophy(point);
        case Icon::Star:
            return Star(point);
        case Icon::Check:
            return Check(point);
        case Icon::Chevron:
            return Chevron(point);
        case Icon::Close:
            return Close(point);
    }
    FailFast("Icon: no such icon");
}

}  // namespace engine
