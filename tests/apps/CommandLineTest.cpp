// The command line, parsed and through the real binary.
#include <gtest/gtest.h>

#include <fstream>

#include "apps/tavrin/CommandLine.h"
#include "tests/apps/TavrinProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace {

using app_test::Tavrin;

// An option's value may be the next argument (--frames 120) or follow an equals sign (--seed=7);
// one call mixes both.
TEST(CommandLine, ParsesEveryOptionInBothSpellings) {
    const app::ParsedCommandLine parsed =
        app::ParseCommandLine({"--headless", "--frames", "120", "--seed=7", "--data-dir", "/tmp/x",
                               "--size=1920x1080", "--fullscreen", "--ui-gallery"});
    // An empty error text means success. Fatal, so the options are looked at only after a parse
    // that worked.
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_TRUE(parsed.options.fullscreen);
    EXPECT_TRUE(parsed.options.uiGallery);
    EXPECT_EQ(parsed.options.frames, 120u);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(parsed.options.size, (engine::PixelSize{1920, 1080}));

    // With no arguments the frame count is 0, which can only mean that --frames was left out,
    // because an explicit 0 is refused as bad usage. The seed is an optional instead, so its
    // absence is kept apart from every number.
    const app::Options defaults = app::ParseCommandLine({}).options;
    EXPECT_FALSE(defaults.headless);
    EXPECT_FALSE(defaults.uiGallery);
    EXPECT_EQ(defaults.frames, 0u);
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.size, (engine::PixelSize{1280, 720}));
}

