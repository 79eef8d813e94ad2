#pragma once
// A table position written as a small JSON file: the balls, the ball on, the scores, who is to move,
// the play type and the shots to play from it. Reading one checks every field; a bad file is an
// error naming the file and the field, and gives no position at all.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

struct ScenarioShot {
    // Degrees about the vertical axis; 0 aims toward the black's end.
    float yaw = 0.0f;
    // The strike's fraction, 0 to 1.
    float power = 0.0f;
    // Side and vertical, length at most 1; vertical above 0 is follow.
    engine::Vec2 spin{0.0f};
    // Where the cue ball in hand is put before the strike.
    std::optional<engine::Vec2> place;
};

struct Scenario {
    MODE_TYPE play = MODE_TYPE::VS_HUMAN;
    std::optional<AI_DIFFICULTY> level;
    // The frame's red count: 15, 10, 6 or 3.
    int reds = 15;
    TURN turn = TURN::PLAYER_1;
    std::array<int, 2> scores{0, 0};
    int ballOn = 1;
    bool ballInHand = false;
    // Ball centres as (x, z), by number: 0 the cue ball, 1-15 the reds, 16-21 the colours. Unset is
    // off the table.
    std::array<std::optional<engine::Vec2>, 22> balls;
    std::vector<ScenarioShot> shots;
};

struct ScenarioRead {
    std::optional<Scenario> scenario;
    // Empty when the file was good; else "FILE: FIELD: what is wrong".
    std::string error;
};

ScenarioRead ReadScenario(const std::filesystem::path& file);
// The same from the file's text; `fileName` names it in the error.
ScenarioRead ParseScenario(std::string_view text, std::string_view fileName);

}  // namespace game
