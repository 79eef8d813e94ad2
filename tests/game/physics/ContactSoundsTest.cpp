// Which contacts sound, and how loud.
#include <gtest/gtest.h>

#include <optional>

#include "game/physics/ContactSounds.h"

namespace {

using engine::Vec3;

TEST(ContactSoundsTest, OnlyTheFasterBallClicksAndABrushPastIsSilent) {
    const Vec3 normal{0.0f, 0.0f, 1.0f};
    const struct {
        const char* what;
        Vec3 velocity;
        float otherSpeed;
        std::optional<float> volume;
    } cases[] = {
        {"struck full, leaving faster than the striker", {0.0f, 0.0f, 15.0f}, 1.65f, 0.5f},
        {"the striker, left slower", {0.0f, 0.0f, 1.65f}, 15.0f, std::nullopt},
        {"two balls leaving at the same speed", {0.0f, 0.0f, 6.0f}, 6.0f, std::nullopt},
        {"hard enough for full volume", {0.0f, 0.0f, 45.0f}, 0.0f, 1.0f},
        {"a touch, at the quietest click", {0.0f, 0.0f, 0.3f}, 0.0f, 0.04f},
        {"too slow to hear", {0.0f, 0.0f, 0.05f}, 0.0f, std::nullopt},
        {"brushing past at 85 degrees", {0.996f * 10.0f, 0.0f, 0.0872f * 10.0f}, 0.0f, std::nullopt},
        {"a thin cut at 80 degrees", {0.985f * 9.0f, 0.0f, 0.174f * 9.0f}, 0.0f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> click =
            game::ObjectBallClick(c.velocity, normal, glm::length(c.velocity), c.otherSpeed);
        // Stops the test when one side has a volume and the other has none, so the values below
        // are read only when both exist.
        ASSERT_EQ(click.has_value(), c.volume.has_value());
        if (click) {
            EXPECT_NEAR(*click, *c.volume, 1e-3f);
        }
    }
}

// Here full volume takes 45, so 22.5 gives 0.5, and a soft hit is raised to 0.06. The velocities
// point along the normal, away from the cushion. Silence begins between 70 and 81 degrees.
TEST(ContactSoundsTest, ASquareHitOnACushionThudsAndAGrazeAlongItIsSilent) {
    const Vec3 normal{-1.0f, 0.0f, 0.0f};
    const struct {
        const char* what;
        Vec3 velocity;
        std::optional<float> volume;
    } cases[] = {
        {"square, hard", {-60.0f, 0.0f, 0.0f}, 1.0f},
        {"square, half as hard as full volume", {-22.5f, 0.0f, 0.0f}, 0.5f},
        {"square, softly", {-1.0f, 0.0f, 0.0f}, 0.06f},
        {"at 70 degrees off the normal", {-0.342f * 20.0f, 0.0f, 0.940f * 20.0f}, 20.0f / 45.0f},
        {"grazing at 81 degrees", {-0.156f * 20.0f, 0.0f, 0.988f * 20.0f}, std::nullopt},
        {"running along it", {0.0f, 0.0f, 20.0f}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> thud = game::RailThud(c.velocity, normal);
        ASSERT_EQ(thud.has_value(), c.volume.has_value());
        if (thud) {
            EXPECT_NEAR(*thud, *c.volume, 2e-3f);
        }
    }
}

}  // namespace
