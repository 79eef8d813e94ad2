#pragma once
// The game's own keyboard for names, on "Canvas/A/Keyboard": it slides up from the bottom of the
// screen, types into a text it is shown for, keeps that text's name-missing mark in step, and also
// takes a hardware keyboard's letters, digits, blank and Backspace. It runs on real time, so it
// slides while the game is paused.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/ui/KeyboardRules.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class KeyboardScript : public engine::Component {
public:
    // The limit of an input shown without one.
    static constexpr std::size_t MAX_LENGTH = 100;
    static inline KeyboardScript* instance = nullptr;
    // Open, or still sliding away: the back action closes it first.
    static inline bool a = false;

    ~KeyboardScript() override;

    // Finds its keys and wires them, lowers the body and closes.
    void Init();
    // Opens on `targetObj`, whose mark `errTextObj` shows while it is empty, with a limit of `maxL`
    // characters.
    void Show(engine::Text& targetObj, engine::GameObject& errTextObj, std::size_t maxL);
    // Slides away; it closes itself once down.
    void Hide();
    void TypeText(std::string_view v);
    void CheckEmptyText();
    void OnKbLettersClick(std::size_t k);
    void SetLettersOnKeys();
    void OnKbNumBtnClick();
    void OnKbSpaceBtnClick();
    void OnKbBackspaceBtnClickInvoke();
    // Pressed (true): one character goes at once, then one every 0.06 s from 0.5 s on, until
    // released (false).
    void OnKbBackspaceHold(bool v);
    void OnKbDoneBtnClick() { Hide(); }

    void Update() override;
    void OnDisable() override;

    std::size_t maxLength = MAX_LENGTH;
    engine::Text* targetTextComp = nullptr;
    engine::GameObject* targetErrTextObj = nullptr;
    std::string typedText;
    engine::GameObject* kbObj = nullptr;
    engine::RectTransform* bgRectTransform = nullptr;
    float targetPosY = 0.0f;
    // 0 up, 1 down.
    float animValue = 1.0f;
    float animVel = 0.0f;
    float animTarget = 0.0f;
    engine::RectTransform* typedKeyPopTrans = nullptr;
    engine::Text* typedKeyPopText = nullptr;
    engine::RectTransform* caretRectTrans = nullptr;
    float caretTimer = 0.0f;
    float caretStartSizeX = 0.0f;
    std::array<engine::GameObject*, KeyboardLetters::kLetterKeys> kbBtnsArray{};
    std::array<engine::Text*, KeyboardLetters::kLetterKeys> kbBtnsTextArray{};
    bool bCapsOn = false;
    bool bNumOn = false;
    engine::Image* capsOnIndicatorImg = nullptr;
    engine::Image* numOnIndicatorImg = nullptr;
    engine::Vec4 indicatorOnColor{0.335f, 1.0f, 0.0f, 1.0f};
    engine::Vec4 indicatorOffColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    void FindKeys();
    void WireSpecialKeys();
    void ShowTyped();
    void LabelTopRow();
    void Slide(float dt);
    void HardwareKeys();
    void BlinkCaret(float dt);
    void PlaceCaret();
    void StopBackspaceRepeat();
};

}  // namespace game
