#pragma once
// The controller's table-position fields: a position to start from and the progress of its shots,
// and the event stream that reports every frame, shot, pot and settlement as JSON lines.
#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include "game/core/Enums.h"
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

    // Where the event stream goes, one JSON object a line; none when null.
    static inline std::ostream* jsonEvents = nullptr;
    // The frame of the match in play, strikes in this run, and what the shot in play has done so far.
    int eventFrame = 0;
    int eventShotCount = 0;
    bool eventShotInPlay = false;
    TURN eventStriker = TURN::PLAYER_1;
    bool eventFromHand = false;
    std::vector<int> eventPotted;
    std::vector<int> eventReSpotted;
};

}  // namespace game
