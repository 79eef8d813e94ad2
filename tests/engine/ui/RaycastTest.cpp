// Which element the pointer lands on: the last drawn raycast target under it, with groups that let
// the pointer through and everything switched off ignored.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class RaycastTest : public ui_test::UiFixture {
protected:
    GameObject* At(Vec2 pixels) { return loop.engine.ui.Raycast(pixels); }

    // back (0–200) with a child (50–150), and a later sibling front (100–300) overlapping both.
    GameObject& back = AddRect(canvasObject, "back", {{0, 0}, {200, 200}});
    GameObject& child = AddRect(back, "child", {{50, 50}, {150, 150}});
    GameObject& front = AddRect(canvasObject, "front", {{100, 100}, {300, 300}});
};

TEST_F(RaycastTest, LaterSiblingsLieOverEarlierOnesAndChildrenOverTheirParent) {
    EXPECT_EQ(At({120, 120}), &front);
    EXPECT_EQ(At({60, 60}), &child);
    EXPECT_EQ(At({20, 20}), &back);
    EXPECT_EQ(At({250, 250}), &front);
    EXPECT_EQ(At({400, 400}), nullptr);
}

TEST_F(RaycastTest, NonTargetsDisabledGraphicsAndInactiveObjectsLetThePointerThrough) {
    front.GetComponent<ui_test::SolidRect>()->raycastTarget = false;
    EXPECT_EQ(At({120, 120}), &child);
    child.GetComponent<ui_test::SolidRect>()->SetEnabled(false);
    EXPECT_EQ(At({120, 120}), &back);
    back.SetActive(false);
    EXPECT_EQ(At({120, 120}), nullptr);
}

TEST_F(RaycastTest, AGroupThatDoesNotBlockLetsThePointerThroughItsWholeSubtree) {
    auto& group = back.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(At({60, 60}), nullptr);
    EXPECT_EQ(At({120, 120}), &front);
    // Only a live group counts.
    group.SetEnabled(false);
    EXPECT_EQ(At({60, 60}), &child);
}

TEST_F(RaycastTest, TurnedElementsAreHitOnlyInsideTheirTurnedRectangle) {
    GameObject& diamond = AddRect(canvasObject, "diamond", {{500, 500}, {600, 600}});
    auto& rect = *diamond.GetComponent<engine::RectTransform>();
    rect.pivot = Vec2(0.5f);
    rect.anchoredPosition = {550, 550};
    diamond.transform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(At({550, 615}), &diamond);  // a point of the diamond above the upright square
    EXPECT_EQ(At({505, 505}), nullptr);   // a corner of the upright square, outside the diamond
}

TEST_F(RaycastTest, ACanvasSortedHigherIsHitFirstAndPixelsAreScaledToCanvasUnits) {
    GameObject& overlayObject = loop.engine.scenes.CreateObject("Overlay");
    overlayObject.AddComponent<engine::Canvas>().sortingOrder = 1;
    GameObject& cover = AddRect(overlayObject, "cover", {{0, 0}, {40, 40}});
    EXPECT_EQ(At({20, 20}), &cover);

    loop.engine.screenSize = {2560, 1440};
    EXPECT_EQ(At({70, 70}), &cover);
    EXPECT_EQ(At({90, 90}), &back);
    EXPECT_EQ(At({240, 240}), &front);
}

}  // namespace
