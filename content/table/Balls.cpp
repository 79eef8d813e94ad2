// The 21 object balls under "BallsParent/pool", named by their numbers and standing on their rack
// markers, and the cue ball in the D. Each ball is a height-frozen sphere body; its look hangs under
// "in/r", the holder the game turns to show the roll, and its shadow under the ball itself, so the
// shadow follows the ball without turning. Balls 1-15 carry three looks ("type0" … "type2"), of which
// snooker shows the red; the cue ball two ("parent/meshParent/type0", "type1"), of which it shows
// the plain white.
#include <algorithm>
#include <array>
#include <string>

#include "content/table/SnookerSpots.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/procedural/Shapes.h"
#include "game/control/ControlPaths.h"
#include "game/physics/BallScript.h"
#include "game/physics/ColliderTags.h"
#include "game/physics/CueBallScript.h"

namespace content {
namespace {

using engine::Vec4;

// Two balls give back nearly all of a head-on hit; the game's own first-contact and roll handle
// the rest, so the balls themselves slide without friction and never turn.
const engine::RigidBodySettings kBallBody{
    .mass = 1.0f,
    .constraints = engine::kFreezePositionY | engine::kFreezeRotation,
    .collisionDetection = engine::CollisionDetectionMode::ContinuousDynamic};
const engine::ColliderSettings kBallSurface{.material = {.restitution = 0.95f, .friction = 0.0f}};

constexpr int kRedLook = 2;
// A finger is wider than a ball seen from the far end of the table: taps land on a volume this large.
constexpr float kTouchRadius = 1.2f;
constexpr int kSnookerCueBallLook = 1;

struct BallLooks {
    std::shared_ptr<engine::Mesh> sphere;
    std::shared_ptr<engine::Mesh> shadow;
    std::shared_ptr<engine::Material> red;
    std::array<std::shared_ptr<engine::Material>, 6> colours;  // yellow … black
    std::array<std::shared_ptr<engine::Material>, 8> poolSolids;
    std::array<std::shared_ptr<engine::Material>, 8> poolStripeTints;
    std::array<std::shared_ptr<engine::Material>, 2> cueBall;  // pool, snooker
};

BallLooks MakeBallLooks(const TableKit& kit) {
    const auto& sky = kit.materials.sky;
    BallLooks looks{MeshOf(engine::MakeSphere({.radius = kBallRadius, .segments = 32, .rings = 16})),
                    MeshOf(engine::MakeQuad({.size = {1.5f, 1.5f}})),
                    MakeBallMaterial("red", {0.72f, 0.03f, 0.03f, 1.0f}, sky),
                    {},
                    {},
                    {},
                    {}};
    const std::array<std::pair<const char*, Vec4>, 6> colours{{{"yellow", {0.96f, 0.78f, 0.08f, 1.0f}},
                                                               {"green", {0.04f, 0.42f, 0.16f, 1.0f}},
                                                               {"brown", {0.40f, 0.20f, 0.07f, 1.0f}},
                                                               {"blue", {0.06f, 0.20f, 0.78f, 1.0f}},
                                                               {"pink", {0.96f, 0.52f, 0.62f, 1.0f}},
                                                               {"black", {0.03f, 0.03f, 0.03f, 1.0f}}}};
    for (std::size_t i = 0; i < colours.size(); ++i)
        looks.colours[i] = MakeBallMaterial(colours[i].first, colours[i].second, sky);
    // The eight-ball set's colours, for the looks snooker keeps hidden: solids, and a paler tint of
    // each for the stripes (the stripe itself is not painted).
    const std::array<Vec4, 8> pool{{{0.95f, 0.75f, 0.05f, 1.0f},
                                    {0.05f, 0.15f, 0.70f, 1.0f},
                                    {0.80f, 0.05f, 0.05f, 1.0f},
                                    {0.35f, 0.08f, 0.50f, 1.0f},
                                    {0.95f, 0.40f, 0.05f, 1.0f},
                                    {0.05f, 0.45f, 0.15f, 1.0f},
                                    {0.45f, 0.08f, 0.05f, 1.0f},
                                    {0.03f, 0.03f, 0.03f, 1.0f}}};
    for (std::size_t i = 0; i < pool.size(); ++i) {
        looks.poolSolids[i] = MakeBallMaterial("poolSolid", pool[i], sky);
        looks.poolStripeTints[i] =
            MakeBallMaterial("poolStripeTint", glm::mix(pool[i], Vec4(1.0f), 0.45f), sky);
    }
    looks.cueBall = {MakeBallMaterial("cueBallPool", {0.98f, 0.96f, 0.86f, 1.0f}, sky),
                     MakeBallMaterial("cueBall", {0.96f, 0.95f, 0.90f, 1.0f}, sky)};
    return looks;
}

// Where a ball's shadow falls on the cloth, from the ball's centre: along the light, down to the bed.
engine::Vec3 ShadowOffset(const engine::Vec3& lightDirection) {
    const float drop = kBallCentreY - kBedY;
    const engine::Vec3 level{lightDirection.x, 0.0f, lightDirection.z};
    return level * (drop / std::max(-lightDirection.y, 0.2f)) + engine::Vec3{0.0f, 0.01f - drop, 0.0f};
}

engine::GameObject& AddBallBody(engine::GameObject& ball, const engine::Vec3& position,
                                const BallLooks& looks, const TableKit& kit) {
    ball.transform().localPosition = position;
    ball.AddComponent<engine::RigidBody>(kBallBody);
    ball.AddComponent<engine::SphereCollider>(kBallRadius, kBallSurface);
    AddMeshObject(ball, "shadow", looks.shadow, kit.materials.ballShadow, ShadowOffset(kit.lightDirection));
    return ball;
}

// Rides with its ball and is only ever cast at: it touches nothing.
void AddTouchVolume(engine::GameObject& ball) {
    engine::GameObject& touch = ball.AddChild(game::control_paths::kBallTouchName);
    touch.layer = CastOnlyLayer(kTouchableLayer);
    touch.AddComponent<engine::SphereCollider>(kTouchRadius);
}

// A ball's looks "type0", "type1" …, of which only the one numbered `shown` is active.
void AddLooks(engine::GameObject& holder, const std::vector<std::shared_ptr<engine::Material>>& materials,
              std::size_t shown, const BallLooks& looks) {
    for (std::size_t look = 0; look < materials.size(); ++look)
        AddMeshObject(holder, "type" + std::to_string(look), looks.sphere, materials[look])
            .SetActive(look == shown);
}

void AddObjectBall(engine::GameObject& pool, int number, const BallLooks& looks, const TableKit& kit) {
    engine::GameObject& ball =
        AddBallBody(pool.AddChild(std::to_string(number)), MarkerPosition(number), looks, kit);
    ball.tag = game::tags::kBall;
    ball.layer = TableLayer(kBallsLayer);
    AddTouchVolume(ball);
    engine::GameObject& roller = ball.AddChild("in").AddChild("r");
    if (number <= kRedCount) {
        const auto poolLook = static_cast<std::size_t>((number - 1) % 8);
        AddLooks(roller, {looks.poolSolids[poolLook], looks.poolStripeTints[poolLook], looks.red}, kRedLook,
                 looks);
    } else {
        roller.AddComponent<engine::MeshRenderer>(looks.sphere,
                                                  looks.colours[static_cast<std::size_t>(number - kYellow)]);
    }
    ball.AddComponent<game::BallScript>();
}

void AddCueBall(engine::Scene& scene, const BallLooks& looks, const TableKit& kit) {
    engine::GameObject& cueBall = AddBallBody(scene.CreateObject(game::tags::kCueBallName),
                                              {kCueBallStartX, kBallCentreY, kBaulkLineZ}, looks, kit);
    cueBall.layer = TableLayer(kCueBallLayer);
    engine::GameObject& meshParent = cueBall.AddChild("parent").AddChild("meshParent");
    AddLooks(meshParent, {looks.cueBall[0], looks.cueBall[1]}, kSnookerCueBallLook, looks);
    cueBall.AddComponent<game::CueBallScript>();
}

}  // namespace

void AddBalls(engine::Scene& scene, const TableKit& kit) {
    const BallLooks looks = MakeBallLooks(kit);
    engine::GameObject& pool = scene.CreateObject("BallsParent").AddChild("pool");
    for (int number = 1; number <= kBallCount; ++number) AddObjectBall(pool, number, looks, kit);
    AddCueBall(scene, looks, kit);
}

}  // namespace content
