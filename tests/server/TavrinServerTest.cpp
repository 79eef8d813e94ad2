// The real tavrin-server on a free port of 127.0.0.1, spoken to over HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <set>
#include <thread>

#include "apps/tavrin-server/ScoreStore.h"
#include "tests/support/RunProcess.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"

namespace {

// The id is the game that Submit posts under, so this board shows what the tests have sent.
constexpr const char* kScores = "/games/highscores/get-scores.php?id=16";
constexpr const char* kSubmit = "/games/highscores/submit-score.php";

support::ServerSettings WithDb(const std::filesystem::path& db) {
    support::ServerSettings settings;
    settings.db = db;
    return settings;
}

struct Score {
    std::string uid;
    std::string name;
    std::string score;
};

// GoogleTest builds a new fixture for each test, so each has a server process of its own and
// starts from an empty board.
class TavrinServerTest : public ::testing::Test {
protected:
    // The time limits turn a server that hangs into a failed request instead of a test that never
    // ends.
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", server.port());
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        return client;
    }

    // The status of a submission as the game sends it, with the given fields replaced.
    int Submit(const Score& s, const httplib::Params& overrides = {}) {
        httplib::Params form{{"secretKey", "tavrin-test-key-0123"},
                             {"playerName", s.name},
                             {"gameScore", s.score},
                             {"gameId", "16"},
                             {"uid", s.uid},
                             {"pl", "2"}};
        for (const auto& [name, value] : overrides) {
            // Params is a multimap, so adding a field without erasing it first would send the name
            // twice, with the old value still there.
            form.erase(name);
            form.emplace(name, value);
        }
        const auto reply = Client().Post(kSubmit, form);
        // -1 stands for no HTTP answer at all, which no expected status can match.
        return reply ? reply->status : -1;
    }

    std::vector<std::string> BoardLines() {
        const auto reply = Client().Get(kScores);
        // A fatal assertion needs a function returning void, so this one records the failure and
        // goes on with an empty text.
        EXPECT_TRUE(reply && reply->status == 200);
        std::vector<std::string> lines;
        std::string text = reply ? reply->body : "";
        // Splits at line feeds and keeps what follows the last one. "a\nb" gives "a", then finds
        // no further line feed and takes "b", as substr stops at the end of the text. A line feed
        // at the end of the body would add an empty line, so a count of 25 also shows there is
        // none.
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }

    support::ServerProcess server;
};

TEST_F(TavrinServerTest, TheBoardHasTwentyFiveLinesBestFirstOneRowAPlayer) {
    EXPECT_EQ(Submit({"AAA", "Ann", "5"}), 200);
    EXPECT_EQ(Submit({"BBB", "Bob, Jr", "9"}), 200);
    EXPECT_EQ(Submit({"CCC", "Cy", "5"}), 200);
    // A lower score later keeps the best; the name is the latest.
    EXPECT_EQ(Submit({"BBB", "Bobby", "3"}), 200);
    EXPECT_EQ(Submit({"AAA", "Ann", "12"}), 200);
    // Ann rises from 5 to 12 and passes Bob, whose 9 survives the later 3 although his name
    // changes to Bobby. Cy follows with 5, and filler rows with no identifier bring the board to
    // 25 lines.
    const std::vector<std::string> lines = BoardLines();
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "AAA,Ann,12");
    EXPECT_EQ(lines[1], "BBB,Bobby,9");
    EXPECT_EQ(lines[2], "CCC,Cy,5");
    for (std::size_t i = 3; i < 25; ++i) EXPECT_EQ(lines[i], ",-,0");
    // Other games have boards of their own.
    const auto other = Client().Get("/games/highscores/get-scores.php?id=17");
    ASSERT_TRUE(other);
    // Five characters cover the first row with its line feed, enough to show that the other game's
    // board starts with a filler.
    EXPECT_EQ(other->body.substr(0, 5), ",-,0\n");
}

// Readers split a row at its commas, and a comma left in the name would shift the score to a later
// field.
TEST_F(TavrinServerTest, CommasAreTakenOutOfNamesSoARowStaysThreeFields) {
    EXPECT_EQ(Submit({"AAA", "a,b,,c", "1"}), 200);
    EXPECT_EQ(BoardLines()[0], "AAA,abc,1");
}

