/*
 * Every piece below a canvas starts in AddElement, which makes the child object, puts it on the UI
 * layer and copies the Place into its RectTransform; the other functions add one graphic or build
 * a button on top. Buttons are a rounded face, a Button component that targets it, and children
 * for the icon, label or caption. Icon and glyph buttons extend the round one. The functions
 * return references to what they made, so a caller can adjust it afterwards, and later settings
 * replace the ones made here.
 */
#include "content/ui/UiKit.h"

#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// `text` colours the icon of a labelled button as well as its label, so the two match.
struct ButtonColours {
    Vec4 fill;
    Vec4 border;
    Vec4 text;
};

// Quiet leaves the switch for the return at the end, which also covers a value that is none of the
// enumerators.
ButtonColours ColoursOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary:
            return {palette::kGold, {1.0f, 0.90f, 0.60f, 1.0f}, palette::kNavy};
        case ButtonStyle::Secondary:
            return {palette::kGreen, {0.35f, 0.68f, 0.52f, 1.0f}, palette::kWhite};
        case ButtonStyle::Quiet:
            break;
    }
    return {palette::kNavyLight, {0.36f, 0.48f, 0.66f, 1.0f}, palette::kWhite};
}

// The face must already be on the object or elsewhere in the scene, as the button keeps its
// address.
engine::Button& MakeButton(engine::GameObject& object, engine::Graphic& face) {
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    return button;
}

// A glossy face: lighter at the top than at the bottom, a thin light edge and a soft shadow.
engine::RoundedPanel& AddButtonFace(engine::GameObject& object, const ButtonColours& colours, float radius) {
    auto& face = object.AddComponent<engine::RoundedPanel>();
    face.color = colours.fill;
    face.cornerRadius = radius;
    face.borderWidth = 3.0f;
    face.borderColor = colours.border;
    Raise(face,
          {.shadowSize = 14.0f, .shadowDrop = 5.0f, .shadowAlpha = 0.45f, .top = 1.12f, .bottom = 0.82f});
    return face;
}

}  // namespace

// Overwrites the whole shadow and gradient, so a second call replaces the first and does not add
// to it. The drop is given as a positive distance and negated because y runs up. The gradient
// factors are the same for red, green and blue, with alpha left at 1: a top of 1.12 takes a
// channel of 0.5 to 0.56 and leaves its transparency alone.
void Raise(engine::RoundedPanel& face, const Relief& relief) {
    face.shadowSize = relief.shadowSize;
    face.shadowOffset = {0.0f, -relief.shadowDrop};
    face.shadowColor = {0.0f, 0.0f, 0.0f, relief.shadowAlpha};
    face.gradientTop = Vec4(Vec3(relief.top), 1.0f);
    face.gradientBottom = Vec4(Vec3(relief.bottom), 1.0f);
}

engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& object = scene.CreateObject(name);
    object.layer = engine::Layers::kUI;
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name, const Place& place) {
    engine::GameObject& object = parent.AddChild(name);
    // Set on each object as it is made, not left to follow from the parent.
    object.layer = engine::Layers::kUI;
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    // Added to the span between the anchors. Where they coincide it is the size itself; with
    // Fill(5) in a parent 40 wide it is -10, giving 30.
    rect.sizeDelta = place.size;
    return object;
}

engine::Image& AddSolid(engine::GameObject& parent, const std::string& name, const Place& place,
                        Vec4 colour) {
    auto& image = AddElement(parent, name, place).AddComponent<engine::Image>();
    image.color = colour;
    return image;
}

