// The leaderboard in the real game, headless, against the real tavrin-server on a free port of
// 127.0.0.1, and against a hostile server of the test's own for what a good server never does.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/online/HighScoresScript.h"
#include "game/online/OnlinePaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServerProcess.h"

namespace {

using game::HighScoresScript;
namespace online_paths = game::online_paths;

// The launches put this key into their settings, and the log check searches each captured message
// for it as plain text.
constexpr const char* kKey = support::ServerSettings::kKey;

// 26 players: P01 with 100 wins down to P26 with 75, so the board's last score is 76.
void SeedBoard(const support::ServerProcess& server) {
    // One player more than the 25 rows: P25 gets 101 - 25 = 76 and takes the last row, P26 gets 75
    // and falls off.
    for (int i = 1; i <= 26; ++i) {
        char uid[16];
        std::snprintf(uid, sizeof uid, "P%02d", i);
        std::string name = "Name";
        // ASSERT_EQ returns from this helper alone, so a refused submission fails the test but
        // does not stop the test body that called it.
        ASSERT_EQ(server.Submit(uid, name.append(uid), 101 - i), 200);
    }
}

// The values go into the JSON of save.dat as they are, so a quote or backslash in the uid or name
// would break the file.
struct SavedPlayer {
    std::string uid;
    std::string name;
    int wins;
};

// A game started at the menu on a folder of its own with a prepared save. Each launch gets a fresh
// folder, so no test sees the player or settings of another.
class LeaderboardLaunch {
public:
    LeaderboardLaunch(const std::string& base, const SavedPlayer& player,
                      const game::GameSettings& extra = {}) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // save is therefore complete on disk before the game is built below.
        std::ofstream(folder / "save.dat")
            << "{\"kvPlayerID\":\"" << player.uid << "\",\"playerNames\":[\"" << player.name
            << "\",\"\"],\"gamesWonVsCPU\":" << player.wins << "}";
        support::GameOptions options;
        options.start = support::StartAt::Menu;
        options.dataFolder = folder.path();
        // The extra settings are copied first and the address and key written over them, so
        // whatever a caller puts in those two fields has no effect.
        options.settings = extra;
        options.settings.serverBaseAddress = base;
        options.settings.sharedKey = kKey;
        game.emplace(options);
    }

    HighScoresScript& board() const { return *HighScoresScript::instance; }
    // Shown on its screen, whether or not the screen is open.
    bool Showing(const std::string& path) const { return game->Find(path).activeSelf(); }
    // Rows count from 0 while the seeded uids count from 1: Row(0, "Name") is NameP01 and Row(24,
    // "Score") is that of P25.
    std::string Row(int i, const char* part) const {
        return game->Text(std::string(online_paths::kHighScoresRows) + "/Row" + std::to_string(i) + "/" +
                          part);
    }
    engine::GameObject& RowObject(int i) const {
        return game->Find(std::string(online_paths::kHighScoresRows) + "/Row" + std::to_string(i));
    }
    // Frames until the fetch has ended, within ten seconds of wall time; the frames run are counted.
    bool RunUntilFetched() {
        // Hidden loading text means the fetch ended, well or badly, so callers check the error
        // flag next. If it is hidden already, this returns true without running a frame.
        return RunUntil([&] { return !Showing(online_paths::kHighScoresLoading); });
    }
    // The limit is wall time and not a number of frames because the reply comes over a real
    // socket. The condition is tested before each frame, so one that already holds costs none.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            game->RunFrames(1);
            ++frames;
        }
        return true;
    }

    // Declared before the game, so it is destroyed after it: the data folder still exists while
    // the game shuts down.
    support::TempDir folder;
    std::optional<support::GameHarness> game;
    // Counts the frames run by RunUntil and is never reset; frames that a test runs directly on
    // the game are not included.
    int frames = 0;
};

TEST(LeaderboardTest, TheBoardShowsMedalsAndTheOwnRowHighlightedAndScrolledTo) {
    support::ServerProcess server;
    SeedBoard(server);
    // The saved name differs from NameP03 on the board, so the highlight expected on row 2 cannot
    // come from matching names. The 98 wins equal the seeded 101 - 3.
    LeaderboardLaunch launch(server.base(), {"P03", "Cy", 98});
    ASSERT_TRUE(launch.RunUntilFetched());
    EXPECT_FALSE(launch.board().kvHighScoresGetError);
    EXPECT_EQ(launch.board().kvHighScoresMinScoreVal, 76);
    EXPECT_EQ(launch.Row(0, "Name"), "NameP01");
    EXPECT_EQ(launch.Row(24, "Score"), "76");
    EXPECT_EQ(launch.Row(3, "Rank/Text"), "4");
    EXPECT_EQ(launch.Row(24, "Rank/Text"), "25");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(launch.RowObject(i).FindChild("Rank/Medal")) << i;
    for (int i = 3; i < 25; ++i) EXPECT_FALSE(launch.RowObject(i).FindChild("Rank/Medal")) << i;
    EXPECT_FALSE(launch.RowObject(1).FindChild("Rank/Medal/Particle"));
    EXPECT_EQ(launch.RowObject(2).GetComponent<engine::Graphic>()->color, HighScoresScript::kOwnRowColour);
    EXPECT_EQ(launch.RowObject(1).GetComponent<engine::Graphic>()->color, HighScoresScript::kRowColour);
    EXPECT_EQ(launch.RowObject(2).child(0).name(), "YouLabel");
    EXPECT_TRUE(launch.RowObject(2).child(0).activeSelf());
    const auto& contents =
        *launch.game->Find(online_paths::kHighScoresRows).GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(contents.anchoredPosition.y, 80.0f);
    EXPECT_FALSE(launch.Showing(online_paths::kHighScoresOutPlace));
    EXPECT_FALSE(launch.Showing(online_paths::kHighScoresError));
}

