#pragma once
// Whether the player falls under the advertising network's consent rules, as its configuration
// service says. Start-up asks once per launch until consent is settled and reads the answer when
// the table has loaded; until an answer comes the state stays Null, which start-up takes as "not
// applicable".
#include "engine/time/Routine.h"

namespace game {

class GDPRScript {
public:
    enum class State { Null = 0, True = 1, False = 2 };

    // Null at each launch until the check answers.
    static inline State isApplicable = State::Null;

    // The check, spread over frames: asks the configuration service and settles the state, or
    // leaves it Null when no clear answer comes.
    static engine::Routine GetGDPRApplicable();
};

}  // namespace game
