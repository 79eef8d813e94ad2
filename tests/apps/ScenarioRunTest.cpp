// A table position played through the real binary, headless, with its event stream read back.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace {

using Json = nlohmann::json;

// Plays positions from the scenarios folder through the binary and checks the JSON events it
// prints. RunPosition starts the run and passes its output to Events, which keeps the order of the
// lines, so the tests pick events by index. Each test therefore asserts the event count before it
// indexes. The last test skips these helpers, since it expects the run to be refused.
std::string Scenario(const std::string& name) { return std::string(TAVRIN_SCENARIOS) + "/" + name + ".json"; }

// The event lines of a run's output; the log's lines are not JSON objects.
std::vector<Json> Events(const std::string& output) {
    std::vector<Json> events;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // A line that opens with a brace but is not valid JSON makes parse throw, which fails the
        // test.
        if (line.starts_with("{")) events.push_back(Json::parse(line));
    }
    return events;
}

// The events of a headless run from the position `name`, in a data folder of its own; the run must
// end by itself with exit code 0.
std::vector<Json> RunPosition(const std::string& name) {
    support::TempDir data;
    const support::ProcessResult run = support::RunProcess(
        TAVRIN_BINARY,
        {"--headless", "--data-dir", data.path().string(), "--json", "--scenario=" + Scenario(name)});
    // An ASSERT cannot be used in a function that returns a value, so a failed run still hands
    // back its events and the caller's size check stops the test.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Events(run.output);
}

TEST(ScenarioRun, APositionsShotIsReportedAndTheRunEndsOnceItHasSettled) {
    const std::vector<Json> events = RunPosition("red-into-the-top-right-corner");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["event"], "frame-start");
    EXPECT_EQ(events[0]["breaker"], 1);
    EXPECT_EQ(events[1]["event"], "shot");
    EXPECT_EQ(events[1]["yaw"], 45.0);
    EXPECT_EQ(events[1]["power"], 0.3);
    EXPECT_EQ(events[1]["cue"], Json::array({7.42, 24.35}));
    EXPECT_EQ(events[1]["ballInHand"], false);
    // Comparing the whole object also fails on an extra or missing field, which the field by field
    // checks let through.
    EXPECT_EQ(events[2], Json::parse(R"({"event":"pot","shot":1,"ball":"red","number":1,"pocket":3})"));
    const Json& settled = events[3];
    EXPECT_EQ(settled["event"], "settled");
    EXPECT_EQ(settled["firstTouched"], "red");
    EXPECT_EQ(settled["potted"], Json::array({"red"}));
    EXPECT_EQ(settled["foul"], false);
    EXPECT_EQ(settled["points"], 1);
    EXPECT_EQ(settled["scores"], Json::array({1, 0}));
    EXPECT_EQ(settled["next"], 1);
    EXPECT_EQ(settled["ballOn"], "colour");
    EXPECT_EQ(settled["balls"]["reds"], Json::array({Json::array({-8.0, 2.0})}));
    // The black's spot is 324 mm from the top cushion: 33.35 - 324 * 66.7 / 3569 = 27.295.
    EXPECT_EQ(settled["balls"]["black"], Json::array({0.0, 27.295}));
    EXPECT_EQ(events[4]["event"], "exit");
    EXPECT_EQ(events[4]["shots"], 1);
}

TEST(ScenarioRun, AFoulIsReportedWithItsPenaltyAndTheColourBack) {
    const std::vector<Json> events = RunPosition("pink-first-with-a-red-on");
    ASSERT_GE(events.size(), 4u);
    // Counted from the end, where exit comes last, so the events between the shot and settled may
    // vary in number.
    const Json& settled = events[events.size() - 2];
    EXPECT_EQ(settled["foul"], true);
    EXPECT_EQ(settled["penalty"], 6);
    EXPECT_EQ(settled["scores"], Json::array({10, 18}));
    EXPECT_EQ(settled["next"], 2);
    EXPECT_EQ(settled["respotted"], Json::array({"pink"}));
    // Half of 33.35, midway between the centre spot and the top cushion.
    EXPECT_EQ(settled["balls"]["pink"], Json::array({0.0, 16.675}));
}

TEST(ScenarioRun, TheLastBlackEndsTheFrameOnTheStream) {
    const std::vector<Json> events = RunPosition("last-black-to-win");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[3]["event"], "settled");
    EXPECT_EQ(events[3]["scores"], Json::array({37, 27}));
    // The frame's end is reported between the settled shot and the exit.
    EXPECT_EQ(events[4], Json::parse(R"({"event":"frame-end","frame":1,"winner":1,"scores":[37,27],)"
                                     R"("frames":[1,0],"reason":"black"})"));
    EXPECT_EQ(events[5]["frames"], Json::array({1, 0}));
}

TEST(ScenarioRun, AShotFromHandIsPlayedFromWhereItWasPlaced) {
    const std::vector<Json> events = RunPosition("from-hand-in-the-d");
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[1]["event"], "shot");
    EXPECT_EQ(events[1]["ballInHand"], true);
    EXPECT_EQ(events[1]["cue"], Json::array({-2.0, -21.0}));
    EXPECT_EQ(events[1]["yaw"], 0.0);
}

TEST(ScenarioRun, ABadPositionExitsWithTwoNamingTheFileAndTheFieldAndWritesNothing) {
    support::TempDir folder;
    const auto file = folder / "bad.json";
    // The reds are about 0.36 apart, less than the ball diameter of 1, and the index in the
    // message counts from zero.
    std::ofstream(file) << R"({"balls": {"cue": [0, -25], "reds": [[0, 10], [0.2, 10.3]]}})";
    const auto data = folder / "data";
    const struct {
        std::string path, named;
    } cases[] = {{file.string(), file.string() + ": balls.reds[1]: overlaps"},
                 {(folder / "none.json").string(), "none.json: cannot be read"}};
    for (const auto& c : cases) {
        // The option and its path are separate arguments here, while RunPosition joins them with
        // an equals sign.
        const support::ProcessResult run = support::RunProcess(
            TAVRIN_BINARY, {"--headless", "--data-dir", data.string(), "--scenario", c.path});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(data / "save.dat"));
    }
}

}  // namespace
