#include "engine/ui/TextArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Text.h"

namespace engine {

const std::string& TextArea::text() const { return textComponent->text; }

bool TextArea::atEnd() const {
    // Within a hair of the bottom: positions are worked out in floats.
    constexpr float kTolerance = 1e-3f;
    return scrollView->scrollRange().y <= 0.0f || scrollView->verticalNormalizedPosition() <= kTolerance;
}

void TextArea::SetText(std::string text) {
    const bool follow = followEnd && atEnd();
    textComponent->text = std::move(text);
    Fit();
    if (follow) scrollView->SetVerticalNormalizedPosition(0.0f);
}

void TextArea::Fit() {
    // Every line is laid out, however many lie outside the window, so that the height is the text's.
    textComponent->verticalOverflow = VerticalWrapMode::Overflow;
    RectTransform& content = *scrollView->content;
    content.SetSizeWithCurrentAnchors(1, textComponent->preferredHeight());
    scrollView->KeepContentInView();
}

}  // namespace engine
