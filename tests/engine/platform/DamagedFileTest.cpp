// Keeping damaged files aside, with real files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DamagedFile.h"
#include "tests/support/DataFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

TEST(DamagedFileTest, CopiesAreNumberedAndEachContentIsKeptOnce) {
    support::TempDir dir;
    const fs::path file = dir / "save.dat";
    const std::string first("{\"a\":\0\xfe", 7);
    support::WritePlain(file, first);
    // A folder in one of the names is passed over, never replaced.
    fs::create_directory(dir / "save.dat.bad.1");

    const struct {
        std::string bytes;
        const char* keptAs;
        const char* logged;
    } steps[] = {
        {first, "save.dat.bad", "Save: kept the old file as"},
        {first, "save.dat.bad", "Save: the old file is already kept as"},
        {"second", "save.dat.bad.2", "Save: kept the old file as"},
        {first, "save.dat.bad", "Save: the old file is already kept as"},
        {"third", "save.dat.bad.3", "Save: kept the old file as"},
        {"second", "save.dat.bad.2", "Save: the old file is already kept as"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.bytes);
        support::LogCapture log;
        engine::DamagedOriginal original("Save", file);
        EXPECT_TRUE(original.KeepCopy(step.bytes));
        EXPECT_TRUE(original.WriteAllowed());
        EXPECT_TRUE(
            log.Contains(LogLevel::Info, std::string(step.logged) + " \"" + (dir / step.keptAs).string()));
        EXPECT_EQ(engine::ReadWholeFile(dir / step.keptAs), step.bytes);
    }
    EXPECT_EQ(support::FileNames(dir.path()),
              (std::vector<std::string>{"save.dat", "save.dat.bad", "save.dat.bad.1", "save.dat.bad.2",
                                        "save.dat.bad.3"}));
    EXPECT_EQ(engine::ReadWholeFile(file), first);
}

// When every name is taken, or a copy cannot be written, the original stays and writes wait; once a
// name comes free, the next write request makes the copy and may go ahead.
TEST(DamagedFileTest, WithoutACopyNothingMayBeWrittenUntilOneIsMade) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    support::WritePlain(file, "damaged");
    for (int number = 0; number < engine::kAsideCopies; ++number) {
        support::WritePlain(engine::AsidePath(file, number), "older damage " + std::to_string(number));
    }

    support::LogCapture log;
    engine::DamagedOriginal original("Prefs", file);
    EXPECT_FALSE(original.KeepCopy("damaged"));
    EXPECT_FALSE(original.WriteAllowed());
    EXPECT_FALSE(original.WriteAllowed());
    const auto errors = std::count_if(log.entries().begin(), log.entries().end(),
                                      [](const auto& entry) { return entry.level == LogLevel::Error; });
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefs: cannot keep \"" + file.string() + "\" aside (\"" +
                                                  (dir / "prefs.json.bad").string() + "\" to \"" +
                                                  (dir / "prefs.json.bad.5").string() + "\" are all taken)"));
    EXPECT_EQ(engine::ReadWholeFile(file), "damaged");

    fs::remove(dir / "prefs.json.bad.4");
    EXPECT_TRUE(original.WriteAllowed());
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad.4"), "damaged");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Prefs: kept the old file as"));
}

// What cannot be read is renamed, which needs no read access and clears the way for the next save.
TEST(DamagedFileTest, AnUnreadableFileIsMovedToAFreeName) {
    support::TempDir dir;
    const fs::path file = dir / "save.dat";
    fs::create_directory(file);
    support::WritePlain(file / "inside", "keep");
    support::WritePlain(dir / "save.dat.bad", "older damage");

    engine::DamagedOriginal original("Save", file);
    EXPECT_TRUE(original.MoveAway());
    EXPECT_TRUE(original.WriteAllowed());
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad.1" / "inside"), "keep");
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat.bad"), "older damage");
    EXPECT_FALSE(fs::exists(file));

    // A file that is not there cannot be moved, and nothing is made in its place.
    support::TempDir empty;
    support::LogCapture log;
    engine::DamagedOriginal missing("Save", empty / "save.dat");
    EXPECT_FALSE(missing.MoveAway());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such file or directory"));
    EXPECT_TRUE(support::FileNames(empty.path()).empty());
}

}  // namespace
