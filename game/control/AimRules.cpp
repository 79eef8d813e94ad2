#include "game/control/AimRules.h"

#include <cmath>

#include "engine/math/Angles.h"
#include "engine/math/Rotation.h"
#include "game/core/BallNumbering.h"
#include "game/rules/SnookerRules.h"

namespace game {
namespace {

// Within this many degrees of a full ball the cue ball's line blends toward the tangent.
constexpr float kCutBlendDegrees = 5.0f;
constexpr int kFirstColourIndex = RosterIndexOfColour(2);
constexpr int kLastColourIndex = RosterIndexOfColour(7);

}  // namespace

engine::Vec3 TurnAboutVertical(const engine::Vec3& direction, float degrees) {
    // A turn about +y by θ takes +z toward +x: (d.z, 0, −d.x) is d turned a quarter that way.
    return engine::AngleAxis(degrees, engine::kUp) * direction;
}

float CueBallLineTurn(float cutDegrees) {
    if (cutDegrees > kCutBlendDegrees) return 90.0f;
    return cutDegrees / kCutBlendDegrees * 90.0f;
}

engine::Vec3 CueBallLineDirection(const engine::Vec3& aim, const engine::Vec3& normal,
                                  const engine::Vec3& cueBall, const engine::Vec3& objectBall) {
    const engine::Vec3 alongCentres = -normal;
    const float side = normal.x * (cueBall.z - objectBall.z) - normal.z * (cueBall.x - objectBall.x);
    if (side == 0.0f) return alongCentres;
    const float turn = CueBallLineTurn(engine::AngleBetween(aim, alongCentres));
    // Positive turns go toward (n.z, 0, −n.x), which is −n turned the negative way.
    return TurnAboutVertical(alongCentres, side > 0.0f ? -turn : turn);
}

GuideLook GuideLookFor(GUIDE_TYPE type) {
    switch (type) {
        case GUIDE_TYPE::NO:
            return {};
        case GUIDE_TYPE::MED:
            return {.mainLine = true, .ring = true};
        case GUIDE_TYPE::FULL:
            return {true, true, true, 1.6f, 4.0f};
        case GUIDE_TYPE::LONG:
            return {true, true, true, 4.0f, 10.0f};
    }
    return {};
}

int AutoTargetIndex(int ballOn, int redCount, const std::function<bool(int)>& onTable,
                    const std::function<bool(int)>& clearPath) {
    if (ballOn == 1) {
        for (int i = 0; i < redCount; ++i)
            if (onTable(i) && clearPath(i)) return i;
        for (int i = 0; i < redCount; ++i)
            if (onTable(i)) return i;
        return redCount - 1;
    }
    if (ballOn == kAnyColourOn) {
        for (int i = kLastColourIndex; i >= kFirstColourIndex; --i)
            if (onTable(i) && clearPath(i)) return i;
        for (int i = kLastColourIndex; i >= kFirstColourIndex; --i)
            if (onTable(i)) return i;
        return kFirstColourIndex;
    }
    return RosterIndexOfColour(ballOn);
}

engine::Vec2 MoveSpinPoint(const engine::Vec2& point, const engine::Vec2& drag, float travel) {
    const engine::Vec2 moved = point + 4.0f * drag;
    const float distance = glm::length(moved);
    return distance > travel ? moved * (travel / distance) : moved;
}

SpinSetting SpinFromPoint(const engine::Vec2& point, float travel) {
    // The cue tip strikes at most a third of a unit off the ball's centre.
    const float tipTravel = 3.0f * travel;
    return {.thumb = point,
            .buttonThumb = point / 6.0f,
            .cuePos = point / tipTravel,
            .values = {-point.x / travel, point.y / travel}};
}

}  // namespace game