TEST_F(TavrinServerTest, RefusesWhatItCannotStoreSafely) {
    struct Case {
        const char* what;
        httplib::Params overrides;
        int status;
    };
    // Each case changes one field of an otherwise valid form, so the status is due to that field
    // alone. A key that does not match exactly gives 403, longer ones included; bad data under the
    // right key gives 400.
    const Case cases[] = {
        {"wrong key", {{"secretKey", "tavrin-test-key-0124"}}, 403},
        {"empty key", {{"secretKey", ""}}, 403},
        {"key with more after it", {{"secretKey", "tavrin-test-key-0123x"}}, 403},
        {"21-character name", {{"playerName", std::string(21, 'n')}}, 400},
        {"empty name", {{"playerName", "  "}}, 400},
        {"name with a new line", {{"playerName", "Ann\nBBB,Bob,999"}}, 400},
        {"name with an escape", {{"playerName", "\x1b[2J"}}, 400},
        {"name that is not UTF-8", {{"playerName", "\xff\xfe"}}, 400},
        {"identifier with SQL", {{"uid", "x'); DROP TABLE scores;--"}}, 400},
        {"identifier too long", {{"uid", std::string(33, 'A')}}, 400},
        {"negative score", {{"gameScore", "-1"}}, 400},
        {"score beyond the bound", {{"gameScore", "1000000001"}}, 400},
        {"score that is not a number", {{"gameScore", "1e3"}}, 400},
        {"game that is not a number", {{"gameId", "16 OR 1=1"}}, 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Submit({"AAA", "Ann", "7"}, c.overrides), c.status) << c.what;
    }
    // A refusal must also leave nothing behind, so the whole board still has to be fillers.
    const std::vector<std::string> lines = BoardLines();
    for (const std::string& line : lines) EXPECT_EQ(line, ",-,0");
}

TEST_F(TavrinServerTest, SqlInANameIsStoredAsPlainText) {
    EXPECT_EQ(Submit({"AAA", "Ann", "3"}), 200);
    // The text is 20 characters long, one fewer than the name refused for its length, and has no
    // comma, so it should come back unchanged.
    const std::string hostile = "';DROP TABLE scores;";
    EXPECT_EQ(Submit({"BBB", hostile, "4"}), 200);
    const std::vector<std::string> lines = BoardLines();
    EXPECT_EQ(lines[0], "BBB," + hostile + ",4");
    // The row stored before the quoted text is still there, so the table was not dropped.
    EXPECT_EQ(lines[1], "AAA,Ann,3");
}

TEST_F(TavrinServerTest, BadFetchesAndOversizedFormsAreRefused) {
    for (const char* path : {"/games/highscores/get-scores.php", "/games/highscores/get-scores.php?id=x",
                             "/games/highscores/get-scores.php?id=-1"}) {
        const auto reply = Client().Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400) << path;
    }
    // The body is 102,400 bytes, and the answer has to be 413, for its size, rather than 400 for
    // fields it lacks.
    const auto huge =
        Client().Post(kSubmit, std::string(100 * 1024, 'a'), "application/x-www-form-urlencoded");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
}

