// The save file through the real preference store and real files in a temporary folder. Each
// Launch is one start of the program: a fresh engine on the same data folder.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DamagedFile.h"
#include "engine/platform/Engine.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveBlockJson.h"
#include "game/persistence/SaveSystem.h"
#include "tests/support/DataFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace game {
// Failures show the record as the file would hold it.
void PrintTo(const SaveBlock& block, std::ostream* out) { *out << SaveBlockToJson(block); }
}  // namespace game

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using game::SaveBlock;
using game::SaveSystem;

// Logged when nothing in a save can be used. A file that only loses single fields must not produce
// it, so the tests look for its absence as well as its presence, and the text has to match what
// the save system logs.
constexpr const char* kBrokenSaveLine = "KV Error: mone kharab jhali, naya banao";

// The seed is fixed by the caller because player identifiers are drawn from the engine's
// generator: the same seed on an empty folder gives the same identifier.
engine::EngineSettings InFolder(const fs::path& folder, std::uint64_t seed) {
    engine::EngineSettings settings;
    settings.seed = seed;
    settings.dataFolder = folder;
    return settings;
}

// Building one is enough to load: the SaveSystem constructor reads or creates save.dat and raises
// the startup counter. The engine is declared first so that its generator and preferences exist
// before `saves` loads, and last until `saves` is gone. The record itself is static in SaveSystem,
// so a later Launch replaces what an earlier one loaded; copy out whatever must be compared.
struct Launch {
    explicit Launch(const fs::path& folder, std::uint64_t seed = 1)
        : engine(InFolder(folder, seed)), saves(folder) {}

    engine::Engine engine;
    SaveSystem saves;
};

bool IsPlayerId(const std::string& id) {
    return id.size() == 10 && id.find_first_not_of("123456789ABCDEFGHKLMNPQRSTUVWXYZ") == std::string::npos;
}

// Warnings count as well as errors. Info lines do not, so a first launch or a clean-up may still
// report what it did. The capture has to be made before the Launch, or the messages of loading are
// missed.
bool LoggedProblems(const support::LogCapture& log) {
    for (const auto& entry : log.entries()) {
        if (entry.level != LogLevel::Info) return true;
    }
    return false;
}

// Every field away from its default, including ones this game only carries along.
SaveBlock EveryFieldChanged() {
    SaveBlock b;
    b.kvPlayerID = "Q2W3E4R5T6";
    // The quotes must be escaped in the JSON and the letter outside ASCII must come back
    // unchanged. Both names differ from the empty default.
    b.playerNames = {"Ann \"the cue\" Lee", "Bø"};
    // Several values here sit at the edge of what loading accepts: avatar 10, cue 5, border 1 and
    // red 3 survive a round trip, while 11, 6, 2 and 4 are rejected in the out-of-range case
    // further down. If a range is narrowed, this record stops surviving a launch.
    b.chosenAvatar = {10, 4};
    b.selectedCue = {5, 0};
    b.guideType = game::GUIDE_TYPE::NO;
    b.tapToAimEnabled = false;
    b.autoAimEnabled = false;
    b.controlMode = {game::CONTROLS::POWER_FLICK, game::CONTROLS::DRAG_CUE};
    b.handMode = {game::HAND_MODE::LEFT, game::HAND_MODE::LEFT};
    b.sensitivityValue = 1.37f;
    b.soundEnabled = false;
    b.musicVolVal = 0.8f;
    b.aiDifficulty = game::AI_DIFFICULTY::HARD;
    b.selectedStriker = {3, 7};
    b.crrmPowderVal = 0.3f;
    b.crrmChallUnlocked = 9;
    b.selectedBorder = 1;
    b.selectedTable = 5;
    b.selectedPattern = 3;
    b.roomEnabled = false;
    b.diamondsEnabled = true;
    // The largest count an int holds must be written and read back whole; one more, 2147483648, is
    // rejected as out of range.
    b.timePlayed = INT_MAX;
    b.gamesPlayedVsCPU = 40;
    b.gamesWonVsCPU = 21;
    b.gamesPlayedVsHuman = 12;
    b.gamesWonVsHuman = 5;
    b.ballsPotted = 1234;
    // A negative best score is legal in this field, unlike in snHiBrk or the game counts, so it
    // has to survive the round trip too.
    b.ttBestScore = -1;
    b.matrixBestScore = 2;
    b.crrmBestTTScore = 3;
    b.crrmPucksPotted = 4;
    b.snHiBrk = 147;
    b.snHiFrmScr = 120;
    b.bShowHelp = false;
    b.snkrRedSelected = 3;
    return b;
}

