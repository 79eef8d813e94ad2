#pragma once
// The controller's game-core fields: the chosen game and play type, the turn, the frame and match
// counters, the flags of the shot in play, the roster of balls and the screen metrics. Plain public
// fields: the subsystems read and write them directly. Scene references are found at start-up and
// stay valid for the whole run, since the scenes holding them are never unloaded.
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/core/BallNumbering.h"
#include "game/core/Enums.h"
#include "game/core/MatchChoice.h"
#include "game/core/SharedConstants.h"
#include "game/core/ShotFlags.h"
#include "game/persistence/SaveSystem.h"

namespace engine {
class GameObject;
class RigidBody;
class Transform;
}  // namespace engine

namespace game {

struct CoreState : ShotFlags {
    // The scene object that carries the controller; the pocket triggers find it by this name.
    static constexpr const char* MSN = "MainScriptObj";

    // One object ball, made once at start-up and never replaced. On the table means gObj is active.
    struct Ball {
        engine::GameObject* gObj = nullptr;
        engine::Transform* trans = nullptr;
        engine::RigidBody* rb = nullptr;
        // The ball's rack marker.
        engine::Vec3 startPos{0.0f};
    };

    // Created at start-up; owns the save record's loading and writing.
    std::unique_ptr<SaveSystem> saveSystem;

    // Play and frame.
    GAME_MODE gameMode = GAME_MODE::EIGHT_BALL;
    MODE_TYPE modeType = MODE_TYPE::VS_CPU;
    // The player who strikes next.
    static inline TURN currentTurn = TURN::PLAYER_1;
    TURN gameWinner = TURN::PLAYER_1;
    int racksSelected = 0;
    int racksPlayed = 0;
    std::array<int, 2> playersRackWonArray{0, 0};
    int practiceCurRackNum = 0;
    // No toss has happened since the program started.
    bool playingFirstMatch = true;
    bool bTossDone = false;
    bool bGamePaused = false;
    // The frame has ended: shot events and the per-frame game work are ignored.
    bool bGameComplete = false;
    // The computer has begun its visit (IsAIPlaying only says it is its turn).
    bool dmgKhelatHai = false;
    // Start-up is over; until then no per-frame or per-step game work runs.
    bool levelLoadingDone = false;
    // A match to go into as soon as start-up is over, instead of waiting at the main menu.
    static inline std::optional<MatchChoice> quickStart;
    // Who broke the frame in play, and who breaks it again when a stalemate re-racks it.
    TURN frameBreaker = TURN::PLAYER_1;
    std::optional<TURN> reRackBreaker;
    // The computer plays both sides of this match; player 1 at demoFirstLevel.
    bool demoMatch = false;
    AI_DIFFICULTY demoFirstLevel = AI_DIFFICULTY::EASY;
    // The loading panel's routine while it runs.
    engine::RoutineHandle loadingRoutine;
    // The whole seconds of game time already added to the time played.
    int timeAlreadySaved = 0;

    // The shot in play, from the strike until every ball is at rest; its flags are ShotFlags.
    int strikeCount = 0;
    bool bBallIsStanding = false;
    // Game time since the shot in play began, while it runs.
    float shotRunningSeconds = 0.0f;
    bool bBallInHand = false;
    int ballsPottedCount = 0;
    bool canRePlaceCueBall = false;

    // The roster: index i is ball number i + 1.
    std::array<Ball, SharedConstants::T_SB_COUNT> balls{};
    // The visual variants of the balls 1-15; snooker shows variant 2, the red.
    std::array<std::array<engine::GameObject*, SharedConstants::T_BALL_TYPES>, kRedBallCount>
        ballsTypesArray{};
    // Snooker shows variant 1.
    std::array<engine::GameObject*, 2> cueBallTypesArray{};
    // The pockets' aiming points.
    std::array<engine::Vec3, SharedConstants::T_HOLES_COUNT> holesTriggerPos{};
    // The cue ball, which is not in the roster; shot code goes through the current* pair.
    engine::Transform* cueBallTransform = nullptr;
    engine::RigidBody* cueBallRBody = nullptr;
    // The cue ball's roll holder and the holder of its looks.
    engine::Transform* cueBallParentTrans = nullptr;
    engine::Transform* cueBallMeshParentTrans = nullptr;
    engine::Transform* currentCueBallTrans = nullptr;
    engine::RigidBody* currentCueBallRBody = nullptr;

    // Screen metrics, in pixels, measured once at start-up.
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    // screenWidth / SCREEN_REF_WIDTH.
    float screenMul = 0.0f;
    // The UI canvas's width and height, in canvas units.
    engine::Vec2 canvasSize{0.0f};
    // The screen is close to 4:3.
    bool iPadRatioDevice = false;

    // The first-loading panel, covering the screen until start-up ends, with its loading and
    // consent groups.
    engine::GameObject* firstLoadingParentObj = nullptr;
    engine::GameObject* firstLoadingLoadingGroup = nullptr;
    engine::GameObject* firstLoadingConsentGroup = nullptr;

    // Title texts, indexed by GAME_MODE; only snooker is played here.
    static constexpr std::array<std::string_view, EnumCount<GAME_MODE>> gmNames{"8 BALL", "9 BALL", "SNOOKER",
                                                                                "UK 8 BALL", "CARROM"};
};

}  // namespace game
