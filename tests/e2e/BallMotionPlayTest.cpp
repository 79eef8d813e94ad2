// The balls' own motion in the real game: the damping schedule step by step, a held ball left
// alone, the pockets' pull, a ball potted straight into each pocket, and a table that holds every
// ball at full power.
#include <array>
#include <string>

#include "engine/physics/Collision.h"
#include "game/physics/BallScript.h"
#include "game/physics/EachHolesForce.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/VectorExpect.h"

namespace {

using e2e::kCueBall;
using e2e::OnCloth;
using e2e::TableInPlay;
using engine::Vec3;

// Each case calls FixedUpdate by hand, on the ball's script and then on main, so a single damping
// step is measured with no movement or collision mixed in.
TEST(BallMotionPlayTest, EachPhysicsStepDampsABallAndTheCueBallsLaunchSpeedByTheSchedule) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    // Each row gives the speed before the step, the speed after it and the factor used: 4.0 x 0.99
    // = 3.96 and 50 x 0.993 = 49.65. In the third row 0.104 x 0.96 is 0.09984, yet 0 is expected,
    // because a ball this slow is put fully to rest.
    const struct {
        float speed;
        float after;
        float factor;
    } cases[] = {{4.0f, 3.96f, 0.99f}, {2.0f, 1.92f, 0.96f}, {0.104f, 0.0f, 0.96f}, {50.0f, 49.65f, 0.993f}};
    // An oblique heading shows that damping shortens the velocity without turning it, since x and
    // z must shrink by the same factor.
    const Vec3 heading = glm::normalize(Vec3{1.0f, 0.0f, 2.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        table.Roll(1, OnCloth(0.0f, -5.0f), heading * c.speed);
        table.Ball(1).GetComponent<game::BallScript>()->FixedUpdate();
        support::ExpectNear(table.Velocity(1), heading * c.after, 1e-4f);

        // The cue ball is damped by main's own FixedUpdate, not through a BallScript call, so the
        // same schedule is checked on a second path.
        table.Roll(kCueBall, OnCloth(5.0f, -5.0f), heading * c.speed);
        table.main().velocityOnHit = 60.0f;
        table.main().FixedUpdate();
        support::ExpectNear(table.Velocity(kCueBall), heading * c.after, 1e-4f);
        // The launch speed follows the cue ball's schedule, but is not put at rest with it.
        EXPECT_NEAR(table.main().velocityOnHit, 60.0f * c.factor, 1e-4f);
    }
}

// Both ways of disturbing a held ball are tried: one direct script step, which must leave its
// velocity alone, and then real frames, which must leave its position alone.
TEST(BallMotionPlayTest, AHeldBallIsNeitherDampedNorPushedDown) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    engine::RigidBody& body = table.Body(1);
    body.SetKinematic(true);
    // Lifting the height lock leaves the ball free to sink, so the kinematic state alone has to
    // keep a downward push from showing.
    body.SetConstraints(body.constraints() & ~engine::kFreezePositionY);
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    table.Ball(1).GetComponent<game::BallScript>()->FixedUpdate();
    EXPECT_EQ(body.velocity(), Vec3(3.0f, 0.0f, 0.0f));
    const Vec3 before = table.game.BallPosition(1);
    table.game.RunFrames(30);
    EXPECT_EQ(table.game.BallPosition(1), before) << "no force moved it";
}

