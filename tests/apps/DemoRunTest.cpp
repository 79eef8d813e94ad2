// Computer against computer through the real binary, headless: the match plays itself to its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace {

using Json = nlohmann::json;

// The event lines of a seeded demo run, which must end by itself with exit code 0.
std::vector<Json> RunDemo(const std::vector<std::string>& extra) {
    support::TempDir data;
    std::vector<std::string> arguments{"--headless", "--data-dir", data.path().string(), "--json", "--demo"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const support::ProcessResult run = support::RunProcess(TAVRIN_BINARY, arguments);
    // Not fatal, because gtest's ASSERT macros work only in functions returning void; a failed run
    // still hands back the events it printed.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<Json> events;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        // Other output is passed over. A line that starts with a brace must be one whole JSON
        // value, or parse throws.
        if (line.starts_with("{")) events.push_back(Json::parse(line));
    }
    return events;
}

const std::vector<std::string> kSeededFrame{"--level", "hard,easy", "--reds", "3", "--seed", "2"};

TEST(DemoRun, BothSidesPlayUntilTheMatchIsDecidedAndTheRunEnds) {
    const std::vector<Json> events = RunDemo(kSeededFrame);
    // Guards the fixed positions used below: the first event, the last, and the one before it.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front()["event"], "frame-start");
    EXPECT_EQ(events.front()["play"], "vs-cpu");
    bool player1Struck = false, player2Struck = false;
    for (const Json& e : events) {
        if (e["event"] != "shot") continue;
        player1Struck = player1Struck || e["player"] == 1;
        player2Struck = player2Struck || e["player"] == 2;
    }
    EXPECT_TRUE(player1Struck);
    EXPECT_TRUE(player2Struck);
    const Json& end = events[events.size() - 2];
    EXPECT_EQ(end["event"], "frame-end");
    EXPECT_EQ(end["reason"], "black");
    const Json& exit = events.back();
    EXPECT_EQ(exit["event"], "exit");
    // No --match is given and a single frame decides it: the two players' frame counts add up to 1
    // whoever wins.
    EXPECT_EQ(exit["frames"][0].get<int>() + exit["frames"][1].get<int>(), 1);
}

TEST(DemoRun, ASeededMatchPlaysTheSameTwice) {
    // Each run gets its own fresh data folder, so nothing saved there by the first can steer the
    // second.
    std::vector<Json> first = RunDemo(kSeededFrame);
    std::vector<Json> second = RunDemo(kSeededFrame);
    // Two empty lists would compare equal, and back() needs an element.
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Only the wall-clock time may differ.
    first.back().erase("wallSeconds");
    second.back().erase("wallSeconds");
    EXPECT_EQ(first, second);
}

}  // namespace
