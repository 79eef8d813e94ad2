#pragma once
// A block of text to read, not to edit: a log, a page of rules. It sits beside a ScrollView, whose
// content carries `textComponent`; the content is kept as tall as the text is when wrapped to its
// width, so everything can be scrolled to. With `followEnd`, text set while the reader is at the
// end (or while it all fits) brings the new end into view, as a log follows its last line; a reader
// who has scrolled back stays where he is.
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class ScrollView;
class Text;

class TextArea : public Component {
public:
    ScrollView* scrollView = nullptr;
    Text* textComponent = nullptr;
    bool followEnd = true;

    const std::string& text() const;
    void SetText(std::string text);
    // Whether the last line is in view.
    bool atEnd() const;

    void LateUpdate() override { Fit(); }

private:
    // The content as tall as the text, and back within the window.
    void Fit();
};

}  // namespace engine
