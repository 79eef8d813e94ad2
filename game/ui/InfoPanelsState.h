#pragma once
// The controller's fields for the statistics and rules panels: the rows' texts, and the rules'
// tab groups with their buttons and the marker of the selected one.
#include <array>

#include "game/ui/StatsRows.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct InfoPanelsState {
    static constexpr int T_RULES_SCR = 6;

    // Each row's title and value.
    std::array<engine::Text*, kStatsRowCount> statsUITitlesArray{};
    std::array<engine::Text*, kStatsRowCount> statsUIValuesArray{};

    std::array<engine::GameObject*, T_RULES_SCR> rulesGroupsArray{};
    std::array<engine::RectTransform*, T_RULES_SCR> rulesTabBtnsTransArray{};
    engine::RectTransform* rulesSelectedTabArrowTrans = nullptr;
};

}  // namespace game
