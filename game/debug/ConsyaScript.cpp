/*
 * Runs the testers' console: it counts the taps that open it, sends a typed line through
 * ParseConsoleCommand, carries out the action and prints the result. The constructor registers the
 * object before Init wires the buttons, so a second console stays unwired. Printed text gathers in
 * outputStr, from which OutputText refills the text area. A word that is not built in goes to
 * MainScript::GameSpecificConsyaParse, which prints its own answer through the registered
 * instance.
 */
#include "game/debug/ConsyaScript.h"

#include "engine/input/Input.h"
#include "engine/platform/Engine.h"
#include "engine/ui/TextArea.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/core/SingleInstance.h"
#include "game/debug/ConsoleCommands.h"
#include "game/debug/FrameRateCounter.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/UiPaths.h"

namespace game {
namespace {

// Taps on the version text beyond which the console opens.
constexpr int kTapsToOpen = 9;
// Enough to scroll back through a session's work without the output growing without end.
constexpr std::size_t kOutputLines = 200;

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

ConsyaScript::ConsyaScript(MainScript& ms) {
    // A rejected second console keeps mSC null and adds no listeners, so a tap is not handled
    // twice.
    if (!RegisterSingleInstance(instance, *this)) return;
    mSC = &ms;
    Init();
}

// Clears the instance only if it is this object, so a rejected one leaves the working console
// registered.
ConsyaScript::~ConsyaScript() { UnregisterSingleInstance(instance, *this); }

void ConsyaScript::Init() {
    consoleInputCmdField = &ComponentAt<engine::InputField>(ui_paths::kConsoleInputCmdField, "input field");
    consoleDebugDataField = &ComponentAt<engine::TextArea>(ui_paths::kConsoleDebugDataField, "text area");
    fpsText = &ComponentAt<engine::Text>(ui_paths::kFps, "text");
    fpsCounter = &ComponentAt<FrameRateCounter>(ui_paths::kFps, "frame-rate counter");
    OnClickAt(ui_paths::kAboutVersion, this, [this] { OnClickConsoleBtn(); });
    OnClickAt(ui_paths::kConsoleEnterBtn, this, [this] { OnClickConsoleEnter(); });
    OnClickAt(ui_paths::kConsoleBackBtn, this, [this] { mSC->BackButtonFunctions(); });
    // An edit ended by the Return key runs the line; one ended by a tap elsewhere does not.
    consoleInputCmdField->onEndEdit.AddListener(this, [this](const std::string&) {
        const engine::Input& input = engine::GetInput();
        if (input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::KeypadEnter))
            OnClickConsoleEnter();
    });
}

void ConsyaScript::OnClickConsoleBtn() {
    ++cnTCn;
    engine::PreferenceStore& prefs = engine::Prefs();
    // Without the stored key the first nine taps end here and the tenth passes. With it the first
    // tap is enough, which is why the key is written below.
    if (cnTCn <= kTapsToOpen && !prefs.HasKey(PreferenceKeys::CONSOLE_ACTIVATED)) return;
    mSC->GameNameShow(false);
    mSC->SwitchScreen(Parda::Console);
    prefs.SetInt(PreferenceKeys::CONSOLE_ACTIVATED, 1);
}

// When clearing, the text passed in is ignored.
void ConsyaScript::OutputText(const std::string& text, bool clear) {
    if (clear) {
        outputStr.clear();
    } else {
        // Trimmed after the new line is added, so the newest text stays and the oldest goes. A
        // text with line breaks inside counts as several lines.
        outputStr = KeepLastLines(outputStr + text + "\n", kOutputLines);
    }
    consoleDebugDataField->SetText(outputStr);
}

void ConsyaScript::OnClickConsoleEnter() {
    const std::string& line = consoleInputCmdField->text();
    if (line.empty()) return;
    const ConsoleCommand command = ParseConsoleCommand(line);
    switch (command.action) {
        case ConsoleAction::Clear:
            return OutputText("", true);
        case ConsoleAction::DeleteAllKeys:
            // This takes the console's own activation key and the stored consent with it, so
            // ConsentSaved is false afterwards.
            engine::Prefs().DeleteAll();
            return OutputText("All preference keys deleted.");
        case ConsoleAction::ShowUpdateDate:
            return OutputText(Config::UPDT_DT);
        case ConsoleAction::ShowPlayerId:
            return OutputText("KV Player ID: " + SaveSystem::saveData.kvPlayerID);
        case ConsoleAction::Fps:
            // A plain "fps" switches the display on; "fps -" or "fps false" switches it off.
            SetFpsShown(command.value);
            return OutputText("FPS: " + TrueFalse(command.value));
        case ConsoleAction::DeleteKey:
            return DeleteKey(command.key);
        case ConsoleAction::GameSpecific:
            // A known word has already printed its answer by the time this returns true, so only
            // the refusal is printed here.
            if (!mSC->GameSpecificConsyaParse(command.word, command.value))
                OutputText("<color=#FF2D2DFF>Unknown Command!</color>");
            return;
    }
}

// The key's presence is checked first, so a mistyped name is reported and not shown as deleted.
void ConsyaScript::DeleteKey(const std::string& key) {
    engine::PreferenceStore& prefs = engine::Prefs();
    if (key.empty()) return OutputText("No key entered after ppd.");
    if (!prefs.HasKey(key)) return OutputText("Key not found: " + key);
    prefs.DeleteKey(key);
    OutputText("Key deleted: " + key);
}

// The counter is switched together with its text, so the two stay in step.
void ConsyaScript::SetFpsShown(bool shown) {
    fpsText->SetEnabled(shown);
    fpsCounter->SetEnabled(shown);
}

}  // namespace game