TEST(LeaderboardTest, APlayerOffTheBoardGetsTheExtraRowAndSendsNothing) {
    support::ServerProcess server;
    SeedBoard(server);
    // Taken before the game starts, so a submission at any moment of the run would show as a
    // difference at the end.
    const std::string before = server.Board();
    LeaderboardLaunch launch(server.base(), {"ZZZ", "", 3});
    ASSERT_TRUE(launch.RunUntilFetched());
    ASSERT_TRUE(launch.Showing(online_paths::kHighScoresOutPlace));
    const std::string outPlace = online_paths::kHighScoresOutPlace;
    // With 3 wins against a last score of 76, the expected rank is 73 * 123 + 27 = 9006.
    EXPECT_EQ(launch.game->Text(outPlace + "/Row/Rank/Text"), std::to_string((76 - 3) * 123 + 27));
    EXPECT_EQ(launch.game->Text(outPlace + "/Row/Name"), "Player");
    EXPECT_EQ(launch.game->Text(outPlace + "/Row/Score"), "3");
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(launch.RowObject(i).GetComponent<engine::Graphic>()->color, HighScoresScript::kRowColour);
    }
    // A score that does not beat the 25th is not sent.
    launch.game->RunFrames(60);
    // The flag is expected to be set although nothing was sent: it tells that the score has been
    // dealt with, not that the server got it.
    EXPECT_TRUE(launch.board().iniScrStd);
    EXPECT_EQ(server.Board(), before);
}

TEST(LeaderboardTest, TheFirstGoodFetchSendsTheScoreOnceAndTheScreenFetchesAgain) {
    support::ServerProcess server;
    SeedBoard(server);
    // Created before the launch, so messages from the game's start are captured too.
    support::LogCapture log;
    LeaderboardLaunch launch(server.base(), {"NEW", "Nia", 80});
    ASSERT_TRUE(launch.RunUntilFetched());
    ASSERT_TRUE(launch.RunUntil([&] { return server.Board().find("NEW,Nia,80") != std::string::npos; }));
    // Not on the board as it was fetched: the extra row, with a rank no better than the first off it.
    EXPECT_TRUE(launch.Showing(online_paths::kHighScoresOutPlace));
    // The sum used for a player far below the board would give (76 - 80) * 123 + 27 = -465 here,
    // so the rank has to stop at 26.
    EXPECT_EQ(launch.board().CalculateOutPlaceRank(), "26");
    // The server's board can change before its answer reaches the game, so the logged reply is
    // waited for separately.
    EXPECT_TRUE(launch.RunUntil([&] { return log.Contains(engine::LogLevel::Info, "KV Debug: \"OK\""); }));

    launch.game->Main().GoToHighScores();
    // Checked without running a frame: the loading text must be up as soon as the screen opens, or
    // RunUntilFetched would return at once on the old rows.
    EXPECT_TRUE(launch.Showing(online_paths::kHighScoresLoading));
    ASSERT_TRUE(launch.RunUntilFetched());
    // Level with P21, who reached 80 first.
    EXPECT_EQ(launch.Row(21, "Name"), "Nia");
    EXPECT_EQ(launch.RowObject(21).GetComponent<engine::Graphic>()->color, HighScoresScript::kOwnRowColour);
    EXPECT_FALSE(launch.Showing(online_paths::kHighScoresOutPlace));
    // The once-per-run submission is not repeated by a later fetch; a completed game submits again.
    launch.board().SubmitScore(81, "Nia");
    ASSERT_TRUE(launch.RunUntil([&] { return server.Board().find("NEW,Nia,81") != std::string::npos; }));
    for (const support::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find(kKey), std::string::npos) << "the key was logged: " << entry.message;
    }
}

