// A preferred size becomes the element's size before the frame is drawn, and what is stretched
// over the element follows it.
#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;

using LayoutElementTest = ui_test::UiFixture;

TEST_F(LayoutElementTest, PreferredSizesSizeTheElementAndItsStretchedBackground) {
    engine::RectTransform& toast = Element(canvasObject, "toast");
    toast.sizeDelta = {10, 10};
    auto& layout = toast.gameObject().AddComponent<engine::LayoutElement>();
    engine::RectTransform& background = Element(toast.gameObject(), "background");
    background.anchorMin = Vec2(0.0f);
    background.anchorMax = Vec2(1.0f);
    background.sizeDelta = {16, 8};  // a margin round the text

    layout.preferredWidth = 240;  // the height stays as it was: unset
    loop.RunFrames(1);
    EXPECT_EQ(toast.size(), Vec2(240, 10));
    EXPECT_EQ(background.size(), Vec2(256, 18));

    layout.preferredHeight = 30;
    layout.preferredWidth = engine::LayoutElement::kUnset;
    loop.RunFrames(1);
    EXPECT_EQ(toast.size(), Vec2(240, 30));

    // With stretching anchors the preferred size is still the size the element gets.
    toast.anchorMin = {0.0f, 0.5f};
    toast.anchorMax = {0.5f, 0.5f};
    layout.preferredWidth = 100;
    layout.Apply();
    EXPECT_EQ(toast.size(), Vec2(100, 30));
}

}  // namespace
