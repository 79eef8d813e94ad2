// The layout of UI elements: anchors, pivot, anchored position, size, scale and rotation placing a
// rectangle on the canvas, and re-parenting that keeps it in place or moves it with its parent.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using Corners = std::array<Vec2, 4>;

// Compares corner by corner, not as a set: a mirrored or turned element must keep its corner
// order, so its first corner may end up on the right or at the top.
void ExpectCorners(const Corners& actual, const Corners& expected) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

// One row of the layout table. The rows are filled by position, so a field added or moved here
// shifts the values in all of them. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct LayoutCase {
    std::string name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 scale{1.0f};
    float rotationDegrees = 0.0f;
    // Bottom left, bottom right, top right, top left, on the 1280 × 720 canvas.
    Corners expected;
};

// The anchors pick a part of the canvas, sizeDelta is added to that part's size, and the pivot is
// the point that is placed and that scale and rotation work about. StretchWithMargins: 1280 - 20
// by 720 - 40 gives 1260 × 680, centred, so it runs from (10, 20) to (1270, 700). QuarterTurn: the
// bottom left corner lies (-50, -25) from the pivot at (640, 360), turns to (25, -50) and lands on
// (665, 310).
std::vector<LayoutCase> LayoutCases() {
    return {
        {"CentredPin",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {1, 1},
         0,
         {{{590, 335}, {690, 335}, {690, 385}, {590, 385}}}},
        {"BottomLeftPinOffset",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {1, 1},
         0,
         {{{10, 20}, {110, 20}, {110, 70}, {10, 70}}}},
        {"TopRightPinInset",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {1, 1},
         0,
         {{{1170, 650}, {1270, 650}, {1270, 700}, {1170, 700}}}},
        {"PivotAtBottomRight",
         {.5f, .5f},
         {.5f, .5f},
         {1, 0},
         {0, 0},
         {100, 50},
         {1, 1},
         0,
         {{{540, 360}, {640, 360}, {640, 410}, {540, 410}}}},
        {"StretchWithMargins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {1, 1},
         0,
         {{{10, 20}, {1270, 20}, {1270, 700}, {10, 700}}}},
        {"StretchAlongTheBottom",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 30},
         {-100, 60},
         {1, 1},
         0,
         {{{50, 30}, {1230, 30}, {1230, 90}, {50, 90}}}},
        {"ScaleAboutCentre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {2, .5f},
         0,
         {{{540, 347.5f}, {740, 347.5f}, {740, 372.5f}, {540, 372.5f}}}},
        {"ScaleAboutCornerPivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {2, 2},
         0,
         {{{640, 360}, {840, 360}, {840, 460}, {640, 460}}}},
        {"MirroredInX",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {-1, 1},
         0,
         {{{690, 335}, {590, 335}, {590, 385}, {690, 385}}}},
        // A positive angle turns counter-clockwise on the screen.
        {"QuarterTurn",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {1, 1},
         90,
         {{{665, 310}, {665, 410}, {615, 410}, {615, 310}}}},
        {"QuarterTurnAboutCorner",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         {100, 50},
         {1, 1},
         90,
         {{{100, 100}, {100, 200}, {50, 200}, {50, 100}}}},
    };
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class RectTransformLayout : public ui_test::UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectTransformLayout, PlacesTheCornersOnTheCanvas) {
    const LayoutCase& c = GetParam();
    RectTransform& rect = Element(canvasObject, "element");
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    rect.transform().localScale = Vec3(c.scale, 1.0f);
    rect.transform().SetLocalEulerAngles({0, 0, c.rotationDegrees});

    ExpectCorners(rect.GetCanvasCorners(), c.expected);
    // The canvas's inverse map brings each corner back to the element's own rectangle.
    const engine::Rect local = rect.rect();
    // Starts from the expected corner, not the computed one, so an error in the forward map can't
    // cancel out here. In MirroredInX that corner is (590, 385), on the left of the canvas, and
    // must still come back as the local maximum.
    const Vec2 back = rect.CanvasToLocal(c.expected[2]);
    EXPECT_NEAR(back.x, local.max.x, 1e-3f);
    EXPECT_NEAR(back.y, local.max.y, 1e-3f);
}

// Names each test after its row instead of its index, so a failure tells which layout broke.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformLayout, ::testing::ValuesIn(LayoutCases()),
                         [](const auto& info) { return info.param.name; });

using RectTransformTest = ui_test::UiFixture;

