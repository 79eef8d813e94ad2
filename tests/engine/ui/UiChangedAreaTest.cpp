// Where a UI frame draws otherwise than the one before: the part of the window a frame over the kept
// 3D picture has to make again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Texture.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kLeft{{100.0f, 100.0f}, {300.0f, 200.0f}};
constexpr Rect kRight{{800.0f, 400.0f}, {900.0f, 450.0f}};

class UiChangedAreaTest : public ui_test::UiFixture {
protected:
    UiChangedAreaTest() { left.GetComponent<ui_test::SolidRect>()->texture = &texture; }

    // The area between the list as it stands and the list after `change`.
    Rect AreaAfter(const std::function<void()>& change) {
        const engine::UiDrawList before = loop.engine.ui.BuildDrawList();
        change();
        return ChangedArea(before, loop.engine.ui.BuildDrawList());
    }

    static void ExpectArea(const Rect& area, const Rect& expected) {
        EXPECT_EQ(area.min, expected.min);
        EXPECT_EQ(area.max, expected.max);
    }

    engine::Texture2D texture{engine::ImageData(4, 4)};
    engine::GameObject& left = AddRect(canvasObject, "left", kLeft);
    engine::GameObject& right = AddRect(canvasObject, "right", kRight);
};

TEST_F(UiChangedAreaTest, NothingChangedIsNoArea) {
    EXPECT_TRUE(AreaAfter([] {}).empty());
}

TEST_F(UiChangedAreaTest, AnElementRecolouredIsItsOwnRectangle) {
    ExpectArea(AreaAfter([this] {
                   right.GetComponent<ui_test::SolidRect>()->color = {1, 0, 0, 0.5f};
               }),
               kRight);
}

TEST_F(UiChangedAreaTest, AnElementMovedCoversWhereItWasAndWhereItIs) {
    const Rect area = AreaAfter([this] {
        right.GetComponent<engine::RectTransform>()->anchoredPosition = {820.0f, 300.0f};
    });
    ExpectArea(area, {{800.0f, 300.0f}, {920.0f, 450.0f}});
}

TEST_F(UiChangedAreaTest, ATexturePaintedAfreshRedrawsWhatShowsIt) {
    ExpectArea(AreaAfter([this] { texture.SetImage(engine::ImageData(4, 4)); }), kLeft);
}

TEST_F(UiChangedAreaTest, AnElementShownOrHiddenIsItsRectangle) {
    ExpectArea(AreaAfter([this] { right.SetActive(false); }), kRight);
    ExpectArea(AreaAfter([this] { right.SetActive(true); }), kRight);
}

// The first element gone: every later one now draws at another place in the list, so the area takes
// them in too, which draws more than needed and never less.
TEST_F(UiChangedAreaTest, AnElementGoneBeforeOthersCoversThemToo) {
    ExpectArea(AreaAfter([this] { left.SetActive(false); }), {kLeft.min, kRight.max});
}

}  // namespace
