// Table-position files read from real files in a temporary folder.
#include <gtest/gtest.h>

#include <fstream>

#include "game/rules/Scenario.h"
#include "tests/support/TempDir.h"

namespace {

using game::ParseScenario;

// Leaves out four of the six reds and four of the colours, so the reading has empty slots to show
// as well as filled ones. The two reds are about 1.03 apart, just enough not to overlap.
constexpr const char* kGood = R"({
  "play": "vs-cpu", "level": "hard", "reds": 6, "turn": 2, "scores": [12, 30],
  "ballOn": "colour", "ballInHand": false,
  "balls": {"cue": [3.7, -20.108], "black": [0, 27.295], "pink": [0, 16.675],
            "reds": [[0.0, 17.7], [0.5, 18.6]]},
  "shots": [{"yaw": 12.5, "power": 0.6, "spin": [0, -0.5]}, {"place": [2.0, -21.0], "yaw": -3.0, "power": 0.4}]
})";

TEST(Scenario, AGoodFileGivesItsPosition) {
    support::TempDir folder;
    const auto file = folder / "position.json";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before it is read.
    std::ofstream(file) << kGood;
    const game::ScenarioRead read = game::ReadScenario(file);
    // Checked before the position, so that a failure prints the reader's own message.
    ASSERT_EQ(read.error, "");
    ASSERT_TRUE(read.scenario);
    const game::Scenario& s = *read.scenario;
    EXPECT_EQ(s.play, game::MODE_TYPE::VS_CPU);
    EXPECT_EQ(s.level, game::AI_DIFFICULTY::HARD);
    EXPECT_EQ(s.reds, 6);
    EXPECT_EQ(s.turn, game::TURN::PLAYER_2);
    EXPECT_EQ(s.scores, (std::array<int, 2>{12, 30}));
    // The word "colour" reads as 99, which stands for any colour; a single colour has its value, 2
    // to 7.
    EXPECT_EQ(s.ballOn, 99);
    EXPECT_EQ(s.balls[0], engine::Vec2(3.7f, -20.108f));
    // Balls are indexed by number: the cue ball is 0, the reds follow from 1 in the order listed,
    // and the colours run from yellow at 16 to black at 21.
    EXPECT_EQ(s.balls[21], engine::Vec2(0.0f, 27.295f));
    EXPECT_EQ(s.balls[20], engine::Vec2(0.0f, 16.675f));
    EXPECT_EQ(s.balls[2], engine::Vec2(0.5f, 18.6f));
    // A ball the file does not mention has an empty slot, not a position at the origin.
    EXPECT_FALSE(s.balls[3]);
    EXPECT_FALSE(s.balls[16]);
    ASSERT_EQ(s.shots.size(), 2u);
    EXPECT_EQ(s.shots[0].spin, engine::Vec2(0.0f, -0.5f));
    EXPECT_FALSE(s.shots[0].place);
    EXPECT_EQ(s.shots[1].place, engine::Vec2(2.0f, -21.0f));
    EXPECT_FLOAT_EQ(s.shots[1].yaw, -3.0f);
}

// The defaults put a red on, so the smallest good file still needs one red beside the cue ball;
// without it the ball on would not be on the table.
TEST(Scenario, OnlyTheBallsAreNeeded) {
    const game::ScenarioRead read =
        ParseScenario(R"({"balls": {"cue": [0, -25], "reds": [[0, 10]]}})", "f.json");
    ASSERT_TRUE(read.scenario) << read.error;
    EXPECT_EQ(read.scenario->play, game::MODE_TYPE::VS_HUMAN);
    EXPECT_EQ(read.scenario->reds, 15);
    EXPECT_EQ(read.scenario->ballOn, 1);
    EXPECT_TRUE(read.scenario->shots.empty());
}