TEST(LeaderboardTest, AWrongKeyIsRefusedAndTheRefusalLogged) {
    support::ServerProcess server;
    support::LogCapture log;
    game::GameSettings settings;
    LeaderboardLaunch launch(server.base(), {"NEW", "Nia", 5}, settings);
    // The launch class always writes the right key, so it serves here to make the folder and save.
    // Its game is ended and a second one built by hand on the same folder.
    launch.game.reset();
    settings.serverBaseAddress = server.base();
    support::GameOptions options;
    options.start = support::StartAt::Menu;
    options.dataFolder = launch.folder.path();
    options.settings = settings;
    options.settings.sharedKey = "not-the-key-12345678";
    launch.game.emplace(options);
    // The refusal has to be in the log before the board is read; otherwise the uid could be absent
    // merely because the request had not arrived.
    ASSERT_TRUE(
        launch.RunUntil([&] { return log.Contains(engine::LogLevel::Info, "KV Debug: \"HTTP 403\""); }));
    EXPECT_EQ(server.Board().find("NEW"), std::string::npos);
}

struct Fault {
    const char* name;
    support::TestReply reply;
};

// Gives count - 1 filler lines and then `last`, with no newline at the end. Lines(3) is U1,N,5
// then U2,N,5 then Z,Last,1.
std::string Lines(int count, const std::string& last = "Z,Last,1") {
    std::string text;
    for (int i = 1; i < count; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "U%d,N,5\n", i);
        text += line;
    }
    return text.append(last);
}

TEST(LeaderboardTest, AHostileOrDeadServerShowsTheErrorTextAndPlayGoesOn) {
    using support::HttpReply;
    // A good reply has 25 lines of three fields with a number last. The server error and the stall
    // carry such a body, so the status or the delay alone must cause the error.
    const Fault faults[] = {
        {"24 lines", {HttpReply(200, Lines(24))}},
        {"26 lines", {HttpReply(200, Lines(26))}},
        {"a line with two fields", {HttpReply(200, Lines(25, "Z,1"))}},
        {"a 25th score that is no number", {HttpReply(200, Lines(25, "Z,Last,many"))}},
        {"an empty reply", {HttpReply(200, " \n ")}},
        {"a server error", {HttpReply(500, Lines(25))}},
        {"10 MB", {HttpReply(200, std::string(10 * 1024 * 1024, 'x'))}},
        {"a 30-second stall", {HttpReply(200, Lines(25)), 30.0}},
    };
    game::GameSettings quick;
    // Far below the 30-second stall and also below the ten seconds RunUntil allows, so the game's
    // own timeout ends the wait.
    quick.httpTimeoutSeconds = 0.5;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        support::HttpTestServer server([&](const support::TestRequest&) { return fault.reply; });
        LeaderboardLaunch launch(server.Url(""), {"P03", "Cy", 98}, quick);
        ASSERT_TRUE(launch.RunUntilFetched());
        EXPECT_TRUE(launch.board().kvHighScoresGetError);
        EXPECT_TRUE(launch.Showing(online_paths::kHighScoresError));
        EXPECT_FALSE(launch.Showing(online_paths::kHighScoresOutPlace));
        // A failed fetch must not use up the once-per-run submission.
        EXPECT_FALSE(launch.board().iniScrStd);
        // The game kept drawing frames while the request waited.
        if (fault.reply.stallSeconds > 0.0) {
            EXPECT_GT(launch.frames, 20);
        }
    }
    // Nothing listens on this port, which covers a connection that fails before any HTTP reply
    // exists.
    std::string closed = "http://127.0.0.1:";
    closed.append(std::to_string(support::ClosedPort()));
    LeaderboardLaunch refused(closed, {"P03", "Cy", 98}, quick);
    ASSERT_TRUE(refused.RunUntilFetched());
    EXPECT_TRUE(refused.Showing(online_paths::kHighScoresError));
}

TEST(LeaderboardTest, NamesFromTheServerAreShownAsPlainText) {
    const std::string hostile = "<color=#FF0000>Evil</color>";
    support::HttpTestServer server([&](const support::TestRequest&) {
        std::string reply = "<b>X</b>,";
        // This line and the 24 of Lines make the 25 a good board needs, and a score of 9 against 5
        // and 1 keeps it in row 0.
        reply.append(hostile).append(",9\n").append(Lines(24));
        return support::TestReply{support::HttpReply(200, reply)};
    });
    LeaderboardLaunch launch(server.Url(""), {"P03", "Cy", 0});
    ASSERT_TRUE(launch.RunUntilFetched());
    const std::string path = std::string(online_paths::kHighScoresRows) + "/Row0/Name";
    EXPECT_EQ(launch.game->Text(path), hostile);
    // The text comparison would pass even if the tags were interpreted, since the string keeps
    // them either way. With rich text off they are drawn as characters.
    EXPECT_FALSE(launch.game->Find(path).GetComponent<engine::Text>()->supportRichText);
}

}  // namespace
