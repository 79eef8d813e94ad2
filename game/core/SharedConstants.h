#pragma once
// The controller's named constants that several subsystems share: counts, the damping that brings
// balls to rest, cast radii, camera limits and the two reference points of the table. Scene units,
// degrees, seconds; the table's geometry must agree with the points here.
#include "engine/math/Vector.h"

namespace game {

struct SharedConstants {
    static constexpr int T_SB_COUNT = 21;
    static constexpr int T_HOLES_COUNT = 6;
    static constexpr int T_BALL_TYPES = 3;

    // Damping per physics step: a fast ball keeps its speed longer, a slow one dies quickly, and
    // below BALL_STANDING_VEL it counts as at rest.
    static constexpr float BALL_STANDING_VEL = 0.1f;
    static constexpr float BALL_STOPPER_CHECK_A = 4.0f;
    static constexpr float BALL_STOPPER_A = 0.993f;
    static constexpr float BALL_STOPPER_CHECK_B = 2.0f;
    static constexpr float BALL_STOPPER_B = 0.99f;
    static constexpr float BALL_STOPPER_C = 0.96f;
    // Degrees of visual roll per unit of speed per physics step.
    static constexpr float BALL_ROT_SPEED = 2.0f;
    // Extra vertical force each physics step, so that balls drop into pockets briskly.
    static constexpr float HOLE_GRAVITY_FORCE = -60.0f;

    // A little under a ball's radius, so that the computer's path tests do not fail on grazes.
    static constexpr float S_CAST_RADIUS_SM = 0.48f;
    static constexpr float S_CAST_RADIUS_BIG = 0.5f;
    static constexpr float S_CAST_RADIUS_FULL = 0.5f;

    // The cue stands cueDistance × CUE_MAX_DIST + 0.6 behind the cue ball.
    static constexpr float CUE_MAX_DIST = 3.5f;

    static constexpr float CAMERA_DISTANCE_MIN = 10.0f;
    static constexpr float CAMERA_DISTANCE_MAX = 50.0f;
    static constexpr float CAM_Y_MIN = 10.0f;
    static constexpr float CAM_Y_MAX = 70.0f;
    static constexpr float CAM_Y_DEFAULT = 30.0f;
    // z offset of the computer's view on screens near 4:3, which show less of the table's length.
    static constexpr float CAM_AI_DIST_INDENT_IPAD = -15.0f;

    // Pixels; screenMul scales touch movement to this width.
    static constexpr float SCREEN_REF_WIDTH = 480.0f;

    static constexpr float MUSIC_VOL_MULTIPLIER_MENU = 1.0f;
    static constexpr float MUSIC_VOL_MULTIPLIER_INGAME = 0.8f;

    static constexpr int TOTAL_AVATARS = 11;
    static constexpr int T_CUE_COUNT = 6;
    static constexpr int TOTAL_TABLE_COLORS = 6;
    static constexpr int TOTAL_PATTERNS = 6;

    // The centre of the baulk line and of the D; the cue ball starts 3.7 to its +x side.
    static constexpr engine::Vec3 CUEBALL_START_SNOOKER_POS{0.0f, 13.95f, -20.108f};
    // Only its height is used: the plane of the ball centres on the cloth.
    static constexpr engine::Vec3 CUEBALL_START_POS{0.0f, 13.95f, -13.25f};
};

}  // namespace game
