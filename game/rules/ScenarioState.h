#pragma once
// The controller's table-position fields: a position to start from and the progress of its shots.
#include <cstddef>
#include <optional>

#include "game/rules/Scenario.h"

namespace game {

struct ScenarioState {
    // A position to go into as soon as start-up is over.
    static inline std::optional<Scenario> quickScenario;
    // The position the next frame starts from.
    std::optional<Scenario> scenarioToApply;
    // The position the current frame started from; its shots are played in order.
    std::optional<Scenario> scenarioInPlay;
    std::size_t scenarioShotsPlayed = 0;
};

}  // namespace game
