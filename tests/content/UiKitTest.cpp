// The kit's builders on a real canvas in a headless game: a top-left box lands where a page
// reader expects it, insets shrink from every side, and the value controls come wired as built.
#include <gtest/gtest.h>

#include "content/ui/UiControls.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessLoop.h"

namespace {

using content::Place;
using engine::Vec2;

// Registers a scene whose builder adds nothing and loads it, so that there is an active scene to
// hand back. Loading has to come before activeScene() is dereferenced.
engine::Scene& EmptyScene(engine::SceneManager& scenes) {
    scenes.Register("kit", [](engine::Scene&) {});
    scenes.LoadScene("kit");
    return *scenes.activeScene();
}

class UiKitTest : public ::testing::Test {
protected:
    // Top left and bottom right of `object` measured from the top left of the canvas, y down.
    std::pair<Vec2, Vec2> PageCorners(engine::GameObject& object) {
        // A frame is run first so that layout has taken in whatever was added or changed since the
        // last one.
        loop.RunFrames(1);
        const auto page = canvas.GetComponent<engine::RectTransform>()->GetCanvasCorners();
        const auto corners = object.GetComponent<engine::RectTransform>()->GetCanvasCorners();
        const auto fromTopLeft = [&page](Vec2 point) {
            // Canvas y grows upward, so it is subtracted from the page's top: on a 720 high page
            // whose top is at 720, a point at 660 comes out as 60. Corner 3 serves as the top left
            // and corner 1 as the bottom right.
            return Vec2(point.x - page[3].x, page[3].y - point.y);
        };
        return {fromTopLeft(corners[3]), fromTopLeft(corners[1])};
    }

    // Must stay declared before canvas: members are initialised in order, and the canvas is built
    // in a scene of this loop's engine.
    support::HeadlessLoop loop;
    engine::GameObject& canvas = content::AddCanvas(EmptyScene(loop.engine.scenes), "Canvas");
};

TEST_F(UiKitTest, PlacesStandWhereTheyAreMeasured) {
    const struct {
        const char* name;
        Place place;
        Vec2 topLeft, bottomRight;
    } cases[] = {
        {"top left box", Place::TopLeft(40, 60, 200, 50), {40, 60}, {240, 110}},
        {"fill", Place::Fill(), {0, 0}, {1280, 720}},
        {"even inset", Place::Fill(10.0f), {10, 10}, {1270, 710}},
        {"inset across", Place::Fill(Vec2(14, 0)), {14, 0}, {1266, 720}},
    };
    // A box 200 by 50 at (40, 60) ends at (240, 110). An even inset of 10 leaves 1280 - 10 = 1270
    // and 720 - 10 = 710 at the far corner.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [topLeft, bottomRight] = PageCorners(content::AddElement(canvas, c.name, c.place));
        EXPECT_NEAR(topLeft.x, c.topLeft.x, 0.01f);
        EXPECT_NEAR(topLeft.y, c.topLeft.y, 0.01f);
        EXPECT_NEAR(bottomRight.x, c.bottomRight.x, 0.01f);
        EXPECT_NEAR(bottomRight.y, c.bottomRight.y, 0.01f);
    }
}

TEST_F(UiKitTest, ASliderKeepsItsRangeAndItsHandleFollowsTheValue) {
    engine::Slider& power = content::AddSlider(
        canvas, "Power", Place::TopLeft(100, 100, 40, 300),
        {.direction = engine::SliderDirection::BottomToTop, .minValue = -0.1f, .value = -0.1f});
    engine::Slider& reds = content::AddSlider(canvas, "Reds", Place::TopLeft(300, 100, 300, 40),
                                              {.maxValue = 3, .wholeNumbers = true, .value = 2.4f});
    // A starting value at a negative minimum is kept as it is, while the whole-number slider
    // rounds 2.4 to 2.
    EXPECT_FLOAT_EQ(power.value(), -0.1f);
    EXPECT_FLOAT_EQ(reds.value(), 2.0f);
    // Takes the handle's top edge, measured downward from the page's top, so a higher handle has a
    // smaller number.
    const float restingY = PageCorners(power.handleRect->gameObject()).first.y;
    power.SetValue(1.0f);
    const float topY = PageCorners(power.handleRect->gameObject()).first.y;
    EXPECT_LT(topY, restingY) << "the handle rises with the value";
    // The slider's box starts 100 below the page's top, so a handle reaching above it would read
    // less than 100.
    EXPECT_GE(topY, 100.0f - 0.01f) << "the handle stays inside the slider at its top";
}

TEST_F(UiKitTest, AToggleAndATextFieldShowWhatTheyHold) {
    engine::Toggle& guide =
        content::AddToggle(canvas, "Guide", Place::TopLeft(20, 20, 220, 30), "Guide", true);
    EXPECT_TRUE(guide.isOn());
    // Asserted because a toggle needs a graphic to show its state.
    ASSERT_NE(guide.graphic, nullptr);
    engine::InputField& empty =
        content::AddInputField(canvas, "Empty", Place::TopLeft(20, 80, 300, 44), "", "Name");
    engine::InputField& named =
        content::AddInputField(canvas, "Named", Place::TopLeft(20, 140, 300, 44), "Player 1", "Name");
    // The placeholders are read after a frame has run, giving the fields the chance to settle them
    // from their text.
    loop.RunFrames(1);
    // The hint shows in the field without text and is hidden in the one already holding "Player
    // 1".
    EXPECT_TRUE(empty.placeholder->enabled());
    EXPECT_FALSE(named.placeholder->enabled());
    EXPECT_EQ(named.textComponent->text, "Player 1");
}

}  // namespace
