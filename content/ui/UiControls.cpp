/*
 * Builds controls as small trees of elements from UiKit, then adds the component that gives each
 * its behaviour and points it at the parts it drives. The parts have to exist first, because the
 * component is handed their addresses. Toggles, sliders and text fields get their starting value
 * last, through the WithoutNotify setters, once the references are in place. Sizes of inner parts
 * are worked out from `place.size`, so the places of toggles, sliders and cards need a real size
 * there, as TopLeft, At and Centre give, and not the negative one of Fill.
 */
#include "content/ui/UiControls.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

// Tracks are slim; the handle is what the finger sees and takes.
constexpr float kTrackThickness = 10.0f;
// Sets both the handle's diameter and, by its half, the margin kept free at each end of the track.
constexpr float kHandleSize = 28.0f;
constexpr float kFieldTextSize = 18.0f;

// The touch area of a control: invisible, but a raycast target over the whole place.
GameObject& AddTouchArea(GameObject& parent, const std::string& name, const Place& place) {
    return AddSolid(parent, name, place, Vec4(0.0f)).gameObject();
}

// A flat rounded face that takes no touches: tracks, fills, wells.
engine::RoundedPanel& AddFlat(GameObject& parent, const std::string& name, const Place& place, Vec4 colour,
                              float cornerRadius) {
    auto& face = AddElement(parent, name, place).AddComponent<engine::RoundedPanel>();
    face.color = colour;
    face.cornerRadius = cornerRadius;
    face.raycastTarget = false;
    return face;
}

engine::Text& AddFieldText(GameObject& parent, const std::string& name, Vec4 colour) {
    // Placeholder and typed text are both made here, so they share size, alignment and place, and
    // one stands exactly where the other did.
    return AddLabel(parent, name, Place::Fill(), "", kFieldTextSize, colour, engine::TextAnchor::MiddleLeft,
                    false);
}

}  // namespace

GameObject& AddCard(GameObject& parent, const std::string& title, const Place& place) {
    engine::RoundedPanel& card = AddPanel(parent, title, place, palette::kCard, 16.0f);
    card.borderWidth = 1.0f;
    card.borderColor = palette::kCardEdge;
    // Replaces the deeper relief AddPanel has just set, so it must come after it. The shadow's
    // alpha is not named and falls back to Relief's 0.35.
    Raise(card, {.shadowSize = 18.0f, .shadowDrop = 6.0f, .top = 1.12f, .bottom = 0.92f});
    card.raycastTarget = false;
    // Margins of 22 on both sides: a card 400 wide gets a title box of 356.
    AddLabel(card.gameObject(), "Title", Place::TopLeft(22, 14, place.size.x - 44, 26), title, 19.0f,
             palette::kGold, engine::TextAnchor::MiddleLeft);
    return card.gameObject();
}

