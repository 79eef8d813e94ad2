#pragma once
// The testers' console on the Console panel: a command line, an output area and its enter
// button. Ten taps on the About screen's version open it; once it has been opened on a device, one
// tap does, until the preference keys are deleted. Its commands delete preference keys, show the
// build date and the player's identifier, switch the frame-rate display and, through the game's
// own commands, the guide on the computer's turns. One exists.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class InputField;
class TextArea;
class Text;
}  // namespace engine

namespace game {

class FrameRateCounter;
class MainScript;

class ConsyaScript : public engine::Component {
public:
    static inline ConsyaScript* instance = nullptr;

    explicit ConsyaScript(MainScript& ms);
    ~ConsyaScript() override;

    // A tap on the version text.
    void OnClickConsoleBtn();
    // Prints `text` as a line of its own, or empties the output when `clear`.
    void OutputText(const std::string& text, bool clear = false);
    // Runs the command line.
    void OnClickConsoleEnter();

    // Taps counted on the version text in this run.
    int cnTCn = 0;
    engine::InputField* consoleInputCmdField = nullptr;
    engine::TextArea* consoleDebugDataField = nullptr;
    std::string outputStr;

private:
    void Init();
    void DeleteKey(const std::string& key);
    void SetFpsShown(bool shown);

    MainScript* mSC = nullptr;
    engine::Text* fpsText = nullptr;
    FrameRateCounter* fpsCounter = nullptr;
};

}  // namespace game