// Two children of one scaled parent: one pinned to its top right corner, one stretched over it.
// The parent is turned only after the second is laid out, so corners read afterwards have to
// follow the new rotation.
TEST_F(RectTransformTest, ChildrenComposeTheirParentsScaleRotationAndStretch) {
    RectTransform& parent = Element(canvasObject, "parent");
    parent.anchorMin = parent.anchorMax = parent.pivot = Vec2(0.0f);
    parent.anchoredPosition = {100, 100};
    parent.sizeDelta = {200, 100};
    parent.transform().localScale = Vec3(2.0f);

    RectTransform& pinned = Element(parent.gameObject(), "pinned");
    pinned.anchorMin = pinned.anchorMax = pinned.pivot = Vec2(1.0f);
    pinned.sizeDelta = {50, 20};
    // Parent space (150, 80)–(200, 100), doubled from the parent's pivot at (100, 100).
    ExpectCorners(pinned.GetCanvasCorners(), {{{400, 260}, {500, 260}, {500, 300}, {400, 300}}});

    RectTransform& filling = Element(parent.gameObject(), "filling");
    filling.anchorMin = Vec2(0.0f);
    filling.anchorMax = Vec2(1.0f);
    filling.sizeDelta = Vec2(0.0f);
    // size() is in the parent's units, before scale: 200 × 100 here, though the element covers 400
    // × 200 on the canvas.
    EXPECT_EQ(filling.size(), Vec2(200, 100));
    // The child's top right (200, 100) doubles to (400, 200), turns to (-200, 400) and, from the
    // pivot at (100, 100), lands on (-100, 500).
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    // The parent's quarter turn about its bottom-left pivot swings the child up and to the left.
    ExpectCorners(filling.GetCanvasCorners(), {{{100, 100}, {100, 500}, {-100, 500}, {-100, 100}}});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndPositionSetters) {
    RectTransform& rect = Element(canvasObject, "bar");
    rect.anchorMin = {0.25f, 0.5f};
    rect.anchorMax = {0.75f, 0.5f};
    // Axis 0 is the width and 1 the height. The anchors span half the canvas, 640, so a width of
    // 400 needs a sizeDelta of 400 - 640 = -240. Vertically they coincide, so the height is the
    // sizeDelta itself.
    rect.SetSizeWithCurrentAnchors(0, 400);
    rect.SetSizeWithCurrentAnchors(1, 30);
    EXPECT_EQ(rect.sizeDelta, Vec2(-240, 30));
    EXPECT_EQ(rect.size(), Vec2(400, 30));

    // The position is given in canvas space, while anchoredPosition counts from the middle of the
    // anchors at (640, 360), hence the subtraction below.
    rect.SetPosition({100, 200});
    EXPECT_EQ(rect.position(), Vec2(100, 200));
    EXPECT_EQ(rect.anchoredPosition, Vec2(100 - 640, 200 - 360));
}

// Holds no expected corners: the test derives them from where the element was or from its new
// parent.
struct ReparentCase {
    std::string name;
    bool keepWorld;
    Vec3 newParentScale;
    float newParentDegrees;
};

class RectTransformReparent : public ui_test::UiFixture,
                              public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(RectTransformReparent, KeepsTheElementInPlaceOrMovesItWithItsParent) {
    const ReparentCase& c = GetParam();
    RectTransform& from = Element(canvasObject, "from");
    from.anchoredPosition = {-300, -100};
    // The new parent differs from the old one in anchors and place, so leaving anchoredPosition
    // untouched could not pass for keeping the element in place.
    RectTransform& to = Element(canvasObject, "to");
    to.anchorMin = to.anchorMax = Vec2(0.0f);
    to.anchoredPosition = {900, 500};
    to.transform().localScale = c.newParentScale;
    to.transform().SetLocalEulerAngles({0, 0, c.newParentDegrees});

    RectTransform& moving = Element(from.gameObject(), "moving");
    moving.anchoredPosition = {20, 10};
    moving.sizeDelta = {60, 40};
    // Has to be read before SetParent, as the corners are worked out from the current parent.
    const Corners before = moving.GetCanvasCorners();

    moving.SetParent(&to, c.keepWorld);
    EXPECT_EQ(moving.gameObject().parent(), &to.gameObject());
    EXPECT_EQ(moving.parentRect(), &to);
    if (c.keepWorld) {
        // All four corners are compared, so the parent's scale and rotation must be made up for as
        // well as its position.
        ExpectCorners(moving.GetCanvasCorners(), before);
    } else {
        EXPECT_EQ(moving.anchoredPosition, Vec2(20, 10));
        // The element's anchor point coincides with the local origin of the new parent, so the
        // anchored position can be used as a local point. At scale 2 it lands on (900, 500) + 2 ×
        // (20, 10) = (940, 520).
        const Vec2 expectedPivot = to.LocalToCanvas(Vec2(20, 10));
        EXPECT_NEAR(moving.position().x, expectedPivot.x, 1e-3f);
        EXPECT_NEAR(moving.position().y, expectedPivot.y, 1e-3f);
    }
}

// The turned parent is scaled evenly on purpose. Under a parent both turned and unevenly scaled,
// keeping an upright element in place would take a shear, which a position, rotation and scale
// can't express.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformReparent,
                         ::testing::Values(ReparentCase{"KeepWorld", true, Vec3(1.0f), 0},
                                           ReparentCase{"KeepWorldUnderScaledParent", true, {2, 0.5f, 1}, 0},
                                           ReparentCase{"KeepWorldUnderTurnedScaledParent", true, Vec3(3.0f),
                                                        30},
                                           ReparentCase{"KeepAnchoredPosition", false, Vec3(2.0f), 0}),
                         [](const auto& info) { return info.param.name; });

// The parent sits in the middle of the canvas, (640, 360), and the child 5 further each way, so
// (645, 365) must survive the loss of the parent.
TEST_F(RectTransformTest, ReparentingToTheRootPlacesTheElementInCanvasSpace) {
    RectTransform& parent = Element(canvasObject, "parent");
    RectTransform& child = Element(parent.gameObject(), "child");
    child.anchoredPosition = {5, 5};
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.parentRect(), nullptr);
    EXPECT_EQ(child.gameObject().parent(), nullptr);
    EXPECT_EQ(child.position(), Vec2(645, 365));
}

TEST_F(RectTransformTest, AGraphicWithoutARectTransformIsAFaultInContent) {
    // Made with AddChild instead of the fixture's helper, so that it has no RectTransform.
    engine::GameObject& bare = canvasObject.AddChild("bare");
    const auto& graphic = bare.AddComponent<ui_test::SolidRect>();
    // The statement runs in a child process, so the abort doesn't end the test run. The pattern is
    // matched against the error output and requires the object's path, so that the faulty element
    // can be found.
    EXPECT_DEATH(graphic.rectTransform(), "Canvas/bare.*has no RectTransform");
}

}  // namespace
