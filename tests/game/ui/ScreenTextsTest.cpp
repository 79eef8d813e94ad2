/*
 * Checks what the screens show for a given state of play: the pause panel's figures and its offer
 * to concede, the result panel's texts and buttons, the ball-on icons and the pulse of blinking
 * text. Each function takes the state as arguments and returns the texts or numbers, so no screen
 * has to be drawn. The cases hold whole expected strings, colour tags and line breaks included, so
 * a change of wording has to be made here as well.
 */
#include <gtest/gtest.h>

#include "game/ui/ScreenTexts.h"
#include "game/ui/UIBlinkingText.h"

namespace game {
namespace {

struct PauseCase {
    const char* what;
    PauseTextInput input;
    const char* text;
};

TEST(PauseStatsText, NamesThePlayerTheBreakAndWhatIsLeftOrThePracticeRack) {
    // Racks are counted from 0 in the input and from 1 in the text, so 1 reads "Rack: 2" and
    // practice's 2 reads "Rack: 3". A single frame has no rack line. Without a count of the points
    // left that line goes together with the break before it, so the text never ends in an empty
    // line.
    const PauseCase cases[] = {
        {"a single frame against the computer",
         {MODE_TYPE::VS_CPU, 0, 0, 0, 14, 97, "Jack"},
         "Player: <color=#FFE000>Jack</color>\nCurrent Break: <color=#FFE000>14</color>\nPoints Remaining: "
         "<color=#FFE000>97</color>"},
        {"the second frame of a match of three, two players",
         {MODE_TYPE::VS_HUMAN, 1, 1, 0, 0, 147, "Anna"},
         "Rack: <color=#FFE000>2</color>\nPlayer: <color=#FFE000>Anna</color>\nCurrent Break: "
         "<color=#FFE000>0</color>\nPoints Remaining: <color=#FFE000>147</color>"},
        {"practice, third rack",
         {MODE_TYPE::PRACTICE, 0, 0, 2, 30, 50, "Jack"},
         "Playing Snooker Practice\nRack: <color=#FFE000>3</color>"},
        {"no count of the points left",
         {MODE_TYPE::VS_CPU, 0, 0, 0, 8, std::nullopt, "Jack"},
         "Player: <color=#FFE000>Jack</color>\nCurrent Break: <color=#FFE000>8</color>"},
    };
    for (const PauseCase& c : cases) EXPECT_EQ(PauseStatsText(c.input), c.text) << c.what;
}

// Against the computer PLAYER_2 is the machine, so the offer is missing on its turn; between two
// people either may concede.
TEST(PauseOffersConcession, OnlyToAHumanOnHisOwnTurnOutsidePractice) {
    EXPECT_TRUE(PauseOffersConcession(MODE_TYPE::VS_HUMAN, TURN::PLAYER_1));
    EXPECT_TRUE(PauseOffersConcession(MODE_TYPE::VS_HUMAN, TURN::PLAYER_2));
    EXPECT_TRUE(PauseOffersConcession(MODE_TYPE::VS_CPU, TURN::PLAYER_1));
    EXPECT_FALSE(PauseOffersConcession(MODE_TYPE::VS_CPU, TURN::PLAYER_2));
    EXPECT_FALSE(PauseOffersConcession(MODE_TYPE::PRACTICE, TURN::PLAYER_1));
}

struct ResultCase {
    const char* what;
    ResultInput input;
    ResultTexts texts;
};

TEST(ResultPanelTexts, TitleScoresFrameCountAndButtonsFollowTheMatch) {
    // The frame count is left empty for a single frame. At 1 - 0 in a match of three the winner
    // still needs another frame, so the next rack is offered; 2 - 1 of three and 3 - 0 of five are
    // already majorities, so the match ends there with frames unplayed in the second case.
    const ResultCase cases[] = {
        {"a single frame lost 45 to 60",
         {0, 1, {0, 1}, {45, 60}},
         {"Game Complete", {"45 Points", "60 Points"}, "", {"PLAY AGAIN", "MAIN MENU"}, false}},
        {"the first frame of three won",
         {1, 1, {1, 0}, {72, 31}},
         {"Rack 1 Complete", {"72 Points", "31 Points"}, "1 - 0", {"NEXT RACK", "QUIT GAME"}, true}},
        {"a match of three decided 2 frames to 1",
         {1, 3, {2, 1}, {64, 20}},
         {"Game Complete", {"64 Points", "20 Points"}, "2 - 1", {"PLAY AGAIN", "MAIN MENU"}, false}},
        {"a match of five decided early, 3 - 0",
         {2, 5, {3, 0}, {0, 0}},
         {"Game Complete", {"0 Points", "0 Points"}, "3 - 0", {"PLAY AGAIN", "MAIN MENU"}, false}},
    };
    for (const ResultCase& c : cases) {
        // The parts are compared one by one, so a failure shows which text is wrong and in which
        // case.
        const ResultTexts texts = ResultPanelTexts(c.input);
        EXPECT_EQ(texts.title, c.texts.title) << c.what;
        EXPECT_EQ(texts.scores, c.texts.scores) << c.what;
        EXPECT_EQ(texts.rackText, c.texts.rackText) << c.what;
        EXPECT_EQ(texts.buttons, c.texts.buttons) << c.what;
        EXPECT_EQ(texts.nextRack, c.texts.nextRack) << c.what;
    }
}

TEST(BallOnIcons, TheBallOnAndInTheFinalSequenceTheColourAfterIt) {
    using Next = BallOnIcons::Next;
    // Icons run 15 above the ball's index: the red, 1, gives 16 and the black, 7, gives 22; 99,
    // any colour, has icon 23. From the yellow to the pink the next icon is one further on, and
    // the black has nothing after it.
    const struct {
        const char* what;
        int ballOn;
        std::size_t icon;
        Next next;
        std::size_t nextIcon;
    } cases[] = {
        {"a red", 1, 16, Next::Unchanged, 0},   {"any colour", 99, 23, Next::Unchanged, 0},
        {"the yellow", 2, 17, Next::Shown, 18}, {"the pink", 6, 21, Next::Shown, 22},
        {"the black", 7, 22, Next::Hidden, 0},
    };
    for (const auto& c : cases) {
        const BallOnIcons icons = BallOnIconsFor(c.ballOn);
        EXPECT_EQ(icons.icon, c.icon) << c.what;
        EXPECT_EQ(icons.next, c.next) << c.what;
        // The next icon means something only when it is shown; the 0 in the other rows is a filler
        // and is not compared.
        if (c.next == Next::Shown) {
            EXPECT_EQ(icons.nextIcon, c.nextIcon) << c.what;
        }
    }
}

// One pulse lasts half a second. At 0.625 an eighth of a second of the second pulse has passed,
// halfway up from 0.5 to 1, hence 0.75. At 10.75 there are 21 whole pulses and a quarter second
// over, which is the peak.
TEST(UIBlinkingText, PulsesBetweenHalfAndFullTwiceASecond) {
    const struct {
        double seconds;
        float alpha;
    } cases[] = {{0.0, 0.5f}, {0.25, 1.0f}, {0.5, 0.5f}, {0.625, 0.75f}, {10.75, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(UIBlinkingText::AlphaAt(c.seconds), c.alpha, 1e-5f) << c.seconds;
}

}  // namespace
}  // namespace game
