// A mask clips what lies below it: drawn quads are cut to its rectangle (and to the masks above it),
// the pointer lands on its children only inside it, and its own graphic is not clipped by it.
#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

class RectMaskTest : public ui_test::UiFixture {
protected:
    // The upright bounds of every quad drawn in a colour.
    std::vector<Rect> DrawnIn(engine::Vec4 colour) {
        std::vector<Rect> drawn;
        for (const engine::ScreenQuad& quad : loop.engine.ui.BuildDrawList().quads()) {
            if (quad.colour != colour) continue;
            drawn.push_back(
                {glm::min(quad.corners[0], quad.corners[2]), glm::max(quad.corners[0], quad.corners[2])});
        }
        return drawn;
    }

    static constexpr engine::Vec4 kWindowColour{0, 0, 1, 1};
    static constexpr engine::Vec4 kRowColour{1, 0, 0, 1};
    // A window at 100..300, its row reaching out of it to 250..400.
    GameObject& window = AddRect(canvasObject, "window", {{100, 100}, {300, 300}}, kWindowColour);
    GameObject& row = AddRect(window, "row", {{150, 150}, {300, 300}}, kRowColour);
};

TEST_F(RectMaskTest, ChildrenAreDrawnAndHitOnlyInsideTheMask) {
    EXPECT_EQ(DrawnIn(kRowColour).at(0).max, Vec2(400, 400)) << "no mask, nothing clipped";
    window.AddComponent<engine::RectMask>();
    const std::vector<Rect> rows = DrawnIn(kRowColour);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].min, Vec2(250, 250));
    EXPECT_EQ(rows[0].max, Vec2(300, 300));
    EXPECT_EQ(DrawnIn(kWindowColour).at(0).max, Vec2(300, 300)) << "the mask's own graphic";

    EXPECT_EQ(loop.engine.ui.Raycast({280, 280}), &row);
    EXPECT_EQ(loop.engine.ui.Raycast({350, 350}), nullptr) << "the row where it is not seen";
    EXPECT_EQ(loop.engine.ui.Raycast({120, 120}), &window);
}

TEST_F(RectMaskTest, MasksInsideMasksClipToWhatTheyShareAndAClosedOneShowsNothing) {
    window.AddComponent<engine::RectMask>();
    row.AddComponent<engine::RectMask>();
    GameObject& cell = AddRect(row, "cell", {{-100, -100}, {200, 200}}, {0, 1, 0, 1});
    std::vector<Rect> cells = DrawnIn({0, 1, 0, 1});
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].min, Vec2(250, 250));
    EXPECT_EQ(cells[0].max, Vec2(300, 300));
    EXPECT_EQ(loop.engine.ui.Raycast({270, 270}), &cell);

    // The row moved out of the window: nothing of it or its cell is drawn or hit.
    row.GetComponent<engine::RectTransform>()->anchoredPosition = {400, 400};
    EXPECT_TRUE(DrawnIn({0, 1, 0, 1}).empty());
    EXPECT_TRUE(DrawnIn(kRowColour).empty());
    EXPECT_EQ(loop.engine.ui.Raycast({290, 290}), &window);
}

TEST_F(RectMaskTest, AMaskSwitchedOffClipsNothing) {
    window.AddComponent<engine::RectMask>().SetEnabled(false);
    EXPECT_EQ(DrawnIn(kRowColour).at(0).max, Vec2(400, 400));
    EXPECT_EQ(loop.engine.ui.Raycast({350, 350}), &row);
}

}  // namespace
