// The scroll view: its content moved by real drags and wheel notches, never past its edges,
// reported as a normalised position, set from code, and brought back when it shrinks; the wheel is
// the view's, not the game's zoom, while the pointer is over it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::ScrollView;
using engine::Vec2;

class ScrollViewTest : public ui_test::UiFixture {
protected:
    ScrollViewTest() {
        window.AddComponent<engine::RectMask>();
        auto& rect = *content.GetComponent<engine::RectTransform>();
        // Pinned at the window's top left, 600 wide and 1000 high.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f, 1.0f);
        rect.anchoredPosition = Vec2(0.0f);
        rect.sizeDelta = {600, 1000};
        view.content = &rect;
        view.onValueChanged.AddListener(this, [this](Vec2 position) { heard.push_back(position); });
    }

    engine::RectTransform& contentRect() { return *content.GetComponent<engine::RectTransform>(); }

    // A window of 400 × 300 at (100, 100).
    GameObject& window = AddRect(canvasObject, "window", {{100, 100}, {500, 400}}, {0, 0, 1, 1});
    GameObject& content = AddRect(window, "content", {}, {1, 0, 0, 1});
    ScrollView& view = window.AddComponent<ScrollView>();
    std::vector<Vec2> heard;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithTheFingerUpToItsEdges) {
    EXPECT_EQ(view.scrollRange(), Vec2(0, 700)) << "vertical only: the width beyond is not counted";
    script.Press(0, {200, 200});
    loop.RunFrames(1);
    const struct {
        float up;
        float expectedY;
    } steps[] = {{100, 100}, {250, 350}, {-50, 300}, {600, 700}, {-900, 0}, {-10, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.up);
        script.MoveBy(0, {37, step.up});
        loop.RunFrames(1);
        EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, step.expectedY);
        EXPECT_FLOAT_EQ(contentRect().anchoredPosition.x, 0.0f);
        EXPECT_NEAR(view.verticalNormalizedPosition(), 1.0f - step.expectedY / 700.0f, 1e-6f);
    }
    script.Release(0);
    loop.RunFrames(1);
    // One report per change: the last step stayed at the top.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ScrollViewTest, TheWheelOverTheViewScrollsItAndIsNotTheGamesToZoom) {
    view.wheelStep = 50.0f;
    script.MoveMouse({300, 300});
    script.Scroll({0, -3});
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 150.0f) << "the wheel toward the player goes down";
    EXPECT_TRUE(loop.engine.input.scrollTakenByUI());
    EXPECT_FLOAT_EQ(loop.engine.input.pinchSpread(), 0.0f);
    script.Scroll({0, 10});
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 0.0f);

    // Away from the view the wheel is the game's.
    script.MoveMouse({800, 600});
    script.Scroll({0, -1});
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 0.0f);
    EXPECT_FALSE(loop.engine.input.scrollTakenByUI());
    EXPECT_LT(loop.engine.input.pinchSpread(), 0.0f);
}

TEST_F(ScrollViewTest, APositionSetFromCodeIsKeptToTheRangeOnBothAxes) {
    view.horizontal = true;
    EXPECT_EQ(view.scrollRange(), Vec2(200, 700));
    EXPECT_EQ(view.normalizedPosition(), Vec2(0, 1));
    const struct {
        Vec2 set;
        Vec2 anchored;
    } cases[] = {
        {{0, 0}, {0, 700}}, {{1, 1}, {-200, 0}}, {{0.5f, 0.5f}, {-100, 350}}, {{3, -2}, {-200, 700}}};
    for (const auto& c : cases) {
        view.SetNormalizedPosition(c.set);
        EXPECT_EQ(contentRect().anchoredPosition, c.anchored);
        EXPECT_EQ(view.normalizedPosition(), glm::clamp(c.set, Vec2(0), Vec2(1)));
    }
}

TEST_F(ScrollViewTest, ContentThatShrinksIsBroughtBackAndContentThatFitsStaysAtTheTop) {
    view.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 700.0f);
    contentRect().sizeDelta.y = 500;
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 200.0f) << "its bottom at the window's bottom";
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.0f);
    contentRect().sizeDelta.y = 120;
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
    view.ScrollBy({0, 80});
    EXPECT_FLOAT_EQ(contentRect().anchoredPosition.y, 0.0f) << "nothing to scroll";
}

TEST_F(ScrollViewTest, ItsHandleShowsTheWindowsShareAndPlaceAndHidesWhenAllFits) {
    // A track beside the window with the handle in it.
    engine::GameObject& track = AddRect(canvasObject, "track", {{510, 100}, {520, 400}});
    engine::GameObject& handle = AddRect(track, "handle", {});
    view.verticalHandle = handle.GetComponent<engine::RectTransform>();
    const auto& rect = *view.verticalHandle;
    // The window shows 300 of 1000: the handle is 30 % of the track, from its top down to its bottom.
    const struct { float position, bottom; } cases[] = {{1.0f, 0.7f}, {0.5f, 0.35f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        view.SetVerticalNormalizedPosition(c.position);
        EXPECT_TRUE(handle.activeSelf());
        EXPECT_NEAR(rect.anchorMin.y, c.bottom, 1e-6f);
        EXPECT_NEAR(rect.anchorMax.y, c.bottom + 0.3f, 1e-6f);
        EXPECT_NEAR(rect.rect().height(), 90.0f, 1e-3f);
    }
    contentRect().sizeDelta.y = 200;
    loop.RunFrames(1);
    EXPECT_FALSE(handle.activeSelf());
    contentRect().sizeDelta.y = 600;
    loop.RunFrames(1);
    EXPECT_TRUE(handle.activeSelf());
    EXPECT_NEAR(rect.anchorMax.y - rect.anchorMin.y, 0.5f, 1e-6f);
}

}  // namespace
