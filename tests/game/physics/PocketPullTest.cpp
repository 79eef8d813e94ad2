// The pull of a pocket's mouth volume on a ball that enters it.
#include <gtest/gtest.h>

#include "game/physics/PocketPull.h"
#include "tests/support/VectorExpect.h"

namespace {

using engine::Vec3;
using Kind = game::PocketPull::Kind;

TEST(PocketPullTest, SlowBallsAreDrawnInFastOnesRedirectedAtTheMiddlePocketsAndReleasedElsewhere) {
    // The volume stands below the cloth; its centre is taken at ball height, 3 units along +x.
    const Vec3 volume{3.0f, 12.0f, 0.0f};
    const Vec3 ball{0.0f, 13.95f, 0.0f};
    const Vec3 inward{1.0f, 0.0f, 0.0f};
    const struct {
        int tTN;
        float speed;
        Kind kind;
        Vec3 value;
    } cases[] = {
        {1, 7.0f, Kind::Redirect, inward * 7.0f}, {4, 6.0f, Kind::Redirect, inward * 6.0f},
        {1, 1.0f, Kind::Impulse, inward * 2.5f},  {1, 5.0f, Kind::Impulse, inward * 3.1f},
        {4, 2.8f, Kind::Impulse, inward * 2.8f},  {0, 1.0f, Kind::Impulse, inward * 2.5f},
        {3, 5.99f, Kind::Impulse, inward * 3.1f}, {0, 6.0f, Kind::Release, Vec3(0.0f)},
        {5, 30.0f, Kind::Release, Vec3(0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.tTN << " at speed " << c.speed);
        // Moving across the mouth, not toward the centre: only the redirect turns it.
        const game::PocketPull pull = game::PocketPullFor(c.tTN, volume, ball, Vec3{0.0f, 0.0f, c.speed});
        EXPECT_EQ(pull.kind, c.kind);
        support::ExpectNear(pull.value, c.value, 1e-5f);
    }
}

TEST(PocketPullTest, ABallAtTheCentreIsNotPushedAnyWay) {
    const game::PocketPull pull =
        game::PocketPullFor(2, {1.0f, 12.0f, 1.0f}, {1.0f, 13.95f, 1.0f}, Vec3(0.0f));
    EXPECT_EQ(pull.kind, Kind::Impulse);
    EXPECT_EQ(pull.value, Vec3(0.0f));
}

}  // namespace
