#pragma once
// A panel of tabs: one group of content per tab button, and a marker that stands under the
// selected button. Showing a tab shows its group only and moves the marker into its button,
// keeping the marker's place there, as the button's first child so the button is drawn over it;
// the marker is switched off and on again so that its arrival animation plays again.
#include <span>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

void ShowTab(std::span<engine::GameObject* const> groups, std::span<engine::RectTransform* const> tabButtons,
             engine::RectTransform& marker, int v);

}  // namespace game