TEST(CommandLine, BadUsageExitsWithTwoAndNamesTheProblem) {
    // Each row pairs arguments with a piece of the message they must produce. Some rows fail on
    // the form or value of one argument, such as --size 1280 without a height; others fail only as
    // a combination, such as --reds without --play or --screenshot with --headless.
    const struct {
        std::vector<std::string> arguments;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--headless=yes"}, "'--headless=yes'"},
        {{"--ui-gallery=1"}, "'--ui-gallery=1'"},
        {{"--frames"}, "missing value for --frames"},
        {{"--frames", "0"}, "'0' for --frames"},
        {{"--frames", "ten"}, "'ten' for --frames"},
        {{"--frames", "-5"}, "'-5' for --frames"},
        {{"--seed", "1.5"}, "'1.5' for --seed"},
        {{"--seed", "99999999999999999999999"}, "for --seed"},
        {{"--size", "1280"}, "'1280' for --size"},
        {{"--size", "100x100"}, "'100x100' for --size"},
        {{"--size=1280x720x3"}, "for --size"},
        {{"--data-dir="}, "for --data-dir"},
        {{"--screenshot"}, "missing value for --screenshot"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--play", "solo"}, "'solo' for --play"},
        {{"--play", "vs-cpu", "--reds", "7"}, "'7' for --reds"},
        {{"--play", "vs-cpu", "--match", "2"}, "'2' for --match"},
        {{"--play", "vs-cpu", "--level", "expert"}, "'expert' for --level"},
        {{"--reds", "10"}, "they need --play"},
        {{"--scenario="}, "for --scenario"},
        {{"--play", "vs-cpu", "--scenario", "a.json"}, "use one of them"},
        {{"--json=1"}, "'--json=1'"},
        {{"--demo", "--level", "hard,expert"}, "'hard,expert' for --level"},
        {{"--play", "vs-cpu", "--level", "hard,easy"}, "two levels is for --demo"},
        {{"--demo", "--play", "vs-cpu"}, "use one of them"},
    };
    for (const auto& c : cases) {
        // The real binary runs for each row, because the exit code and the printed message are
        // both checked. The output is only searched for the piece, so the wording around it may
        // change without breaking the row.
        const support::ProcessResult run = Tavrin(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.front();
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

TEST(CommandLine, PlayShapesTheMatchItGoesInto) {
    // The options hold indexes and not the numbers typed: --reds=6 becomes index 2, --reds 3 index
    // 3 and --match 5 index 2, while leaving both out gives 0. The last row also shows that --reds
    // may come before --play.
    const struct {
        std::vector<std::string> arguments;
        game::MODE_TYPE modeType;
        int redIndex;
        int racksIndex;
        std::optional<game::AI_DIFFICULTY> level;
    } cases[] = {
        {{"--play", "vs-human"}, game::MODE_TYPE::VS_HUMAN, 0, 0, std::nullopt},
        {{"--play=vs-cpu", "--reds=6", "--match", "5", "--level", "hard"},
         game::MODE_TYPE::VS_CPU,
         2,
         2,
         game::AI_DIFFICULTY::HARD},
        {{"--reds", "3", "--play", "practice", "--match", "3"},
         game::MODE_TYPE::PRACTICE,
         3,
         0,
         std::nullopt},
    };
    for (const auto& c : cases) {
        const app::ParsedCommandLine parsed = app::ParseCommandLine(c.arguments);
        // The second argument labels a failure, so a new row needs at least two. This check and
        // the next are fatal because the later ones dereference play.
        ASSERT_EQ(parsed.error, "") << c.arguments[1];
        ASSERT_TRUE(parsed.options.play.has_value());
        EXPECT_EQ(parsed.options.play->modeType, c.modeType) << c.arguments[1];
        EXPECT_EQ(parsed.options.play->redIndex, c.redIndex) << c.arguments[1];
        EXPECT_EQ(parsed.options.play->racksIndex, c.racksIndex) << c.arguments[1];
        EXPECT_EQ(parsed.options.play->level, c.level) << c.arguments[1];
    }
}

TEST(CommandLine, DemoGivesEachPlayerHisLevel) {
    // A pair such as hard,easy is split at the comma: the left level goes to firstLevel and the
    // right one to level. A single level, medium, fills both, and without --level both stay empty.
    const struct {
        std::vector<std::string> arguments;
        std::optional<game::AI_DIFFICULTY> first, second;
    } cases[] = {
        {{"--demo", "--level", "hard,easy"}, game::AI_DIFFICULTY::HARD, game::AI_DIFFICULTY::EASY},
        {{"--demo", "--level=medium"}, game::AI_DIFFICULTY::MEDIUM, game::AI_DIFFICULTY::MEDIUM},
        {{"--demo", "--reds", "6"}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const app::ParsedCommandLine parsed = app::ParseCommandLine(c.arguments);
        ASSERT_EQ(parsed.error, "") << c.arguments[1];
        ASSERT_TRUE(parsed.options.play.has_value());
        EXPECT_TRUE(parsed.options.play->demo);
        EXPECT_EQ(parsed.options.play->modeType, game::MODE_TYPE::VS_CPU);
        EXPECT_EQ(parsed.options.play->firstLevel, c.first) << c.arguments[1];
        EXPECT_EQ(parsed.options.play->level, c.second) << c.arguments[1];
    }
}

TEST(CommandLine, PlayGoesFromStartUpIntoAFrame) {
    support::TempDir dir;
    // The 900 frames have to cover start-up as well as the way into the match. The printed line
    // then shows that the mode, the reds and the match length all arrived.
    const support::ProcessResult run =
        Tavrin({"--headless", "--frames", "900", "--play", "vs-human", "--reds", "10", "--match", "3",
                "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Game: frame 1 of a match of 3, 10 reds, two players"), std::string::npos)
        << run.output;
}

TEST(CommandLine, HelpAndVersionExitCleanly) {
    const support::ProcessResult help = Tavrin({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
    EXPECT_NE(help.output.find("--ui-gallery"), std::string::npos);
    const support::ProcessResult version = Tavrin({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Compared whole, newline included, so this line has to change together with the version
    // number.
    EXPECT_EQ(version.output, "Tavrin 1.24\n");
}

TEST(CommandLine, UnusableDataFolderExitsWithTwoAndNamesIt) {
    support::TempDir dir;
    // A regular file stands where a parent folder would be needed, so the folder cannot be created
    // whatever rights the test runs with.
    std::ofstream(dir / "file") << "not a folder";
    const std::string folder = (dir / "file" / "tavrin").string();
    const support::ProcessResult run = Tavrin({"--headless", "--frames", "1", "--data-dir", folder});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(folder), std::string::npos) << run.output;
}

TEST(CommandLine, BadSettingsExitWithTwoBeforeAnythingIsWritten) {
    support::TempDir dir;
    const std::filesystem::path config = dir / "online.json";
    std::ofstream(config) << R"({"serverBaseAddress": "gopher://x"})";
    const std::filesystem::path data = dir / "data";
    const support::ProcessResult bad =
        Tavrin({"--headless", "--frames", "1", "--config", config.string(), "--data-dir", data.string()});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find(config.string() + ": \"serverBaseAddress\": expected an http"),
              std::string::npos)
        << bad.output;
    // The settings must be refused before the data folder is made; its absence after the run shows
    // that order.
    EXPECT_FALSE(std::filesystem::exists(data));
    const support::ProcessResult missing = Tavrin({"--headless", "--config", (dir / "none.json").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("none.json: cannot be read"), std::string::npos) << missing.output;
}

TEST(CommandLine, HeadlessRunStopsAfterItsFramesAndCreatesTheDataFolder) {
    support::TempDir dir;
    // Neither nested nor data exists yet, so the run has to create both levels.
    const std::filesystem::path folder = dir / "nested" / "data";
    const support::ProcessResult run =
        Tavrin({"--headless", "--frames", "30", "--seed", "5", "--data-dir", folder.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_NE(run.output.find("seed 5"), std::string::npos) << run.output;
}

}  // namespace