TEST(SaveSystemTest, FirstLaunchWritesTheDefaultsInTheirOrderWithANewIdentifier) {
    support::TempDir dir;
    support::LogCapture log;
    Launch launch(dir.path());

    // The identifier is drawn at random, so it is read back and spliced into the expected text.
    // The rest is compared byte for byte: moving a key, adding a field or changing a default
    // breaks this test, and so does writing 1.0 or 0.0 without its decimal point.
    const std::string id = SaveSystem::saveData.kvPlayerID;
    EXPECT_TRUE(IsPlayerId(id)) << id;
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat"),
              R"({"kvPlayerID":")" + id +
                  R"(","playerNames":["",""],"chosenAvatar":[0,1],"selectedCue":[1,1],"guideType":3,)"
                  R"("tapToAimEnabled":true,"autoAimEnabled":true,"controlMode":[0,0],"handMode":[0,0],)"
                  R"("sensitivityValue":1.0,"soundEnabled":true,"musicVolVal":0.75,"aiDifficulty":0,)"
                  R"("selectedStriker":[0,0],"crrmPowderVal":0.0,"crrmChallUnlocked":0,"selectedBorder":0,)"
                  R"("selectedTable":0,"selectedPattern":0,"roomEnabled":true,"diamondsEnabled":false,)"
                  R"("timePlayed":0,"gamesPlayedVsCPU":0,"gamesWonVsCPU":0,"gamesPlayedVsHuman":0,)"
                  R"("gamesWonVsHuman":0,"ballsPotted":0,"ttBestScore":0,"matrixBestScore":0,)"
                  R"("crrmBestTTScore":0,"crrmPucksPotted":0,"snHiBrk":0,"snHiFrmScr":0,"bShowHelp":true,)"
                  R"("snkrRedSelected":0})");
    EXPECT_EQ(SaveSystem::startupCounter, 1);
    EXPECT_FALSE(LoggedProblems(log));
}

TEST(SaveSystemTest, IdentifierComesFromTheSeededGenerator) {
    // Three separate folders, because a second launch on the same one would read the identifier
    // already saved there and draw nothing.
    support::TempDir first, second, third;
    std::string ids[3];
    {
        // Each launch has its own scope, so its engine is gone before the next one starts, and the
        // identifier is copied out before the next load replaces the shared record.
        Launch launch(first.path(), 77);
        ids[0] = SaveSystem::saveData.kvPlayerID;
    }
    {
        Launch launch(second.path(), 77);
        ids[1] = SaveSystem::saveData.kvPlayerID;
    }
    {
        Launch launch(third.path(), 78);
        ids[2] = SaveSystem::saveData.kvPlayerID;
    }
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
}

TEST(SaveSystemTest, EveryFieldSurvivesASaveAndALaunch) {
    support::TempDir dir;
    const SaveBlock changed = EveryFieldChanged();
    {
        Launch launch(dir.path());
        // Replaces the whole record, identifier included, so the file written next owes nothing to
        // what this launch loaded or drew.
        SaveSystem::saveData = changed;
        launch.saves.Save();
    }
    // The text is kept to be compared again after the next launch. In it 0.8f has to stand as 0.8;
    // widened to a double it would read 0.800000011920929.
    const std::optional<std::string> written = engine::ReadWholeFile(dir / "save.dat");
    ASSERT_TRUE(written);
    // Floats are stored as short as they read back exactly, not as their double expansion.
    EXPECT_NE(written->find(R"("musicVolVal":0.8,)"), std::string::npos) << *written;

    support::LogCapture log;
    Launch launch(dir.path());
    EXPECT_EQ(SaveSystem::saveData, changed);
    EXPECT_FALSE(LoggedProblems(log));
    // Saving what was just loaded must give the same bytes. A float that lost a digit on the way
    // in, or a key that moved, would show here even if the records compared equal.
    launch.saves.Save();
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat"), written);
}