engine::Toggle& AddToggle(GameObject& parent, const std::string& name, const Place& place,
                          const std::string& label, bool on) {
    GameObject& row = AddTouchArea(parent, name, place);
    // The row's height is also the box's width. In a row of 300 by 40 the box is 40 square, and
    // the label starts at 54 and is 246 wide.
    const float side = place.size.y;
    engine::RoundedPanel& well = AddFlat(row, "Box", Place::TopLeft(0, 0, side, side), palette::kWell, 8.0f);
    well.borderWidth = 1.5f;
    well.borderColor = Vec4(palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.55f);
    engine::Image& mark =
        AddIcon(well.gameObject(), "Checkmark", Place::Fill(5.0f), engine::Icon::Check, palette::kGold);
    AddLabel(row, "Label", Place::TopLeft(side + 14, 0, place.size.x - side - 14, side), label, 17.0f,
             palette::kWhite, engine::TextAnchor::MiddleLeft, false);
    auto& toggle = row.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &well;
    toggle.graphic = &mark;
    // Set after `graphic`, so the toggle already knows its check mark when it takes its first
    // state.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

engine::Slider& AddSlider(GameObject& parent, const std::string& name, const Place& place,
                          const SliderSettings& settings) {
    GameObject& object = AddTouchArea(parent, name, place);
    const Vec2 size = place.size;
    const bool vertical = settings.direction == engine::SliderDirection::BottomToTop ||
                          settings.direction == engine::SliderDirection::TopToBottom;
    // Across the track it is slim and centred; along it the handle's half stays inside each end.
    const Vec2 trackInset =
        vertical ? Vec2((size.x - kTrackThickness) / 2, 0) : Vec2(0, (size.y - kTrackThickness) / 2);
    // Fill takes the inset off both sides. A horizontal slider of 300 by 40 has an inset of 15
    // above and below, which leaves a track 10 high and 300 long.
    engine::RoundedPanel& track =
        AddFlat(object, "Background", Place::Fill(trackInset), palette::kWell, kTrackThickness / 2);

    // Half a handle, 14, is kept free at each end, so a track 300 long leaves 272 for the value to
    // run over.
    const Vec2 along = vertical ? Vec2(0, kHandleSize / 2) : Vec2(kHandleSize / 2, 0);
    GameObject& fillArea = AddElement(track.gameObject(), "Fill Area", Place::Fill(along));
    // Reaches past the value by the handle's half, so the gold ends under the handle's far edge.
    engine::RoundedPanel& fill =
        AddFlat(fillArea, "Fill", Place::Fill(-along), palette::kGold, kTrackThickness / 2);

    // Hangs from the touch area and not from the slim track, but with the same inset along it.
    // Fill and handle therefore run over the same length; change one inset and they drift apart.
    GameObject& slideArea = AddElement(object, "Handle Slide Area", Place::Fill(along));
    Place handlePlace = Place::Fill();
    // With stretched anchors the size is added to the parent's. Across a slider 40 high that is 28
    // - 40 = -12, which brings the handle back to 28. Along the track, 28 is the handle's whole
    // length where its two anchors meet.
    handlePlace.size =
        vertical ? Vec2(kHandleSize - size.x, kHandleSize) : Vec2(kHandleSize, kHandleSize - size.y);
    engine::RoundedPanel& knob = AddFlat(slideArea, "Handle", handlePlace, palette::kWhite, kHandleSize / 2);
    Raise(knob, {.shadowSize = 6.0f, .shadowDrop = 2.0f});

    auto& slider = object.AddComponent<engine::Slider>();
    slider.direction = settings.direction;
    slider.fillRect = fill.gameObject().GetComponent<engine::RectTransform>();
    slider.handleRect = knob.gameObject().GetComponent<engine::RectTransform>();
    slider.targetGraphic = &knob;
    // Range and whole numbers go in before the value, so that the value is set against the limits
    // it belongs to.
    slider.SetMinValue(settings.minValue);
    slider.SetMaxValue(settings.maxValue);
    slider.SetWholeNumbers(settings.wholeNumbers);
    slider.SetValueWithoutNotify(settings.value);
    return slider;
}

engine::TextArea& AddTextArea(GameObject& parent, const std::string& name, const Place& place, float fontSize,
                              bool followEnd) {
    engine::RoundedPanel& well = AddPanel(parent, name, place, palette::kWell, 16.0f);
    well.borderWidth = 1.5f;
    well.borderColor = palette::kCardEdge;
    // A see-through window, so that a drag anywhere between the lines still scrolls.
    GameObject& view = AddTouchArea(well.gameObject(), "Scroll", Place::Fill(Vec2(26.0f, 16.0f)));
    view.AddComponent<engine::RectMask>();
    // Anchored across the window's top edge with the pivot on it: the text is as wide as the
    // window, and any height it is given extends downwards.
    engine::Text& text =
        AddLabel(view, "Text", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, Vec2(0.0f), Vec2(0.0f)}, "",
                 fontSize, palette::kMuted, engine::TextAnchor::UpperLeft, false);
    // AddLabel leaves lines to overflow sideways; long ones have to wrap here, as the window cuts
    // them off at its edge.
    text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    text.lineSpacing = 1.1f;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = text.gameObject().GetComponent<engine::RectTransform>();
    // A slim track in the well's right margin, its handle a gold pill.
    GameObject& track =
        AddElement(well.gameObject(), "ScrollTrack",
                   {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-10.0f, 0.0f}, {4.0f, -28.0f}});
    // The track is 4 wide and stops 10 short of the well's right edge, so it keeps within the
    // margin of 26 beside the window. It is also 14 shorter than the well at each end, clear of
    // the rounded corners.
    engine::RoundedPanel& handle = AddFlat(track, "Handle", Place::Fill(), palette::kGold, 2.0f);
    handle.color.a = 0.6f;
    scroll.verticalHandle = handle.gameObject().GetComponent<engine::RectTransform>();
    auto& area = well.gameObject().AddComponent<engine::TextArea>();
    area.scrollView = &scroll;
    area.textComponent = &text;
    area.followEnd = followEnd;
    return area;
}

engine::InputField& AddInputField(GameObject& parent, const std::string& name, const Place& place,
                                  const std::string& text, const std::string& placeholder) {
    // Made directly and not through AddFlat, which would switch off the raycast target that the
    // field needs on its face.
    auto& face = AddElement(parent, name, place).AddComponent<engine::RoundedPanel>();
    face.color = palette::kWell;
    face.cornerRadius = 10.0f;
    face.borderWidth = 1.5f;
    face.borderColor = Vec4(1.0f, 1.0f, 1.0f, 0.14f);
    GameObject& textArea = AddElement(face.gameObject(), "Text Area", Place::Fill(Vec2(14.0f, 0.0f)));
    engine::Text& hint = AddFieldText(textArea, "Placeholder", palette::kMuted);
    hint.text = placeholder;
    auto& field = face.gameObject().AddComponent<engine::InputField>();
    field.targetGraphic = &face;
    field.textComponent = &AddFieldText(textArea, "Text", palette::kWhite);
    field.placeholder = &hint;
    field.caretColour = palette::kGold;
    // Comes after both text components are assigned, so the field has somewhere to show its text
    // or its placeholder.
    field.SetTextWithoutNotify(text);
    return field;
}

engine::Image& AddFilled(GameObject& parent, const std::string& name, const Place& place,
                         engine::FillMethod method, float amount, Vec4 colour, const engine::Sprite* sprite) {
    // The well is a sibling made before the image, not its parent. Only the image is returned, so
    // moving or hiding it leaves the well where it was.
    engine::Image& well = AddSolid(parent, name + " Well", place, palette::kWell);
    well.sprite = sprite;
    well.raycastTarget = false;
    engine::Image& image = AddSolid(parent, name, place, colour);
    image.sprite = sprite;
    image.type = engine::Image::Type::Filled;
    image.fillMethod = method;
    // Origin 2 is the top of a full circle; every other method starts from its origin 0.
    image.fillOrigin = method == engine::FillMethod::Radial360 ? 2 : 0;
    image.SetFillAmount(amount);
    image.raycastTarget = false;
    return image;
}

}  // namespace content
