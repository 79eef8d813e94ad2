/*
 * Checks the rules behind setting up players: turning keys into characters, editing a name held as
 * UTF-8, and choosing which option groups, avatar names, tabs, guides and sensitivities apply. The
 * functions are called directly with plain values and their results compared, mostly from tables
 * of cases. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "game/ui/KeyboardRules.h"
#include "game/ui/PlayerSetupRules.h"
#include "game/ui/SettingsRules.h"

namespace game {
namespace {

// Keys are numbered along the rows, with 0 to 9 on the top one. Number mode wins over caps there,
// so key 9 with both on types '0', while keys from 10 up stay letters whose case follows caps: key
// 25 with both on types 'M'.
TEST(KeyCharacter, NumberModeTurnsOnlyTheTopRowIntoDigits) {
    struct Case {
        std::size_t key;
        bool caps, num;
        char typed;
    } cases[] = {{0, false, false, 'q'}, {0, true, false, 'Q'}, {0, false, true, '1'},  {9, true, true, '0'},
                 {10, false, true, 'a'}, {25, true, true, 'M'}, {24, false, false, 'n'}};
    for (const Case& c : cases) EXPECT_EQ(KeyCharacter(c.key, c.caps, c.num), c.typed) << c.key;
}

// A full name comes back unchanged instead of being cut or refused with an error. Since é takes
// two bytes in UTF-8, a limit counted in bytes would already stop a name of such letters at six.
TEST(WithTyped, TheLimitCountsCharactersNotBytes) {
    struct Case {
        const char* text;
        const char* typed;
        std::size_t limit;
        const char* result;
    } cases[] = {
        {"", "a", 12, "a"},
        {"Jack Smithso", "n", 12, "Jack Smithso"},  // twelve already, blank included
        {"Jack Smiths", "o", 12, "Jack Smithso"},   // the twelfth
        {"Zoë Ångströ", "m", 12, "Zoë Ångström"},   // eleven letters in fourteen bytes
        {"Zoë Ångström", "x", 12, "Zoë Ångström"},  // twelve letters, fifteen bytes: full
        {"ééééééééééé", "é", 12, "éééééééééééé"},
        {"éééééééééééé", "é", 12, "éééééééééééé"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithTyped(c.text, c.typed, c.limit), c.result) << c.text;
}

// The ë of "Zoë" is two bytes, and dropping just the last would leave half a character behind. An
// empty name stays empty, so the delete key needs no check of its own.
TEST(WithoutLastCharacter, TakesAWholeCharacter) {
    EXPECT_EQ(WithoutLastCharacter("Zoë"), "Zo");
    EXPECT_EQ(WithoutLastCharacter("a"), "");
    EXPECT_EQ(WithoutLastCharacter(""), "");
    EXPECT_EQ(WithoutLastCharacter("Ann "), "Ann");
    // A broken byte goes alone.
    EXPECT_EQ(WithoutLastCharacter("ab\xff"), "ab");
}

// The answer depends on the text typed so far: a blank is refused when there is none or when it
// already ends in a blank. A name may still end with one blank, as "Ann " does.
TEST(AcceptsBlank, NeverFirstNorTwice) {
    EXPECT_FALSE(AcceptsBlank(""));
    EXPECT_FALSE(AcceptsBlank("Ann "));
    EXPECT_TRUE(AcceptsBlank("Ann"));
}

// White space around the input is dropped first, so " Z\n" gives 'Z' with its case kept. What
// remains must be exactly one plain letter or digit: "ab" is too long, and "é" is not in the set
// although it is one character.
TEST(HardwareCharacter, OneLetterOrDigitOfTheKeyboardsSets) {
    EXPECT_EQ(HardwareCharacter("a"), 'a');
    EXPECT_EQ(HardwareCharacter(" Z\n"), 'Z');
    EXPECT_EQ(HardwareCharacter("7"), '7');
    EXPECT_EQ(HardwareCharacter(""), std::nullopt);
    EXPECT_EQ(HardwareCharacter("   "), std::nullopt);
    EXPECT_EQ(HardwareCharacter("ab"), std::nullopt);
    EXPECT_EQ(HardwareCharacter("-"), std::nullopt);
    EXPECT_EQ(HardwareCharacter("é"), std::nullopt);
}

TEST(EnterNameLayoutFor, EachPlayTypeShowsItsGroupsAndTitle) {
    struct Case {
        MODE_TYPE type;
        bool singlePlayer, player1, common, practice;
        const char* title;
    } cases[] = {{MODE_TYPE::VS_CPU, true, true, true, false, "GAME OPTIONS"},
                 {MODE_TYPE::VS_HUMAN, false, true, true, false, "GAME OPTIONS"},
                 {MODE_TYPE::PRACTICE, false, false, false, true, "GAME OPTIONS - SNOOKER PRACTICE"}};
    for (const Case& c : cases) {
        const EnterNameLayout layout = EnterNameLayoutFor(c.type, "SNOOKER");
        EXPECT_EQ(layout.singlePlayer, c.singlePlayer) << c.title;
        EXPECT_EQ(layout.player1, c.player1) << c.title;
        // The avatar title is shown together with the first player's group, so the table has no
        // column of its own for it.
        EXPECT_EQ(layout.avatarTitle, c.player1) << c.title;
        EXPECT_EQ(layout.common, c.common) << c.title;
        EXPECT_EQ(layout.practice, c.practice) << c.title;
        EXPECT_TRUE(layout.snooker);
        // The game's name goes into the title only for practice, where "SNOOKER" gives "GAME
        // OPTIONS - SNOOKER PRACTICE".
        EXPECT_EQ(layout.title, c.title);
    }
    // The computer's side counts as a named player, so a game against it has two names and
    // practice has one.
    EXPECT_EQ(NamedPlayers(MODE_TYPE::PRACTICE), 1u);
    EXPECT_EQ(NamedPlayers(MODE_TYPE::VS_CPU), 2u);
}

// The arguments are the current name, the previous avatar's name and the new avatar's name. "Bob"
// matches neither rule, so it was typed by the player and nullopt leaves it alone.
TEST(AvatarSuggestedName, RenamesOnlyAnEmptyNameOrThePreviousAvatarsOwn) {
    EXPECT_EQ(AvatarSuggestedName("Jack", "Jack", "Anna"), "Anna");
    EXPECT_EQ(AvatarSuggestedName("", "Jack", "Anna"), "Anna");
    EXPECT_EQ(AvatarSuggestedName("Bob", "Jack", "Anna"), std::nullopt);
}

// A step back from tab 0 must give 2, where a bare remainder of -1 by 3 in C++ would give -1.
TEST(SteppedTab, WrapsRoundBothEnds) {
    EXPECT_EQ(SteppedTab(0, -1, 3), 2);
    EXPECT_EQ(SteppedTab(2, 1, 3), 0);
    EXPECT_EQ(SteppedTab(1, 1, 3), 2);
    EXPECT_EQ(SteppedTab(1, -1, 3), 0);
}

TEST(NextGuide, CyclesThroughTheFourTypes) {
    EXPECT_EQ(NextGuide(GUIDE_TYPE::NO), GUIDE_TYPE::MED);
    EXPECT_EQ(NextGuide(GUIDE_TYPE::MED), GUIDE_TYPE::FULL);
    EXPECT_EQ(NextGuide(GUIDE_TYPE::FULL), GUIDE_TYPE::LONG);
    EXPECT_EQ(NextGuide(GUIDE_TYPE::LONG), GUIDE_TYPE::NO);
    EXPECT_EQ(NextControls(CONTROLS::POWER_FLICK), CONTROLS::DRAG_N_RELEASE);
}

// The edges 0.92 and 1.08 keep their value and anything between them becomes 1. Exact comparison
// works because the result is either the input itself or exactly 1.
TEST(SnappedSensitivity, SnapsStrictlyInsideTheBand) {
    const struct {
        float in, out;
    } cases[] = {{0.92f, 0.92f},  {0.9201f, 1.0f}, {1.0f, 1.0f},
                 {1.0799f, 1.0f}, {1.08f, 1.08f},  {0.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_EQ(SnappedSensitivity(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace game
