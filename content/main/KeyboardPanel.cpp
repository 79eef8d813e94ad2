// The on-screen keyboard: a dark body across the bottom of the screen with four rows of raised
// keys (letters, then shift and delete round the last letters, then digits, space and done), the
// enlarged key that pops up over a pressed one, the caret, and the touch area above that closes it.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/ui/KeyboardScript.h"
#include "game/ui/SetupPaths.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kBodyHeight = 264.0f;
constexpr float kKeyWidth = 108.0f;
constexpr float kKeyHeight = 52.0f;
constexpr float kKeyGap = 10.0f;
constexpr float kRowGap = 8.0f;
constexpr float kTopMargin = 16.0f;
constexpr float kWideKey = 160.0f;
// The rows are laid out on this width and stretched or squeezed to the screen's, so a narrower
// screen (4:3) gets narrower keys rather than keys off its edges.
constexpr float kDesignWidth = 1200.0f;
// Each side of a row, on the reference width the canvas is drawn to.
constexpr float kRowMargin = 40.0f;

float RowY(int row) {
    return -(kTopMargin + kKeyHeight / 2 + static_cast<float>(row) * (kKeyHeight + kRowGap));
}

// A key centred `x` from the row's middle on the design width.
engine::RoundedPanel& AddKey(engine::GameObject& row, const std::string& name, float x, float width,
                             engine::Vec4 colour) {
    const float from = 0.5f + (x - width / 2) / kDesignWidth;
    const float to = 0.5f + (x + width / 2) / kDesignWidth;
    const Place place{{from, 0.5f}, {to, 0.5f}, Vec2(0.5f), Vec2(0.0f), {0.0f, kKeyHeight}};
    engine::RoundedPanel& key = AddPanel(row, name, place, colour, 10.0f);
    key.borderWidth = 1.5f;
    key.borderColor = engine::Vec4(1.0f, 1.0f, 1.0f, 0.10f);
    Raise(key, {.shadowSize = 6.0f, .shadowDrop = 3.0f, .shadowAlpha = 0.5f, .top = 1.18f, .bottom = 0.9f});
    return key;
}

engine::Text& AddKeyLabel(engine::GameObject& key, const std::string& name, const std::string& text,
                          float size) {
    engine::Text& label = AddLabel(key, name, Place::Fill(), text, size, palette::kWhite);
    label.raycastTarget = false;
    return label;
}

// A key that acts as well as types: the game wires its press.
engine::GameObject& AddActionKey(engine::GameObject& row, const std::string& name, float x, float width,
                                 const std::string& label) {
    engine::RoundedPanel& key = AddKey(row, name, x, width, palette::kGreen);
    AddKeyLabel(key.gameObject(), "Label", label, 20.0f);
    return key.gameObject();
}

// A mode key's lamp, which the game lights.
void AddLamp(engine::GameObject& key) {
    engine::Image& lamp =
        AddSolid(key, "On", Place::At({0.0f, 1.0f}, {14.0f, -14.0f}, Vec2(10.0f)), palette::kBlack);
    lamp.sprite = &engine::SpriteLibrary::Get().Circle();
    lamp.raycastTarget = false;
}

Place RowPlace(int row) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, Vec2(0.5f), {0.0f, RowY(row)}, {-2.0f * kRowMargin, kKeyHeight}};
}

void AddLetterRow(engine::GameObject& parent, int row) {
    engine::GameObject& band = AddElement(parent, std::to_string(row), RowPlace(row));
    const int first = game::setup_paths::kKeyRowStarts[static_cast<std::size_t>(row)];
    const int count = game::setup_paths::kKeyRowStarts[static_cast<std::size_t>(row) + 1] - first;
    const float span = static_cast<float>(count) * kKeyWidth + static_cast<float>(count - 1) * kKeyGap;
    for (int i = 0; i < count; ++i) {
        const float x = -span / 2 + kKeyWidth / 2 + static_cast<float>(i) * (kKeyWidth + kKeyGap);
        engine::RoundedPanel& key =
            AddKey(band, "Btn" + std::to_string(first + i), x, kKeyWidth, palette::kNavyLight);
        AddKeyLabel(key.gameObject(), "kbtxt", "", 28.0f);
    }
}