engine::RoundedPanel& AddPanel(engine::GameObject& parent, const std::string& name, const Place& place,
                               Vec4 colour, float cornerRadius) {
    auto& panel = AddElement(parent, name, place).AddComponent<engine::RoundedPanel>();
    panel.color = colour;
    panel.cornerRadius = cornerRadius;
    // Every panel starts raised. A caller that wants another relief calls Raise again on the
    // result, as AddCard does.
    Raise(panel,
          {.shadowSize = 24.0f, .shadowDrop = 8.0f, .shadowAlpha = 0.5f, .top = 1.15f, .bottom = 0.85f});
    return panel;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& text, float fontSize, Vec4 colour, engine::TextAnchor alignment,
                       bool bold) {
    auto& label = AddElement(parent, name, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    label.alignment = alignment;
    label.font = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    // A label never loses a line to its box: large titles run a little taller than their size.
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // Text that should wrap needs its overflow changed on the returned label.
    label.verticalOverflow = engine::VerticalWrapMode::Overflow;
    return label;
}

engine::Image& AddIcon(engine::GameObject& parent, const std::string& name, const Place& place,
                       engine::Icon icon, Vec4 colour) {
    auto& image = AddElement(parent, name, place).AddComponent<engine::Image>();
    // The image holds a pointer to the library's own sprite, which has to outlive it.
    image.sprite = &engine::SpriteLibrary::Get().IconSprite(icon);
    image.preserveAspect = true;
    image.color = colour;
    // Keeps the icon out of hit tests, so a press on it reaches the control underneath.
    image.raycastTarget = false;
    return image;
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& label, ButtonStyle style, const engine::Icon* icon) {
    engine::GameObject& object = AddElement(parent, name, place);
    const ButtonColours colours = ColoursOf(style);
    // A radius of half the height makes the ends full half circles. This and the sizes below read
    // `place.size.y` as the true height, so the place must not be stretched vertically.
    engine::Button& button = MakeButton(object, AddButtonFace(object, colours, place.size.y / 2));
    // All parts scale with the height: a button 60 high has an icon of 33 centred 37.2 from its
    // left end, and a label of size 24.
    const float iconSize = place.size.y * 0.55f;
    // The label stays centred on the button; the icon sits in the rounded end before it.
    const Place iconPlace = label.empty()
                                ? Place::Centre({0.0f, 0.0f}, Vec2(iconSize))
                                : Place::At({0.0f, 0.5f}, {place.size.y * 0.62f, 0.0f}, Vec2(iconSize));
    if (icon) AddIcon(object, "Icon", iconPlace, *icon, colours.text);
    // Without a label no text object is made, and the icon, if given, is already centred.
    if (label.empty()) return button;
    engine::Text& text = AddLabel(object, "Label", Place::Fill(), label, place.size.y * 0.40f, colours.text);
    // Navy text on gold goes without a shadow; the white labels of the other styles get one.
    if (style != ButtonStyle::Primary) text.shadow = engine::TextShadow{};
    return button;
}

engine::Button& AddRoundButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                               const std::string& caption) {
    engine::GameObject& object =
        AddElement(parent, name, Place::At(anchor, offset, Vec2(kRoundButtonDiameter)));
    // Half the diameter, 42, as the radius turns the square of 84 into a circle.
    engine::Button& button =
        MakeButton(object, AddButtonFace(object, ColoursOf(ButtonStyle::Quiet), kRoundButtonDiameter / 2));
    if (!caption.empty()) {
        // Centred 18 below the button's bottom edge and 24 high, so it spans from 6 to 30 below
        // the face. Leave that room free under the button.
        AddLabel(object, "Caption", Place::At({0.5f, 0.0f}, {0.0f, -18.0f}, {160.0f, 24.0f}), caption, 16.0f,
                 palette::kMuted)
            .shadow = engine::TextShadow{};
    }
    return button;
}

engine::Button& AddIconButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                              engine::Icon icon, const std::string& caption) {
    engine::Button& button = AddRoundButton(parent, name, anchor, offset, caption);
    // The icon takes 0.55 of the diameter, 46.2, and AddIcon's default white, which is also the
    // text colour of the Quiet style.
    AddIcon(button.gameObject(), "Icon", Place::Centre({0.0f, 0.0f}, Vec2(kRoundButtonDiameter * 0.55f)),
            icon);
    return button;
}

engine::Button& AddGlyphButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                               const std::string& glyph, const std::string& caption) {
    engine::Button& button = AddRoundButton(parent, name, anchor, offset, caption);
    // The glyph's box is the whole face, so it is centred by its alignment; its size is 84 * 0.45
    // = 37.8.
    AddLabel(button.gameObject(), "Glyph", Place::Fill(), glyph, kRoundButtonDiameter * 0.45f);
    return button;
}

}  // namespace content
