#pragma once
// The one controller. It holds the whole state of play, one state struct per subsystem, so every
// field keeps the name the rest of the game knows it by and each subsystem's fields sit beside its
// code. Its operations are declared here, grouped by subsystem, and defined in that subsystem.
#include <filesystem>

#include "engine/scene/Component.h"
#include "game/ai/AiState.h"
#include "game/control/ControlState.h"
#include "game/core/CoreState.h"
#include "game/core/RackTables.h"
#include "game/core/SharedConstants.h"
#include "game/online/OnlineState.h"
#include "game/physics/PhysicsState.h"
#include "game/presentation/PresentationState.h"
#include "game/rules/SnookerState.h"
#include "game/ui/UiState.h"

namespace game {

class MainScript : public engine::Component,
                   public SharedConstants,
                   public RackTables,
                   public CoreState,
                   public PhysicsState,
                   public SnookerState,
                   public ControlState,
                   public AiState,
                   public PresentationState,
                   public UiState,
                   public OnlineState {
public:
    // The save file lives in `dataFolder`; an empty path keeps the record in memory only.
    explicit MainScript(std::filesystem::path dataFolder);
    ~MainScript() override;

    // The one controller, from its creation on; a second one is refused.
    static inline MainScript* instance = nullptr;

    void Awake() override;

    // Core: model.
    // False only on the computer's turns: play type VS_CPU and PLAYER_2 to move.
    bool IsHumanPlayer() const;
    // The computer's turn; whether it has begun its visit is dmgKhelatHai.
    bool IsAIPlaying() const;

    // Core: start-up.
    // Loads or creates the save record, copies the player's identifier and gives an unnamed second
    // player the name of his avatar.
    void LoadSavedData();

private:
    std::filesystem::path dataFolder_;
};

}  // namespace game
