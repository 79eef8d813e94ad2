// Where a UI frame draws otherwise than the one before: the part of the window a frame over the kept
// 3D picture has to make again, and the part of the UI that it draws there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// What a frame held to an area draws: the quads that reach into it, in the order and with the
// textures they have in the whole list; one that only meets its edge shows none of its pixels there.
TEST_F(UiChangedAreaTest, AnAreaDrawsOnlyTheQuadsThatReachIntoIt) {
    engine::GameObject& over = AddRect(canvasObject, "over", {{250.0f, 150.0f}, {850.0f, 420.0f}});
    over.GetComponent<ui_test::SolidRect>()->texture = &texture;
    const engine::UiDrawList& list = loop.engine.ui.BuildDrawList();
    ASSERT_EQ(list.quads().size(), 3u);
    struct Case {
        const char* what;
        Rect area;
        std::vector<std::size_t> quads;
        std::vector<const engine::Texture*> runs;
    };
    const Case cases[] = {
        {"the left one alone", {{110.0f, 110.0f}, {120.0f, 120.0f}}, {0}, {&texture}},
        {"the right one and the one over it",
         {{810.0f, 410.0f}, {820.0f, 415.0f}},
         {1, 2},
         {nullptr, &texture}},
        {"all three", {{0.0f, 0.0f}, {1280.0f, 720.0f}}, {0, 1, 2}, {&texture, nullptr, &texture}},
        {"none", {{500.0f, 500.0f}, {600.0f, 600.0f}}, {}, {}},
        {"an edge only", {{900.0f, 440.0f}, {950.0f, 450.0f}}, {}, {}},
    };
    engine::UiDrawList reaching;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reaching.TakeReaching(list, c.area);
        ASSERT_EQ(reaching.quads().size(), c.quads.size());
        for (std::size_t i = 0; i < c.quads.size(); ++i)
            EXPECT_EQ(reaching.quads()[i].corners, list.quads()[c.quads[i]].corners) << "quad " << i;
        std::vector<const engine::Texture*> runs;
        for (const engine::UiDrawList::Run& run : reaching.runs()) runs.push_back(run.texture);
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace
