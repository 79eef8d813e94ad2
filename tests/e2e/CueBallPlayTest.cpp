// The cue ball in the real game: the first contact played as the guide showed it, the first
// cushion corrected only where the guide showed it, the first touch recorded when nothing was
// armed, a pocketed cue ball put out of play, contacts after the frame has ended, the side spin's
// decay and the lift of its look.
#include <cmath>
#include <vector>

#include "tests/e2e/TableInPlay.h"
#include "tests/support/VectorExpect.h"

namespace {

using e2e::kCueBall;
using e2e::OnCloth;
using e2e::TableInPlay;
using engine::Vec3;

constexpr Vec3 kUpTable{0.0f, 0.0f, 1.0f};

// The strike's record of a full-ball shot from `from` at the object ball `number` standing at `at`,
// as the strike leaves it for a ball the guide showed first.
void ArmFullBall(TableInPlay& table, int number, const Vec3& from, const Vec3& at, float speed) {
    game::MainScript& main = table.main();
    const Vec3 line = glm::normalize(at - from);
    main.cueBallPosOnHit = from;
    main.aimColRingPosOnHit = at - line;
    main.cueBallReboundVector = line;
    main.lastTargetVector = line;
    main.cueBallHitVector = line;
    main.angleOnHit = 0.0f;
    main.cueBallToAimColRingDistanceOnHit = glm::distance(from, main.aimColRingPosOnHit);
    main.velocityOnHit = speed;
    main.firstTargetBallToHit = &table.Ball(number);
    main.checkFixedUpdateBallTouch = true;
    main.aimPredictedCushionOnHit = false;
    main.collidedWithSide = main.firstBallTouched = main.spinApply = false;
    table.Roll(kCueBall, from, line * speed);
}

TEST(CueBallPlayTest, AFullBallContactSendsTheObjectBallOnAtTheLaunchSpeedAndTheCueBallOnAtElevenPercent) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({19});
    table.game.PlaceBall(19, {0.0f, 0.0f});
    ArmFullBall(table, 19, OnCloth(0.0f, -12.0f), OnCloth(0.0f, 0.0f), 60.0f);
    game::MainScript& main = table.main();
    float speedAtContact = 0.0f;
    table.game.RunUntil(
        [&] {
            speedAtContact = main.velocityOnHit;
            return main.firstBallTouched;
        },
        120, "the first contact");
    // Within the step's damping of both balls since.
    support::ExpectNear(table.Velocity(19), kUpTable * speedAtContact, 0.02f * speedAtContact);
    support::ExpectNear(table.Velocity(kCueBall), kUpTable * 0.11f * speedAtContact, 0.02f * speedAtContact);
    EXPECT_FALSE(main.checkFixedUpdateBallTouch);
    EXPECT_TRUE(main.collidedWithSide);
    EXPECT_TRUE(main.spinApply);
    EXPECT_EQ(main.snookerFirstTouchedBallNum, 5) << "the blue was touched first";
    EXPECT_GT(table.game.BallPosition(19).z, table.game.BallPosition(kCueBall).z + 0.9f) << "they part";
}