// Each text gives one message, for the first problem met. The texts with empty balls lack a cue
// ball too, so they hold only while the named field is checked before that. Other rows rest on a
// measure: reds 0.5 apart both ways are about 0.71 from each other and overlap, and a spin of [1,
// 1] is about 1.41 long, over the limit of 1.
TEST(Scenario, ABadFileNamesTheFileAndTheFieldAndGivesNoPosition) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{", "f.json: not JSON"},
        {"[1, 2]", "f.json: (top): expected one JSON object"},
        {R"({"play": "vs-cpu"})", "f.json: balls: missing"},
        {R"({"balls": {}, "colour": 1})", "f.json: colour: unknown key"},
        {R"({"play": "solo", "balls": {}})", "f.json: play: expected one of"},
        {R"({"level": 3, "balls": {}})", "f.json: level: expected one of"},
        {R"({"reds": 7, "balls": {}})", "f.json: reds: expected 15, 10, 6 or 3"},
        {R"({"turn": 3, "balls": {}})", "f.json: turn: expected 1 or 2"},
        {R"({"scores": [1], "balls": {}})", "f.json: scores: expected two whole numbers"},
        {R"({"scores": [1, "2"], "balls": {}})", "f.json: scores[1]: expected a whole number"},
        {R"({"ballOn": "purple", "balls": {}})", "f.json: ballOn: expected red, colour"},
        {R"({"ballInHand": 1, "balls": {}})", "f.json: ballInHand: expected true or false"},
        {R"({"balls": {"purple": [0, 0]}})", "f.json: balls.purple: no such ball"},
        {R"({"balls": {"cue": [0, -25], "pink": [0]}})", "f.json: balls.pink: expected two numbers"},
        {R"({"balls": {"cue": [0, -25], "pink": [0, "x"]}})", "f.json: balls.pink[1]: expected a number"},
        {R"({"balls": {"cue": [16.1, -25]}})", "f.json: balls.cue: off the bed"},
        {R"({"balls": {"cue": [0, 33.0]}})", "f.json: balls.cue: off the bed"},
        {R"({"balls": {"cue": [0, -25], "reds": [[0, 10], [0.5, 10.5]]}})",
         "f.json: balls.reds[1]: overlaps balls.reds[0]"},
        {R"({"reds": 3, "balls": {"cue": [0, -25], "reds": [[0, 1], [0, 3], [0, 5], [0, 7]]}})",
         "f.json: balls.reds: more reds than the frame's 3"},
        {R"({"balls": {"reds": [[0, 10]]}})", "f.json: balls.cue: missing"},
        {R"({"balls": {"cue": [0, -25], "pink": [0, 10]}})",
         "f.json: ballOn: a red is on but none is on the table"},
        {R"({"ballOn": "blue", "balls": {"cue": [0, -25], "reds": [[0, 10]], "blue": [0, 0]}})",
         "f.json: ballOn: a single colour is on only once the reds are gone"},
        {R"({"ballOn": "blue", "balls": {"cue": [0, -25], "pink": [0, 10]}})",
         "f.json: ballOn: the colour on is not on the table"},
        {R"({"balls": {"cue": [0, -25], "reds": [[0, 10]]}, "shots": {}})", "f.json: shots: expected a list"},
        {R"({"balls": {"cue": [0, -25], "reds": [[0, 10]]}, "shots": [{"power": 0.5}]})",
         "f.json: shots[0].yaw: missing"},
        {R"({"balls": {"cue": [0, -25], "reds": [[0, 10]]}, "shots": [{"yaw": 0, "power": 1.5}]})",
         "f.json: shots[0].power: expected 0 to 1"},
        {R"({"balls": {"cue": [0, -25], "reds": [[0, 10]]}, "shots": [{"yaw": 0, "power": 1, "spin": [1, 1]}]})",
         "f.json: shots[0].spin: longer than 1"},
        {R"({"balls": {"cue": [0, -25], "reds": [[0, 10]]}, "shots": [{"yaw": 0, "power": 1, "aim": 2}]})",
         "f.json: shots[0].aim: unknown key"},
    };
    for (const auto& c : cases) {
        const game::ScenarioRead read = ParseScenario(c.text, "f.json");
        EXPECT_FALSE(read.scenario) << c.text;
        // Matches the start of the message only, so a list of accepted words after "expected one
        // of" can grow without touching the table.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.text << "\n gave: " << read.error;
    }
}

TEST(Scenario, AFileThatCannotBeReadIsNamed) {
    support::TempDir folder;
    // The second path is the folder itself: it exists, but it cannot be read as a file. Both
    // messages give the full path.
    for (const auto& path : {folder / "missing.json", folder.path()}) {
        const game::ScenarioRead read = game::ReadScenario(path);
        EXPECT_FALSE(read.scenario);
        EXPECT_EQ(read.error, path.string() + ": cannot be read");
    }
}

}  // namespace
