// The casts the game makes over the table, against the table's own masks: the aiming guide's sweep,
// the paths to the pockets and the ray that finds where the put-away cue rests.
#include <string>

#include "content/table/TableLayers.h"
#include "tests/content/TableSceneFixture.h"

namespace content_test {
namespace {

using engine::Vec3;

class TableCastsTest : public TableSceneTest {
protected:
    std::optional<engine::RaycastHit> Sweep(const Vec3& from, const Vec3& to, float radius,
                                            engine::LayerMask mask) {
        return loop.engine.physics.SphereCast(from, radius, glm::normalize(to - from),
                                              glm::distance(from, to), mask);
    }

    const content::TableLayerMasks masks = content::TableMasks();
};

// The guide's sweep from the cue ball runs over the cloth and stops at a ball or a cushion face.
TEST_F(TableCastsTest, TheGuidesSweepMeetsBallsAndCushionsOnly) {
    ASSERT_TRUE(loaded);
    const Vec3 cueBall = PositionOf("cueBall");
    const auto cushion = Sweep(cueBall, cueBall + Vec3{0.0f, 0.0f, 100.0f}, 0.5f, masks.ballLine);
    ASSERT_TRUE(cushion);
    EXPECT_EQ(cushion->collider->tag(), "colSideTag");
    EXPECT_NEAR(cushion->distance, 33.35f - 0.5f - cueBall.z, 0.15f) << "stops at the top cushion's nose";

    const Vec3 pink = PositionOf("BallsParent/pool/20");
    const auto ball = Sweep(cueBall, pink, 0.5f, masks.ballLine);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->collider->tag(), "ballTag");
    EXPECT_NEAR(ball->distance, glm::distance(cueBall, pink) - 1.0f, 0.01f);
}

// From the centre spot a ball has a clear run to every pocket's aim point.
TEST_F(TableCastsTest, EveryPocketAimPointIsReachableFromTheCentre) {
    ASSERT_TRUE(loaded);
    for (int n = 1; n <= 21; ++n) Find("BallsParent/pool/" + std::to_string(n)).SetActive(false);
    for (int i = 0; i < 6; ++i) {
        const std::string aim = "holePoses/holePos" + std::to_string(i);
        EXPECT_NEAR(PositionOf(aim).y, kBallY, 0.001f) << aim;
        EXPECT_FALSE(Sweep({0.0f, kBallY, 0.0f}, PositionOf(aim), 0.48f, masks.tableSide)) << aim;
    }
}

// The ray the put-away cue takes meets the table's outside and nothing else; balls roll through it.
TEST_F(TableCastsTest, TheBoundingBoxStopsRaysFromOutsideAndNothingElse) {
    ASSERT_TRUE(loaded);
    const Vec3 behind{3.7f, kBallY, -120.0f};
    const auto hit = loop.engine.physics.Raycast(behind, {0.0f, 0.0f, 1.0f}, 100.0f, masks.boundingBox);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "boundingBox");
    EXPECT_NEAR(hit->point.z, -(33.35f + 1.0f + 2.6f), 0.01f) << "the frame's outer face";

    const int box = Find("LevelParent/Table/boundingBox").layer;
    for (std::string_view layer : {content::kBallsLayer, content::kCueBallLayer})
        EXPECT_TRUE(loop.engine.physics.GetIgnoreLayerCollision(box, engine::Layers::NameToLayer(layer)))
            << layer;
}

}  // namespace
}  // namespace content_test
