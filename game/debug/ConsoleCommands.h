#pragma once
// How the testers' console reads a line. A whole command word is tried first, so a command whose
// word holds the letters of the key-deletion mark (ppda) still runs; then a line holding "ppd"
// names a preference key to delete (the line without every "ppd", trimmed); anything else is left
// to the game's own commands. The command word is the line in lower case without blanks, "+",
// "-" and "false"; the value it carries is false when the line holds "false" or "-".
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

enum class ConsoleAction { Clear, DeleteAllKeys, ShowUpdateDate, ShowPlayerId, Fps, DeleteKey, GameSpecific };

struct ConsoleCommand {
    ConsoleAction action = ConsoleAction::GameSpecific;
    std::string word;
    bool value = true;
    // The key to delete; empty when none was typed.
    std::string key;
};

// For a line that is not empty.
ConsoleCommand ParseConsoleCommand(std::string_view line);

// The last `count` lines of `text`, each ended by "\n": what the output keeps.
std::string KeepLastLines(std::string text, std::size_t count);

}  // namespace game
