/*
 * Turns a typed line into a ConsoleCommand and cuts output text to its last lines, without keeping
 * state or carrying anything out. The fixed word table is tried first, then the key-deletion mark;
 * a line matching neither keeps the default action, GameSpecific, for the caller to pass on.
 */
#include "game/debug/ConsoleCommands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace game {
namespace {

constexpr std::string_view kDeleteKeyMark = "ppd";

constexpr std::array<std::pair<std::string_view, ConsoleAction>, 7> kCommands{{
    {"clr", ConsoleAction::Clear},
    {"clear", ConsoleAction::Clear},
    {"pprefsdeleteall", ConsoleAction::DeleteAllKeys},
    {"ppda", ConsoleAction::DeleteAllKeys},
    {"ud", ConsoleAction::ShowUpdateDate},
    {"playerid", ConsoleAction::ShowPlayerId},
    {"fps", ConsoleAction::Fps},
}};

// The search resumes at the cut because the rest has moved down. The part must not be empty, or
// the loop would never end.
void RemoveAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// For blank text first is the end and last the beginning, so the comparison yields an empty
// string.
std::string Trimmed(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

ConsoleCommand ParseConsoleCommand(std::string_view line) {
    ConsoleCommand command;
    std::string word = Lower(line);
    // Read before the marks are stripped below: "FPS -" gives the value false and then the word
    // "fps".
    command.value = word.find("false") == std::string::npos && word.find('-') == std::string::npos;
    std::erase_if(word, [](unsigned char c) { return std::isspace(c) != 0; });
    for (std::string_view noise : {"false", "-", "+"}) RemoveAll(word, noise);
    command.word = word;
    const auto known = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&word](const auto& entry) { return entry.first == word; });
    if (known != kCommands.end()) {
        command.action = known->second;
        return command;
    }
    // Works on the line as typed, so the mark must be in lower case and the key keeps its
    // capitals.
    if (line.find(kDeleteKeyMark) != std::string_view::npos) {
        std::string key(line);
        RemoveAll(key, kDeleteKeyMark);
        command.action = ConsoleAction::DeleteKey;
        command.key = Trimmed(key);
    }
    return command;
}

// Walks back from the end, counting the final line break as the first. With a count of 2,
// "a\nb\nc\n" is cut after the third break and leaves "b\nc\n"; shorter text comes back whole.
std::string KeepLastLines(std::string text, std::size_t count) {
    std::size_t lines = 0;
    for (std::size_t at = text.size(); at-- > 0;) {
        // The line ending here is one more than `count` from the end: everything up to it goes.
        if (text[at] == '\n' && ++lines > count) return text.substr(at + 1);
    }
    return text;
}

}  // namespace game
