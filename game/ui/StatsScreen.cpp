// The statistics panel: six rows of lifetime figures from the save record, filled each time it is
// opened.
#include <string>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ExtensionMethods.h"
#include "engine/ui/Prototype.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/UiPaths.h"

namespace game {

// Builds the rows and keeps their text pointers, so it has to run before SetTextsInStatsScreen
// writes through them.
void MainScript::StatsInit() {
    engine::GameObject& content = engine::Find(ui_paths::kStatsContent);
    const std::string first = std::string(ui_paths::kStatsRowPrefix) + "0";
    const auto& prototype = ComponentAt<engine::Prototype>(content.Path() + "/" + first, "row prototype");
    for (int row = 0; row < kStatsRowCount; ++row) {
        const std::string name = std::string(ui_paths::kStatsRowPrefix) + std::to_string(row);
        // Row 0 is the scene's own object and also the source of the prototype; rows 1 to 5 are
        // instantiated from it under the same content.
        engine::GameObject& object = row == 0 ? content.Child(name) : prototype.Instantiate(content, name);
        // Negative y goes down the panel: row 0 stands at 0, row 2 at -124.
        engine::SetAnchoredPositionY(*object.GetComponent<engine::RectTransform>(), -kStatsRowStep * row);
        statsUITitlesArray[static_cast<std::size_t>(row)] = object.GetComponent<engine::Text>();
        statsUIValuesArray[static_cast<std::size_t>(row)] =
            object.Child(ui_paths::kStatsRowValue).GetComponent<engine::Text>();
    }
    // Axis 1 is the vertical one, so only the content's height is set.
    content.GetComponent<engine::RectTransform>()->SetSizeWithCurrentAnchors(1, kStatsContentHeight);
}

// The arrays hold one entry per row in the order of StatsRows, so the same index joins a row's
// title and value to its objects.
void MainScript::SetTextsInStatsScreen() {
    const auto rows = StatsRows(SaveSystem::saveData);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        statsUITitlesArray[row]->text = rows[row].title;
        statsUIValuesArray[row]->text = rows[row].value;
    }
}

// The texts are filled before the switch, so the panel opens with the current figures.
void MainScript::GoToStats() {
    SetTextsInStatsScreen();
    SwitchScreen(Parda::Stats);
}

}  // namespace game