// A record read without a usable identifier gets one, written at once: otherwise every launch
// until the next save would draw another, and the leaderboard would see a new player each time.
TEST(SaveSystemTest, ARecordWithoutAnIdentifierGetsOneWrittenAtOnce) {
    // The identifier may be missing from an empty object, missing beside a good field, or present
    // but empty. All three count as having none, and the good fields next to it must be kept.
    const struct {
        const char* content;
        std::function<void(SaveBlock&)> kept;
    } cases[] = {
        {"{}", [](SaveBlock&) {}},
        {R"({"snHiBrk":147})", [](SaveBlock& b) { b.snHiBrk = 147; }},
        {R"({"kvPlayerID":"","gamesWonVsCPU":3})", [](SaveBlock& b) { b.gamesWonVsCPU = 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        support::TempDir dir;
        support::WritePlain(dir / "save.dat", c.content);
        std::string id;
        {
            support::LogCapture log;
            Launch launch(dir.path());
            id = SaveSystem::saveData.kvPlayerID;
            EXPECT_TRUE(IsPlayerId(id)) << id;
            SaveBlock expected;
            c.kept(expected);
            expected.kvPlayerID = id;
            EXPECT_EQ(SaveSystem::saveData, expected);
            // The file now holds the complete record, not just the keys it had: "{}" grows into
            // all the defaults plus the new identifier.
            EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat"), game::SaveBlockToJson(expected));
            EXPECT_FALSE(LoggedProblems(log));
        }
        // A different seed on purpose. If the identifier were drawn again instead of read from the
        // file, seed 2 would give another one and the comparison below would fail.
        Launch again(dir.path(), 2);
        EXPECT_EQ(SaveSystem::saveData.kvPlayerID, id);
        EXPECT_FALSE(fs::exists(dir / "save.dat.bad"));
    }
}

TEST(SaveSystemTest, UnknownKeysAreIgnoredAndMissingOnesKeepTheirDefaults) {
    support::TempDir dir;
    // The unknown keys hold a nested object and a null, so skipping them means skipping whole
    // values of differing kinds. The record has a usable identifier, and none of this counts as
    // damage: nothing is logged as a problem and no copy is set aside.
    support::WritePlain(
        dir / "save.dat",
        R"({"fromANewerBuild":{"x":[1,2]},"kvPlayerID":"ABCDEFGHKL","snHiBrk":40,"another":null})");
    support::LogCapture log;
    Launch launch(dir.path());

    SaveBlock expected;
    expected.kvPlayerID = "ABCDEFGHKL";
    expected.snHiBrk = 40;
    EXPECT_EQ(SaveSystem::saveData, expected);
    EXPECT_FALSE(LoggedProblems(log));
    EXPECT_FALSE(fs::exists(dir / "save.dat.bad"));
}

TEST(SaveSystemTest, DamagedFilesLoadWhatTheyCanAndKeepTheOriginalAside) {
    const std::string wholeSave = game::SaveBlockToJson(EveryFieldChanged());
    // Each row gives the bytes on disk and what must come of them. `unreadable` settles two things
    // in the loop below: whether the broken-save line is logged, and whether the file is rewritten
    // during the launch or left as it was. A copy of the original is expected in either case.
    const struct {
        const char* name;
        // A std::string rather than a pointer, because some rows hold a zero byte, where a C
        // string would end. The garbage row passes its length of 6 for the same reason.
        std::string content;
        // Nothing in it can be used: defaults replace it and are written at once.
        bool unreadable;
        // Applied to a default record to give what must be loaded; the identifier is checked apart.
        std::function<void(SaveBlock&)> kept;
        // Keys the log must name.
        std::vector<std::string> rejected;
    } cases[] = {
        {"broken JSON", R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":)", true, [](SaveBlock&) {}, {}},
        {"truncated save", wholeSave.substr(0, wholeSave.size() / 2), true, [](SaveBlock&) {}, {}},
        {"garbage bytes", std::string("\x00\xff\xfe{\x13\"", 6), true, [](SaveBlock&) {}, {}},
        {"array", "[1,2]", true, [](SaveBlock&) {}, {}},
        {"bare string", R"("save")", true, [](SaveBlock&) {}, {}},
        // Whole numbers may be written as floats; 12.5 is still no integer.
        {"whole numbers written as floats",
         R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":147.0,"guideType":2.0,"chosenAvatar":[1.0,2e0],)"
         R"("gamesWonVsCPU":1.2e1,"timePlayed":12.5,"sensitivityValue":2})",
         false,
         [](SaveBlock& b) {
             // 147.0, 2.0, 2e0 and 1.2e1 are whole, so they load as 147, 2, 2 and 12. It works the
             // other way round as well: the integer 2 is good for the float sensitivity.
             b.kvPlayerID = "ABCDEFGHKL";
             b.snHiBrk = 147;
             b.guideType = game::GUIDE_TYPE::FULL;
             b.chosenAvatar = {1, 2};
             b.gamesWonVsCPU = 12;
             b.sensitivityValue = 2.0f;
         },
         {"timePlayed"}},
        {"wrong types",
         R"({"kvPlayerID":"ABCDEFGHKL","guideType":"LONG","soundEnabled":1,"musicVolVal":"loud",)"
         R"("playerNames":"Bob","snHiBrk":55,"timePlayed":12.5,"bShowHelp":false,"kvPlayerID2":3})",
         false,
         [](SaveBlock& b) {
             // Nothing is converted between types: a 1 does not switch the sound on and a bare
             // "Bob" does not become a list of names. Those fields keep their defaults while their
             // good neighbours load. kvPlayerID2 is merely unknown, so it is not among the
             // rejected.
             b.kvPlayerID = "ABCDEFGHKL";
             b.snHiBrk = 55;
             b.bShowHelp = false;
         },
         {"guideType", "soundEnabled", "musicVolVal", "playerNames", "timePlayed"}},
        {"out of range",
         R"({"kvPlayerID":"ABCDEFGHKL","guideType":4,"aiDifficulty":-1,"controlMode":[0,9],"handMode":[1,1],"chosenAvatar":[0,11],)"
         R"("selectedCue":[5,6],"snkrRedSelected":4,"selectedTable":5,"selectedBorder":2,"musicVolVal":1.5,)"
         R"("sensitivityValue":1e300,"gamesWonVsCPU":2147483648,"gamesWonVsHuman":7,"ballsPotted":-2147483648})",
         false,
         [](SaveBlock& b) {
             // A pair with one bad element is dropped whole: selectedCue [5,6] goes back to its
             // default [1,1], not to a mix with the good 5. Of the counts, 2147483648 is one past
             // an int, while -2147483648 would fit an int but lies below 0.
             b.kvPlayerID = "ABCDEFGHKL";
             b.handMode = {game::HAND_MODE::LEFT, game::HAND_MODE::LEFT};
             b.selectedTable = 5;
             b.gamesWonVsHuman = 7;
         },
         {"guideType", "aiDifficulty", "controlMode", "chosenAvatar", "selectedCue", "snkrRedSelected",
          "selectedBorder", "musicVolVal", "sensitivityValue", "gamesWonVsCPU", "ballsPotted"}},
        // Counts never go below 0 and the sensitivity multiplies the drag. The best scores of the
        // other games are theirs to give meaning to, so a -1 there is carried along as it is.
        {"below the bottom of the range",
         R"({"kvPlayerID":"ABCDEFGHKL","timePlayed":-1,"gamesPlayedVsCPU":-3,"gamesWonVsHuman":-1,)"
         R"("snHiBrk":-5,"snHiFrmScr":-1,"selectedStriker":[-1,0],"sensitivityValue":0,"crrmPowderVal":-0.5,)"
         R"("ttBestScore":-1,"gamesPlayedVsHuman":0})",
         false,
         [](SaveBlock& b) {
             // Zero divides the fields here: it is a fair count for gamesPlayedVsHuman, where it
             // equals the default and needs no line below, but as a sensitivity it is rejected.
             b.kvPlayerID = "ABCDEFGHKL";
             b.ttBestScore = -1;
         },
         {"timePlayed", "gamesPlayedVsCPU", "gamesWonVsHuman", "snHiBrk", "snHiFrmScr", "selectedStriker",
          "sensitivityValue", "crrmPowderVal"}},
        {"sensitivity too small to be a float",
         R"({"kvPlayerID":"ABCDEFGHKL","sensitivityValue":1e-50,"crrmPowderVal":0,"snHiBrk":3})",
         false,
         [](SaveBlock& b) {
             // 1e-50 is above 0 as a double yet becomes 0 as a float, whose smallest value is
             // about 1.4e-45. The lower bound therefore has to hold for the stored float, not just
             // for the number as parsed.
             b.kvPlayerID = "ABCDEFGHKL";
             b.snHiBrk = 3;
         },
         {"sensitivityValue"}},
        // 1e309 is beyond a double; it costs its own field and nothing else.
        {"numbers beyond a double",
         R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":1e309,"snHiFrmScr":99,"musicVolVal":-1e309,)"
         R"("chosenAvatar":[2,1e400],"ballsPotted":12})",
         false,
         [](SaveBlock& b) {
             b.kvPlayerID = "ABCDEFGHKL";
             b.snHiFrmScr = 99;
             b.ballsPotted = 12;
         },
         {"snHiBrk", "musicVolVal", "chosenAvatar"}},
        {"bytes after the object",
         std::string(R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":40})") + '\0' + "garbage",
         true,
         [](SaveBlock&) {},
         {}},
        {"nested a hundred thousand deep",
         "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"snHiBrk\":1}",
         true,
         [](SaveBlock&) {},
         {}},
        {"eighty thousand unknown keys", support::ObjectWithKeys(80'000), true, [](SaveBlock&) {}, {}},
        {"wrong lengths",
         R"({"playerNames":["Ann"],"chosenAvatar":[2,3,4],"selectedCue":[],"selectedStriker":7,)"
         R"("controlMode":[1,1],"kvPlayerID":"ABCDEFGHKL"})",
         false,
         [](SaveBlock& b) {
             // Lists that are too short, too long or empty, and a plain number in place of a list,
             // all cost just their own field. controlMode has the right length and shows that
             // reading goes on after them.
             b.kvPlayerID = "ABCDEFGHKL";
             b.controlMode = {game::CONTROLS::SET_POWER, game::CONTROLS::SET_POWER};
         },
         {"playerNames", "chosenAvatar", "selectedCue", "selectedStriker"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "save.dat";
        support::WritePlain(file, c.content);

        support::LogCapture log;
        Launch launch(dir.path());

        SaveBlock expected;
        c.kept(expected);
        // A row that expects no identifier gets a freshly drawn one, which cannot be known
        // beforehand. It is copied into the expected record so that the comparison still covers
        // every other field; its form is checked on the next line.
        if (expected.kvPlayerID.empty()) expected.kvPlayerID = SaveSystem::saveData.kvPlayerID;
        EXPECT_TRUE(IsPlayerId(SaveSystem::saveData.kvPlayerID)) << SaveSystem::saveData.kvPlayerID;
        EXPECT_EQ(SaveSystem::saveData, expected);
        // The copy has to match byte for byte, including for files of which only one field was
        // rejected, since the next save will write over the original.
        EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad"), c.content);
        EXPECT_EQ(log.Contains(LogLevel::Error, kBrokenSaveLine), c.unreadable);
        EXPECT_TRUE(log.EveryEntryIsOnePlainLine());
        for (const std::string& key : c.rejected) {
            // The closing quote and the space are part of the search, so a longer key that merely
            // starts with this one cannot satisfy it.
            EXPECT_TRUE(log.Contains(LogLevel::Error, "\"" + key + "\" ")) << key;
        }
        // An unusable file is replaced at once; a partly usable one waits for the next save.
        EXPECT_EQ(engine::ReadWholeFile(file), c.unreadable ? game::SaveBlockToJson(expected) : c.content);
    }
}

// What cannot be read (not a regular file, or far too big to be ours) is never read: renaming it
// keeps it whole and clears the way for the save.
TEST(SaveSystemTest, UnreadableFileIsMovedAsideAndReplaced) {
    for (const auto& c : support::UnreadableFiles()) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "save.dat";
        c.make(file);
        // Taken before the launch, which moves the file away. symlink_status does not follow a
        // link, so a link is compared as a link and not as whatever it points to.
        const fs::file_type kind = fs::symlink_status(file).type();
        support::LogCapture log;
        Launch launch(dir.path());

        EXPECT_TRUE(log.Contains(LogLevel::Error, kBrokenSaveLine));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Save: \"" + file.string() + "\" " + c.why));
        EXPECT_EQ(fs::symlink_status(dir / "save.dat.bad").type(), kind);
        // A directory in the file's place must be moved with its contents; finding the file inside
        // shows it was renamed and not recreated empty.
        if (kind == fs::file_type::directory) {
            EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad" / "inside"), "keep");
        }
        EXPECT_EQ(engine::ReadWholeFile(file), game::SaveBlockToJson(SaveSystem::saveData));
    }
}

// Up to 1 MB a file is read, however it is padded.
TEST(SaveSystemTest, AFileOfExactlyTheLimitIsRead) {
    support::TempDir dir;
    const std::string record = R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":99})";
    // Newlines fill the rest, so the file is exactly kSmallFileLimit bytes long. Whitespace after
    // the object is valid JSON, which leaves the size as the one thing under test.
    support::WritePlain(dir / "save.dat",
                        record + std::string(engine::kSmallFileLimit - record.size(), '\n'));
    support::LogCapture log;
    Launch launch(dir.path());
    EXPECT_EQ(SaveSystem::saveData.snHiBrk, 99);
    EXPECT_EQ(SaveSystem::saveData.kvPlayerID, "ABCDEFGHKL");
    EXPECT_FALSE(LoggedProblems(log));
}

TEST(SaveSystemTest, ZeroByteFileIsLoggedAndReplacedAsOnAFirstLaunch) {
    support::TempDir dir;
    support::WritePlain(dir / "save.dat", "");
    support::LogCapture log;
    Launch launch(dir.path());

    // An empty file is a warning, not an error, and no copy is set aside because it has no bytes
    // to keep. The launch then goes on as if there had been no file.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save: \"" + (dir / "save.dat").string() + "\" is empty"));
    EXPECT_TRUE(IsPlayerId(SaveSystem::saveData.kvPlayerID));
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat"), game::SaveBlockToJson(SaveSystem::saveData));
    EXPECT_FALSE(fs::exists(dir / "save.dat.bad"));
}

// A file whose damage stays (the player quits before anything is saved) is kept once; a different
// damage later goes to the next name and does not replace the first.
TEST(SaveSystemTest, EachDamageIsKeptOnceAndNoneReplacesAnother) {
    support::TempDir dir;
    const std::string oneBadField = R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":"lots","ballsPotted":8})";
    support::WritePlain(dir / "save.dat", oneBadField);
    // No run saves, so the damaged file stays and each launch meets the same bytes again. The copy
    // made by the first must be recognised by the later two, or save.dat.bad.1 would appear.
    for (int launchNumber = 0; launchNumber < 3; ++launchNumber) {
        Launch launch(dir.path());
        EXPECT_EQ(SaveSystem::saveData.ballsPotted, 8);
    }
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat"), oneBadField);
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad"), oneBadField);
    EXPECT_FALSE(fs::exists(dir / "save.dat.bad.1"));

    // Other bytes this time, so the earlier copy does not cover them. The first name is taken and
    // must stay untouched, which sends this copy to save.dat.bad.1.
    support::WritePlain(dir / "save.dat", R"({"kvPlayerID":"ABCDEFGHKL",)");
    Launch launch(dir.path());
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad"), oneBadField);
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad.1"), R"({"kvPlayerID":"ABCDEFGHKL",)");
}

// A folder whose path is `length` characters long, made below `base`.
fs::path FolderOfLength(const fs::path& base, std::size_t length) {
    fs::path folder = base;
    while (folder.native().size() < length) {
        // The 1 is the separator that /= adds. With 251 left, a name of 200 leaves 50 for the last
        // one; a name of 250 would leave nothing to name. A base already at or past the length is
        // returned without an addition.
        const std::size_t left = length - folder.native().size() - 1;
        // Each name within the 255 a name may have, and none left too short to make.
        const std::size_t name = left > 250 ? 200 : left;
        folder /= std::string(name, 'd');
    }
    fs::create_directories(folder);
    return folder;
}

// When the damaged original cannot be kept aside it is not written over: the run goes on with
// what it has in memory and says so once, and no save of the run touches the file.
TEST(SaveSystemTest, DamagedFileThatCannotBeKeptIsLeftAsItIs) {
    support::TempDir dir;
    // Long enough that the copy's temporary name ("save.dat.bad.tmp-XXXXXX", 24 characters with
    // its slash) passes the 4096 a path may have, short enough for the file's own (20).
    const fs::path longFolder = FolderOfLength(dir / "long", 4073);
    const fs::path crowdedFolder = dir / "crowded";
    fs::create_directory(crowdedFolder);
    // Takes every name a copy could have, from number 0, which is save.dat.bad itself. Each holds
    // other bytes than the cases below, so none of them can pass for a copy already made.
    for (int number = 0; number < engine::kAsideCopies; ++number) {
        support::WritePlain(engine::AsidePath(crowdedFolder / "save.dat", number),
                            "other damage " + std::to_string(number));
    }

    const struct {
        const char* name;
        fs::path folder;
        std::string content;
        std::function<void(SaveBlock&)> kept;
    } cases[] = {
        {"every copy name taken", crowdedFolder, R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":)",
         [](SaveBlock&) {}},
        {"path too long for the copy", longFolder, R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":)",
         [](SaveBlock&) {}},
        {"one rejected field, every name taken", crowdedFolder,
         R"({"kvPlayerID":"ABCDEFGHKL","snHiBrk":"x","ballsPotted":8})",
         [](SaveBlock& b) {
             b.kvPlayerID = "ABCDEFGHKL";
             b.ballsPotted = 8;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = c.folder / "save.dat";
        // Two cases share the crowded folder, so the damaged file is written anew for each. The
        // copies around it stay as they were set up, which the last check relies on.
        support::WritePlain(file, c.content);
        support::LogCapture log;
        {
            Launch launch(c.folder);
            SaveBlock expected;
            c.kept(expected);
            if (expected.kvPlayerID.empty()) expected.kvPlayerID = SaveSystem::saveData.kvPlayerID;
            EXPECT_EQ(SaveSystem::saveData, expected);

            // The record is changed first, so a save that did get through would leave other bytes
            // in the file. Two saves are made because neither may write and the second must not
            // repeat the message.
            SaveSystem::saveData.gamesPlayedVsCPU = 1;
            launch.saves.Save();
            launch.saves.Save();
        }
        EXPECT_EQ(engine::ReadWholeFile(file), c.content);
        // Counted over the load and both saves, since the capture was made before the launch. Each
        // matching message adds 1, and the total must be exactly 1.
        int cannotKeep = 0;
        for (const auto& entry : log.entries())
            cannotKeep += entry.message.find("Save: cannot keep") != std::string::npos;
        EXPECT_EQ(cannotKeep, 1);
        // Holding back is not a failed write, so the message of a write error must not appear.
        EXPECT_FALSE(log.Contains(LogLevel::Error, "mone likhne ka error"));
    }
    EXPECT_FALSE(fs::exists(longFolder / "save.dat.bad"));
    EXPECT_EQ(engine::ReadWholeFile(crowdedFolder / "save.dat.bad"), "other damage 0");
}

TEST(SaveSystemTest, TemporariesLeftByAKilledRunAreRemovedAtStartUp) {
    support::TempDir dir;
    const std::string record = game::SaveBlockToJson(EveryFieldChanged());
    support::WritePlain(dir / "save.dat", record);
    // One leftover is the first 20 bytes of a good record, the other belongs to a copy being set
    // aside. Both kinds must go, and the partial record must not be taken for the save: the whole
    // one beside it is what loads.
    support::WritePlain(dir / "save.dat.tmp-Ab12Cd", record.substr(0, 20));
    support::WritePlain(dir / "save.dat.bad.tmp-xY98zW", "{");
    support::LogCapture log;
    Launch launch(dir.path());

    EXPECT_EQ(SaveSystem::saveData, EveryFieldChanged());
    EXPECT_FALSE(fs::exists(dir / "save.dat.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(dir / "save.dat.bad.tmp-xY98zW"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "save.dat.tmp-Ab12Cd\", left by an interrupted write"));
}

// A folder's name is the player's to choose, and may hold anything a file name can.
TEST(SaveSystemTest, PathsInTheLogCannotForgeALine) {
    support::TempDir dir;
    // The name holds a line break, a terminal colour sequence and a byte that is not valid UTF-8.
    // Written raw, it could start a new log line that looks like an error of its own.
    const fs::path folder = dir / "data\n\x1b[31merror: forged\xff";
    fs::create_directory(folder);
    support::WritePlain(folder / "save.dat", R"({"snHiBrk":"x")");
    support::LogCapture log;
    Launch launch(folder);

    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Save: \"" + dir.path().string() +
                                 R"(/data\u000a\u001b[31merror: forged\xff/save.dat" is not valid JSON)"));
    EXPECT_TRUE(log.EveryEntryIsOnePlainLine());
}

TEST(SaveSystemTest, FailedSaveIsLoggedAndTheRecordKept) {
    support::TempDir dir;
    const fs::path folder = dir / "data";
    fs::create_directory(folder);
    Launch launch(folder);
    // The folder goes after the launch has loaded, so loading succeeds and only the save has
    // nowhere to write. The capture starts later still and holds just what the save logs.
    fs::remove_all(folder);
    SaveSystem::saveData.snHiBrk = 99;

    support::LogCapture log;
    launch.saves.Save();

    EXPECT_TRUE(log.Contains(LogLevel::Error, "KV Error: mone likhne ka error, cannot write \"" +
                                                  (folder / "save.dat").string() + "\""));
    // A failed save must not reset or reload the record: what was played stays in memory for a
    // later save to write.
    EXPECT_EQ(SaveSystem::saveData.snHiBrk, 99);
}

TEST(SaveSystemTest, EachLaunchCountsOnceInThePreferenceStore) {
    support::TempDir dir;
    for (int launchNumber = 1; launchNumber <= 3; ++launchNumber) {
        Launch launch(dir.path());
        EXPECT_EQ(SaveSystem::startupCounter, launchNumber);
        // The static counter and the stored preference must agree, since the next launch counts on
        // from the stored one.
        EXPECT_EQ(launch.engine.prefs.GetInt(game::PreferenceKeys::STARTUP_COUNTER), launchNumber);
    }
    // Another load in the same run is another launch as far as the counter goes.
    Launch launch(dir.path());
    // The three launches of the loop and the one above make 4, and this load makes it 5.
    launch.saves.Load();
    EXPECT_EQ(SaveSystem::startupCounter, 5);

    // At the top the counter stays rather than wrapping round to a first launch.
    launch.engine.prefs.SetInt(game::PreferenceKeys::STARTUP_COUNTER, INT_MAX);
    launch.saves.Load();
    EXPECT_EQ(SaveSystem::startupCounter, INT_MAX);
}

TEST(SaveSystemTest, WithoutAFolderTheRecordLivesInMemory) {
    support::TempDir dir;
    // The engine still gets a real folder while the save system gets an empty path. If a save fell
    // back on the engine's folder, save.dat would turn up there. As in Launch, the engine has to
    // exist before the save system is built.
    engine::Engine engine(InFolder(dir.path(), 1));
    SaveSystem saves{fs::path{}};
    SaveSystem::saveData.snHiBrk = 12;
    saves.Save();

    EXPECT_TRUE(IsPlayerId(SaveSystem::saveData.kvPlayerID));
    EXPECT_EQ(saves.path(), fs::path{});
    EXPECT_FALSE(fs::exists(dir / "save.dat"));
}

}  // namespace
