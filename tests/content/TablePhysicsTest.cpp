// The table under real Bullet, stepped by the headless frame loop: balls fall into every pocket's
// volumes in turn, bounce off the cushions, ride past a middle pocket untouched and lie on the bed,
// free of the game's own slowing of balls.
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/physics/BallScript.h"
#include "tests/content/TableSceneFixture.h"

namespace content_test {
namespace {

using engine::Vec3;

// Hears what the ball meets and, as the game's pocket pull does first, lets the ball drop once it
// reaches a pull volume.
class BallProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        volumes.push_back(&other.gameObject());
        if (other.name().starts_with("Capsule")) {
            auto& body = *gameObject().GetComponent<engine::RigidBody>();
            body.SetConstraints(body.constraints() & ~engine::kFreezePositionY);
        }
    }
    void OnCollisionEnter(const engine::Collision& collision) override {
        if (!contactTag.empty()) return;
        contactTag = collision.collider->tag();
        speedBefore = glm::length(gameObject().GetComponent<engine::RigidBody>()->velocity());
    }

    bool Entered(const engine::GameObject& volume) const {
        return std::find(volumes.begin(), volumes.end(), &volume) != volumes.end();
    }

    std::vector<engine::GameObject*> volumes;
    std::string contactTag;
    float speedBefore = 0.0f;
};

// A fresh table for each shot.
struct TableWithOneBall : LoadedTable {
    // Ball 1 alone on the table, at `position` rolling with `velocity`.
    BallProbe& RollBall(const Vec3& position, const Vec3& velocity) {
        for (int n = 2; n <= 21; ++n) Find("BallsParent/pool/" + std::to_string(n)).SetActive(false);
        Find("cueBall").SetActive(false);
        engine::GameObject& ball = Find("BallsParent/pool/1");
        ball.transform().SetPosition(position);
        body = ball.GetComponent<engine::RigidBody>();
        body->SetVelocity(velocity);
        // What is measured here is the table's surfaces; the game's own slowing of balls is not.
        ball.GetComponent<game::BallScript>()->SetEnabled(false);
        return ball.AddComponent<BallProbe>();
    }

    template <typename Done>
    void RunUntil(Done done, int maxFrames = 300) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) loop.RunFrames(1);
    }

    engine::RigidBody* body = nullptr;
};

TEST(TablePhysicsTest, ABallRolledIntoEachPocketFallsIntoItsTrigger) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("pocket " + std::to_string(i));
        TableWithOneBall fresh;
        ASSERT_TRUE(fresh.loaded);
        const std::string pocket = "LevelParent/Table/Pockets/pocket" + std::to_string(i) + "/";
        const Vec3 aim = fresh.PositionOf("holePoses/holePos" + std::to_string(i));
        Vec3 inward = aim - fresh.PositionOf(pocket + "cup");
        inward.y = 0.0f;
        inward = glm::normalize(inward);
        BallProbe& probe = fresh.RollBall(aim + inward * 5.0f, -inward * 5.0f);
        engine::GameObject& trigger = fresh.Find(pocket + "holesTrigger");
        fresh.RunUntil([&] { return probe.Entered(trigger); });

        EXPECT_TRUE(probe.Entered(fresh.Find(pocket + "Capsule" + std::to_string(i))));
        EXPECT_TRUE(probe.Entered(fresh.Find(pocket + "holesSoundTrigger")));
        EXPECT_TRUE(probe.Entered(trigger));
        EXPECT_LT(fresh.PositionOf("BallsParent/pool/1").y, 13.0f) << "the ball is down in the cup";
    }
}

TEST(TablePhysicsTest, ABallDrivenAtACushionBouncesBack) {
    const struct {
        const char* cushion;
        Vec3 start;
        Vec3 velocity;
    } cases[] = {
        {"+x side", {5.0f, 13.95f, -8.0f}, {10.0f, 0.0f, 0.0f}},
        {"-x side", {-5.0f, 13.95f, 8.0f}, {-10.0f, 0.0f, 0.0f}},
        {"top", {8.0f, 13.95f, 20.0f}, {0.0f, 0.0f, 10.0f}},
        {"baulk", {-8.0f, 13.95f, -20.0f}, {0.0f, 0.0f, -10.0f}},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.cushion);
        TableWithOneBall fresh;
        ASSERT_TRUE(fresh.loaded);
        BallProbe& probe = fresh.RollBall(shot.start, shot.velocity);
        fresh.RunUntil([&] { return glm::dot(fresh.body->velocity(), shot.velocity) < 0.0f; });

        EXPECT_EQ(probe.contactTag, "colSideTag");
        const Vec3 after = fresh.body->velocity();
        const float back = -glm::dot(after, glm::normalize(shot.velocity)) / glm::length(shot.velocity);
        // A cushion gives back three quarters or so, square on.
        EXPECT_GT(back, 0.7f);
        EXPECT_LT(back, 0.86f);
        EXPECT_NEAR(glm::length(after - glm::dot(after, glm::normalize(shot.velocity)) *
                                            glm::normalize(shot.velocity)),
                    0.0f, 0.2f)
            << "the ball comes straight back";
        EXPECT_NEAR(fresh.PositionOf("BallsParent/pool/1").y, 13.95f, 0.001f);
    }
}

TEST(TablePhysicsTest, ABallRunningAlongTheCushionPassesAMiddlePocket) {
    TableWithOneBall table;
    ASSERT_TRUE(table.loaded);
    BallProbe& probe = table.RollBall({-15.85f, 13.95f, -8.0f}, {0.0f, 0.0f, 6.0f});
    table.RunUntil([&] { return table.PositionOf("BallsParent/pool/1").z > 8.0f; }, 240);
    EXPECT_GT(table.PositionOf("BallsParent/pool/1").z, 8.0f);
    EXPECT_TRUE(probe.volumes.empty()) << "entered " << probe.volumes.front()->Path();
}

// A ball free to fall, away from the pockets, lies on the cloth.
TEST(TablePhysicsTest, TheBedCarriesABallLetFree) {
    TableWithOneBall table;
    ASSERT_TRUE(table.loaded);
    table.RollBall({6.0f, 13.95f, -6.0f}, {1.0f, 0.0f, 0.5f});
    table.body->SetConstraints(table.body->constraints() & ~engine::kFreezePositionY);
    table.loop.RunFrames(90);
    EXPECT_NEAR(table.PositionOf("BallsParent/pool/1").y, 13.95f, 0.02f);
}

}  // namespace
}  // namespace content_test