TEST(TavrinServerPromoTest, ServesThePromotionItsPictureAndTheConsentAnswer) {
    support::ServerSettings settings;
    settings.promoLink = "https://example.org/more";
    settings.consentRequired = true;
    support::ServerProcess server(settings);
    httplib::Client client("127.0.0.1", server.port());
    const auto promo = client.Get("/gmg/kvng-promo.php?id=16");
    ASSERT_TRUE(promo);
    // The answer is three fields separated by commas: the picture's address on this same server,
    // the title, and the link from the settings.
    EXPECT_EQ(promo->body, server.base() + "/gmg/promo.png,Tavrin,https://example.org/more");
    const auto picture = client.Get("/gmg/promo.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with one byte that is not text, followed by the letters PNG, so the
    // comparison starts at the second byte.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    const auto consent = client.Get("/consent/config");
    ASSERT_TRUE(consent);
    EXPECT_EQ(consent->body, "{\"consentRequired\":true}");

    // With default settings there is no promotion, which is an empty body rather than an error,
    // and consent is not required.
    support::ServerProcess plain;
    httplib::Client plainClient("127.0.0.1", plain.port());
    EXPECT_EQ(plainClient.Get("/gmg/kvng-promo.php?id=16")->body, "");
    EXPECT_EQ(plainClient.Get("/consent/config")->body, "{\"consentRequired\":false}");
}

TEST(TavrinServerDurabilityTest, KeepsEveryAnsweredScoreWhenKilledMidSubmission) {
    support::TempDir folder;
    std::set<std::string> answered;
    {
        // The inner block ends the server's life before the score file is opened directly below.
        support::ServerProcess server(WithDb(folder / "scores.db"));
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::vector<std::thread> senders;
        for (int t = 0; t < 4; ++t) {
            // The thread number is captured by value because the loop goes on changing it. The
            // rest is captured by reference, which holds because the threads are joined before
            // those variables go.
            senders.emplace_back([&, t] {
                httplib::Client client("127.0.0.1", server.port());
                client.set_read_timeout(2);
                for (int i = 0; !stop; ++i) {
                    char uidText[32];
                    // Thread and round together make each identifier unique, as in "T2N15", so
                    // every submission is a row of its own and none replaces another.
                    std::snprintf(uidText, sizeof uidText, "T%dN%d", t, i);
                    const std::string uid = uidText;
                    const auto reply =
                        client.Post(kSubmit, httplib::Params{{"secretKey", "tavrin-test-key-0123"},
                                                             {"playerName", "P"},
                                                             {"gameScore", std::to_string(i)},
                                                             {"gameId", "16"},
                                                             {"uid", uid},
                                                             {"pl", "2"}});
                    // No reply means the server died with the request open. Whether that score was
                    // stored is unknown, so it is not counted and the sender ends.
                    if (!reply) return;
                    std::lock_guard lock(mutex);
                    // Just a 200 is a promise that the score is kept, so the set holds those
                    // alone.
                    if (reply->status == 200) answered.insert(uid);
                }
            });
        }
        while (true) {
            // The wait happens before the lock is taken, so the senders can record their answers
            // in the meantime.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::lock_guard lock(mutex);
            if (answered.size() >= 200) break;
        }
        // The kill comes before stop is set, so the senders are still submitting when the process
        // dies. Setting stop first could let them finish and leave nothing in flight.
        server.Kill();
        stop = true;
        for (std::thread& sender : senders) sender.join();
    }
    server::ScoreStore store(folder / "scores.db");
    std::set<std::string> stored;
    // The limit is far above the number of rows expected here, so that Top does not cut off any
    // that were answered.
    for (const server::BoardRow& row : store.Top(16, 1'000'000)) stored.insert(row.uid);
    // The check goes one way: a stored row whose answer never reached its sender is allowed, an
    // answered one that is not stored is a failure.
    for (const std::string& uid : answered)
        EXPECT_TRUE(stored.contains(uid)) << uid << " was answered but lost";

    // A server started again on the same file serves the rows it kept.
    support::ServerProcess again(WithDb(folder / "scores.db"));
    httplib::Client client("127.0.0.1", again.port());
    const auto board = client.Get(kScores);
    ASSERT_TRUE(board);
    // At least 200 players were stored, more than the board's 25 lines, so no filler row may
    // appear. A score of 0 does not confuse the search, as the senders' name is P and not a dash.
    EXPECT_EQ(board->body.find(",-,0"), std::string::npos);
}

TEST(TavrinServerCommandLineTest, BadUsageExitsWithTwo) {
    support::TempDir folder;
    const std::string db = (folder / "s.db").string();
    const std::string key = (folder / "key").string();
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the server reads it. Its five characters are below the minimum of eight.
    std::ofstream(key) << "short\n";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The last three cases give neither a database nor a key file, yet expect a complaint about
    // the option itself, so options have to be checked as they are read, ahead of the test for
    // missing ones.
    const Case cases[] = {
        {{"--db", db}, "--key-file FILE is needed"},
        {{"--key-file", key}, "--db FILE is needed"},
        {{"--db", db, "--key-file", key}, "8 to 256 printable"},
        {{"--db", db, "--key-file", (folder / "none").string()}, "cannot read the key file"},
        {{"--port", "70000"}, "bad value '70000' for --port"},
        {{"--promo-link", "javascript:alert(1)"}, "--promo-link"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const Case& c : cases) {
        const support::ProcessResult result = support::RunProcess(TAVRIN_SERVER_BINARY, c.args);
        EXPECT_EQ(result.exitCode, 2) << c.says;
        // The message is searched for within the output, so other text around it does not matter.
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    }
}

}  // namespace
