// The read-only text area: its content as tall as its wrapped text, a log that follows its last
// line while the reader is there and leaves him where he scrolled back to, and a page that starts
// at its top.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextArea.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;

class TextAreaTest : public ui_test::UiFixture {
protected:
    TextAreaTest() {
        window.AddComponent<engine::RectMask>();
        auto& rect = content.AddComponent<engine::RectTransform>();
        // Across the window's width, hanging from its top.
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 0};
        text.fontSize = 20.0f;
        scroll.content = &rect;
        area.scrollView = &scroll;
        area.textComponent = &text;
    }

    static std::string Lines(int first, int count) {
        std::string lines;
        for (int i = first; i < first + count; ++i) lines += "line " + std::to_string(i) + "\n";
        return lines;
    }

    float contentHeight() { return content.GetComponent<engine::RectTransform>()->rect().height(); }

    // 400 × 200 at (100, 100).
    engine::GameObject& window = AddRect(canvasObject, "window", {{100, 100}, {500, 300}});
    engine::GameObject& content = window.AddChild("content");
    engine::Text& text = content.AddComponent<engine::Text>();
    engine::ScrollView& scroll = window.AddComponent<engine::ScrollView>();
    engine::TextArea& area = window.AddComponent<engine::TextArea>();
};

TEST_F(TextAreaTest, ALogFollowsItsLastLineUnlessTheReaderScrolledBack) {
    area.SetText(Lines(0, 3));
    EXPECT_EQ(area.text(), Lines(0, 3));
    EXPECT_NEAR(contentHeight(), text.preferredHeight(), 1e-3f);
    EXPECT_LT(contentHeight(), 200.0f);
    EXPECT_TRUE(area.atEnd());

    area.SetText(Lines(0, 40));
    EXPECT_GT(contentHeight(), 600.0f) << "every line counts, not only those in the window";
    EXPECT_TRUE(area.atEnd());
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);

    // Dragged back toward the top: new lines leave the reader where he is.
    script.Press(0, {300, 200});
    loop.RunFrames(1);
    script.MoveBy(0, {0, -150});
    loop.RunFrames(1);
    script.Release(0);
    loop.RunFrames(1);
    const float readAt = content.GetComponent<engine::RectTransform>()->anchoredPosition.y;
    area.SetText(Lines(0, 60));
    loop.RunFrames(1);
    EXPECT_FALSE(area.atEnd());
    EXPECT_FLOAT_EQ(content.GetComponent<engine::RectTransform>()->anchoredPosition.y, readAt);

    // Back at the end, it follows again.
    scroll.SetVerticalNormalizedPosition(0.0f);
    area.SetText(Lines(0, 80));
    EXPECT_TRUE(area.atEnd());
}

TEST_F(TextAreaTest, APageStartsAtItsTopAndLongLinesWrapToTheWidth) {
    area.followEnd = false;
    area.SetText(std::string(400, 'w') + "\n" + Lines(0, 30));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    EXPECT_GT(text.layout().lines.size(), 32u) << "the long word broke over lines";
    EXPECT_LE(text.layout().width, 400.0f);
    // Emptied, it is back within the window.
    area.SetText("");
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(content.GetComponent<engine::RectTransform>()->anchoredPosition.y, 0.0f);
}

}  // namespace
