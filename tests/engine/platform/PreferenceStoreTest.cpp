#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

void WritePlain(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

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
        engine::PreferenceStore store(file);
        store.SetInt("startupCounter", 3);
        store.SetInt("gdprConsentDone", 1);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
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
    EXPECT_EQ(engine::ReadWholeFile(file), "{}");
}

TEST(PreferenceStoreTest, FileIsCompactJsonWithSortedKeys) {
    support::TempDir dir;
    engine::PreferenceStore store(dir / "prefs.json");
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
    EXPECT_EQ(store.GetInt("startupCounter", 42), 42);
    EXPECT_TRUE(LoggedNoProblems(log));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(PreferenceStoreTest, DamagedFileIsKeptAsideAndGoodValuesSurvive) {
    const struct {
        const char* name;
        std::string content;
        std::vector<std::pair<std::string, int>> kept;
        std::vector<std::string> named;  // What the logged errors must mention.
    } cases[] = {
        {"garbage bytes", std::string("\x00\xff\x13 not json", 12), {}, {"not valid JSON"}},
        {"truncated", R"({"startupCounter":3,"vol)", {}, {"not valid JSON"}},
        {"empty file", "", {}, {"not valid JSON"}},
        {"array", "[1,2,3]", {}, {"not a JSON object"}},
        {"bare number", "7", {}, {"not a JSON object"}},
        {"bad values among good",
         R"({"good":1,"name":"x","ratio":1.5,"huge":2147483648,"tiny":-2147483649,"list":[1],"alsoGood":-5})",
         {{"good", 1}, {"alsoGood", -5}},
         {"\"name\" is not an integer", "\"ratio\" is not an integer", "\"huge\" is out of int range",
          "\"tiny\" is out of int range", "\"list\" is not an integer"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "prefs.json";
        const fs::path aside = dir / "prefs.json.bad";
        WritePlain(file, c.content);

        support::LogCapture log;
        engine::PreferenceStore store(file);

        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefs: \"" + file.string() + "\""));
        for (const auto& text : c.named) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, text)) << text;
        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key, 999), value) << key;
        for (const char* key : {"startupCounter", "name", "ratio", "huge", "tiny", "list"}) {
            EXPECT_FALSE(store.HasKey(key)) << key;
        }
        EXPECT_EQ(engine::ReadWholeFile(aside), c.content);

        // The next change repairs the file; the damaged copy stays for whoever wants to look.
        store.SetInt("after", 1);
        engine::PreferenceStore reloaded(file);
        EXPECT_EQ(reloaded.GetInt("after"), 1);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(reloaded.GetInt(key, 999), value) << key;
        EXPECT_EQ(engine::ReadWholeFile(aside), c.content);
    }
}

// A folder in the file's place cannot be read or copied; it is moved aside so saving works again.
TEST(PreferenceStoreTest, UnreadableFileIsMovedAsideAndSavingRecovers) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    fs::create_directory(file);
    WritePlain(file / "inside", "keep");
    support::LogCapture log;

    engine::PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("startupCounter"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Prefs: cannot read \"" + file.string() + "\": Is a directory"));

    store.SetInt("startupCounter", 1);
    EXPECT_EQ(engine::PreferenceStore(file).GetInt("startupCounter"), 1);
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad" / "inside"), "keep");
}

TEST(PreferenceStoreTest, FailedSaveIsLoggedAndTheValueHoldsForThisRun) {
    support::TempDir dir;
    const fs::path file = dir / "gone" / "prefs.json";
    engine::PreferenceStore store(file);
    support::LogCapture log;

    store.SetInt("startupCounter", 5);
    store.SetInt("volume", 80);
    store.DeleteKey("volume");

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefs: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
    EXPECT_EQ(store.GetInt("startupCounter"), 5);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