void AddModeKeys(engine::GameObject& parent) {
    engine::GameObject& letters = parent.Child("2");
    const float side = (7 * kKeyWidth + 6 * kKeyGap) / 2 + kKeyGap + kWideKey / 2;
    AddLamp(AddActionKey(letters, "BtnCaps", -side, kWideKey, "SHIFT"));
    engine::GameObject& backspace = AddActionKey(letters, "BtnBackspace", side, kWideKey, "");
    AddIcon(backspace, "Icon", Place::Centre(Vec2(0.0f), Vec2(30.0f)), engine::Icon::Back, palette::kWhite)
        .raycastTarget = false;
    engine::GameObject& bottom = AddElement(parent, "3", RowPlace(3));
    AddLamp(AddActionKey(bottom, "BtnNum", -420.0f, kWideKey, "123"));
    engine::RoundedPanel& space = AddKey(bottom, "BtnSpace", 0.0f, 560.0f, palette::kNavyLight);
    AddKeyLabel(space.gameObject(), "Label", "SPACE", 18.0f).color = palette::kMuted;
    engine::RoundedPanel& done = AddKey(bottom, "BtnDone", 410.0f, 180.0f, palette::kGold);
    auto& button = done.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &done;
    AddKeyLabel(done.gameObject(), "Label", "DONE", 22.0f).color = palette::kNavy;
}

// The enlarged key over the pressed one; the game moves it from key to key.
void AddKeyPop(engine::GameObject& parent) {
    engine::GameObject& key = parent.Child("0/Btn5");
    engine::RoundedPanel& pop =
        AddPanel(key, "TypedPop", Place::Centre({0.0f, 64.0f}, {84.0f, 92.0f}), palette::kGold, 14.0f);
    pop.raycastTarget = false;
    Raise(pop, {.shadowSize = 12.0f, .shadowDrop = 4.0f, .shadowAlpha = 0.5f, .top = 1.1f, .bottom = 0.85f});
    AddLabel(pop.gameObject(), "Text", Place::Fill(), "", 46.0f, palette::kNavy).raycastTarget = false;
}

}  // namespace

void AddKeyboard(engine::GameObject& root) {
    engine::GameObject& keyboard = AddElement(root, "Keyboard", Place::Fill());
    engine::Image& outside = AddSolid(keyboard, game::setup_paths::kKeyboardOutTap, Place::Fill(),
                                      engine::Vec4(0.0f, 0.0f, 0.0f, 0.25f));
    outside.gameObject().AddComponent<engine::Button>().targetGraphic = &outside;
    engine::RoundedPanel& body = AddPanel(
        keyboard, "BG", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, kBodyHeight}, {0.0f, kBodyHeight}},
        palette::kGround, 4.0f);
    body.borderWidth = 2.0f;
    body.borderColor = palette::kGoldDark;
    Raise(body, {.shadowSize = 24.0f, .shadowDrop = -4.0f, .shadowAlpha = 0.6f, .top = 1.3f, .bottom = 1.0f});
    engine::GameObject& parent = AddElement(body.gameObject(), "Parent", Place::Fill());
    for (int row = 0; row < 3; ++row) AddLetterRow(parent, row);
    AddModeKeys(parent);
    AddKeyPop(parent);
    engine::Image& caret =
        AddSolid(keyboard, "Caret", Place::Centre(Vec2(0.0f), {3.0f, 30.0f}), palette::kGold);
    caret.raycastTarget = false;
    keyboard.AddComponent<game::KeyboardScript>();
    // Closed until a name is tapped: it would cover the screens under it.
    keyboard.SetActive(false);
}

}  // namespace content
