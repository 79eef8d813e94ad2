/*
 * Runs the on-screen keyboard, from finding its keys to sliding it away. Init looks up the parts
 * and wires the handlers, and has to run before Show, which binds the keyboard to one text and its
 * mark. Letters and blanks, tapped or from hardware, meet in TypeText, and both kinds of backspace
 * in OnKbBackspaceHold; typedText is the master copy, which ShowTyped writes to the target. Hide
 * only sets a new slide target: Update moves the body each frame, and Slide clears the open flag
 * and turns the object off once it is down.
 */
#include "game/ui/KeyboardScript.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ExtensionMethods.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Utf8Steps.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/SingleInstance.h"
#include "game/ui/SetupPaths.h"

namespace game {
namespace {

constexpr float kSlideSmoothTime = 0.11f;
// Down enough to close: the body is then below the screen's edge.
constexpr float kClosedAt = 0.998f;
// Above 1 so that the body goes past the zero position on its way down, as worked out in Slide.
constexpr float kSlideOvershoot = 1.1f;
constexpr float kCaretBlinkSeconds = 0.3f;
constexpr float kBackspaceRepeatDelay = 0.5f;
constexpr float kBackspaceRepeatPeriod = 0.06f;
// The caret stands this far after the last character.
constexpr float kCaretGap = 3.0f;
namespace paths = setup_paths;

// Finds the row by walking up while the next row's start is not above `k`. The table of starts
// therefore needs a closing entry above 25, or the walk for the last keys would run off its end.
std::string KeyPath(std::size_t k) {
    std::size_t row = 0;
    while (static_cast<int>(k) >= paths::kKeyRowStarts[row + 1]) ++row;
    return paths::kKeyboardRow + std::to_string(row) + "/Btn" + std::to_string(k);
}

template <typename T>
T& Part(const engine::GameObject& keyboard, std::string_view path) {
    return *keyboard.Child(path).GetComponent<T>();
}

}  // namespace

KeyboardScript::~KeyboardScript() {
    // A keyboard gone is closed: the back action must not wait on it.
    if (instance == this) a = false;
    // Comes after the test above, which needs `instance` as it was before this object is
    // unregistered.
    UnregisterSingleInstance(instance, *this);
}

void KeyboardScript::Init() {
    // A keyboard that is refused here stays unwired, with its pointers null.
    if (!RegisterSingleInstance(instance, *this)) return;
    kbObj = &gameObject();
    caretRectTrans = &Part<engine::RectTransform>(*kbObj, "Caret");
    // Read before any blink, because blinking sets the width to 0 and this is the value it returns
    // to.
    caretStartSizeX = caretRectTrans->sizeDelta.x;
    caretRectTrans->gameObject().SetActive(false);
    bgRectTransform = &Part<engine::RectTransform>(*kbObj, "BG");
    // The scene's own position is the raised one. It must be read before the next line moves the
    // body: animValue starts at 1, which puts it at 0.
    targetPosY = bgRectTransform->anchoredPosition.y;
    engine::SetAnchoredPositionY(*bgRectTransform, targetPosY * (1.0f - animValue));
    const std::string pop = KeyPath(5) + "/TypedPop";
    typedKeyPopTrans = &Part<engine::RectTransform>(*kbObj, pop);
    typedKeyPopText = &Part<engine::Text>(*kbObj, pop + "/Text");
    typedKeyPopTrans->gameObject().SetActive(false);
    FindKeys();
    WireSpecialKeys();
    capsOnIndicatorImg = &Part<engine::Image>(*kbObj, std::string(paths::kKeyCaps) + "/On");
    numOnIndicatorImg = &Part<engine::Image>(*kbObj, std::string(paths::kKeyNum) + "/On");
    // Needs the key texts from FindKeys and both indicator images, so it follows all of those
    // lookups.
    SetLettersOnKeys();
    kbObj->SetActive(false);
}

void KeyboardScript::FindKeys() {
    for (std::size_t k = 0; k < kbBtnsArray.size(); ++k) {
        kbBtnsArray[k] = &kbObj->Child(KeyPath(k));
        kbBtnsTextArray[k] = &Part<engine::Text>(*kbObj, KeyPath(k) + "/kbtxt");
        // `k` is captured by value, so each handler keeps its own key number after the loop has
        // moved on.
        engine::AddEventTrigger(*kbBtnsArray[k], engine::EventTriggerType::PointerDown, this,
                                [this, k](const engine::PointerEventData&) { OnKbLettersClick(k); });
        engine::AddEventTrigger(
            *kbBtnsArray[k], engine::EventTriggerType::PointerUp, this,
            [this](const engine::PointerEventData&) { typedKeyPopTrans->gameObject().SetActive(false); });
    }
}

void KeyboardScript::WireSpecialKeys() {
    using engine::EventTriggerType;
    // `action` is copied into the listener, since the parameter itself is gone when this helper
    // returns.
    const auto onDown = [this](std::string_view path, auto action) {
        engine::AddEventTrigger(kbObj->Child(path), EventTriggerType::PointerDown, this,
                                [action](const engine::PointerEventData&) { action(); });
    };
    onDown(paths::kKeyCaps, [this] {
        bCapsOn = !bCapsOn;
        SetLettersOnKeys();
    });
    onDown(paths::kKeyBackspace, [this] { OnKbBackspaceHold(true); });
    engine::AddEventTrigger(kbObj->Child(paths::kKeyBackspace), EventTriggerType::PointerUp, this,
                            [this](const engine::PointerEventData&) { OnKbBackspaceHold(false); });
    onDown(paths::kKeyNum, [this] { OnKbNumBtnClick(); });
    onDown(paths::kKeySpace, [this] { OnKbSpaceBtnClick(); });
    for (std::string_view closer : {paths::kKeyDone, paths::kKeyboardOutTap})
        kbObj->Child(closer).GetComponent<engine::Button>()->onClick.AddListener(
            this, [this] { OnKbDoneBtnClick(); });
}

// The text and its mark are held by pointer, so both must outlive the keyboard's use of them. Text
// already longer than `maxL` is not cut; it only blocks further typing. The mark is left as it is
// until the first edit calls CheckEmptyText.
void KeyboardScript::Show(engine::Text& targetObj, engine::GameObject& errTextObj, std::size_t maxL) {
    a = true;
    animTarget = 0.0f;
    kbObj->SetActive(true);
    targetTextComp = &targetObj;
    targetErrTextObj = &errTextObj;
    typedText = targetObj.text;
    maxLength = maxL;
    caretRectTrans->SetParent(targetObj.gameObject().GetComponent<engine::RectTransform>(), false);
    caretRectTrans->gameObject().SetActive(true);
    PlaceCaret();
}

// `a` stays true here, so Update keeps running the slide's open state until Slide sees the body
// down.
void KeyboardScript::Hide() {
    animTarget = 1.0f;
    caretRectTrans->gameObject().SetActive(false);
    typedKeyPopTrans->gameObject().SetActive(false);
    StopBackspaceRepeat();
}

void KeyboardScript::TypeText(std::string_view v) {
    typedText = WithTyped(typedText, v, maxLength);
    ShowTyped();
    CheckEmptyText();
}

void KeyboardScript::CheckEmptyText() { targetErrTextObj->SetActive(typedText.empty()); }

void KeyboardScript::ShowTyped() {
    targetTextComp->text = typedText;
    PlaceCaret();
}

// One pop-up serves all the letter keys: it is moved under the pressed key, and that key's release
// hides it.
void KeyboardScript::OnKbLettersClick(std::size_t k) {
    const char typed = KeyCharacter(k, bCapsOn, bNumOn);
    TypeText(std::string_view(&typed, 1));
    typedKeyPopText->text = std::string(1, typed);
    typedKeyPopTrans->SetParent(kbBtnsArray[k]->GetComponent<engine::RectTransform>(), false);
    typedKeyPopTrans->gameObject().SetActive(true);
}

// Also leaves number mode, so pressing caps while digits show brings the letters back on the top
// row.
void KeyboardScript::SetLettersOnKeys() {
    if (bNumOn) {
        bNumOn = false;
        numOnIndicatorImg->color = indicatorOffColor;
    }
    capsOnIndicatorImg->color = bCapsOn ? indicatorOnColor : indicatorOffColor;
    for (std::size_t k = 0; k < kbBtnsTextArray.size(); ++k)
        kbBtnsTextArray[k]->text = KeyLabel(k, bCapsOn, false);
}

void KeyboardScript::OnKbNumBtnClick() {
    bNumOn = !bNumOn;
    numOnIndicatorImg->color = bNumOn ? indicatorOnColor : indicatorOffColor;
    LabelTopRow();
}

// Only the ten top keys are relabelled, as the other sixteen type the same letter in either mode.
void KeyboardScript::LabelTopRow() {
    for (std::size_t k = 0; k < KeyboardLetters::kDigitKeys; ++k)
        kbBtnsTextArray[k]->text = KeyLabel(k, bCapsOn, bNumOn);
}

void KeyboardScript::OnKbSpaceBtnClick() {
    if (AcceptsBlank(typedText)) TypeText(" ");
}

void KeyboardScript::OnKbBackspaceBtnClickInvoke() {
    if (!typedText.empty()) {
        typedText = WithoutLastCharacter(typedText);
        ShowTyped();
    }
    CheckEmptyText();
}

void KeyboardScript::OnKbBackspaceHold(bool v) {
    // Ends a repeat already running before a new one starts, so a held screen key and a held
    // hardware key don't delete at double speed.
    StopBackspaceRepeat();
    if (!v) return;
    OnKbBackspaceBtnClickInvoke();
    engine::InvokeRepeating(this, &KeyboardScript::OnKbBackspaceBtnClickInvoke, kBackspaceRepeatDelay,
                            kBackspaceRepeatPeriod);
}

void KeyboardScript::StopBackspaceRepeat() {
    engine::CancelInvoke(this, &KeyboardScript::OnKbBackspaceBtnClickInvoke);
}

void KeyboardScript::Update() {
    const engine::Time& time = engine::GetTime();
    // Unscaled time keeps the slide moving when the time scale is 0. It comes before the test of
    // `a` because it may clear it.
    Slide(time.unscaledDeltaTime);
    if (!a) return;
    HardwareKeys();
    BlinkCaret(time.deltaTime);
}

void KeyboardScript::OnDisable() { StopBackspaceRepeat(); }

void KeyboardScript::Slide(float dt) {
    animValue = engine::DampTowards(animValue, animTarget, animVel, kSlideSmoothTime, dt);
    // With targetPosY at 100, animValue 0 gives 100 and 1 gives 100 * (1 - 1.1) = -10.
    engine::SetAnchoredPositionY(*bgRectTransform, targetPosY * (1.0f - kSlideOvershoot * animValue));
    if (animTarget == 1.0f && animValue > kClosedAt) {
        a = false;
        kbObj->SetActive(false);
    }
}

void KeyboardScript::HardwareKeys() {
    // Keys reach only an open keyboard: one sliding away would start a repeat whose release it
    // could no longer hear.
    if (animTarget != 0.0f) return;
    const engine::Input& input = engine::GetInput();
    if (input.anyKeyDown()) {
        if (input.GetKeyDown(engine::Key::Space)) {
            OnKbSpaceBtnClick();
        } else if (input.GetKeyDown(engine::Key::Backspace)) {
            OnKbBackspaceHold(true);
        } else if (const auto typed = HardwareCharacter(input.inputString())) {
            TypeText(std::string_view(&*typed, 1));
        }
    }
    // Stands outside the key-down branch because a release can come in a frame where no key goes
    // down.
    if (input.GetKeyUp(engine::Key::Backspace)) OnKbBackspaceHold(false);
}

void KeyboardScript::BlinkCaret(float dt) {
    caretTimer += dt;
    if (caretTimer <= kCaretBlinkSeconds) return;
    caretTimer = 0.0f;
    // Blinks by switching the width between 0 and its starting value, which leaves the caret
    // object active.
    engine::SetSizeDeltaX(*caretRectTrans, caretRectTrans->sizeDelta.x > 0.0f ? 0.0f : caretStartSizeX);
}

void KeyboardScript::PlaceCaret() {
    // The position is counted in characters, not bytes: a two-byte letter moves the caret one
    // place. The target must already hold typedText, which is why ShowTyped assigns the text
    // first.
    const auto characters = static_cast<int>(engine::utf8::CountCharacters(typedText));
    engine::SetAnchoredPositionX(*caretRectTrans, targetTextComp->CaretX(characters) + kCaretGap);
}

}  // namespace game
