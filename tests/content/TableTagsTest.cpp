// The tags and layers the game's contacts, triggers and casts are matched on.
#include <string>

#include "content/table/TableLayers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/content/TableSceneFixture.h"

namespace content_test {
namespace {

// Layers are looked up by name, so the tests do not depend on which numbers the scene gives them.
int LayerNamed(std::string_view name) { return engine::Layers::NameToLayer(name); }

TEST_F(TableSceneTest, TheGamesLayersAreDefined) {
    // The fixture loads the scene in its constructor and keeps the outcome in loaded. Each test
    // stops here on failure, before Find goes looking for objects in a scene that did not load.
    ASSERT_TRUE(loaded);
    for (const char* name : {"cueBall", "ballsLayer", "cueLayer", "igTouchableLayer"})
        EXPECT_GE(LayerNamed(name), 8) << name;
}

TEST_F(TableSceneTest, CushionsJawsAndPocketsCarryTheirTagsAndLayers) {
    ASSERT_TRUE(loaded);
    const struct {
        const char* prefix;
        int count;
        const char* suffix;
        const char* tag;
        std::string_view layer;
    } parts[] = {
        {"LevelParent/Table/Cushions/cushion", 6, "", "colSideTag", content::kCushionsLayer},
        {"LevelParent/Table/Cushions/jaw", 12, "", "colSideEndTag", content::kCushionsLayer},
        {"LevelParent/Table/Pockets/pocket", 6, "/cup", "colHoleTag", content::kPocketsLayer},
    };
    for (const auto& part : parts) {
        for (int i = 0; i < part.count; ++i) {
            // Prefix, number and suffix make up the full path, such as
            // LevelParent/Table/Pockets/pocket3/cup.
            const std::string path = part.prefix + std::to_string(i) + part.suffix;
            engine::GameObject& object = Find(path);
            EXPECT_EQ(object.tag, part.tag) << path;
            EXPECT_EQ(object.layer, LayerNamed(part.layer)) << path;
            const auto* collider = object.GetComponent<engine::Collider>();
            ASSERT_NE(collider, nullptr) << path;
            // These are the surfaces balls strike, so they must be solid; a trigger would report
            // an overlap without turning the ball back.
            EXPECT_FALSE(collider->isTrigger()) << path;
        }
    }
}

TEST_F(TableSceneTest, EveryPocketHasItsThreeVolumes) {
    ASSERT_TRUE(loaded);
    for (int i = 0; i < 6; ++i) {
        const std::string pocket = "LevelParent/Table/Pockets/pocket" + std::to_string(i) + "/";
        // Two of the names are the same under each pocket, while the capsule carries its pocket's
        // number, as in Capsule3.
        for (const std::string& name :
             {std::string("holesTrigger"), std::string("holesSoundTrigger"), "Capsule" + std::to_string(i)}) {
            const auto* collider = Find(pocket + name).GetComponent<engine::Collider>();
            ASSERT_NE(collider, nullptr) << pocket + name;
            EXPECT_TRUE(collider->isTrigger()) << pocket + name;
            // The collider must answer to the volume's own name, since a listener is handed the
            // collider and may tell volumes apart by it, as the ball probe in the physics tests
            // does.
            EXPECT_EQ(collider->name(), name);
        }
        // From the mouth down: the pull at ball height, the sound just under the cloth, the pot deepest.
        const float pull = PositionOf(pocket + "Capsule" + std::to_string(i)).y;
        const float sound = PositionOf(pocket + "holesSoundTrigger").y;
        const float pot = PositionOf(pocket + "holesTrigger").y;
        EXPECT_NEAR(pull, 13.95f, 0.001f);
        // A ball's centre rests at 13.95 and its radius is 0.5, which puts the cloth at 13.45. The
        // sound volume's centre must be under that, and the pot's lower again, so a falling ball
        // meets them in this order.
        EXPECT_LT(sound, 13.45f);
        EXPECT_LT(pot, sound);
    }
}

TEST_F(TableSceneTest, ObjectBallsAndTheCueBallAreToldApart) {
    ASSERT_TRUE(loaded);
    for (int n = 1; n <= 21; ++n) {
        engine::GameObject& ball = Find("BallsParent/pool/" + std::to_string(n));
        EXPECT_EQ(ball.tag, "ballTag") << n;
        EXPECT_EQ(ball.layer, LayerNamed("ballsLayer")) << n;
        const auto* sphere = ball.GetComponent<engine::SphereCollider>();
        ASSERT_NE(sphere, nullptr) << n;
        EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
        // The collider's name is the ball's number as text, so ball 7 answers to "7".
        EXPECT_EQ(sphere->name(), std::to_string(n));
    }
    engine::GameObject& cueBall = Find("cueBall");
    // Just the difference is required: code matching on ballTag must not take the cue ball for an
    // object ball.
    EXPECT_NE(cueBall.tag, "ballTag");
    EXPECT_EQ(cueBall.layer, LayerNamed("cueBall"));
    // The cue ball and the last object ball stand in for the whole set here.
    for (engine::GameObject* ball : {&cueBall, &Find("BallsParent/pool/21")}) {
        const engine::RigidBodySettings& body = ball->GetComponent<engine::RigidBody>()->settings();
        // The comparison is exact, so an additional frozen axis fails as well. With height frozen
        // a ball cannot drop into a pocket until that flag is cleared.
        EXPECT_EQ(body.constraints, engine::kFreezePositionY | engine::kFreezeRotation) << ball->name();
        EXPECT_EQ(body.collisionDetection, engine::CollisionDetectionMode::ContinuousDynamic) << ball->name();
        EXPECT_NEAR(ball->GetComponent<engine::Collider>()->material().restitution, 0.95f, 0.03f);
    }
}

// The masks the scene sets for the controller's casts hold exactly the layers they are named for.
TEST_F(TableSceneTest, TheTableMasksHoldTheirLayers) {
    ASSERT_TRUE(loaded);
    const content::TableLayerMasks masks = content::TableMasks();
    // Turns a layer's number into its mask: layer 9 becomes 1 << 9 = 512. The shift needs a number
    // that is not negative and fits the mask's width.
    const auto bit = [](std::string_view name) { return engine::LayerMask{1} << LayerNamed(name); };
    // Equality, not a test for one bit, so a mask that also lets in another layer fails.
    EXPECT_EQ(masks.balls, bit("ballsLayer"));
    EXPECT_EQ(masks.ballLine, bit("ballsLayer") | bit(content::kCushionsLayer));
    EXPECT_EQ(masks.tableSide, bit(content::kCushionsLayer) | bit(content::kPocketsLayer));
    EXPECT_EQ(masks.boundingBox, bit(content::kBoundingBoxLayer));
    // The mask is of use only if the bounding box object itself sits on that layer.
    EXPECT_EQ(Find("LevelParent/Table/boundingBox").layer, LayerNamed(content::kBoundingBoxLayer));
}

}  // namespace
}  // namespace content_test