// Every row gets a new table and a single trigger call, so neither an earlier pull nor a changed
// constraint carries over into the next case.
TEST(BallMotionPlayTest, APocketsMouthDrawsASlowBallInAndLetsAFastOneGoOrTurnsItAtTheMiddlePockets) {
    const struct {
        int pocket;
        float speed;
        // The velocity change, toward the volume's centre at ball height; or, when redirected,
        // the new velocity's length there.
        float pull;
        // When true the old heading is dropped: pocket 1 at 7.0 expects a velocity of length 7.0
        // straight at the centre. When false the pull is added to what the ball had: at 1.0 it
        // keeps its 1.0 along the mouth and gains 2.5 toward the centre.
        bool redirected;
    } cases[] = {
        {1, 7.0f, 7.0f, true}, {1, 1.0f, 2.5f, false}, {1, 5.0f, 3.1f, false},
        {4, 9.0f, 9.0f, true}, {0, 6.0f, 0.0f, false}, {3, 2.8f, 2.8f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pocket " << c.pocket << " at " << c.speed);
        TableInPlay table;
        ASSERT_TRUE(table.started);
        const std::string name = "Capsule" + std::to_string(c.pocket);
        auto& pull =
            *table.game.Find("LevelParent/Table/Pockets/pocket" + std::to_string(c.pocket) + "/" + name)
                 .GetComponent<game::EachHolesForce>();
        EXPECT_EQ(pull.tTN, c.pocket);
        // At the mouth, running along it rather than into the pocket.
        const Vec3 at = table.PocketPoint(c.pocket);
        // The cross product with up gives a level direction at right angles to the pocket's axis,
        // so any speed gained toward the pocket must come from the pull and not from the roll.
        const Vec3 along = glm::cross(table.PocketAxis(c.pocket), engine::kUp);
        table.Roll(7, at, along * c.speed);
        // The trigger is called directly and no frame runs before the velocity is read, so damping
        // and contacts cannot blur the expected sum.
        pull.OnTriggerEnter(table.ColliderOf(7));

        // The volume's own height is replaced by the ball's, otherwise the expected direction
        // would tilt up or down with the placing of the volume.
        Vec3 toCentre = Vec3{pull.thisPosition.x, e2e::kBallY, pull.thisPosition.z} - at;
        toCentre = glm::normalize(toCentre);
        const Vec3 expected = c.redirected ? toCentre * c.pull : along * c.speed + toCentre * c.pull;
        support::ExpectNear(table.Velocity(7), expected, 1e-3f);
        // This holds for every row, including pocket 0 at 6.0 where the pull is zero: a ball that
        // is not drawn in must still be able to fall once it is over the hole.
        EXPECT_EQ(table.Body(7).constraints() & engine::kFreezePositionY, 0u) << "let drop";
        EXPECT_EQ(pull.targetRB, &table.Body(7));
    }
}

// Three shots at six pockets make 18 separate tables, so each count of potted balls starts afresh.
TEST(BallMotionPlayTest, ABallRolledStraightIntoEachPocketDropsAndIsPottedOnce) {
    // A slow ball from close by, faster ones from farther out.
    const struct {
        float speed;
        float from;
    } shots[] = {{3.0f, 2.0f}, {12.0f, 6.0f}, {40.0f, 6.0f}};
    for (const auto [speed, from] : shots) {
        for (int pocket = 0; pocket < 6; ++pocket) {
            SCOPED_TRACE(testing::Message() << "pocket " << pocket << " at " << speed);
            TableInPlay table;
            ASSERT_TRUE(table.started);
            table.game.ClearTableBut({});
            // The cue ball is parked near one end so that the table still has one, away from ball
            // 16's run.
            table.game.PlaceBall(kCueBall, {0.0f, -30.0f});
            const Vec3 in = table.PocketAxis(pocket);
            // The start lies the given distance back along the pocket's axis and the velocity
            // points along that same axis, so the ball meets the mouth square on.
            table.Roll(16, table.PocketPoint(pocket) - in * from, in * speed);
            table.game.RunUntil([&] { return !table.game.BallOnTable(16); }, 300, "the pot");
            EXPECT_EQ(table.main().ballsPottedCount, 1);
            ASSERT_TRUE(table.game.RunUntilRest());
            // The count is read again after everything has settled, because a second trigger on
            // the way down would only then show up as 2.
            EXPECT_EQ(table.main().ballsPottedCount, 1);
            EXPECT_FALSE(table.game.BallOnTable(16));
            // Entering a pocket's mouth releases the height lock, so it has to be set again after
            // the pot or a ball put back later could leave the cloth's level.
            EXPECT_NE(table.Body(16).constraints() & engine::kFreezePositionY, 0u)
                << "ready to be put back on the cloth";
        }
    }
}

// Where a ball may be: on the cloth within the cushions (pressed into one by a hair), rattling in a
// pocket's jaws or down its cup, never beyond a cushion, out through a jaw or under the bed. A ball
// may hop a little where a pocket throws it back.
bool Held(const TableInPlay& table, int number, bool atRest) {
    const Vec3 at = table.game.BallPosition(number);
    // The 0.1 allowance covers a centre pushed slightly past its usual limit while the ball is
    // pressed into a cushion.
    const bool withinCushions =
        std::abs(at.x) <= e2e::kCentreHalfWidth + 0.1f && std::abs(at.z) <= e2e::kCentreHalfLength + 0.1f;
    // A moving ball may be up to 1.0 above its normal height, a resting one only 0.01, so a ball
    // that comes to rest on top of something is reported.
    const float highest = atRest ? e2e::kBallY + 0.01f : e2e::kBallY + 1.0f;
    if (withinCushions && at.y > e2e::kBallY - 0.05f && at.y < highest) return true;
    for (int pocket = 0; pocket < 6; ++pocket) {
        const Vec3 cup = table.game.Find("LevelParent/Table/Pockets/pocket" + std::to_string(pocket))
                             .transform()
                             .position();
        // Distance is measured on the level only, because depth in the cup has its own limits
        // below. A ball that fails the cloth test, for instance by being too low, can still pass
        // here.
        const float across = glm::length(Vec3{at.x - cup.x, 0.0f, at.z - cup.z});
        // The cup is about a ball and a half across and 2.5 deep under the bed.
        if (across < 2.0f && at.y > e2e::kBallY - 3.5f && at.y < highest) return true;
    }
    return false;
}

// A ball whose object is inactive is out of play and passes. A failure is added without stopping
// the test, so the other balls and later frames are still reported.
void ExpectHeld(const TableInPlay& table, int number, bool atRest) {
    if (!table.Ball(number).activeInHierarchy() || Held(table, number, atRest)) return;
    const Vec3 at = table.game.BallPosition(number);
    ADD_FAILURE() << "ball " << number << " at (" << at.x << ", " << at.y << ", " << at.z << ") after "
                  << table.game.GameSeconds() << " s" << (atRest ? ", at rest" : "");
}

// The positions are checked inside the wait's own condition, so a ball that leaves the table and
// comes back before the end is still caught. Once all stand, the stricter resting height applies.
void ExpectEveryBallHeldUntilRest(TableInPlay& table) {
    const bool rested = table.game.RunUntil(
        [&] {
            // Numbers 0 to 21 are the cue ball and the 21 object balls. The check comes before the
            // standing flag is returned, so the last polled frame is covered too.
            for (int number = 0; number <= 21; ++number) ExpectHeld(table, number, false);
            return table.main().bBallIsStanding;
        },
        90 * support::GameHarness::kFramesPerSecond, "every ball to stand");
    EXPECT_TRUE(rested);
    for (int number = 0; number <= 21; ++number) ExpectHeld(table, number, true);
}

// Six pockets with three aims each and six cushion points give 24 targets, and three starting
// points make 72 shots. They share one table, and each Roll sets the cue ball up again wherever
// the last shot left it.
TEST(BallMotionPlayTest, AFullPowerCueBallAtEveryCushionJawAndPocketStaysOnTheTable) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({});
    std::vector<Vec3> targets;
    for (int pocket = 0; pocket < 6; ++pocket) {
        const Vec3 mouth = table.PocketPoint(pocket);
        const Vec3 side = glm::cross(table.PocketAxis(pocket), engine::kUp);
        // Straight in, and at each jaw's nose.
        for (const float offset : {0.0f, -1.1f, 1.1f}) targets.push_back(mouth + side * offset);
    }
    for (const Vec3 cushion : {OnCloth(16.42f, -16.0f), OnCloth(16.42f, 16.0f), OnCloth(-16.42f, -16.0f),
                               OnCloth(-16.42f, 16.0f), OnCloth(0.0f, 33.35f), OnCloth(0.0f, -33.35f)})
        targets.push_back(cushion);
    for (const Vec3 from : {OnCloth(0.0f, 0.0f), OnCloth(-9.0f, -22.0f), OnCloth(12.0f, 25.0f)}) {
        for (const Vec3& target : targets) {
            SCOPED_TRACE(testing::Message() << "from (" << from.x << ", " << from.z << ") at (" << target.x
                                            << ", " << target.z << ")");
            // Normalising first gives each shot the same speed of 100 however far away its target
            // is.
            table.Roll(kCueBall, from, glm::normalize(target - from) * 100.0f);
            ExpectEveryBallHeldUntilRest(table);
        }
    }
}

