// How the console reads a line: the command word and its value, whole words before the
// key-deletion mark, the key a deletion names, and the output cut to its last lines.
#include <gtest/gtest.h>

#include "game/debug/ConsoleCommands.h"

namespace {

using game::ConsoleAction;

TEST(ConsoleCommands, ReadsTheWordTheValueAndTheKey) {
    const struct {
        const char* line;
        ConsoleAction action;
        const char* word;
        bool value;
        const char* key;
    } cases[] = {
        {"clr", ConsoleAction::Clear, "clr", true, ""},
        {"Clear", ConsoleAction::Clear, "clear", true, ""},
        {"ppda", ConsoleAction::DeleteAllKeys, "ppda", true, ""},
        {"PPrefs Delete All", ConsoleAction::DeleteAllKeys, "pprefsdeleteall", true, ""},
        {"ud", ConsoleAction::ShowUpdateDate, "ud", true, ""},
        {"Player ID", ConsoleAction::ShowPlayerId, "playerid", true, ""},
        {"fps", ConsoleAction::Fps, "fps", true, ""},
        {"fps+", ConsoleAction::Fps, "fps", true, ""},
        {"-fps", ConsoleAction::Fps, "fps", false, ""},
        {"fps FALSE", ConsoleAction::Fps, "fps", false, ""},
        {"AI Guide", ConsoleAction::GameSpecific, "aiguide", true, ""},
        {"aiguide -", ConsoleAction::GameSpecific, "aiguide", false, ""},
        {"ppd startupCounter", ConsoleAction::DeleteKey, "ppdstartupcounter", true, "startupCounter"},
        {"  ppd   ", ConsoleAction::DeleteKey, "ppd", true, ""},
        // The letters of the mark go from inside a key's name too.
        {"ppd appdata", ConsoleAction::DeleteKey, "ppdappdata", true, "aata"},
        // The mark is matched as typed.
        {"PPD key", ConsoleAction::GameSpecific, "ppdkey", true, ""},
        {"hello", ConsoleAction::GameSpecific, "hello", true, ""},
        {"   ", ConsoleAction::GameSpecific, "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const game::ConsoleCommand command = game::ParseConsoleCommand(c.line);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.word, c.word);
        EXPECT_EQ(command.value, c.value);
        EXPECT_EQ(command.key, c.key);
    }
}

TEST(ConsoleCommands, TheOutputKeepsItsLastLines) {
    EXPECT_EQ(game::KeepLastLines("a\nb\nc\n", 2), "b\nc\n");
    EXPECT_EQ(game::KeepLastLines("a\nb\nc\n", 3), "a\nb\nc\n");
    EXPECT_EQ(game::KeepLastLines("a\nb\nc\n", 9), "a\nb\nc\n");
    EXPECT_EQ(game::KeepLastLines("", 2), "");
}

}  // namespace
