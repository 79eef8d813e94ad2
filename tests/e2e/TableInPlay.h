#pragma once
// The real game headless in a frame of two humans, the break to play: balls are put down and set
// rolling directly, as a strike would leave them, and the game's own physics, pockets and rest test
// take it from there.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/ui/NotificationScript.h"
#include "tests/support/GameHarness.h"

namespace e2e {

using engine::Vec3;

// Ball numbers as the harness counts them.
inline constexpr int kCueBall = 0;
inline constexpr int kRed = 1;
inline constexpr int kYellow = 16;
inline constexpr int kPink = 20;
inline constexpr int kBlack = 21;
inline constexpr float kBallY = 13.95f;
// Where a ball's centre may go on the cloth: half a ball inside the cushion noses.
inline constexpr float kCentreHalfWidth = 16.42f - 0.5f;
inline constexpr float kCentreHalfLength = 33.35f - 0.5f;

inline Vec3 OnCloth(float x, float z) { return {x, kBallY, z}; }

// The table-position file `name` among the tests' scenarios.
inline std::string Scenario(const std::string& name) {
    return std::string(TAVRIN_SCENARIOS) + "/" + name + ".json";
}

// What the toast says now; empty while there is none.
inline std::string Toast() {
    return game::NotificationScript::instance ? game::NotificationScript::instance->textVal : "";
}

struct TableInPlay {
    explicit TableInPlay(const game::MatchChoice& choice = game::MatchChoice(game::MODE_TYPE::VS_HUMAN, 0, 0))
        : game(support::AtMenu()) {
        started = game.StartMatch(choice);
    }

    game::MainScript& main() const { return game.Main(); }
    engine::GameObject& Ball(int number) const {
        return number == kCueBall ? game.Find("cueBall")
                                  : game.Find("BallsParent/pool/" + std::to_string(number));
    }
    engine::RigidBody& Body(int number) const { return *Ball(number).GetComponent<engine::RigidBody>(); }
    engine::Collider& ColliderOf(int number) const { return *Ball(number).GetComponent<engine::Collider>(); }
    Vec3 Velocity(int number) const { return Body(number).velocity(); }
    Vec3 PocketPoint(int pocket) const {
        return game.Find("holePoses/holePos" + std::to_string(pocket)).transform().position();
    }
    // Level and outward, through the pocket's mouth.
    Vec3 PocketAxis(int pocket) const {
        Vec3 out =
            game.Find("LevelParent/Table/Pockets/pocket" + std::to_string(pocket)).transform().position() -
            PocketPoint(pocket);
        out.y = 0.0f;
        return glm::normalize(out);
    }

    // The ball at (x, z) on the cloth, set rolling at `velocity`; the shot is under way.
    void Roll(int number, const Vec3& at, const Vec3& velocity) {
        game.PlaceBall(number, {at.x, at.z});
        Body(number).SetVelocity(velocity);
        main().bBallIsStanding = false;
    }

    support::GameHarness game;
    bool started = false;
};

}  // namespace e2e