TEST(CueBallPlayTest, WithNoContactArmedTheFirstBallTouchedIsRecordedWhateverCameBefore) {
    const struct {
        const char* what;
        bool cushionFirst;
        bool armedBallGone;
    } cases[] = {
        {"straight onto the ball", false, false},
        {"after a cushion that was not corrected", true, false},
        {"the armed ball knocked off the table before the cue ball got there", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableInPlay table;
        ASSERT_TRUE(table.started);
        table.game.ClearTableBut({20});
        table.game.PlaceBall(20, {0.0f, 5.0f});
        game::MainScript& main = table.main();
        main.checkFixedUpdateBallTouch = c.armedBallGone;
        main.firstTargetBallToHit = &table.Ball(3);
        main.cueBallToAimColRingDistanceOnHit = 100.0f;
        main.collidedWithSide = c.cushionFirst;
        table.Roll(kCueBall, OnCloth(0.0f, -5.0f), kUpTable * 20.0f);
        table.game.RunUntil([&] { return main.firstBallTouched; }, 120, "the first touch");
        EXPECT_EQ(main.snookerFirstTouchedBallNum, 6) << "the pink";
        EXPECT_FALSE(main.checkFixedUpdateBallTouch);
    }
}

// The cue ball's path, frame by frame, until it stands.
std::vector<Vec3> PathUntilRest(TableInPlay& table) {
    std::vector<Vec3> path{table.game.BallPosition(kCueBall)};
    table.game.RunUntil(
        [&] {
            path.push_back(table.game.BallPosition(kCueBall));
            return table.main().bBallIsStanding;
        },
        1200, "the cue ball to stand");
    return path;
}

TEST(CueBallPlayTest, OnlyTheCushionTheGuideShowedStruckWhereItShowedItIsCorrectedOntoTheGuidesRebound) {
    // Into the +x cushion at 45 degrees, first contact with the cushion at x = 15.92, well away from
    // the pockets.
    const Vec3 from = OnCloth(5.92f, -20.0f);
    const Vec3 contact = OnCloth(15.92f, -10.0f);
    const Vec3 heading = glm::normalize(contact - from);
    // A rebound the physics would not give, so that a correction shows.
    const Vec3 guided = glm::normalize(Vec3{-1.0f, 0.0f, 0.2f});
    const struct {
        const char* what;
        bool predictedCushion;
        Vec3 predictedPoint;
        bool corrected;
    } cases[] = {
        {"the guide showed this cushion here", true, contact, true},
        {"the guide showed a ball", false, contact, false},
        {"the guide showed a cushion elsewhere", true, OnCloth(-15.92f, 20.0f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableInPlay table;
        ASSERT_TRUE(table.started);
        table.game.ClearTableBut({});
        game::MainScript& main = table.main();
        main.aimPredictedCushionOnHit = c.predictedCushion;
        main.aimColRingPosOnHit = c.predictedPoint;
        main.cueBallReboundVector = guided;
        table.Roll(kCueBall, from, heading * 30.0f);
        table.game.RunUntil([&] { return table.Velocity(kCueBall).x < 0.0f; }, 120, "the rebound");
        const Vec3 away = glm::normalize(table.Velocity(kCueBall));
        EXPECT_EQ(main.collidedWithSide, c.corrected);
        if (c.corrected) {
            support::ExpectNear(away, guided, 0.02f);
        } else {
            EXPECT_GT(away.z, 0.5f) << "the cushion's own rebound";
        }
    }
}

TEST(CueBallPlayTest, ACueBallLyingAgainstACushionIsNeverTeleported) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({});
    game::MainScript& main = table.main();
    // The guide showed the top cushion, far away; the cue ball rolls off along the one it lies on,
    // pressing into it.
    main.aimPredictedCushionOnHit = true;
    main.aimColRingPosOnHit = OnCloth(0.0f, 32.85f);
    main.cueBallReboundVector = {0.0f, 0.0f, -1.0f};
    constexpr float kSpeed = 6.0f;
    table.Roll(kCueBall, OnCloth(-e2e::kCentreHalfWidth, -5.0f),
               glm::normalize(Vec3{-0.05f, 0.0f, -1.0f}) * kSpeed);
    const std::vector<Vec3> path = PathUntilRest(table);
    for (std::size_t i = 1; i < path.size(); ++i)
        ASSERT_LT(glm::distance(path[i], path[i - 1]), kSpeed / 60.0f + 0.02f) << "a jump at frame " << i;
    EXPECT_LT(path.back().z, -10.0f) << "it rolled on";
}

TEST(CueBallPlayTest, APocketedCueBallDisarmsTheContactAndTheSpinAndCollidesWithNothingUntilPutBack) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({1});
    table.game.PlaceBall(1, {0.0f, 20.0f});
    game::MainScript& main = table.main();
    ArmFullBall(table, 1, OnCloth(0.0f, -5.0f), OnCloth(0.0f, 20.0f), 10.0f);
    // Still to come when the cue ball drops.
    main.cueBallToAimColRingDistanceOnHit = 1000.0f;
    main.spinApply = true;
    main.spinValues = {0.0f, 0.8f};
    // Follow along the way it goes, so that the spin does not push it off its line.
    main.cueBallHitVector = table.PocketAxis(0);
    main.spinRotationY = 4.0f;
    // Another ball still rolling keeps the shot from being settled the moment the cue ball drops.
    table.Roll(1, OnCloth(0.0f, 20.0f), {4.0f, 0.0f, 0.0f});
    const Vec3 in = table.PocketAxis(0);
    table.Roll(kCueBall, table.PocketPoint(0) - in * 2.0f, in * 6.0f);
    table.game.RunUntil([&] { return main.cueBallPotted; }, 300, "the cue ball to drop");
    EXPECT_FALSE(main.checkFixedUpdateBallTouch);
    EXPECT_FALSE(main.spinApply);
    EXPECT_EQ(main.spinRotationY, 0.0f);
    EXPECT_FALSE(main.firstBallTouched);
    table.game.RunFrames(1);
    EXPECT_FALSE(table.ColliderOf(kCueBall).isActiveAndEnabled());
    ASSERT_TRUE(table.game.RunUntilRest());
    // Put back in the D by the settlement, in hand, and in play again once placed.
    if (main.bBallInHand) main.OnClickPlaceBallOkBtn();
    table.game.RunFrames(2);
    EXPECT_TRUE(table.ColliderOf(kCueBall).isActiveAndEnabled());
    EXPECT_NEAR(table.game.BallPosition(kCueBall).y, e2e::kBallY, 1e-3f);
}

TEST(CueBallPlayTest, ContactsAndPotsOnceTheFrameIsOverChangeNothing) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({2, 16});
    table.game.PlaceBall(2, {0.0f, 5.0f});
    game::MainScript& main = table.main();
    main.bGameComplete = true;
    table.Roll(kCueBall, OnCloth(0.0f, -5.0f), kUpTable * 20.0f);
    const Vec3 in = table.PocketAxis(2);
    table.Roll(16, table.PocketPoint(2) - in * 3.0f, in * 8.0f);
    table.game.RunFrames(120);
    EXPECT_FALSE(main.firstBallTouched);
    EXPECT_EQ(main.snookerFirstTouchedBallNum, 0);
    EXPECT_EQ(main.ballsPottedCount, 0);
    EXPECT_TRUE(table.game.BallOnTable(16)) << "left where it lies";
}

