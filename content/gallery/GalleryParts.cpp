/*
 * Builds the gallery's controls as small trees of game objects. Element and Stretched make the
 * bare object and its rectangle; Panel, Label and IconImage add one graphic to it; the cards and
 * controls are put together from those. A control component goes on after its graphics exist,
 * because it is handed pointers to them, and its starting value is set last. Decorative graphics
 * mostly give up their raycasts, so that presses land on the control's own face or on an invisible
 * touch area.
 */
#include "content/gallery/GalleryParts.h"

#include "content/gallery/GalleryLook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace gallery {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

// Tracks are slim; the handle is what the finger sees and takes.
constexpr float kTrackThickness = 10.0f;
// Also decides how far the handle's travel stops short of the track's ends: half of this, 14
// units, at each one.
constexpr float kHandleSize = 28.0f;

// A glossy face: lighter at the top than at the bottom.
void Gloss(engine::RoundedPanel& panel) {
    panel.gradientTop = Vec4(1.10f, 1.10f, 1.10f, 1.0f);
    panel.gradientBottom = Vec4(0.90f, 0.90f, 0.90f, 1.0f);
}

// The touch area of a control: invisible, but a raycast target over the whole box.
void TouchArea(GameObject& object) { object.AddComponent<engine::Image>().color = Vec4(0.0f); }

}  // namespace

GameObject& Element(GameObject& parent, std::string name, Box box) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors sit on the parent's top left corner, where y is 1 because the rectangle's y
    // axis points up. That is why the box's downward y is negated below.
    rect.anchorMin = rect.anchorMax = Vec2(0.0f, 1.0f);
    rect.pivot = Vec2(0.5f);
    // The pivot is the centre, so the position is the centre of the box too. A box of {22, 14,
    // 340, 26} lands at (22 + 170, -(14 + 13)) = (192, -27).
    rect.anchoredPosition = Vec2(box.x + box.width / 2, -(box.y + box.height / 2));
    // With the two anchors on one point, sizeDelta is the whole size and does not follow the
    // parent's.
    rect.sizeDelta = Vec2(box.width, box.height);
    return object;
}

GameObject& Stretched(GameObject& parent, std::string name, Vec2 inset) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = Vec2(0.0f);
    rect.anchorMax = Vec2(1.0f);
    // With the anchors on opposite corners, sizeDelta is added to the parent's size, so each inset
    // counts twice. An inset of 14 across a parent 300 wide gives 300 - 28 = 272; the default
    // inset of zero fills the parent exactly.
    rect.sizeDelta = -2.0f * inset;
    return object;
}

engine::RoundedPanel& Panel(GameObject& parent, std::string name, Box box, Vec4 colour, float cornerRadius) {
    auto& panel = Element(parent, std::move(name), box).AddComponent<engine::RoundedPanel>();
    panel.color = colour;
    panel.cornerRadius = cornerRadius;
    return panel;
}

GameObject& Card(GameObject& parent, std::string title, Box box) {
    // The title is copied here, not moved, because it serves twice: as the object's name and,
    // below, as the text of the heading.
    engine::RoundedPanel& card = Panel(parent, title, box, kCard, 16.0f);
    card.borderWidth = 1.0f;
    card.borderColor = kCardEdge;
    card.shadowSize = 18.0f;
    card.shadowOffset = Vec2(0.0f, -6.0f);
    card.gradientTop = Vec4(1.12f, 1.12f, 1.12f, 1.0f);
    card.gradientBottom = Vec4(0.92f, 0.92f, 0.92f, 1.0f);
    // The card is only a backdrop, so it must not take presses.
    card.raycastTarget = false;
    // The heading keeps 22 units free on both sides, hence the 44. Its box is measured from the
    // card, as are those of any pieces later placed in the object returned.
    Label(card.gameObject(), "Title", {22, 14, box.width - 44, 26}, title,
          {.size = 19, .colour = kGold, .font = engine::FontStyle::Bold});
    return card.gameObject();
}

engine::Text& Label(GameObject& parent, std::string name, Box box, std::string_view text,
                    const LabelStyle& style) {
    auto& label = Element(parent, std::move(name), box).AddComponent<engine::Text>();
    // The text is copied, so the caller's view need only last for this call.
    label.text = std::string(text);
    label.fontSize = style.size;
    label.color = style.colour;
    label.alignment = style.alignment;
    label.font = style.font;
    return label;
}