TEST(BallMotionPlayTest, AFullPowerBreakFromAnywhereInTheDKeepsEveryBallOnTheTableOrInAPocket) {
    const struct {
        float x, z;
        float aimOffset;
    } breaks[] = {
        {3.7f, -20.108f, 0.0f}, {3.7f, -20.108f, 0.45f}, {-2.8f, -21.5f, -0.45f},
        {1.5f, -24.0f, 0.2f},   {-4.6f, -23.0f, 0.0f},   {4.9f, -22.5f, -0.3f},
    };
    for (const auto& shot : breaks) {
        SCOPED_TRACE(testing::Message() << "from (" << shot.x << ", " << shot.z << ") aimed "
                                        << shot.aimOffset << " off the apex");
        TableInPlay table;
        ASSERT_TRUE(table.started);
        const Vec3 from = OnCloth(shot.x, shot.z);
        // Ball 1 is the apex of the rack. The offset moves the aim sideways, so the cue ball also
        // strikes it off centre and the pack opens unevenly.
        const Vec3 apex = table.game.BallPosition(1) + Vec3{shot.aimOffset, 0.0f, 0.0f};
        table.Roll(kCueBall, from, glm::normalize(apex - from) * 100.0f);
        ExpectEveryBallHeldUntilRest(table);
        int onTable = 0;
        for (int number = 1; number <= 21; ++number) onTable += table.game.BallOnTable(number) ? 1 : 0;
        // Each object ball must be either on the table or counted as potted: with 2 potted, 19
        // must remain. The loop starts at 1 to leave the cue ball out of the sum.
        EXPECT_EQ(onTable + table.main().ballsPottedCount, 21);
    }
}