TEST(CueBallPlayTest, SideSpinDiesOutWithoutEverCrossingZeroAndTurnsTheLookMeanwhile) {
    for (const float start : {10.0f, -10.0f, 0.05f}) {
        SCOPED_TRACE(start);
        TableInPlay table;
        ASSERT_TRUE(table.started);
        game::MainScript& main = table.main();
        const engine::Quat before = main.cueBallMeshParentTrans->rotation();
        main.spinRotationY = start;
        table.game.RunUntil(
            [&] {
                EXPECT_GE(main.spinRotationY * start, 0.0f);
                return main.spinRotationY == 0.0f;
            },
            3 * support::GameHarness::kFramesPerSecond, "the side spin to die out");
        EXPECT_NE(main.cueBallMeshParentTrans->rotation(), before);
    }
}

TEST(CueBallPlayTest, TheLookRisesWhileHeldAndItsHolderGlidesBackOntoTheBall) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    game::MainScript& main = table.main();
    // Held in hand, the aim's update, which lowers the look, does not run.
    main.bBallInHand = true;
    main.cueBallVerticalAnimTarget = game::MainScript::CUEBALL_VERTICAL_ANIM_TOP_VAL;
    main.cueBallParentTrans->localPosition = {1.5f, 0.0f, -1.0f};
    table.game.RunFrames(90);
    EXPECT_NEAR(main.cueBallMeshParentTrans->localPosition.y, 1.0f, 1e-3f);
    support::ExpectNear(main.cueBallParentTrans->localPosition, Vec3(0.0f), 1e-2f);
}

}  // namespace
