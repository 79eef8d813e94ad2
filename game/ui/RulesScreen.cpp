// The rules panel: six tabs of rule text, one shown at a time; it keeps the tab last chosen.
#include <string>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/TabGroup.h"
#include "game/ui/UiPaths.h"

namespace game {
namespace {

// The tab a player who opens the rules for the first time sees.
constexpr int kFirstRulesTab = 3;

}  // namespace

void MainScript::RulesUIInit() {
    for (int i = 0; i < T_RULES_SCR; ++i) {
        const std::string number = std::to_string(i);
        const std::string tab = ui_paths::kRulesTabBtnPrefix + number;
        OnClickAt(tab, this, [this, i] { SwitchRulesGroup(i); });
        rulesGroupsArray[static_cast<std::size_t>(i)] = &engine::Find(ui_paths::kRulesGroupPrefix + number);
        rulesTabBtnsTransArray[static_cast<std::size_t>(i)] =
            &ComponentAt<engine::RectTransform>(tab, "UI rectangle");
    }
    rulesSelectedTabArrowTrans =
        &ComponentAt<engine::RectTransform>(ui_paths::kRulesSelectedArrow, "UI rectangle");
    SwitchRulesGroup(kFirstRulesTab);
}

void MainScript::SwitchRulesGroup(int v) {
    ShowTab(rulesGroupsArray, rulesTabBtnsTransArray, *rulesSelectedTabArrowTrans, v);
}

}  // namespace game