// Balls drawn between two steps are for the eye only: a break played while they are plays out to the
// bit as one played without.
TEST(BallMotionPlayTest, BallsDrawnBetweenStepsPlayABreakExactlyAsBallsDrawnAtTheSteps) {
    // Index 0 holds the run drawn at the steps and index 1 the run drawn between them. The drawing
    // switch is the only thing that differs.
    std::array<support::GameHarness::TablePosition, 2> after;
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "drawn between steps" : "drawn at the steps");
        TableInPlay table;
        ASSERT_TRUE(table.started);
        table.game.app.drawBodiesBetweenSteps = between;
        const Vec3 from = OnCloth(3.7f, -20.108f);
        table.Roll(kCueBall, from, glm::normalize(table.game.BallPosition(1) - from) * 100.0f);
        ASSERT_TRUE(table.game.RunUntilRest());
        after[between ? 1 : 0] = table.game.SaveTable();
    }
    for (std::size_t number = 0; number < after[0].balls.size(); ++number) {
        // Presence is asserted first, so a ball potted in just one run stops the test here before
        // an empty position is read. The positions are then compared exactly, with no tolerance.
        ASSERT_EQ(after[0].balls[number].has_value(), after[1].balls[number].has_value()) << number;
        if (after[0].balls[number]) {
            EXPECT_EQ(*after[0].balls[number], *after[1].balls[number]) << number;
        }
    }
}

TEST(BallMotionPlayTest, TheRackedBallsTouchWithoutPushingEachOtherApart) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    const support::GameHarness::TablePosition racked = table.game.SaveTable();
    // Clearing the flag makes the game work out for itself that the balls are at rest. Left set,
    // the check after the 60 frames could pass without that happening.
    table.main().bBallIsStanding = false;
    table.game.RunFrames(60);
    EXPECT_TRUE(table.main().bBallIsStanding);
    for (int number = 0; number <= 21; ++number) {
        ASSERT_TRUE(racked.balls[number]);
        EXPECT_EQ(table.game.BallPosition(number), *racked.balls[number]) << "ball " << number;
    }
}

}  // namespace
