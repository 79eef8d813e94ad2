/*
 * Switches a panel to one of its tabs in a single call and holds no state, so the caller keeps
 * track of the open tab.
 */
#include "game/ui/TabGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The index v must be valid for tabButtons, as it is used unchecked.
void ShowTab(std::span<engine::GameObject* const> groups, std::span<engine::RectTransform* const> tabButtons,
             engine::RectTransform& marker, int v) {
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->SetActive(static_cast<int>(i) == v);
    marker.SetParent(tabButtons[static_cast<std::size_t>(v)], false);
    engine::GameObject& object = marker.gameObject();
    object.SetAsFirstSibling();
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace game
