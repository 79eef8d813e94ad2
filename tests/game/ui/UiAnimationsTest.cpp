/*
 * Checks the sine motion of two animations as functions of time in seconds, without running a
 * frame. Sample times are quarter turns divided by the animation's speed, where the sine is 0, 1
 * or -1.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "game/ui/RotateObject.h"
#include "game/ui/UIBobAnim.h"

namespace game {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

TEST(UIBobAnim, GrowsAndRocksBySineOfGameTimeAtItsOwnSpeeds) {
    // Both motions are switched on. At 5 radians a second the sine first peaks at a quarter turn
    // over 5, giving scale 1 + 0.2 and angle 10; three quarter turns give 0.8 and -10.
    const UIBobAnim bob(UIBobSettings{.animScale = true, .animRotate = true});
    const struct {
        double seconds;
        float scale, angle;
    } cases[] = {{0.0, 1.0f, 0.0f}, {kQuarterTurn / 5, 1.2f, 10.0f}, {3 * kQuarterTurn / 5, 0.8f, -10.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(bob.ScaleAt(c.seconds), c.scale, 1e-5f) << c.seconds;
        EXPECT_NEAR(bob.AngleAt(c.seconds), c.angle, 1e-4f) << c.seconds;
    }
}

TEST(RotateObject, PulsesAFifthEitherWayFourRadiansASecond) {
    const struct {
        double seconds;
        float scale;
    } cases[] = {{0.0, 1.0f}, {kQuarterTurn / 4, 1.2f}, {3 * kQuarterTurn / 4, 0.8f}};
    for (const auto& c : cases) EXPECT_NEAR(RotateObject::ScaleAt(c.seconds), c.scale, 1e-5f) << c.seconds;
}

}  // namespace
}  // namespace game
