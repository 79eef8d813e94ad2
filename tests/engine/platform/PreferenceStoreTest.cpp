/*
 * Exercises a store of integer preferences kept in one JSON file, mostly by writing a file,
 * opening a store on it and then checking values, log entries and the files left on disk. Opening
 * a store loads the file, and a change is saved as it is made, so a second store on the same path
 * sees what the first one saved. Damaged or unreadable content goes aside under a ".bad" name
 * before anything new takes its place. Tests that check what loading logs create the log capture
 * before the store, because loading happens in the constructor.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DamagedFile.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/DataFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Info entries are allowed, so a store may still say what it did; one warning or error makes this
// false. An empty log passes.
bool LoggedNoProblems(const support::LogCapture& log) {
    for (const auto& entry : log.entries()) {
        if (entry.level != engine::LogLevel::Info) return false;
    }
    return true;
}

TEST(PreferenceStoreTest, ChangesSurviveARestart) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    {
        // Each block ends the store's life before the next one opens the same file, so the values
        // checked later can only have come from disk.
        engine::PreferenceStore store(file);
        store.SetInt("startupCounter", 3);
        store.SetInt("gdprConsentDone", 1);
        // The two ends of the int range must come back exactly, neither clipped nor rejected as
        // out of range.
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        // Setting a key again replaces its value: 3 was stored first, and the next run must read
        // 4.
        store.SetInt("startupCounter", 4);
    }
    {
        engine::PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("startupCounter"), 4);
        EXPECT_TRUE(store.HasKey("gdprConsentDone"));
        EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
        EXPECT_EQ(store.GetInt("highest"), INT_MAX);
        store.DeleteKey("gdprConsentDone");
    }
    {
        engine::PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("gdprConsentDone"));
        EXPECT_EQ(store.GetInt("startupCounter"), 4);
        store.DeleteAll();
    }
    engine::PreferenceStore store(file);
    for (const char* key : {"startupCounter", "gdprConsentDone", "lowest", "highest"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    // Deleting everything leaves a valid empty object on disk rather than removing the file.
    EXPECT_EQ(engine::ReadWholeFile(file), "{}");
}

TEST(PreferenceStoreTest, FileIsCompactJsonWithSortedKeys) {
    support::TempDir dir;
    engine::PreferenceStore store(dir / "prefs.json");
    // The keys are set out of order, so the alpha, mid, zeta order in the file must come from the
    // store and not from the order of the calls.
    store.SetInt("zeta", 1);
    store.SetInt("alpha", -2);
    store.SetInt("mid", 30);

    EXPECT_EQ(engine::ReadWholeFile(store.file()), R"({"alpha":-2,"mid":30,"zeta":1})");
}

TEST(PreferenceStoreTest, MissingFileIsAQuietEmptyStoreUntilSomethingIsSet) {
    support::TempDir dir;
    support::LogCapture log;

    engine::PreferenceStore store(dir / "prefs.json");

    EXPECT_FALSE(store.HasKey("startupCounter"));
    // A key that is absent yields the caller's default, here 42.
    EXPECT_EQ(store.GetInt("startupCounter", 42), 42);
    EXPECT_TRUE(LoggedNoProblems(log));
    // Neither loading nor reading a value may create the file, or leave any other entry in its
    // directory.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(PreferenceStoreTest, DamagedFileIsKeptAsideAndGoodValuesSurvive) {
    // Two kinds of damage are covered. If the text as a whole is refused, as when it is cut short,
    // nested too deep or holds too many keys, no value survives. If only single values are wrong,
    // just those keys are dropped: 2147483648 is one above INT_MAX and goes, while "good" beside
    // it stays.
    const struct {
        const char* name;
        // A std::string rather than a C string, since some contents hold NUL bytes and are built
        // with an explicit length.
        std::string content;
        std::vector<std::pair<std::string, int>> kept;
        std::vector<std::string> named;  // What the logged errors must mention.
        // Keys that must be absent in this case, beyond the fixed list checked for every case
        // below.
        std::vector<std::string> dropped = {};
    } cases[] = {
        {"garbage bytes", std::string("\x00\xff\x13 not json", 12), {}, {"not valid JSON"}},
        {"truncated", R"({"startupCounter":3,"vol)", {}, {"not valid JSON"}},
        {"array", "[1,2,3]", {}, {"not a JSON object"}},
        {"bare number", "7", {}, {"not a JSON object"}},
        {"bad values among good",
         R"({"good":1,"name":"x","ratio":1.5,"huge":2147483648,"tiny":-2147483649,"list":[1],"alsoGood":-5})",
         {{"good", 1}, {"alsoGood", -5}},
         {"\"name\" is not an integer", "\"ratio\" is not an integer", "\"huge\" is out of int range",
          "\"tiny\" is out of int range", "\"list\" is not an integer"}},
        {"whole numbers written as floats",
         R"({"one":1.0,"minusTwo":-2e0,"big":2.147483647e9,"half":3.50})",
         {{"one", 1}, {"minusTwo", -2}, {"big", 2147483647}},
         {"\"half\" is not an integer (3.50)"},
         {"half"}},
        {"a number beyond a double costs only its own key",
         R"({"good":1,"far":1e309,"near":-1e309,"alsoGood":2})",
         {{"good", 1}, {"alsoGood", 2}},
         {"\"far\" is out of int range (1e309)", "\"near\" is out of int range (-1e309)"},
         {"far", "near"}},
        {"bytes after the object",
         std::string("{\"good\":1}\0\x01garbage", 19),
         {},
         {"not valid JSON (more after the end of the value at byte 10)"},
         {"good"}},
        {"nested a hundred thousand deep",
         "{\"good\":1,\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         {},
         {"nests deeper than 64 levels"},
         {"good"}},
        {"eighty thousand keys", support::ObjectWithKeys(80'000), {}, {"holds more than 1024 keys"}, {"k0"}},
        {"a key that would forge a log line",
         R"({"\u001b[31m\nerror: fake line":"x","good":7})",
         {{"good", 7}},
         {R"("\u001b[31m\u000aerror: fake line" is not an integer (string); dropping it)"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "prefs.json";
        const fs::path aside = dir / "prefs.json.bad";
        support::WritePlain(file, c.content);

        support::LogCapture log;
        engine::PreferenceStore store(file);

        // Every kind of damage is logged as an error that names the file in quotes.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefs: \"" + file.string() + "\""));
        for (const auto& text : c.named) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, text)) << text;
        // One case has a key holding an escape sequence and a line break; printed raw, it would
        // split the entry or colour the terminal.
        EXPECT_TRUE(log.EveryEntryIsOnePlainLine());
        // The default 999 is not an expected value in any case, so a key that was lost cannot pass
        // as kept.
        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key, 999), value) << key;
        // These names appear only as bad values or in text refused as a whole. In the truncated
        // case "startupCounter":3 is complete before the cut, yet it must not be salvaged.
        for (const char* key : {"startupCounter", "name", "ratio", "huge", "tiny", "list"}) {
            EXPECT_FALSE(store.HasKey(key)) << key;
        }
        for (const std::string& key : c.dropped) EXPECT_FALSE(store.HasKey(key)) << key;
        // The copy must match the damaged content byte for byte, including the values that could
        // be read.
        EXPECT_EQ(engine::ReadWholeFile(aside), c.content);

        // The next change repairs the file; the damaged copy stays for whoever wants to look.
        store.SetInt("after", 1);
        // Opened while the first store is still alive, which shows that SetInt itself saved the
        // file. The good values must have been written along with the new key.
        engine::PreferenceStore reloaded(file);
        EXPECT_EQ(reloaded.GetInt("after"), 1);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(reloaded.GetInt(key, 999), value) << key;
        EXPECT_EQ(engine::ReadWholeFile(aside), c.content);
    }
}

// An empty file has nothing to keep: it is said in the log and replaced by the next change.
TEST(PreferenceStoreTest, EmptyFileIsLoggedAndStartsEmpty) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    support::WritePlain(file, "");
    support::LogCapture log;

    engine::PreferenceStore store(file);
    // An empty file is a warning, where damaged content is an error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Prefs: \"" + file.string() + "\" is empty"));
    EXPECT_FALSE(store.HasKey("startupCounter"));
    store.SetInt("startupCounter", 1);
    EXPECT_EQ(engine::ReadWholeFile(file), R"({"startupCounter":1})");
    // With no content to preserve, no copy is made.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.bad"));
}

// A file the same damage is found in at every launch (the player quit before any change was saved)
// is kept once, and a different damage later does not replace the first.
TEST(PreferenceStoreTest, EachDamageIsKeptOnceAndNoneReplacesAnother) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    support::WritePlain(file, R"({"good":1,"bad":"x"})");
    // Each pass creates and destroys a store without changing anything, so the damaged file stays
    // in place and the next pass meets the same bytes again.
    for (int launch = 0; launch < 3; ++launch) engine::PreferenceStore store(file);
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad"), R"({"good":1,"bad":"x"})");
    // A second copy here would mean that the same damage is copied again at each launch until the
    // names run out.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.bad.1"));

    support::WritePlain(file, "{broken");
    engine::PreferenceStore store(file);
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad"), R"({"good":1,"bad":"x"})");
    // The first name is taken by different content, so the new damage goes to the next one,
    // ".bad.1".
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad.1"), "{broken");
}

// With every copy name taken by other damage the original must not be lost: it stays, changes hold
// for this run only, and the log says so once.
TEST(PreferenceStoreTest, DamagedFileThatCannotBeKeptIsLeftAsItIs) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    support::WritePlain(file, R"({"startupCounter":41,"bad":"x"})");
    // Each planted file has its own text, so none can be mistaken for an earlier copy of this
    // damage, and no name is left free.
    for (int number = 0; number < engine::kAsideCopies; ++number) {
        support::WritePlain(engine::AsidePath(file, number), "other damage " + std::to_string(number));
    }
    support::LogCapture log;

    engine::PreferenceStore store(file);
    store.SetInt("startupCounter", 42);
    store.SetInt("gdprConsentDone", 1);
    // Deleting everything is a change like the others, and it must not write over the original
    // either.
    store.DeleteAll();
    store.SetInt("startupCounter", 43);

    EXPECT_EQ(store.GetInt("startupCounter"), 43);
    EXPECT_EQ(engine::ReadWholeFile(file), R"({"startupCounter":41,"bad":"x"})");
    // Counts over the load and all four changes together: repeating the message at each change
    // would give more than 1.
    int cannotKeep = 0;
    for (const auto& entry : log.entries())
        cannotKeep += entry.message.find("cannot keep") != std::string::npos;
    EXPECT_EQ(cannotKeep, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "writing nothing over it"));
}

TEST(PreferenceStoreTest, TemporariesLeftByAKilledRunAreRemovedAtLoad) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    support::WritePlain(file, R"({"startupCounter":2})");
    // A half-written temporary beside a good file; its content must not affect the value loaded,
    // which stays 2.
    support::WritePlain(dir / "prefs.json.tmp-Ab12Cd", R"({"startupCou)");
    support::LogCapture log;

    engine::PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("startupCounter"), 2);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp-Ab12Cd"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "prefs.json.tmp-Ab12Cd\", left by an interrupted write"));
}

// What cannot be read (not a regular file, or far too big to be ours) is renamed aside, never read,
// so saving works again; nothing of it is lost.
TEST(PreferenceStoreTest, UnreadableFileIsMovedAsideAndSavingRecovers) {
    for (const auto& c : support::UnreadableFiles()) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "prefs.json";
        c.make(file);
        // Taken before the store moves the file, and with symlink_status so that a link is
        // reported as a link and not as what it points to. The same kind must turn up under the
        // ".bad" name.
        const fs::file_type kind = fs::symlink_status(file).type();
        support::LogCapture log;

        engine::PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("startupCounter"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefs: \"" + file.string() + "\" " + c.why));
        EXPECT_EQ(fs::symlink_status(dir / "prefs.json.bad").type(), kind);
        // A directory has to move with its contents, so the file planted inside must still be
        // readable there.
        if (kind == fs::file_type::directory) {
            EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad" / "inside"), "keep");
        }

        store.SetInt("startupCounter", 1);
        // A fresh store reads the value back from disk, which shows that the path is usable again
        // after the move.
        EXPECT_EQ(engine::PreferenceStore(file).GetInt("startupCounter"), 1);
    }
}

TEST(PreferenceStoreTest, FailedSaveIsLoggedAndTheValueHoldsForThisRun) {
    support::TempDir dir;
    // The parent directory "gone" is never created, so each save fails.
    const fs::path file = dir / "gone" / "prefs.json";
    engine::PreferenceStore store(file);
    support::LogCapture log;

    store.SetInt("startupCounter", 5);
    store.SetInt("volume", 80);
    // A failed save does not undo the change in memory, and that holds for deletions as well as
    // for new values.
    store.DeleteKey("volume");

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefs: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
    EXPECT_EQ(store.GetInt("startupCounter"), 5);
    EXPECT_FALSE(store.HasKey("volume"));
    // Failed saves leave nothing behind: no missing parent created, no stray temporary.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