engine::Image& IconImage(GameObject& parent, std::string name, Box box, engine::Icon icon, Vec4 colour) {
    auto& image = Element(parent, std::move(name), box).AddComponent<engine::Image>();
    // The image points at the library's own sprite and does not own it.
    image.sprite = &engine::SpriteLibrary::Get().IconSprite(icon);
    image.color = colour;
    image.preserveAspect = true;
    // Icons lie on top of buttons and check boxes; as a raycast target the icon would stand
    // between the pointer and the control.
    image.raycastTarget = false;
    return image;
}

engine::Button& GoldButton(GameObject& parent, std::string name, Box box, std::string_view label) {
    engine::RoundedPanel& face = Panel(parent, std::move(name), box, kGold, 12.0f);
    Gloss(face);
    face.shadowSize = 8.0f;
    face.shadowOffset = Vec2(0.0f, -3.0f);
    Label(face.gameObject(), "Text", {0, 0, box.width, box.height}, label,
          {.size = 18,
           .colour = kInk,
           .alignment = engine::TextAnchor::MiddleCenter,
           .font = engine::FontStyle::Bold});
    auto& button = face.gameObject().AddComponent<engine::Button>();
    // Face and button share one object, so the area that is pressed is the area that is drawn.
    button.targetGraphic = &face;
    return button;
}

engine::Button& IconButton(GameObject& parent, std::string name, Box box, engine::Icon icon,
                           std::string_view label) {
    // A radius of half the height makes the ends half circles, and a square box a full disc.
    engine::RoundedPanel& face = Panel(parent, std::move(name), box, kNavyButton, box.height / 2);
    Gloss(face);
    face.borderWidth = 1.0f;
    face.borderColor = Vec4(1.0f, 1.0f, 1.0f, 0.10f);
    face.shadowSize = 8.0f;
    face.shadowOffset = Vec2(0.0f, -3.0f);
    const float iconSize = box.height * 0.5f;
    // Without a label the icon is centred; with one it moves left to make room. At height 48 the
    // icon is 24 wide: in a 48 wide box it starts at 12, and beside a label at 19.2.
    const float iconX = label.empty() ? (box.width - iconSize) / 2 : box.height * 0.4f;
    IconImage(face.gameObject(), "Icon", {iconX, (box.height - iconSize) / 2, iconSize, iconSize}, icon,
              kWhite);
    if (!label.empty()) {
        const float textX = iconX + iconSize + 8.0f;
        // The label takes what is left, less 12 at the right end. A 160 by 48 button has its text
        // at 51.2, with 96.8 for it, so the box must be wider than textX + 12.
        Label(face.gameObject(), "Text", {textX, 0, box.width - textX - 12.0f, box.height}, label,
              {.size = 17, .colour = kWhite, .font = engine::FontStyle::Bold});
    }
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    return button;
}

