#pragma once
// A label: a string laid out in the element's rectangle and drawn one quad per glyph from the
// glyph atlas of the exact pixel size it has on screen, so it stays crisp at any canvas scale.
// Upright, unscaled text lands on whole pixels. Rich-text markup colours parts of it (multiplied
// by `color`); an optional drop shadow keeps it legible over the table. Texts let touches through
// to what is below unless made raycast targets.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class GlyphAtlas;

struct TextShadow {
    // Canvas units; down and to the right by default.
    Vec2 offset{1.5f, -1.5f};
    // Its alpha is multiplied by that of the text.
    Vec4 colour{0.0f, 0.0f, 0.0f, 0.5f};
};

class Text : public Graphic {
public:
    Text();

    std::string text;
    // The face of the whole text; <b> picks bold within it.
    FontStyle font = FontStyle::Normal;
    // Canvas units: the em size.
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    std::optional<TextShadow> shadow;

    // The widest line, never wrapped; the height of all lines wrapped (if wrapping) to the current
    // width. Canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // The text as laid out in the element's rectangle now, in its own space.
    const TextLayout& layout() const;
    // Caret geometry for text entry, in the element's own space; see TextCaret.h.
    float CaretX(int index) const;
    int CaretIndexAtX(float localX, int line = 0) const;

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const override;

private:
    // The faces a text is in now; held while laid out, so that a font replaced in the library is
    // never mistaken for the one that took its place in memory.
    struct Faces {
        std::shared_ptr<const Font> normal;
        std::shared_ptr<const Font> bold;
    };
    struct LayoutInputs {
        std::string text;
        bool richText = true;
        Faces faces;
        float fontSize = 0.0f;
        TextAnchor alignment{};
        HorizontalWrapMode horizontalOverflow{};
        VerticalWrapMode verticalOverflow{};
        float lineSpacing = 0.0f;
        Rect rect;

        // Whether `now`, in these faces and rectangle, would be laid out the same.
        bool Matches(const Text& now, const Faces& facesNow, const Rect& rectNow) const;
    };

    Faces CurrentFaces() const;
    TextLayoutSettings Settings(const Faces& faces) const;
    const std::vector<TextRun>& Runs() const;
    // The layout in `rect`, made again only when something it depends on has changed.
    const TextLayout& LayoutIn(const Rect& rect) const;

    // What the layout was made from; made again when any of it changes.
    mutable std::optional<LayoutInputs> laidOutFrom_;
    mutable TextLayout layout_;
    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable std::vector<TextRun> runs_;
    // The atlases the last drawing used, kept alive while their textures may still be drawn.
    mutable std::vector<std::shared_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