engine::Toggle& CheckBox(GameObject& parent, std::string name, Box box, std::string_view label, bool on) {
    GameObject& row = Element(parent, std::move(name), box);
    TouchArea(row);
    // The well is a square as high as the row, and the label starts 14 past it. The tick is inset
    // by 5 on every side, so the row has to be higher than 10.
    const float side = box.height;
    engine::RoundedPanel& well = Panel(row, "Box", {0, 0, side, side}, kWell, 8.0f);
    well.borderWidth = 1.5f;
    well.borderColor = Vec4(kGold.r, kGold.g, kGold.b, 0.55f);
    well.raycastTarget = false;
    engine::Image& mark =
        IconImage(well.gameObject(), "Checkmark", {5, 5, side - 10, side - 10}, engine::Icon::Check, kGold);
    Label(row, "Label", {side + 14, 0, box.width - side - 14, side}, label, {.colour = kWhite});
    auto& toggle = row.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &well;
    toggle.graphic = &mark;
    // Set once the tick is wired as the toggle's graphic, and through the call that raises no
    // change notice.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

engine::Slider& TrackSlider(GameObject& parent, std::string name, Box box, const SliderSpec& spec) {
    GameObject& object = Element(parent, std::move(name), box);
    TouchArea(object);
    const bool vertical = spec.direction == engine::SliderDirection::BottomToTop ||
                          spec.direction == engine::SliderDirection::TopToBottom;
    // Across the track it is slim and centred; along it the handle's half stays inside each end.
    const Vec2 trackInset =
        vertical ? Vec2((box.width - kTrackThickness) / 2, 0) : Vec2(0, (box.height - kTrackThickness) / 2);
    // For a horizontal box 40 high the inset is (40 - 10) / 2 = 15 above and below, which leaves a
    // track 10 thick.
    GameObject& track = Stretched(object, "Background", trackInset);
    auto& trackFace = track.AddComponent<engine::RoundedPanel>();
    trackFace.color = kWell;
    trackFace.cornerRadius = kTrackThickness / 2;
    trackFace.raycastTarget = false;

    // Fill area and slide area are shortened by the same amount, so fill and handle measure the
    // value over the same length: a 300 wide slider has 272 units of travel.
    const Vec2 along = vertical ? Vec2(0, kHandleSize / 2) : Vec2(kHandleSize / 2, 0);
    GameObject& fillArea = Stretched(track, "Fill Area", along);
    GameObject& fill = Stretched(fillArea, "Fill");
    // Reaches past the value by the handle's half, so the gold ends under the handle's far edge.
    fill.GetComponent<engine::RectTransform>()->sizeDelta = 2.0f * along;
    auto& fillFace = fill.AddComponent<engine::RoundedPanel>();
    fillFace.color = kGold;
    fillFace.cornerRadius = kTrackThickness / 2;
    fillFace.raycastTarget = false;

    GameObject& slideArea = Stretched(object, "Handle Slide Area", along);
    GameObject& handle = Stretched(slideArea, "Handle");
    // Across the track the handle is still stretched over the box, so the difference brings it
    // back to 28: at height 40, 40 + (28 - 40). Along the track 28 is its full length only when
    // its two anchors meet in one point.
    handle.GetComponent<engine::RectTransform>()->sizeDelta =
        vertical ? Vec2(kHandleSize - box.width, kHandleSize) : Vec2(kHandleSize, kHandleSize - box.height);
    auto& knob = handle.AddComponent<engine::RoundedPanel>();
    knob.color = kWhite;
    knob.cornerRadius = kHandleSize / 2;
    knob.shadowSize = 6.0f;
    knob.shadowOffset = Vec2(0.0f, -2.0f);
    // Track, fill and knob all leave the pointer to the touch area, so the box can be taken hold
    // of anywhere.
    knob.raycastTarget = false;

    auto& slider = object.AddComponent<engine::Slider>();
    slider.direction = spec.direction;
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.handleRect = handle.GetComponent<engine::RectTransform>();
    slider.targetGraphic = &knob;
    // The range and the whole-number rule go in before the value, so that the value is set under
    // the final limits.
    slider.SetMinValue(spec.minValue);
    slider.SetMaxValue(spec.maxValue);
    slider.SetWholeNumbers(spec.wholeNumbers);
    slider.SetValueWithoutNotify(spec.value);
    return slider;
}

engine::InputField& TextField(GameObject& parent, std::string name, Box box, std::string_view text,
                              std::string_view placeholder) {
    engine::RoundedPanel& face = Panel(parent, std::move(name), box, kWell, 10.0f);
    face.borderWidth = 1.5f;
    face.borderColor = Vec4(1.0f, 1.0f, 1.0f, 0.14f);
    GameObject& textArea = Stretched(face.gameObject(), "Text Area", Vec2(14.0f, 0.0f));
    const LabelStyle style{.size = 18};
    // Hint and text fill the same area with the same size and alignment, so typed text begins just
    // where the hint did.
    auto& hint = Stretched(textArea, "Placeholder").AddComponent<engine::Text>();
    hint.text = std::string(placeholder);
    hint.fontSize = style.size;
    hint.color = kMuted;
    hint.alignment = engine::TextAnchor::MiddleLeft;
    auto& shown = Stretched(textArea, "Text").AddComponent<engine::Text>();
    shown.fontSize = style.size;
    shown.color = kWhite;
    shown.alignment = engine::TextAnchor::MiddleLeft;
    auto& field = face.gameObject().AddComponent<engine::InputField>();
    field.targetGraphic = &face;
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.caretColour = kGold;
    // The text component is given no string of its own; the starting text goes in through the
    // field, which therefore needs its text and placeholder wired first.
    field.SetTextWithoutNotify(text);
    return field;
}

}  // namespace gallery
